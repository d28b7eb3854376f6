#pragma once

#include <windows.h>

#include <ole2.h>
#include <wrl/client.h>

#include <new>

#define RETURN_IF_FAILED(call)                                                                                         \
    do {                                                                                                               \
        if (const HRESULT failure_ = (call); FAILED(failure_))                                                         \
            return failure_;                                                                                           \
    } while (false)

namespace cvm {

using Microsoft::WRL::ComPtr;

/// A failed COM call, thrown where a long chain of calls would drown in checks (MSXML, the configuration store).
struct ComError
{
    HRESULT result;
};

inline void ThrowIfFailed(HRESULT result)
{
    if (FAILED(result))
        throw ComError{result};
}

/// Runs `action` at a boundary that no exception may cross.
template <class Action>
HRESULT CatchAll(Action&& action) noexcept
{
    try {
        return action();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const ComError& error) {
        return error.result;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

constexpr VARIANT_BOOL ToVariantBool(bool value) noexcept
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

inline HRESULT LastErrorResult() noexcept
{
    const DWORD error = GetLastError();
    return HRESULT_FROM_WIN32(error);
}

} // namespace cvm
