/*
 * Puts a fake IVI Configuration Server into the running process: a class object whose COM objects
 * are thin views of plain data owned by one ConfigServer. A client creates a StoreObject, asks it
 * for sessions or modules and walks down through collections; the steps make fresh objects that
 * refer to the data instead of copying it. Getters go through Answer or Show, which compare the
 * member's name with failingMember, so that one chosen member can be made to fail. Objects and
 * helpers rely on g_server, so a ConfigServer must exist before the first object and outlive the
 * last.
 */
#include "standins/config_store/config_server.h"

#include "platform/class_factory.h"
#include "platform/error_info.h"

#include <ConfigServer.h>

#include <algorithm>

namespace cvm::store {
namespace {

constexpr CLSID kStoreClass = {0xEBC90D48, 0x10D2, 0x4E40, {0xAE, 0x35, 0xC9, 0x93, 0xE1, 0x27, 0xB8, 0x15}};
// The key names a type library but no server module, so creation works only through the class
// object that the constructor registers. The GUID must agree with kStoreClass.
constexpr RegistryLine kScript[] = {
    {RegistryLine::ForceRemove, L"CLSID\\{EBC90D48-10D2-4E40-AE35-C993E127B815}"},
    {RegistryLine::Plain, L"CLSID\\{EBC90D48-10D2-4E40-AE35-C993E127B815}\\TypeLib", L"%LIBID%"},
};

// Set by the ConfigServer constructor and dereferenced here without a null test.
ConfigServer* g_server;

// Serves both a member picked by failingMember and a lookup that finds nothing. The two give the
// same code and text, so a client cannot tell them apart.
HRESULT Fail()
{
    wchar_t source[] = L"Store.Object", description[] = L"The store failed";
    SetComErrorInfo(GUID_NULL, source, description, 0, nullptr);
    return g_server->failure;
}

// Keeps liveObjects equal to the number of objects alive, so a reference that a client forgot to
// release shows as a count above zero.
struct Counted : CComObjectRootEx
{
    Counted() { ++g_server->liveObjects; }
    ~Counted() override { --g_server->liveObjects; }
};

// The IDispatch part only fills the vtable: late-bound calls get E_FAIL, and clients must call
// through the interface itself. Bases adds further interfaces to answer for, such as
// IIviDataComponent beneath IIviString.
template <class Interface, class... Bases>
struct Face : Implements<Interface, IDispatch, Bases...>
{
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_FAIL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_FAIL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_FAIL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_FAIL;
    }
};

/// A COM object that shows one piece of the store's content.
template <class Data, class... Faces>
struct Showing : CInterfaceMap<Counted, Faces...>
{
    explicit Showing(const Data& shown) : data(shown) {}

    // Refers into the ConfigServer's content. Adding or removing elements there while a client
    // holds this object can move or destroy what it shows.
    const Data& data;
};

// A bool is negated for VARIANT_BOOL because true must go out as VARIANT_TRUE, which is -1: -true
// gives -1, -false gives 0. A string goes out as a new BSTR that the caller frees. A failing
// member leaves *val untouched.
template <class T>
HRESULT Answer(std::string_view member, T* val, const auto& value)
{
    if (member == g_server->failingMember)
        return Fail();
    if constexpr (std::is_same_v<T, BSTR>)
        *val = Bstr(value).Detach();
    else
        *val = std::is_same_v<T, VARIANT_BOOL> ? -value : value;
    return S_OK;
}

// The object lives on through the reference that QueryInterface puts in *val, as the temporary
// pointer drops its own at the end of the statement. A failing member creates no object.
template <class Object, class Interface>
HRESULT Show(std::string_view member, Interface** val, const auto& data)
{
    return member == g_server->failingMember
               ? Fail()
               : CreateObject<CComObject<Object>>(data)->QueryInterface(IID_PPV_ARGS(val));
}

template <class Interface, class Item, class Data, HRESULT (*ShowItem)(Item**, const Data&)>
struct Collection : Showing<std::vector<Data>, Face<Interface>>
{
    using Collection::Showing::Showing;

    STDMETHODIMP get_Count(long* val) override { return Answer(__func__, val, std::ssize(this->data)); }

