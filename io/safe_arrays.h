#pragma once

// Between a caller's buffer and the one-dimensional SAFEARRAY that VISA-COM takes and gives.

#include "platform/automation.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace cvm {

/// The VARTYPE under which VISA-COM carries a `T`. It has no unsigned words, so those travel as signed ones.
template <class T>
inline constexpr VARTYPE kVarTypeOf = std::is_same_v<T, BSTR>     ? VT_BSTR
                                      : std::is_same_v<T, double> ? VT_R8
                                      : sizeof(T) == 4            ? VT_I4
                                      : sizeof(T) == 2            ? VT_I2
                                                                  : VT_UI1;

inline HRESULT CheckBuffer(const void* buffer, long count) noexcept
{
    return !buffer ? E_POINTER : count < 0 ? E_INVALIDARG : S_OK;
}

inline HRESULT CheckTransfer(const void* buffer, long count, const long* transferred) noexcept
{
    RETURN_IF_FAILED(CheckBuffer(buffer, count));
    return transferred ? S_OK : E_POINTER;
}

HRESULT GetElementCount(SAFEARRAY* array, long& count) noexcept;

/// The array that a VARIANT holds, directly or by reference; null when it holds none.
SAFEARRAY* ArrayIn(const VARIANT& variant) noexcept;

/// Hands over the array that `variant` holds; E_FAIL when it holds none.
HRESULT DetachArray(Variant& variant, SAFEARRAY** array) noexcept;

/// A VARIANT that refers to `array` without owning it.
HRESULT BorrowArray(SAFEARRAY* array, VARIANT& variant) noexcept;

class [[nodiscard]] CArrayAccess
{
public:
    explicit CArrayAccess(SAFEARRAY* array) : m_array(array) { ThrowIfFailed(SafeArrayLock(array)); }
    CArrayAccess(const CArrayAccess&) = delete;
    ~CArrayAccess() { SafeArrayUnlock(m_array); }

    template <class T>
    T* GetData() const noexcept
    {
        return static_cast<T*>(m_array->pvData);
    }

private:
    SAFEARRAY* m_array;
};

/// Copies every element, or none when they do not fit; `*count` is the array's own count either way. Strings are
/// copied as new ones, which the caller frees.
template <class T>
HRESULT CopyToBuffer(SAFEARRAY* array, T* buffer, long capacity, long* count = nullptr)
{
    if (!array || !buffer)
        return E_POINTER;
    long elements = 0;
    RETURN_IF_FAILED(GetElementCount(array, elements));
    if (count)
        *count = elements;
    if (elements > capacity || SafeArrayGetElemsize(array) != sizeof(T))
        return E_FAIL;

    const CArrayAccess access(array);
    if constexpr (std::is_same_v<T, BSTR>) {
        if (!(array->fFeatures & FADF_BSTR))
            return E_FAIL;
        std::vector<Bstr> copies;
        for (long i = 0; i < elements; ++i)
            copies.emplace_back(View(access.GetData<BSTR>()[i]));
        std::ranges::transform(copies, buffer, &Bstr::Detach);
    } else {
        std::copy_n(access.GetData<T>(), elements, buffer);
    }
    return S_OK;
}

template <class T>
HRESULT CopyToArray(const T* buffer, long count, SafeArray& array)
{
    RETURN_IF_FAILED(CheckBuffer(buffer, count));
    array.reset(SafeArrayCreateVector(kVarTypeOf<T>, 0, count));
    if (!array)
        return E_OUTOFMEMORY;
    std::copy_n(buffer, count, CArrayAccess(array.get()).GetData<T>());
    return S_OK;
}

} // namespace cvm
