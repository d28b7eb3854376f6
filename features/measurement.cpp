#include "features/measurement.h"

namespace cvm {

HRESULT ICvM7218xMeasurement_SetInitiateContinuous_Impl(CDriver& driver, VARIANT_BOOL enabled)
{
    if (!driver.GetSimulate())
        return driver.InstrPrintCommand();
    driver.GetEntry<VARIANT_BOOL>(Measurement::InitiateContinuousStatus.cacheKey).SetValue(enabled);
    return S_OK;
}

} // namespace cvm
