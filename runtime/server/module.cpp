#include "runtime/server/module.h"

#include "resources/registry_scripts.h"

#include <CvM7218x.h>

namespace cvm {

CHtlModule::CHtlModule(std::span<const ObjectMapEntry> objectMap) noexcept
    : CDllModule(LIBID_CvM7218xLib, objectMap, kAppIdScript)
{}

CHtlModule::~CHtlModule()
{
    if (IGlobalInterfaceTable* const table = m_globalInterfaceTable)
        table->Release();
}

HRESULT CHtlModule::GetGITPtr(IGlobalInterfaceTable** table) noexcept
{
    if (!table)
        return E_POINTER;
    *table = nullptr;
    if (!m_globalInterfaceTable) {
        ComPtr<IGlobalInterfaceTable> created;
        RETURN_IF_FAILED(
            CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&created)));
        if (IGlobalInterfaceTable* none = nullptr; m_globalInterfaceTable.compare_exchange_strong(none, created.Get()))
            created.Detach();
    }
    *table = m_globalInterfaceTable;
    (*table)->AddRef();
    return S_OK;
}

void CHtlModule::AddCommonRGSReplacements(CRegistrar& registrar) const
{
    registrar.AddReplacement(L"APPID", GuidToString(kAppId));
}

HRESULT UpdateRegistry(CRegistrar registrar, bool registering)
{
    registrar.AddReplacement(L"FriendlyName", L"CvM7218x Object");
    registrar.AddReplacement(L"CLSID", GuidToString(CLSID_CvM7218x));
    return registering ? registrar.Register(kDriverClassScript) : registrar.Unregister(kDriverClassScript);
}

} // namespace cvm
