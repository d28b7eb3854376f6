#include <windows.h>

#include <cxxabi.h>

// The C++ runtime builds a function's static objects under one lock that it makes on first use and never closes, a
// semaphore that each load of the DLL left behind. These guards need no handle: a slim lock keeps the state in each
// object's guard word, and a condition variable wakes a thread that waits for another to finish building.

namespace {

SRWLOCK g_guardLock = SRWLOCK_INIT;
CONDITION_VARIABLE g_guardChanged = CONDITION_VARIABLE_INIT;

// The compiler tests the first byte to see whether the object is built; the second says that a thread is building it.
char* GuardBytes(abi::__guard* guard) noexcept
{
    return reinterpret_cast<char*>(guard);
}

void EndBuilding(abi::__guard* guard, bool built) noexcept
{
    char* const bytes = GuardBytes(guard);
    AcquireSRWLockExclusive(&g_guardLock);
    if (built)
        __atomic_store_n(&bytes[0], 1, __ATOMIC_RELEASE);
    bytes[1] = 0;
    ReleaseSRWLockExclusive(&g_guardLock);
    WakeAllConditionVariable(&g_guardChanged);
}

} // namespace

int abi::__cxa_guard_acquire(__guard* guard)
{
    char* const bytes = GuardBytes(guard);
    if (__atomic_load_n(&bytes[0], __ATOMIC_ACQUIRE))
        return 0;
    AcquireSRWLockExclusive(&g_guardLock);
    while (bytes[1])
        SleepConditionVariableSRW(&g_guardChanged, &g_guardLock, INFINITE, 0);
    const bool build = !__atomic_load_n(&bytes[0], __ATOMIC_ACQUIRE);
    bytes[1] = build;
    ReleaseSRWLockExclusive(&g_guardLock);
    return build;
}

void abi::__cxa_guard_release(__guard* guard) noexcept
{
    EndBuilding(guard, true);
}

void abi::__cxa_guard_abort(__guard* guard) noexcept
{
    EndBuilding(guard, false);
}
