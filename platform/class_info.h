#pragma once

#include "platform/com_object.h"

#include <ocidl.h>

namespace cvm {

/// Hands out the description of a coclass of the module's type library. The class has no source interface.
template <class CoClass>
class IProvideClassInfo2Impl : public Implements<IProvideClassInfo2, IProvideClassInfo>
{
public:
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        return CatchAll([&] {
            ComPtr<ITypeLib> library;
            RETURN_IF_FAILED(LoadModuleTypeLibrary(&library));
            return library->GetTypeInfoOfGuid(__uuidof(CoClass), info);
        });
    }

    STDMETHODIMP GetGUID(DWORD, GUID* guid) override
    {
        if (!guid)
            return E_POINTER;
        *guid = GUID_NULL;
        return E_FAIL;
    }
};

} // namespace cvm
