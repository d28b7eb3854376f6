/*
 * Ties the DC, AC and ACDC current interfaces to their commands, as compile-time rows. Current
 * leads to the three others, which hold the same set of rows and differ in their command header,
 * their function constant and the struct that Configure passes to the shared template. The figures
 * are the same in all three, so a change to one usually concerns its siblings too.
 */
#pragma once

#include "features/measurement_function.h"

namespace cvm {

// Child rows skip the session test by default, so a client can fetch these interfaces before
// Initialize.
struct Current
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xCurrent);
    static constexpr Child<ICvM7218xACCurrent> AC{Info, "AC"};
    static constexpr Child<ICvM7218xACDCCurrent> ACDC{Info, "ACDC"};
    static constexpr Child<ICvM7218xDCCurrent> DC{Info, "DC"};
};

struct DCCurrent
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xDCCurrent);
    // DC has the bare CURR header, where the other two structs add :AC or :ACDC.
    static constexpr ConfigureMethod Configure{Info, "CONF:CURR %.15g, %s", ConfigureRangeAndResolution<DCCurrent>};
    static constexpr MeasureMethod Measure{Info, "MEAS:CURR? %.15g, %s"};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:CURR:RANG:AUTO?",
                                                      "SENS:CURR:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:CURR:RANG?", "SENS:CURR:RANG %.15g", 0.01};
    // %.15g writes a value of 1e-7 as 1e-07, and the 0.01 of Range as 0.01.
    static constexpr Property<double> Resolution{Info, "Resolution", "SENS:CURR:RES?", "SENS:CURR:RES %.15g", 1e-7};
    static constexpr auto Function = CvM7218xFunctionDCCurrent;
    static constexpr double SimulatedResolution = 0.000001;
};

struct ACCurrent
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xACCurrent);
    // The template argument must name the enclosing struct. Another struct's name would compile as
    // well, and the body would then work with the wrong function's members.
    static constexpr ConfigureMethod Configure{Info, "CONF:CURR:AC %.15g, %s", ConfigureRangeAndResolution<ACCurrent>};
    static constexpr MeasureMethod Measure{Info, "MEAS:CURR:AC? %.15g, %s"};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:CURR:AC:RANG:AUTO?",
                                                      "SENS:CURR:AC:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:CURR:AC:RANG?", "SENS:CURR:AC:RANG %.15g", 0.01};
    static constexpr Property<double> Resolution{Info, "Resolution", "SENS:CURR:AC:RES?", "SENS:CURR:AC:RES %.15g",
                                                 1e-7};
    static constexpr auto Function = CvM7218xFunctionACCurrent;
    static constexpr double SimulatedResolution = 0.000001;
};

// The :ACDC part has to stand in every command here, queries and settings alike; a row without it
// would address the DC setting.
struct ACDCCurrent
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xACDCCurrent);
    static constexpr ConfigureMethod Configure{Info, "CONF:CURR:ACDC %.15g, %s",
                                               ConfigureRangeAndResolution<ACDCCurrent>};
    static constexpr MeasureMethod Measure{Info, "MEAS:CURR:ACDC? %.15g, %s"};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:CURR:ACDC:RANG:AUTO?",
                                                      "SENS:CURR:ACDC:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:CURR:ACDC:RANG?", "SENS:CURR:ACDC:RANG %.15g", 0.01};
    static constexpr Property<double> Resolution{Info, "Resolution", "SENS:CURR:ACDC:RES?", "SENS:CURR:ACDC:RES %.15g",
                                                 1e-7};
    static constexpr auto Function = CvM7218xFunctionACDCCurrent;
    static constexpr double SimulatedResolution = 0.000001;
};

} // namespace cvm
