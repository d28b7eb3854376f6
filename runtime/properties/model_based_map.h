#pragma once

#include "platform/automation.h"
#include "runtime/properties/model_families.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace cvm {

/// The base of everything that can differ from one instrument model to the next.
struct CModelBasedType
{
    /// A model, a family of models, or empty for the default that serves every model.
    std::string_view model;

    /// Whether an item for a whole family gives way to the item that one of its models already has.
    constexpr bool IsOverriddenBy(const CModelBasedType&) const noexcept { return true; }
};

/// At most one item for each known model, and a default. The driver's maps are built by the compiler, so reading one
/// takes no guard and cannot fail.
template <std::derived_from<CModelBasedType> Item>
class CModelBasedMap
{
public:
    constexpr CModelBasedMap(std::initializer_list<Item> items) { AddEntries(items); }

    /// The item for that model, else the default item, else null.
    constexpr const Item* Lookup(std::string_view model) const noexcept
    {
        // Most maps hold only the default, which every call of a simulated getter would otherwise search for.
        if (!m_hasModelItems)
            return m_items.back() ? &*m_items.back() : nullptr;
        const std::optional<Item>& own = m_items[GetModelFamilyTable().IndexOf(model)];
        const std::optional<Item>& item = own ? own : m_items.back();
        return item ? &*item : nullptr;
    }

    /// For maps of `CSimulationInfo`. Zero or a new empty string when no item serves the model.
    auto GetValue(std::string_view model) const
    {
        const Item* const item = Lookup(model);
        return item ? item->GetValue() : Item{}.GetValue();
    }

private:
    constexpr void AddEntries(std::initializer_list<Item> items)
    {
        constexpr CModelFamilyTable table = GetModelFamilyTable();
        for (const Item& item : items) {
            m_hasModelItems = m_hasModelItems || !item.model.empty();
            if (item.model.empty() || IsKnownModel(item.model)) {
                m_items[table.IndexOf(item.model)] = item;
                continue;
            }
            for (const CModelFamilyEntry& entry : table.GetModels()) {
                std::optional<Item>& stored = m_items[table.IndexOf(entry.model)];
                if (entry.family == item.model && !(stored && item.IsOverriddenBy(*stored)))
                    stored = item;
            }
        }
    }

    std::array<std::optional<Item>, std::size(kModels) + 1> m_items; // The default comes last.
    bool m_hasModelItems = false;
};

/// What a property reads in simulation before anything was written to it.
template <class T>
class CSimulationInfo : public CModelBasedType
{
public:
    using Literal = std::conditional_t<std::is_same_v<T, BSTR>, std::wstring_view, T>;

    constexpr CSimulationInfo(Literal value = {}, std::string_view modelName = {}) noexcept
        : CModelBasedType{modelName}, m_value(value)
    {}

    /// A string is a new one, which the caller owns.
    T GetValue() const
    {
        if constexpr (std::is_same_v<T, BSTR>)
            return Bstr(m_value).Detach();
        else
            return m_value;
    }

private:
    Literal m_value;
};

} // namespace cvm
