/*
 * Sizes one-dimensional SAFEARRAYs and passes them into and out of VARIANTs by copy, by transfer
 * or by plain reference.
 */
#include "io/safe_arrays.h"

namespace cvm {

HRESULT GetElementCount(SAFEARRAY* array, long& count) noexcept
{
    long lower = 0;
    long upper = 0;
    RETURN_IF_FAILED(SafeArrayGetLBound(array, 1, &lower));
    RETURN_IF_FAILED(SafeArrayGetUBound(array, 1, &upper));
    // Both bounds are inclusive: 0 and 4 give 5 elements, and an empty array with bounds 0 and -1
    // gives 0.
    count = upper - lower + 1;
    return S_OK;
}

SAFEARRAY* ArrayIn(const VARIANT& variant) noexcept
{
    if (!(variant.vt & VT_ARRAY))
        return nullptr;
    return variant.vt & VT_BYREF ? *variant.pparray : variant.parray;
}

HRESULT DetachArray(Variant& variant, SAFEARRAY** array) noexcept
{
    if (!ArrayIn(variant))
        return E_FAIL;
    // An array held by reference belongs to someone else, so the caller gets a copy of it. One
    // held directly changes owner, and `variant` is left empty.
    if (variant.vt & VT_BYREF)
        return SafeArrayCopy(ArrayIn(variant), array);
    *array = variant.Detach().parray;
    return S_OK;
}

HRESULT BorrowArray(SAFEARRAY* array, VARIANT& variant) noexcept
{
    VARTYPE type = VT_EMPTY;
    RETURN_IF_FAILED(SafeArrayGetVartype(array, &type));
    variant.vt = VT_ARRAY | type;
    variant.parray = array;
    return S_OK;
}

} // namespace cvm
