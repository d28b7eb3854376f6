/*
 * Gives capacitance readings a minimum timeout of 15000, and lets a simulated diode Configure set
 * the Function property in place of sending its command.
 */
#include "features/components.h"

namespace cvm {

HRESULT ICvM7218xCapacitance_Measure_Impl(CDriver& driver, double, CvM7218xResolutionEnum, double* val)
{
    return MeasureWithMinimumTimeout(driver, 15000, val);
}

HRESULT ICvM7218xDiode_Configure_Impl(CDriver& driver)
{
    return driver.GetSimulate() ? Put(driver, Instrument::Function, CvM7218xFunctionDiode) : driver.InstrPrintCommand();
}

} // namespace cvm
