#pragma once

#include "platform/com_object.h"

#include <atomic>

namespace cvm {

/// The one class object of `T`. It is a static object of the module, so handing it out needs neither a lock nor
/// memory; a reference beyond the module's own keeps the DLL loaded.
template <class T>
class CComClassFactory final : public IClassFactory
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        const bool known = iid == __uuidof(IUnknown) || iid == __uuidof(IClassFactory);
        *object = known ? this : nullptr;
        if (!known)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    // Each reference is a module lock of its own. Locking only on the step from one to two would leave a window in
    // which one thread holds a reference and another has just given the lock back.
    STDMETHODIMP_(ULONG) AddRef() override
    {
        CDllModule::Lock();
        return ++m_references;
    }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG remaining = --m_references;
        CDllModule::Unlock();
        return remaining;
    }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer && iid != __uuidof(IUnknown))
            return CLASS_E_NOAGGREGATION;
        return CatchAll([&] {
            return outer ? CreateObject<CComAggObject<T>>(outer)->QueryInterface(iid, object)
                         : CreateObject<CComObject<T>>()->QueryInterface(iid, object);
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override
    {
        lock ? CDllModule::Lock() : CDllModule::Unlock();
        return S_OK;
    }

private:
    std::atomic<ULONG> m_references = 1;
};

} // namespace cvm
