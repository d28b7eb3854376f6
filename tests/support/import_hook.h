#pragma once

#include "platform/com.h"
#include "platform/scope.h"

#include <stdexcept>

namespace cvm::test {

/// Redirects one of the loaded driver DLL's imports for the length of a scope. This is how a test takes away the
/// driver's memory or sets its clock, without a hook in the driver itself.
class ImportHook : Pinned
{
public:
    ImportHook(const wchar_t* library, const char* function, auto* replacement)
        : m_original(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(library), function)))
    {
        auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(L"CvM7218x.dll"));
        const auto* const headers =
            reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
        auto* const slots = reinterpret_cast<void**>(base + table.VirtualAddress);
        for (size_t i = 0; i < table.Size / sizeof(void*); ++i) {
            if (m_original && slots[i] == m_original)
                m_slot = &slots[i];
        }
        if (!m_slot)
            throw std::runtime_error(std::string("the driver does not import ") + function);
        Set(reinterpret_cast<void*>(replacement));
    }

    ~ImportHook() { Set(m_original); }

private:
    void Set(void* target)
    {
        DWORD protection = 0;
        VirtualProtect(m_slot, sizeof *m_slot, PAGE_READWRITE, &protection);
        *m_slot = target;
        VirtualProtect(m_slot, sizeof *m_slot, protection, &protection);
    }

    void* m_original;
    void** m_slot = nullptr;
};

} // namespace cvm::test
