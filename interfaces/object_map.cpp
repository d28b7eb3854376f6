#include "interfaces/driver_class.h"
#include "platform/class_factory.h"
#include "platform/dll_exports.h"
#include "resources/registry_scripts.h"
#include "runtime/server/module.h"

namespace cvm {
namespace {

CComClassFactory<CvM7218x> g_driverFactory;

const ObjectMapEntry kObjectMap[] = {
    {CLSID_CvM7218x, &g_driverFactory, UpdateRegistry, kDriverCategories},
    {CLSID_CvM7218xOutput},
};

CHtlModule g_module(kObjectMap);

} // namespace

const CDllModule& GetModule() noexcept
{
    return g_module;
}

} // namespace cvm
