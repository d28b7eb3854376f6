/*
 * Reads the company name from the version resource in the module's own file: it loads the block,
 * takes the first language and code page listed there, and looks the name up under that pair.
 */
#include "platform/version_info.h"

#include "platform/dll_module.h"

#include <cwchar>
#include <vector>

namespace cvm {

std::wstring GetModuleCompanyName()
{
    const std::wstring path = GetModulePath(GetModuleInstance());
    std::vector<BYTE> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (block.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()))
        return {};

    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &size) || size < 2 * sizeof(WORD))
        return {};
    const auto* const translation = static_cast<const WORD*>(value);

    wchar_t key[48];
    // The pair is two words, language first: 0x0409 and 0x04B0 give the key part 040904B0.
    _snwprintf(key, std::size(key), L"\\StringFileInfo\\%04hX%04hX\\CompanyName", translation[0], translation[1]);
    return VerQueryValueW(block.data(), key, &value, &size) && size != 0 ? static_cast<const wchar_t*>(value) : L"";
}

} // namespace cvm
