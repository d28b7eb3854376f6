/*
 * Supplies what is particular to this driver: its identity strings, the switching of its trace and
 * the opening of its instrument session. StartTrace opens a file just for an enabled tracer, which
 * is why SetTraceEnabled enables the tracer before it calls StartTrace. OpenIOSession hands the
 * resource descriptor to m_provider, or does nothing in simulation.
 */
#include "features/driver.h"

#include "platform/ivi_status.h"
#include "resources/version.h"

namespace cvm {

CDriver::CDriver(std::span<const RepCapCollection> repCaps)
    : IIviDriverImpl("CvM7218x", repCaps), CDriverIOManager(static_cast<CObjectModelNode&>(*this))
{}

HRESULT CDriver::FinalConstruct()
{
    // The text is dropped with the temporary and just the result counts: a failure here makes ATL
    // fail the creation of the object.
    return get_Identifier(Bstr().Put());
}

std::string_view CDriver::GetDriverDescription() const
{
    return CVM7218X_DESCRIPTION;
}

std::string_view CDriver::GetDriverRevision() const
{
    return CVM7218X_REVISION;
}

std::string_view CDriver::GetDriverVendor() const
{
    return CVM7218X_VENDOR;
}

std::string_view CDriver::GetGroupCapabilities() const
{
    return "IviDCPwrBase,IviDCPwrTrigger,IviDmmBase,IviDmmSoftwareTrigger,IviDmmDeviceInfo";
}

std::string_view CDriver::GetIdentifier() const
{
    return CVM7218X_IDENTIFIER;
}

std::string_view CDriver::GetSoftwareModuleName() const
{
    return CVM7218X_IDENTIFIER;
}

HRESULT CDriver::StartTrace()
{
    return m_tracer.IsEnabled() ? m_tracer.OpenTraceFile(GetIdentifier()) : S_OK;
}

HRESULT CDriver::SetTraceEnabled(VARIANT_BOOL enabled)
{
    if (enabled && !m_tracer.IsEnabled()) {
        RETURN_IF_FAILED(m_tracer.SetEnabled(true));
        // Left enabled without a file, the tracer would take the next try for a resumption and record nothing.
        const HRESULT result = StartTrace();
        if (FAILED(result))
            m_tracer.SetEnabled(false);
        return result;
    }

    // After a stop at the size limit neither value changes the state, so setting true does not
    // resume the trace.
    if (m_tracer.GetState() != TraceState::StoppedAtSizeLimit)
        m_tracer.SetState(enabled ? TraceState::Tracing : TraceState::Stopped);
    return S_OK;
}

HRESULT CDriver::GetTraceEnabled(VARIANT_BOOL* enabled)
{
    *enabled = ToVariantBool(m_tracer.IsActive());
    return S_OK;
}

HRESULT CDriver::OpenIOSession()
{
    if (GetSimulate())
        return S_OK;
    const HRESULT result = m_provider.Initialize(this, this, this, ToBstr(GetIoResourceDescriptor()).Get());
    // This one code is replaced by the driver's own error report; other results pass through
    // unchanged.
    return result == E_IVI_RESOURCE_UNKNOWN ? ReportError(IDS_E_IVI_RESOURCE_UNKNOWN) : result;
}

} // namespace cvm
