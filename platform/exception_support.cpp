// Two repairs to the C++ runtime's exception support that is linked into each DLL, both for the sake of the host
// program.

// GCC takes the segment offset in NtCurrentTeb for a null pointer.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <windows.h>

#include <cxxabi.h>

// 1. MinGW keeps a thread's exception state in emulated thread-local storage. That allocates on the thread's first
// throw and aborts when it cannot, which is just when std::bad_alloc is thrown; it also loses a TLS index each time
// the DLL is loaded. The loader's own thread-local storage has neither fault, so the state is kept there.

extern "C" char _tls_start;
extern "C" ULONG _tls_index;

namespace {

// The template from which the loader makes each thread's copy. The Itanium C++ ABI puts a pointer and a count here.
__attribute__((section(".tls$CVM"), used)) void* g_exceptionStateTemplate[2] = {};

abi::__cxa_eh_globals* GetThreadExceptionState() noexcept
{
    constexpr size_t kThreadLocalStoragePointer = 11; // In pointers from the start of the thread environment block.
    char* const* const blocks = reinterpret_cast<char** const*>(NtCurrentTeb())[kThreadLocalStoragePointer];
    const auto offset = reinterpret_cast<UINT_PTR>(g_exceptionStateTemplate) - reinterpret_cast<UINT_PTR>(&_tls_start);
    return reinterpret_cast<abi::__cxa_eh_globals*>(blocks[_tls_index] + offset);
}

} // namespace

abi::__cxa_eh_globals* abi::__cxa_get_globals() noexcept
{
    return GetThreadExceptionState();
}

abi::__cxa_eh_globals* abi::__cxa_get_globals_fast() noexcept
{
    return GetThreadExceptionState();
}

// 2. The runtime sets memory aside for throwing when there is none left, and does not give it back on unloading.

namespace __gnu_cxx {
void __freeres() noexcept;
}

__attribute__((destructor)) static void ReleaseEmergencyPool()
{
    __gnu_cxx::__freeres();
}
