#pragma once

#include "platform/com.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace cvm {

/// A plain or expandable string value of at most MAX_PATH characters, as stored; empty when there is none.
std::wstring ReadRegistryString(HKEY root, const std::wstring& key, const wchar_t* valueName);

std::wstring GuidToString(REFGUID guid);

/// One line of a registry script: a key under HKEY_CLASSES_ROOT and at most one string value.
/// "%NAME%" in the key or the data stands for a replacement.
struct RegistryLine
{
    enum Marking
    {
        Plain,
        NoRemove,   ///< Shared with other servers: unregistration leaves it.
        ForceRemove ///< Registration deletes it first, so that nothing of an older version stays.
    };

    Marking marking;
    const wchar_t* key;
    const wchar_t* data = nullptr;
    const wchar_t* valueName = nullptr; ///< Null for the key's default value.
};

using RegistryScript = std::span<const RegistryLine>;

class CRegistrar
{
public:
    /// The name is matched without regard to case.
    void AddReplacement(std::wstring_view name, std::wstring value);

    HRESULT Register(RegistryScript script) const;
    HRESULT Unregister(RegistryScript script) const;

private:
    std::wstring Expand(std::wstring_view text) const;

    std::map<std::wstring, std::wstring> m_replacements;
};

} // namespace cvm
