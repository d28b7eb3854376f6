#include "features/shared_bodies.h"

#include "platform/error_info.h"

namespace cvm {

// A timeout that cannot be read is left alone, because it could not be put back.
CMinimumTimeoutScope::CMinimumTimeoutScope(CDriver& driver, long minimum) : m_driver(driver)
{
    const CErrorInfoGuard keepErrorInfo;
    if (long current = 0; SUCCEEDED(driver.GetIOTimeout(&current))) {
        m_saved = current;
        // VISA's timeouts are unsigned: -1 is "infinite", not "shortest".
        if (static_cast<ULONG>(current) < static_cast<ULONG>(minimum))
            driver.SetIOTimeout(minimum);
    }
}

CMinimumTimeoutScope::~CMinimumTimeoutScope()
{
    const CErrorInfoGuard keepErrorInfo;
    if (m_saved)
        m_driver.SetIOTimeout(*m_saved);
}

HRESULT QueryCurrentCommandDouble(CDriver& driver, double* val)
{
    return driver.InstrQueryCommand(val, IO_TIMEOUT_UNCHANGED);
}

HRESULT QueryCurrentCommandLong(CDriver& driver, long* val)
{
    return driver.InstrQueryCommand(val, IO_TIMEOUT_UNCHANGED);
}

HRESULT QueryCurrentCommandBool(CDriver& driver, VARIANT_BOOL* val)
{
    return driver.InstrQueryCommandBool(val, IO_TIMEOUT_UNCHANGED);
}

HRESULT QueryCurrentCommandString(CDriver& driver, BSTR* val)
{
    return driver.InstrQueryCommand(val, IO_TIMEOUT_UNCHANGED);
}

HRESULT QueryCurrentCommandDoubleUnlessSimulating(CDriver& driver, double* val)
{
    *val = 0.0;
    return driver.GetSimulate() ? S_OK : QueryCurrentCommandDouble(driver, val);
}

HRESULT MeasureWithMinimumTimeout(CDriver& driver, long minimum, double* val)
{
    *val = 0.0;
    if (driver.GetSimulate())
        return S_OK;
    const CMinimumTimeoutScope timeout(driver, minimum);
    return QueryCurrentCommandDouble(driver, val);
}

HRESULT MeasureByCurrentCommand(CDriver& driver, double, CvM7218xResolutionEnum, double* val)
{
    return MeasureWithMinimumTimeout(driver, kMeasureTimeout, val);
}

} // namespace cvm
