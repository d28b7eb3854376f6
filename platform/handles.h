/*
 * Wraps Windows handles in unique_ptr, with the closing function fixed as a template argument.
 */
#pragma once

#include "platform/com.h"

#include <memory>
#include <type_traits>

namespace cvm {

template <auto Close>
struct HandleCloser
{
    void operator()(auto handle) const noexcept { Close(handle); }
};

// Removing the pointer makes unique_ptr store exactly Handle. It skips the closer for null, so
// null must mean "no handle".
template <class Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;

using FileHandle = UniqueHandle<HANDLE, CloseHandle>;
using LibraryHandle = UniqueHandle<HMODULE, FreeLibrary>;
using RegistryKey = UniqueHandle<HKEY, RegCloseKey>;
using LocalString = UniqueHandle<wchar_t*, LocalFree>;
using TaskString = UniqueHandle<wchar_t*, CoTaskMemFree>;

/// Null on failure, with the reason in the thread's last error.
inline FileHandle OpenExistingFile(const wchar_t* path, DWORD access) noexcept
{
    const HANDLE file = CreateFileW(path, access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // CreateFileW reports failure with a non-null value, which would otherwise pass for an open
    // file.
    return FileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

} // namespace cvm
