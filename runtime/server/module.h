#pragma once

#include "platform/dll_module.h"

#include <objidl.h>

namespace cvm {

/// The driver's module: its type library, its AppID and the registry entries of its class.
class CHtlModule final : public CDllModule
{
public:
    explicit CHtlModule(std::span<const ObjectMapEntry> objectMap) noexcept;
    ~CHtlModule();

    /// The process's global interface table, which the module keeps from the first request on.
    HRESULT GetGITPtr(IGlobalInterfaceTable** table) noexcept;

private:
    void AddCommonRGSReplacements(CRegistrar& registrar) const override;

    std::atomic<IGlobalInterfaceTable*> m_globalInterfaceTable = nullptr;
};

/// Writes or removes the registry entries of the driver class.
HRESULT UpdateRegistry(CRegistrar registrar, bool registering);

} // namespace cvm
