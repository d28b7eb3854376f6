#pragma once

#include "platform/com.h"
#include "platform/scope.h"

#include <string>

namespace cvm::test {

/// Says in the registry, for the length of a scope, that the IVI shared components are installed in `folder`.
class IviRoot : Pinned
{
public:
    explicit IviRoot(const std::wstring& folder)
    {
        // Volatile, so that it goes with Wine's server even when a test crashes.
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\IVI", 0, nullptr, REG_OPTION_VOLATILE, KEY_WRITE, nullptr, &key,
                        nullptr);
        RegSetKeyValueW(key, nullptr, L"IviStandardRootDir", REG_SZ, folder.c_str(),
                        static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    ~IviRoot() { RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\IVI"); }
};

} // namespace cvm::test
