#pragma once

// What the rows of the measurement functions share. A simulated Configure sets, through the properties' own entries,
// what the instrument would report afterwards.

#include "features/instrument.h"

namespace cvm {

struct ConfigureMethod : Method<double, CvM7218xResolutionEnum>
{
    consteval ConfigureMethod(InterfaceInfo owner, const char* format, Body configure)
        : BasicMethod(owner, "Configure", {"Range", "Resolution"}, format, configure)
    {}
};

struct MeasureMethod : Method<double, CvM7218xResolutionEnum, double*>
{
    consteval MeasureMethod(InterfaceInfo owner, const char* format, Body measure = MeasureByCurrentCommand)
        : BasicMethod(owner, "Measure", {"Range", "Resolution", "val"}, format, measure)
    {}
};

template <class Rows>
HRESULT ConfigureRange(CDriver& driver, double range, CvM7218xResolutionEnum)
{
    if (!driver.GetSimulate())
        return driver.InstrPrintCommand();
    RETURN_IF_FAILED(Put(driver, Rows::Range, range));
    return Put(driver, Instrument::Function, Rows::Function);
}

template <class Rows>
HRESULT ConfigureRangeAndResolution(CDriver& driver, double range, CvM7218xResolutionEnum)
{
    if (!driver.GetSimulate())
        return driver.InstrPrintCommand();
    RETURN_IF_FAILED(Put(driver, Rows::Range, range));
    RETURN_IF_FAILED(Put(driver, Rows::Resolution, Rows::SimulatedResolution));
    return Put(driver, Instrument::Function, Rows::Function);
}

} // namespace cvm
