// A DLL that has no classes: it only carries a type library and registers it.

#include "platform/dll_exports.h"

const cvm::CDllModule& cvm::GetModule() noexcept
{
    static const CDllModule module(GUID_NULL, {});
    return module;
}
