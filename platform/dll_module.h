#pragma once

#include "platform/com.h"
#include "platform/registry.h"
#include "platform/scope.h"

#include <atomic>
#include <span>
#include <string>

namespace cvm {

/// The module that this code is linked into.
HMODULE GetModuleInstance() noexcept;
/// The module's full path, or that of the process's executable for null. Empty when it cannot be read.
std::wstring GetModulePath(HMODULE module);
/// Loads the module's own TYPELIB resource without registering it.
HRESULT LoadModuleTypeLibrary(ITypeLib** library);

/// One COM class of a module.
struct ObjectMapEntry
{
    const CLSID& clsid;
    IClassFactory* factory = nullptr; ///< Null for a class that clients cannot create.
    HRESULT (*updateRegistry)(CRegistrar registrar, bool registering) = nullptr;
    std::span<const GUID> implementedCategories = {};
};

/// An in-process COM server: its lock count, its classes and its registration.
class CDllModule : Pinned
{
public:
    CDllModule(REFGUID libid, std::span<const ObjectMapEntry> objectMap, RegistryScript appIdScript = {}) noexcept
        : m_libid(libid), m_objectMap(objectMap), m_appIdScript(appIdScript)
    {}

    static long Lock() noexcept { return ++s_lockCount; }
    static long Unlock() noexcept { return --s_lockCount; }
    static long GetLockCount() noexcept { return s_lockCount; }

    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const noexcept;
    HRESULT RegisterServer(bool withTypeLibrary) const noexcept;
    HRESULT UnregisterServer(bool withTypeLibrary) const noexcept;

protected:
    virtual void AddCommonRGSReplacements(CRegistrar&) const {}

private:
    CRegistrar MakeRegistrar() const;

    static inline std::atomic<long> s_lockCount;

    const GUID& m_libid;
    std::span<const ObjectMapEntry> m_objectMap;
    RegistryScript m_appIdScript;
};

/// Keeps the DLL loaded.
class CModuleLock : Pinned
{
public:
    CModuleLock() noexcept { CDllModule::Lock(); }
    ~CModuleLock() { CDllModule::Unlock(); }
};

} // namespace cvm
