#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cvm {

/// The aliases that the configuration store defines for repeated capabilities. Names match without regard to case,
/// and a later definition wins over an earlier one.
///
/// A range is kept as a rule and never expanded, so one that spans two billion names costs as little as any other.
class CVirtualNames
{
public:
    void Add(std::string_view virtualName, std::string_view physicalName);

    /// Maps `virtualStem` followed by each of `min` to `max` to `physicalStem` followed by `startingIndex` and up.
    void AddRange(std::string_view virtualStem, std::string_view physicalStem, long min, long max, long startingIndex);

    /// These two answer a name as the store spells it, or the argument when it has no counterpart.
    std::string GetPhysicalName(std::string_view name) const;
    std::string GetVirtualName(std::string_view name) const;

private:
    struct Side
    {
        std::string stem;
        std::string lowerStem;
        long long firstNumber = 0;
    };

    struct Mapping
    {
        Side virtualSide;
        Side physicalSide;
        std::optional<long long> count; // Absent for a plain pair of names.
    };

    std::optional<std::string> Translate(std::string_view name, Side Mapping::*from, Side Mapping::*to) const;
    std::string TranslateAndSpell(std::string_view name, Side Mapping::*from, Side Mapping::*to) const;

    std::vector<Mapping> m_mappings;
};

} // namespace cvm
