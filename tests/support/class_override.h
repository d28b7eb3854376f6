/*
 * Registers a class factory with COM on construction and revokes it on destruction, so that in
 * between each creation of the class runs the given function. The function moves into the factory,
 * which COM keeps alive until the cookie is revoked.
 */
#pragma once

#include "platform/com_object.h"

#include <functional>

namespace cvm::test {

/// While it lives, this process creates a class through `create` instead of through the registry.
class ClassOverride : Pinned
{
public:
    using Create = std::function<HRESULT(REFIID, void**)>;

    ClassOverride(REFCLSID clsid, Create create)
    {
        const auto factory = CreateObject<CComObject<Factory>>();
        factory->create = std::move(create);
        // With REGCLS_MULTIPLEUSE one registration serves any number of creations.
        ThrowIfFailed(CoRegisterClassObject(clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie));
    }
    ~ClassOverride() { CoRevokeClassObject(m_cookie); }

private:
    struct Factory : CInterfaceMap<CComObjectRootEx, Implements<IClassFactory>>
    {
        STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override { return create(iid, object); }
        STDMETHODIMP LockServer(BOOL) override { return S_OK; }

        Create create;
    };

    DWORD m_cookie = 0;
};

} // namespace cvm::test
