#pragma once

// When two values of a property count as the same. No property of this driver has a policy of its own.

#include "runtime/properties/model_based_map.h"

#include <span>
#include <string>
#include <variant>

namespace cvm {

template <class T>
class CComparePolicy : public CModelBasedType
{
public:
    virtual bool AreEqual(T left, T right) const noexcept = 0;

protected:
    constexpr explicit CComparePolicy(std::string_view modelName) noexcept : CModelBasedType{modelName} {}
    ~CComparePolicy() = default;
};

template <class T>
class CSimpleComparePolicy final : public CComparePolicy<T>
{
public:
    constexpr explicit CSimpleComparePolicy(BYTE decimalPlaces = 14, std::string_view modelName = {}) noexcept
        : CComparePolicy<T>(modelName), m_decimalPlaces(decimalPlaces)
    {}

    bool AreEqual(T left, T right) const noexcept override
    {
        if constexpr (std::is_same_v<T, BSTR>) {
            return VarBstrCmp(left, right, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
        } else {
            if constexpr (std::is_same_v<T, double>) {
                VarR8Round(left, m_decimalPlaces, &left);
                VarR8Round(right, m_decimalPlaces, &right);
            }
            return left == right;
        }
    }

private:
    BYTE m_decimalPlaces;
};

template <class T>
using CComparePolicyMap = CModelBasedMap<CSimpleComparePolicy<T>>;

template <class T>
const CComparePolicyMap<T>& GetDefaultComparePolicyMap() noexcept
{
    static const CComparePolicyMap<T> map{CSimpleComparePolicy<T>()};
    return map;
}

/// The properties that have a policy of their own, by "Interface.Property".
class CComparePolicyRegistry
{
public:
    struct Item
    {
        std::string_view key;
        std::variant<CComparePolicyMap<int>, CComparePolicyMap<long>, CComparePolicyMap<double>,
                     CComparePolicyMap<short>, CComparePolicyMap<BSTR>>
            map;
    };

    constexpr explicit CComparePolicyRegistry(std::span<const Item> items) noexcept : m_items(items) {}

    /// Only the last two names of the cache key count. Null when the property has no policy for this type.
    template <class T>
    const CComparePolicyMap<T>* Find(std::string_view cacheKey) const
    {
        const Item* const item = FindItem(cacheKey);
        return item ? std::get_if<CComparePolicyMap<T>>(&item->map) : nullptr;
    }

private:
    const Item* FindItem(std::string_view cacheKey) const;

    std::span<const Item> m_items;
};

CComparePolicyRegistry GetComparePolicyRegistry() noexcept;

template <class T>
const CComparePolicyMap<T>* FindComparePolicyMap(std::string_view cacheKey)
{
    return GetComparePolicyRegistry().Find<T>(cacheKey);
}

} // namespace cvm
