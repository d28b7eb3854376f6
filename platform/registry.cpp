/*
 * Reads registry strings and applies registry scripts under HKEY_CLASSES_ROOT. Register and
 * Unregister walk a script in order, expand each key through the replacement map and stop at the
 * first failure.
 */
#include "platform/registry.h"

#include "platform/handles.h"
#include "platform/text.h"

namespace cvm {
namespace {

HRESULT DeleteKey(const std::wstring& key)
{
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A key that is already gone counts as deleted, so unregistering twice succeeds, as does a
    // line whose parent was removed earlier.
    return status == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(status);
}

} // namespace

std::wstring ReadRegistryString(HKEY root, const std::wstring& key, const wchar_t* valueName)
{
    wchar_t text[MAX_PATH];
    DWORD size = sizeof text;
    const DWORD types = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    // A value too long for the buffer makes the call fail and reads as empty, not truncated.
    return RegGetValueW(root, key.c_str(), valueName, types, nullptr, text, &size) == ERROR_SUCCESS ? text : L"";
}

std::wstring GuidToString(REFGUID guid)
{
    // Braces, 32 digits and 4 hyphens make 38 characters, plus the terminator.
    wchar_t text[39];
    StringFromGUID2(guid, text, std::size(text));
    return text;
}

void CRegistrar::AddReplacement(std::wstring_view name, std::wstring value)
{
    m_replacements[ToLower(name)] = std::move(value);
}

HRESULT CRegistrar::Register(RegistryScript script) const
{
    for (const RegistryLine& line : script) {
        const std::wstring path = Expand(line.key);
        if (line.marking == RegistryLine::ForceRemove)
            RETURN_IF_FAILED(DeleteKey(path));

        HKEY created = nullptr;
        // Opens the key if it exists, and creates missing parents. A line without data stops at
        // that.
        LSTATUS status =
            RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr);
        const RegistryKey key(created);
        if (status == ERROR_SUCCESS && line.data) {
            const std::wstring data = Expand(line.data);
            // The size is in bytes and includes the terminator: "abc" is stored as 8.
            status = RegSetValueExW(key.get(), line.valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                    static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
        }
        RETURN_IF_FAILED(HRESULT_FROM_WIN32(status));
    }
    return S_OK;
}

HRESULT CRegistrar::Unregister(RegistryScript script) const
{
    for (const RegistryLine& line : script) {
        // Deletes the whole subtree, including keys that the script never named.
        if (line.marking != RegistryLine::NoRemove)
            RETURN_IF_FAILED(DeleteKey(Expand(line.key)));
    }
    return S_OK;
}

std::wstring CRegistrar::Expand(std::wstring_view text) const
{
    std::wstring result;
    for (size_t open; (open = text.find(L'%')) != text.npos;) {
        const size_t close = text.find(L'%', open + 1);
        // For "a%MODULETYPE%b", open is 1 and close is 12, so the ten characters between are
        // looked up. An unknown name makes at() throw. Inserted values are not scanned again, so
        // they may contain percent signs.
        result.append(text.substr(0, open)).append(m_replacements.at(ToLower(text.substr(open + 1, close - open - 1))));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace cvm
