/*
 * Gives the tests a client's view of the driver: conversion between UTF-8 and UTF-16, creation
 * through COM, and paths and state of the built DLL.
 */
#include "tests/support/client.h"

#include "platform/dll_module.h"

namespace cvm::test {

std::string Utf8(std::wstring_view text)
{
    // A UTF-16 unit takes at most three bytes in UTF-8, so the buffer always suffices and is then
    // cut to the length written.
    std::string result(3 * text.size(), '\0');
    result.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                                      static_cast<int>(result.size()), nullptr, nullptr));
    return result;
}

std::wstring Wide(std::string_view utf8)
{
    // No UTF-8 byte yields more than one UTF-16 unit, so the byte count is enough.
    std::wstring result(utf8.size(), L'\0');
    result.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), result.data(),
                                      static_cast<int>(result.size())));
    return result;
}

ComPtr<ICvM7218x> CreateDriver()
{
    CLSID clsid;
    ComPtr<ICvM7218x> driver;
    ThrowIfFailed(CLSIDFromProgID(L"CvM7218x.CvM7218x", &clsid));
    ThrowIfFailed(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&driver)));
    return driver;
}

std::wstring BuildPath(std::wstring_view relative)
{
    const std::wstring program = GetModulePath(nullptr);
    // Removes the program's name and its folder: from C:\b\tests\t.exe, the path L"x.dll" becomes
    // C:\b\x.dll.
    return program.substr(0, program.rfind(L'\\', program.rfind(L'\\') - 1) + 1).append(relative);
}

HRESULT DriverCanUnload()
{
    const HMODULE module = GetModuleHandleW(L"CvM7218x.dll");
    return module ? reinterpret_cast<LPFNCANUNLOADNOW>(
                        reinterpret_cast<void*>(GetProcAddress(module, "DllCanUnloadNow")))()
                  : S_OK;
}

} // namespace cvm::test
