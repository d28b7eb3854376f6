#pragma once

#include "tests/support/import_hook.h"

#include <cstdlib>

namespace cvm::test {

/// Counts the driver's allocations, heap blocks and BSTRs alike, and refuses those that it is told to.
class AllocationProbe
{
public:
    /// Refuses the allocations numbered from `first` to `last`, counting from 0.
    explicit AllocationProbe(long first = MAXLONG, long last = MAXLONG)
    {
        s_first = first;
        s_last = last;
        s_count = s_liveBlocks = 0;
    }

    long GetCount() const { return s_count; }
    /// Heap blocks allocated less those freed.
    long GetLiveBlocks() const { return s_liveBlocks; }

private:
    static bool Grant()
    {
        const long number = s_count++;
        return number < s_first || number > s_last;
    }

    static void* Allocate(size_t size)
    {
        void* const block = Grant() ? std::malloc(size) : nullptr;
        s_liveBlocks += block != nullptr;
        return block;
    }

    static void Free(void* block)
    {
        s_liveBlocks -= block != nullptr;
        std::free(block);
    }

    static BSTR WINAPI AllocateString(const wchar_t* text, UINT length)
    {
        return Grant() ? SysAllocStringLen(text, length) : nullptr;
    }

    static inline long s_first, s_last, s_count, s_liveBlocks;

    ImportHook m_malloc{L"msvcrt.dll", "malloc", Allocate};
    ImportHook m_free{L"msvcrt.dll", "free", Free};
    ImportHook m_strings{L"oleaut32.dll", "SysAllocStringLen", AllocateString};
};

} // namespace cvm::test