    STDMETHODIMP get_Item(VARIANT key, Item** val) override
    {
        // Indexes count from 1: with three items, keys 1 to 3 give data[0] to data[2], while 0 and
        // 4 end in the failure below. Only VT_I4 is taken as an index.
        if (key.vt == VT_I4 && key.lVal >= 1 && key.lVal <= std::ssize(this->data))
            return ShowItem(val, this->data[key.lVal - 1]);
        // Compiled only for items that have a name, so a VirtualRange is found by index alone. Of
        // two items with the same name the first wins.
        if constexpr (requires(Data item) { item.name; }) {
            for (const Data& item : this->data) {
                if (key.vt == VT_BSTR && item.name == View(key.bstrVal))
                    return ShowItem(val, item);
            }
        }
        return Fail();
    }
};

template <class Object, class Item, class Data>
HRESULT ShowAs(Item** val, const Data& data)
{
    // Spelled out because __func__ would yield "ShowAs" here, which failingMember would not match
    // when it is set to "get_Item".
    return Show<Object>("get_Item", val, data);
}

// Declared early to break a cycle: Components takes this function as a template argument, its body
// needs StructureObject, and StructureObject shows Components again.
HRESULT ShowComponent(IIviDataComponent** val, const Component& component);
using Components = Collection<IIviDataComponentCollection, IIviDataComponent, Component, ShowComponent>;

template <class Interface, class... Bases>
struct ComponentObject : Showing<Component, Face<Interface, Bases...>>
{
    using ComponentObject::Showing::Showing;

    STDMETHODIMP get_Name(BSTR* val) override { return Answer(__func__, val, this->data.name); }
    STDMETHODIMP get_Type(BSTR* val) override { return Answer(__func__, val, this->data.type); }
};

template <class Interface, class Wire, class Stored>
struct ValueObject : ComponentObject<Interface, IIviDataComponent>
{
    using ValueObject::ComponentObject::ComponentObject;

    // std::get throws if the variant holds another alternative, so the value must fit the type
    // name: "Integer" needs a long, "Real" a double.
    STDMETHODIMP get_Value(Wire* val) override { return Answer(__func__, val, std::get<Stored>(this->data.value)); }
};

struct StructureObject : ComponentObject<IIviStructure, IIviDataComponent>
{
    using ComponentObject::ComponentObject;

    STDMETHODIMP get_DataComponents(IIviDataComponentCollection** val) override
    {
        return Show<Components>(__func__, val, data.components);
    }
};

HRESULT ShowComponent(IIviDataComponent** val, const Component& component)
{
    if (component.type == L"Structure")
        return ShowAs<StructureObject>(val, component);
    if (component.type == L"String")
        return ShowAs<ValueObject<IIviString, BSTR, std::wstring>>(val, component);
    if (component.type == L"Integer")
        return ShowAs<ValueObject<IIviInteger, long, long>>(val, component);
    if (component.type == L"Real")
        return ShowAs<ValueObject<IIviReal, double, double>>(val, component);
    if (component.type == L"Boolean")
        return ShowAs<ValueObject<IIviBoolean, VARIANT_BOOL, bool>>(val, component);
    // A component of any other type still shows its name and type, but offers no value.
    return ShowAs<ComponentObject<IIviDataComponent>>(val, component);
}

struct RangeObject : Showing<VirtualRange, Face<IIviVirtualRange>>
{
    using Showing::Showing;

    STDMETHODIMP get_Min(long* val) override { return Answer(__func__, val, data.min); }
    STDMETHODIMP get_Max(long* val) override { return Answer(__func__, val, data.max); }
    STDMETHODIMP get_StartingPhysicalIndex(long* val) override
    {
        return Answer(__func__, val, data.startingPhysicalIndex);
    }
};
using Ranges = Collection<IIviVirtualRangeCollection, IIviVirtualRange, VirtualRange, ShowAs<RangeObject>>;

struct NameObject : Showing<VirtualName, Face<IIviVirtualName>>
{
    using Showing::Showing;

    STDMETHODIMP get_Name(BSTR* val) override { return Answer(__func__, val, data.name); }
    STDMETHODIMP get_MapTo(BSTR* val) override { return Answer(__func__, val, data.mapTo); }
    STDMETHODIMP get_VirtualRanges(IIviVirtualRangeCollection** val) override
    {
        return Show<Ranges>(__func__, val, data.ranges);
    }
};
using Names = Collection<IIviVirtualNameCollection, IIviVirtualName, VirtualName, ShowAs<NameObject>>;

struct AssetObject : Showing<std::wstring, Face<IIviHardwareAsset>>
{
    using Showing::Showing;

    STDMETHODIMP get_IOResourceDescriptor(BSTR* val) override { return Answer(__func__, val, data); }
};

struct ModuleObject : Showing<SoftwareModule, Face<IIviSoftwareModule>>
{
    using Showing::Showing;

