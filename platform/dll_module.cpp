/*
 * Answers requests for class objects from the module's object map, and writes or removes the
 * module's registration. Both registration paths build a registrar with the standard replacements,
 * walk the map and stop at the first failure without undoing earlier steps. Registration runs the
 * app ID script first, unregistration runs it last. Exceptions on these paths end in CatchAll,
 * which turns them into an HRESULT.
 */
#include "platform/dll_module.h"

#include <comcat.h>

#include <vector>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace cvm {
namespace {

HRESULT UpdateCategories(const ObjectMapEntry& entry, bool registering)
{
    // A class without categories must not depend on the category manager, whose creation needs COM
    // initialised on this thread.
    if (entry.implementedCategories.empty())
        return S_OK;
    ComPtr<ICatRegister> manager;
    RETURN_IF_FAILED(
        CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&manager)));
    // ICatRegister takes a non-const array, so the constant span is copied.
    std::vector<CATID> categories(entry.implementedCategories.begin(), entry.implementedCategories.end());
    const auto count = static_cast<ULONG>(categories.size());
    return registering ? manager->RegisterClassImplCategories(entry.clsid, count, categories.data())
                       : manager->UnRegisterClassImplCategories(entry.clsid, count, categories.data());
}

HRESULT RegisterTypeLibrary()
{
    ComPtr<ITypeLib> library;
    RETURN_IF_FAILED(LoadModuleTypeLibrary(&library));
    std::wstring path = GetModulePath(GetModuleInstance());
    // The type library's help folder is the DLL's own: "C:\Srv\x.dll" gives "C:\Srv".
    std::wstring helpDirectory = path.substr(0, path.rfind(L'\\'));
    return RegisterTypeLib(library.Get(), path.data(), helpDirectory.data());
}

HRESULT UnregisterTypeLibrary()
{
    ComPtr<ITypeLib> library;
    RETURN_IF_FAILED(LoadModuleTypeLibrary(&library));
    TLIBATTR* borrowed = nullptr;
    RETURN_IF_FAILED(library->GetLibAttr(&borrowed));
    // The library owns the structure, so its fields are copied before it is given back.
    const TLIBATTR attributes = *borrowed;
    library->ReleaseTLibAttr(borrowed);
    return UnRegisterTypeLib(attributes.guid, attributes.wMajorVerNum, attributes.wMinorVerNum, attributes.lcid,
                             attributes.syskind);
}

} // namespace

HMODULE GetModuleInstance() noexcept
{
    // The linker places this symbol at the module's base address, which is what an HMODULE holds.
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring GetModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A truncated path reports length MAX_PATH and a failure reports 0; both yield an empty
    // string, never a cut-off path.
    return std::wstring(path, length < MAX_PATH ? length : 0);
}

HRESULT LoadModuleTypeLibrary(ITypeLib** library)
{
    return LoadTypeLibEx(GetModulePath(GetModuleInstance()).c_str(), REGKIND_NONE, library);
}

HRESULT CDllModule::GetClassObject(REFCLSID clsid, REFIID iid, void** object) const noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (const ObjectMapEntry& entry : m_objectMap) {
        // A class with a null factory is passed over, so a client asking for it gets
        // CLASS_E_CLASSNOTAVAILABLE.
        if (entry.factory && entry.clsid == clsid)
            return entry.factory->QueryInterface(iid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CDllModule::RegisterServer(bool withTypeLibrary) const noexcept
{
    return CatchAll([&] {
        const CRegistrar registrar = MakeRegistrar();
        RETURN_IF_FAILED(registrar.Register(m_appIdScript));
        for (const ObjectMapEntry& entry : m_objectMap) {
            // The callback takes the registrar by value, so replacements that one class adds do
            // not reach the next.
            if (entry.updateRegistry)
                RETURN_IF_FAILED(entry.updateRegistry(registrar, true));
            RETURN_IF_FAILED(UpdateCategories(entry, true));
        }
        return withTypeLibrary ? RegisterTypeLibrary() : S_OK;
    });
}

HRESULT CDllModule::UnregisterServer(bool withTypeLibrary) const noexcept
{
    return CatchAll([&] {
        const CRegistrar registrar = MakeRegistrar();
        for (const ObjectMapEntry& entry : m_objectMap) {
            // Categories are stored beneath the class's key, so they go before the callback that
            // may delete it.
            RETURN_IF_FAILED(UpdateCategories(entry, false));
            if (entry.updateRegistry)
                RETURN_IF_FAILED(entry.updateRegistry(registrar, false));
        }
        if (withTypeLibrary)
            RETURN_IF_FAILED(UnregisterTypeLibrary());
        return registrar.Unregister(m_appIdScript);
    });
}

CRegistrar CDllModule::MakeRegistrar() const
{
    const std::wstring path = GetModulePath(GetModuleInstance());
    // Without a path the scripts would register an empty server location; the throw surfaces as
    // the HRESULT of RegisterServer or UnregisterServer.
    if (path.empty())
        throw ComError{HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER)};

    CRegistrar registrar;
    registrar.AddReplacement(L"Module", path);
    registrar.AddReplacement(L"Module_Raw", path);
    registrar.AddReplacement(L"MODULEGUID", GuidToString(m_libid));
    registrar.AddReplacement(L"MODULETYPE", L"InprocServer32");
    // Runs last, so an override can also replace the values set above.
    AddCommonRGSReplacements(registrar);
    return registrar;
}

} // namespace cvm
