#include "runtime/properties/compare_policy.h"

#include "platform/text.h"

namespace cvm {

const CComparePolicyRegistry::Item* CComparePolicyRegistry::FindItem(std::string_view cacheKey) const
{
    const std::vector<std::string_view> names = Split(cacheKey, '.');
    const std::string key = names.size() < 2 ? "" : std::string(names.end()[-2]).append(".").append(names.back());
    const auto item = std::ranges::find(m_items, key, &Item::key);
    return item == m_items.end() ? nullptr : &*item;
}

CComparePolicyRegistry GetComparePolicyRegistry() noexcept
{
    return CComparePolicyRegistry({});
}

} // namespace cvm
