#pragma once

#include "platform/com.h"
#include "platform/scope.h"

#include <mutex>

namespace cvm {

/// A re-entrant lock, spelled so that `std::lock_guard` and `std::unique_lock` can hold it.
class CCriticalSection : Pinned
{
public:
    CCriticalSection()
    {
        if (!InitializeCriticalSectionAndSpinCount(&m_section, 0))
            throw std::bad_alloc();
    }
    ~CCriticalSection() { DeleteCriticalSection(&m_section); }

    void lock() noexcept { EnterCriticalSection(&m_section); }
    void unlock() noexcept { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

} // namespace cvm
