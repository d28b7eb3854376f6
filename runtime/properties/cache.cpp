#include "runtime/properties/cache.h"

namespace cvm {

CCacheEntryBase& CCacheManager::FindEntry(std::string_view key, EntryMaker make)
{
    auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        entry = m_entries.emplace(key, make(key)).first;
    return *entry->second;
}

} // namespace cvm
