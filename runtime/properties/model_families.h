#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace cvm {

struct CModelFamilyEntry
{
    std::string_view model;
    std::string_view family; ///< Empty for a model that belongs to none.
};

/// The instrument models that the driver knows. Names are compared exactly.
class CModelFamilyTable
{
public:
    constexpr explicit CModelFamilyTable(std::span<const CModelFamilyEntry> entries) noexcept : m_entries(entries) {}

    constexpr std::span<const CModelFamilyEntry> GetModels() const noexcept { return m_entries; }

    /// The model's position among `GetModels`, or their count for an unknown model.
    constexpr size_t IndexOf(std::string_view model) const noexcept
    {
        return std::ranges::find(m_entries, model, &CModelFamilyEntry::model) - m_entries.begin();
    }

    constexpr bool IsModelInFamily(std::string_view model, std::string_view family) const noexcept
    {
        return !family.empty() && std::ranges::any_of(m_entries, [&](const CModelFamilyEntry& entry) {
            return entry.model == model && entry.family == family;
        });
    }

private:
    std::span<const CModelFamilyEntry> m_entries;
};

inline constexpr CModelFamilyEntry kModels[] = {
    {"M7218A", "Default"},
};

constexpr CModelFamilyTable GetModelFamilyTable() noexcept
{
    return CModelFamilyTable(kModels);
}

constexpr bool IsKnownModel(std::string_view name) noexcept
{
    return GetModelFamilyTable().IndexOf(name) < std::size(kModels);
}

} // namespace cvm