    STDMETHODIMP get_DataComponents(IIviDataComponentCollection** val) override
    {
        return Show<Components>(__func__, val, data.components);
    }
};
using Modules = Collection<IIviSoftwareModuleCollection, IIviSoftwareModule, SoftwareModule, ShowAs<ModuleObject>>;

struct SessionObject : Showing<DriverSession, Face<IIviDriverSession>, Face<IIviSession>>
{
    using Showing::Showing;

    STDMETHODIMP get_Cache(VARIANT_BOOL* val) override { return Answer(__func__, val, data.cache); }
    STDMETHODIMP get_InterchangeCheck(VARIANT_BOOL* val) override
    {
        return Answer(__func__, val, data.interchangeCheck);
    }
    STDMETHODIMP get_QueryInstrStatus(VARIANT_BOOL* val) override
    {
        return Answer(__func__, val, data.queryInstrStatus);
    }
    STDMETHODIMP get_RangeCheck(VARIANT_BOOL* val) override { return Answer(__func__, val, data.rangeCheck); }
    STDMETHODIMP get_RecordCoercions(VARIANT_BOOL* val) override { return Answer(__func__, val, data.recordCoercions); }
    STDMETHODIMP get_Simulate(VARIANT_BOOL* val) override { return Answer(__func__, val, data.simulate); }
    STDMETHODIMP get_DriverSetup(BSTR* val) override { return Answer(__func__, val, data.driverSetup); }

    STDMETHODIMP get_HardwareAsset(IIviHardwareAsset** val) override
    {
        *val = nullptr;
        // Without a resource the answer is S_OK and null, even if failingMember is
        // "get_HardwareAsset", since that test sits in Show.
        return data.resource ? Show<AssetObject>(__func__, val, *data.resource) : S_OK;
    }
    STDMETHODIMP get_VirtualNames(IIviVirtualNameCollection** val) override
    {
        return Show<Names>(__func__, val, data.virtualNames);
    }
    STDMETHODIMP get_DataComponents(IIviDataComponentCollection** val) override
    {
        return Show<Components>(__func__, val, data.components);
    }
};

struct StoreObject : CInterfaceMap<Counted, Face<IIviConfigStore>>
{
    STDMETHODIMP get_ProcessDefaultLocation(BSTR* val) override
    {
        return Answer(__func__, val, g_server->processDefaultLocation);
    }
    STDMETHODIMP get_MasterLocation(BSTR* val) override { return Answer(__func__, val, g_server->masterLocation); }

    STDMETHODIMP Deserialize(BSTR location) override
    {
        // No file is read. The path is recorded before the failure test, so loadedFrom shows it
        // for a failed call too.
        g_server->loadedFrom = View(location);
        return g_server->failingMember == __func__ ? Fail() : S_OK;
    }

    STDMETHODIMP GetDriverSession(BSTR name, IIviDriverSession** val) override
    {
        const auto session = std::ranges::find(g_server->sessions, View(name), &DriverSession::name);
        return session == g_server->sessions.end() ? Fail() : Show<SessionObject>(__func__, val, *session);
    }

    STDMETHODIMP get_SoftwareModules(IIviSoftwareModuleCollection** val) override
    {
        return Show<Modules>(__func__, val, g_server->modules);
    }
};

CComClassFactory<StoreObject> g_factory;

} // namespace

ConfigServer::ConfigServer(const std::wstring& typeLibraryPath)
{
    // Must precede the registration of the class object: from then on a client can create a
    // StoreObject, which counts itself through this pointer.
    g_server = this;
    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadTypeLibEx(typeLibraryPath.c_str(), REGKIND_REGISTER, &library));
    CRegistrar registrar;
    registrar.AddReplacement(L"LIBID", GuidToString(LIBID_ConfigServerStandIn));
    ThrowIfFailed(registrar.Register(kScript));
    ThrowIfFailed(CoRegisterClassObject(kStoreClass, &g_factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie));
}

ConfigServer::~ConfigServer()
{
    // Revoked first, so that no new object can be created while the registry entries go away.
    CoRevokeClassObject(m_cookie);
    CRegistrar().Unregister(kScript);
    // The version and platform must match the library that the constructor registered; the pointer
    // size selects the entry for this process.
    UnRegisterTypeLib(LIBID_ConfigServerStandIn, 1, 6, LOCALE_NEUTRAL, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
}

} // namespace cvm::store
