#include "features/system.h"

#include "features/ivi_driver.h"

namespace cvm {
namespace {

constexpr long kShortestTimeout = 100;

} // namespace

HRESULT ICvM7218xSystem_WaitForOperationComplete_Impl(CDriver& driver, long maxTimeMilliseconds)
{
    if (driver.GetSimulate())
        return S_OK;
    // Through the public entry, so that the trace shows the flag which the wait sets aside.
    if (VARIANT_BOOL checking = VARIANT_FALSE;
        FAILED(Get(driver, IviDriverOperation::QueryInstrumentStatus, &checking)))
        return driver.ReportError(IDS_E_IVI_UNEXPECTED_RESPONSE);

    const auto noStatusChecks = driver.SuspendStatusChecks();
    constexpr long kNoReply = -1;
    long reply = kNoReply;
    const HRESULT result = driver.InstrQuery("*OPC?", &reply, std::max(maxTimeMilliseconds, kShortestTimeout));
    return reply == kNoReply ? driver.ReportError(IDS_E_CVM7218X_MAX_TIME_EXCEEDED) : result;
}

HRESULT ICvM7218xSystem_get_SerialNumber_Impl(CDriver& driver, BSTR* val)
{
    *val = ToBstr(driver.GetSerialNumber()).Detach();
    return S_OK;
}

HRESULT ICvM7218xSystem_get_TimeoutMilliseconds_Impl(CDriver& driver, long* val)
{
    return driver.GetIOTimeout(val);
}

HRESULT ICvM7218xSystem_put_TimeoutMilliseconds_Impl(CDriver& driver, long val)
{
    return driver.SetIOTimeout(std::max(val, kShortestTimeout));
}

HRESULT ICvM7218xSystem_get_DirectIO_Impl(CDriver& driver, IFormattedIO488** val)
{
    if (driver.GetSimulate())
        return driver.ReportError(IDS_E_CVM7218X_IO_GENERAL, "Direct I/O not available while Simulating");
    return driver.GetIOProvider()->ioprvGetIFormattedIO488Pointer(val);
}

} // namespace cvm
