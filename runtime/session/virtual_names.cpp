#include "runtime/session/virtual_names.h"

#include "platform/text.h"

#include <charconv>
#include <ranges>

namespace cvm {

void CVirtualNames::Add(std::string_view virtualName, std::string_view physicalName)
{
    m_mappings.push_back({{std::string(virtualName), ToLower(virtualName)},
                          {std::string(physicalName), ToLower(physicalName)},
                          std::nullopt});
}

void CVirtualNames::AddRange(std::string_view virtualStem, std::string_view physicalStem, long min, long max,
                             long startingIndex)
{
    m_mappings.push_back({{std::string(virtualStem), ToLower(virtualStem), min},
                          {std::string(physicalStem), ToLower(physicalStem), startingIndex},
                          1LL + max - min});
}

std::string CVirtualNames::GetPhysicalName(std::string_view name) const
{
    return TranslateAndSpell(name, &Mapping::virtualSide, &Mapping::physicalSide);
}

std::string CVirtualNames::GetVirtualName(std::string_view name) const
{
    return TranslateAndSpell(name, &Mapping::physicalSide, &Mapping::virtualSide);
}

std::optional<std::string> CVirtualNames::Translate(std::string_view name, Side Mapping::*from, Side Mapping::*to) const
{
    const std::string lowerName = ToLower(name);
    for (const Mapping& mapping : m_mappings | std::views::reverse) {
        const Side& source = mapping.*from;
        const Side& target = mapping.*to;
        if (!lowerName.starts_with(source.lowerStem))
            continue;

        const std::string_view digits = std::string_view(lowerName).substr(source.lowerStem.size());
        if (!mapping.count) {
            if (digits.empty())
                return target.stem;
            continue;
        }
        long long number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits == std::to_string(number) && number >= source.firstNumber &&
            number < source.firstNumber + *mapping.count)
            return target.stem + std::to_string(target.firstNumber + number - source.firstNumber);
    }
    return std::nullopt;
}

// A name that the store spells in several ways takes the last spelling.
std::string CVirtualNames::TranslateAndSpell(std::string_view name, Side Mapping::*from, Side Mapping::*to) const
{
    const std::optional<std::string> counterpart = Translate(name, from, to);
    return counterpart ? Translate(*counterpart, to, to).value_or(*counterpart) : std::string(name);
}

} // namespace cvm
