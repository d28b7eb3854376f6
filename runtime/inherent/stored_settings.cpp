// IIviDriverImpl: the settings that the IVI Configuration Store holds for a session.

#include "runtime/inherent/ivi_driver_impl.h"

#include "platform/error_info.h"

namespace cvm {
namespace {

// The store says "there is none" by failing, and so does a machine without a store. Running out of memory says no
// such thing: taking it for an answer could open a real instrument for a session that is configured to simulate.
ConfigObject FindOrNone(const std::function<ConfigObject()>& find)
{
    const CErrorInfoGuard keepErrorInfo;
    try {
        return find();
    } catch (const ComError& error) {
        if (error.result == E_OUTOFMEMORY)
            throw;
        return {};
    }
}

// Empty for a structure and every other type that has no plain value.
Variant ReadValue(const ConfigObject& component)
{
    const std::string type = ToLower(component.GetString(L"Type"));
    if (type == "string")
        return component.As(L"IIviString").Get(L"Value", VT_BSTR);
    if (type == "integer")
        return component.As(L"IIviInteger").Get(L"Value", VT_I4);
    if (type == "real")
        return component.As(L"IIviReal").Get(L"Value", VT_R8);
    if (type == "boolean")
        return Variant(ToVariantBool(component.As(L"IIviBoolean").GetBool(L"Value")));
    return {};
}

} // namespace

ConfigObject IIviDriverImpl::LoadConfigStore()
{
    return FindOrNone([] {
        const ConfigObject store = ConfigObject::CreateStore();
        Variant location = store.Get(L"ProcessDefaultLocation", VT_BSTR);
        if (View(location.bstrVal).empty())
            location = store.Get(L"MasterLocation", VT_BSTR);
        store.Deserialize(std::move(location));
        return store;
    });
}

ConfigObject IIviDriverImpl::GetDriverSession(const ConfigObject& store, std::wstring_view resourceName)
{
    return FindOrNone([&] { return store.GetDriverSession(resourceName); });
}

ConfigObject IIviDriverImpl::GetSoftwareModule(const ConfigObject& store, std::string_view name)
{
    return FindOrNone([&] {
        return store.GetChild(L"SoftwareModules", L"IIviSoftwareModuleCollection")
            .GetItem(Variant(ToBstr(name)), L"IIviSoftwareModule");
    });
}

HRESULT IIviDriverImpl::LoadDriverConfiguration(const ConfigObject& driverSession)
{
    LoadVirtualNames(driverSession);

    const ConfigObject asset = driverSession.GetChild(L"HardwareAsset", L"IIviHardwareAsset");
    m_session.ioResourceDescriptor = asset ? asset.GetString(L"IOResourceDescriptor") : "";

    SessionFlags& flags = m_session.flags;
    flags.cache = driverSession.GetBool(L"Cache");
    flags.interchangeCheck = driverSession.GetBool(L"InterchangeCheck");
    flags.queryInstrumentStatus = driverSession.GetBool(L"QueryInstrStatus");
    flags.rangeCheck = driverSession.GetBool(L"RangeCheck");
    flags.recordCoercions = driverSession.GetBool(L"RecordCoercions");
    flags.simulate = driverSession.GetBool(L"Simulate");

    return ParseDriverSetup(driverSession.GetString(L"DriverSetup"));
}

void IIviDriverImpl::LoadConfigurableInitialSettings(const ConfigObject& sessionOrModule)
{
    const ConfigObject structure = FindOrNone([&] {
        return sessionOrModule.GetChild(L"DataComponents", L"IIviDataComponentCollection")
            .GetItem(Variant(L"Configurable Initial Settings"), L"IIviStructure");
    });
    if (!structure)
        return;

    const ConfigObject components = structure.GetChild(L"DataComponents", L"IIviDataComponentCollection");
    components.ForEach(L"IIviDataComponent", [&](const ConfigObject& component) {
        const std::string key = ToLower(Trim(component.GetString(L"Name")));
        if (Variant value = ReadValue(component); value.vt != VT_EMPTY)
            m_session.initialSettings[key] = std::move(value);
    });
    ApplyModelSetting();
}

void IIviDriverImpl::ApplyModelSetting()
{
    GetInitialSettingString("model", m_session.identity.model);
}

} // namespace cvm
