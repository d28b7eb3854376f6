/*
 * Finds the IVI shared components through the registry and asks their IviFloat.dll for its "not a
 * number" value. The DLL is loaded for that one call and released afterwards.
 */
#include "platform/ivi_installation.h"

#include "platform/handles.h"
#include "platform/registry.h"

#include <shlwapi.h>

#include <limits>

namespace cvm {
namespace {

// Only these two folders, by their full paths: the default search would take a DLL from the current directory.
LibraryHandle LoadIviFloat()
{
    wchar_t system[MAX_PATH] = L"";
    GetSystemDirectoryW(system, MAX_PATH);
    for (const std::wstring& path :
         {GetIviStandardRootDir() + L"Bin\\IviFloat.dll", std::wstring(system) + L"\\IviFloat.dll"}) {
        // With no IVI folder registered, the first path is just "Bin\IviFloat.dll" and is skipped
        // here.
        if (PathIsRelativeW(path.c_str()))
            continue;
        const DWORD dependencies = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
        if (LibraryHandle library{LoadLibraryExW(path.c_str(), nullptr, dependencies)})
            return library;
    }
    return nullptr;
}

} // namespace

std::wstring GetIviStandardRootDir()
{
    std::wstring root = ReadRegistryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\IVI", L"IviStandardRootDir");
    // Callers append names directly, so "C:\IVI" becomes "C:\IVI\". An empty root stays empty, as
    // it means "not installed".
    if (!root.empty() && !root.ends_with(L'\\'))
        root += L'\\';
    return root;
}

double GetIviNotANumber()
{
    constexpr WORD kOrdinal = 3;
    // The library stays loaded until the function has returned its double. A missing DLL or export
    // falls through to the quiet NaN.
    if (const LibraryHandle library = LoadIviFloat()) {
        if (const FARPROC function = GetProcAddress(library.get(), MAKEINTRESOURCEA(kOrdinal)))
            return reinterpret_cast<double (*)()>(reinterpret_cast<void (*)()>(function))();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace cvm
