#include "runtime/nodes/node_base.h"

#include "runtime/properties/model_families.h"

namespace cvm {
namespace {

template <class Value>
const Value* FindIn(const Session* session, StringMap<Value> Session::*map, std::string_view name)
{
    if (!session)
        return nullptr;
    const auto entry = (session->*map).find(ToLower(name));
    return entry == (session->*map).end() ? nullptr : &entry->second;
}

} // namespace

std::string CObjectModelNodeBase::GetInitOption(std::string_view name) const
{
    const std::string* const value = FindIn(m_session, &Session::options, name);
    return value ? *value : "";
}

std::string CObjectModelNodeBase::GetDriverSetupOption(std::string_view name) const
{
    const std::string* const value = FindIn(m_session, &Session::driverSetupItems, name);
    return value ? *value : "";
}

bool CObjectModelNodeBase::GetInitialSetting(std::string_view name, VARIANT& value) const
{
    const Variant* const setting = FindIn(m_session, &Session::initialSettings, name);
    if (!setting)
        return false;
    if (const HRESULT result = VariantCopy(&value, const_cast<Variant*>(setting)); FAILED(result)) {
        value.vt = VT_ERROR;
        value.scode = result;
    }
    return true;
}

bool CObjectModelNodeBase::ConvertInitialSetting(std::string_view name, VARTYPE type, Variant& value) const
{
    return GetInitialSetting(name, value) && SUCCEEDED(VariantChangeTypeEx(&value, &value, 0, 0, type));
}

bool CObjectModelNodeBase::GetInitialSettingBool(std::string_view name, bool& value) const
{
    Variant setting;
    if (!ConvertInitialSetting(name, VT_BOOL, setting))
        return false;
    value = setting.boolVal != VARIANT_FALSE;
    return true;
}

bool CObjectModelNodeBase::GetInitialSettingDouble(std::string_view name, double& value) const
{
    Variant setting;
    if (!ConvertInitialSetting(name, VT_R8, setting))
        return false;
    value = setting.dblVal;
    return true;
}

bool CObjectModelNodeBase::GetInitialSettingLong(std::string_view name, long& value) const
{
    Variant setting;
    if (!ConvertInitialSetting(name, VT_I4, setting))
        return false;
    value = setting.lVal;
    return true;
}

bool CObjectModelNodeBase::GetInitialSettingString(std::string_view name, std::string& value) const
{
    const Variant* const setting = FindIn(m_session, &Session::initialSettings, name);
    if (!setting || setting->vt != VT_BSTR)
        return false;
    value = Narrow(View(setting->bstrVal));
    return true;
}

std::string CObjectModelNodeBase::GetPhysicalName(std::string_view name) const
{
    return m_session ? m_session->virtualNames.GetPhysicalName(name) : "";
}

std::string CObjectModelNodeBase::GetVirtualName(std::string_view name) const
{
    return m_session ? m_session->virtualNames.GetVirtualName(name) : "";
}

bool CObjectModelNodeBase::IsModelSupported() const noexcept
{
    return IsKnownModel(GetModel());
}

bool CObjectModelNodeBase::IsCurrentModel(std::string_view model) const noexcept
{
    return IsInitialized() && GetModel() == model;
}

bool CObjectModelNodeBase::IsCurrentModelInFamily(std::string_view family) const noexcept
{
    return IsModelInFamily(GetModel(), family);
}

bool CObjectModelNodeBase::IsModelInFamily(std::string_view model, std::string_view family) noexcept
{
    return GetModelFamilyTable().IsModelInFamily(model, family);
}

std::string_view CObjectModelNodeBase::GetIoResourceDescriptor() const noexcept
{
    return m_session ? m_session->ioResourceDescriptor : std::string_view();
}

std::string_view CObjectModelNodeBase::GetHostExecutableName() const noexcept
{
    return m_session ? m_session->hostExecutableName : std::string_view();
}

std::string_view CObjectModelNodeBase::GetIOLibraryName() const noexcept
{
    return m_session ? "visa32.dll" : "";
}

} // namespace cvm
