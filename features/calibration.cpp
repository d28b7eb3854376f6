/*
 * Runs the calibration query with a longer timeout and gives true for a nonzero reply; simulation
 * sends nothing and gives false.
 */
#include "features/calibration.h"

namespace cvm {

HRESULT ICvM7218xCalibration_PerformCalibration_Impl(CDriver& driver, VARIANT_BOOL* val)
{
    *val = VARIANT_FALSE;
    if (driver.GetSimulate())
        return S_OK;

    const CMinimumTimeoutScope timeout(driver, 200000);
    long status = 0;
    bool numeric = false;
    const HRESULT result = driver.InstrQueryCommand(&status, IO_TIMEOUT_UNCHANGED, &numeric);
    RETURN_IF_FAILED(result);
    // A reply that is not a number becomes an error, with `val` still false.
    if (!numeric)
        return driver.ReportError(IDS_E_IVI_UNEXPECTED_RESPONSE);
    *val = ToVariantBool(status != 0);
    return result;
}

} // namespace cvm
