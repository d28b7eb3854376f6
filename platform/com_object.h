#pragma once

// A COM class is written in three steps: a root with its state, a `CInterfaceMap` that adds the interfaces, and
// `CComObject` or `CComAggObject`, which supply IUnknown.

#include "platform/com.h"
#include "platform/critical_section.h"
#include "platform/dll_module.h"

#include <atomic>
#include <utility>

namespace cvm {

class CComObjectRootEx : Pinned
{
public:
    virtual ~CComObjectRootEx() = default;

    CCriticalSection& GetObjectLock() noexcept { return m_objectLock; }

    /// The first interface of the map, without a new reference. In an aggregate it leads to the outer object.
    virtual IUnknown* GetUnknown() noexcept = 0;
    /// The map's entry for `iid`, or null; without a new reference.
    virtual IUnknown* FindInterface(REFIID iid) noexcept = 0;

    /// QueryInterface on this object's own map, also when it is aggregated.
    HRESULT InternalQueryInterface(REFIID iid, void** object) noexcept
    {
        if (!object)
            return E_POINTER;
        IUnknown* const found = iid == __uuidof(IUnknown) ? GetUnknown() : FindInterface(iid);
        *object = found;
        if (!found)
            return E_NOINTERFACE;
        found->AddRef();
        return S_OK;
    }

    // A class hides these with its own to run them while the object is complete.
    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() noexcept {}

private:
    CModuleLock m_moduleLock;
    CCriticalSection m_objectLock;
};

/// An entry of an interface map: it answers for `Interface` and for those of its bases that are named.
template <class Interface, class... Bases>
class Implements : public Interface
{
protected:
    IUnknown* Match(REFIID iid) noexcept
    {
        return iid == __uuidof(Interface) || ((iid == __uuidof(Bases)) || ...) ? this : nullptr;
    }
};

/// Joins a root and its interfaces. The first interface is the object's identity.
template <class Root, class First, class... Rest>
class CInterfaceMap : public Root, public First, public Rest...
{
public:
    using RootType = Root;
    using Root::Root;

    IUnknown* GetUnknown() noexcept final { return static_cast<First*>(this); }

    IUnknown* FindInterface(REFIID iid) noexcept final
    {
        IUnknown* found = First::Match(iid);
        ((found = found ? found : Rest::Match(iid)), ...);
        return found;
    }
};

/// Says that every other interface in the map of `T` sets error information.
template <class T>
class ISupportErrorInfoImpl : public Implements<ISupportErrorInfo>
{
public:
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override
    {
        return iid != __uuidof(ISupportErrorInfo) && static_cast<T*>(this)->FindInterface(iid) ? S_OK : S_FALSE;
    }
};

/// The reference count of a heap object, which starts with the creator's reference.
class CReferenceCount
{
public:
    ULONG Add() noexcept { return ++m_count; }

    template <class Object>
    ULONG Release(Object* object) noexcept
    {
        const ULONG remaining = --m_count;
        if (remaining == 0)
            delete object;
        return remaining;
    }

private:
    std::atomic<ULONG> m_count = 1;
};

template <class T>
class CComObject final : public T
{
public:
    using T::T;
    ~CComObject() override { this->FinalRelease(); }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return this->InternalQueryInterface(iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_references.Add(); }
    STDMETHODIMP_(ULONG) Release() override { return m_references.Release(this); }

private:
    CReferenceCount m_references;
};

template <class T>
class CComContainedObject final : public T
{
public:
    explicit CComContainedObject(IUnknown* outer) : m_outer(outer) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return m_outer->QueryInterface(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return m_outer->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_outer->Release(); }

private:
    IUnknown* m_outer; // Not counted: the outer object owns this one.
};

/// The inner unknown of an aggregate.
template <class T>
class CComAggObject final : public IUnknown
{
public:
    explicit CComAggObject(IUnknown* outer) : m_contained(outer) {}
    ~CComAggObject() { m_contained.FinalRelease(); }

    HRESULT FinalConstruct() { return m_contained.FinalConstruct(); }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (!object || iid != __uuidof(IUnknown))
            return m_contained.InternalQueryInterface(iid, object);
        *object = static_cast<IUnknown*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_references.Add(); }
    STDMETHODIMP_(ULONG) Release() override { return m_references.Release(this); }

private:
    CComContainedObject<T> m_contained;
    CReferenceCount m_references;
};

/// Creates a `CComObject` or a `CComAggObject`. Throws when that fails, and leaves nothing behind.
template <class Object, class... Args>
ComPtr<Object> CreateObject(Args&&... args)
{
    ComPtr<Object> object;
    *object.GetAddressOf() = new Object(std::forward<Args>(args)...);
    ThrowIfFailed(object->FinalConstruct());
    return object;
}

} // namespace cvm
