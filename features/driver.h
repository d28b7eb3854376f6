/*
 * Joins the IVI inherent driver to the instrument's I/O over VISA COM, and owns the I/O provider,
 * the coercion log and the tracer that serve one driver object. The base classes decide when a
 * session opens, closes or is traced, and reach these parts through the final overrides here, so
 * the private ones are still called through the bases.
 */
#pragma once

#include "io/io_manager.h"
#include "io/visa_com_provider.h"
#include "runtime/inherent/ivi_driver_impl.h"

namespace cvm {

/// The driver object without its COM interfaces: what every row and body in this folder works on.
class CDriver : public IIviDriverImpl, public CDriverIOManager
{
public:
    explicit CDriver(std::span<const RepCapCollection> repCaps);

    using IIviDriverImpl::GetIOLibraryName;

    HRESULT FinalConstruct();

    std::string_view GetDriverDescription() const final;
    std::string_view GetDriverRevision() const final;
    std::string_view GetDriverVendor() const final;
    std::string_view GetGroupCapabilities() const final;
    std::string_view GetIdentifier() const final;
    std::string_view GetSoftwareModuleName() const final;
    std::string_view GetDefaultModel() const final { return "M7218A"; }
    long GetSpecificationMajorVersion() const final { return 2; }
    long GetSpecificationMinorVersion() const final { return 0; }

    HRESULT SetTraceEnabled(VARIANT_BOOL enabled);
    HRESULT GetTraceEnabled(VARIANT_BOOL* enabled);

    CTraceOwner* GetTracer() noexcept final { return &m_tracer; }
    CCoercionLog* GetCoercionLog() noexcept final { return &m_coercionLog; }
    CVisaComIOProvider* GetIOProvider() noexcept final { return &m_provider; }

private:
    HRESULT StartTrace() final;
    HRESULT OpenIOSession() final;
    HRESULT CloseIOSession() noexcept final { return m_provider.Close(); }
    CInstrumentLink& GetInstrumentLink() noexcept final { return *this; }

    // Follows the reset timeout, so a change to the 5000 below changes both.
    long GetDisableTimeout() const final { return GetResetTimeout(); }
    long GetResetTimeout() const final { return 5000; }
    long GetSelfTestTimeout() const final { return 50000; }

    // Destroyed in reverse order: tracer, coercion log, then provider. The getters above return
    // pointers into this object, which must not be used after it is gone.
    CVisaComIOProvider m_provider;
    CCoercionLog m_coercionLog;
    CTraceOwner m_tracer;
};

} // namespace cvm
