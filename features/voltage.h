/*
 * Describes the voltage functions as constexpr rows that join COM member names to SCPI strings.
 * Voltage only leads to its three children, and each child struct holds the commands, the function
 * value and the simulated resolution for one kind of measurement. Configure hands its own struct
 * to ConfigureRangeAndResolution as a template argument, so that one handler serves all three.
 */
#pragma once

#include "features/measurement_function.h"

namespace cvm {

struct Voltage
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xVoltage);
    static constexpr Child<ICvM7218xACDCVoltage> ACDC{Info, "ACDC"};
    static constexpr Child<ICvM7218xDCVoltage> DC{Info, "DC"};
    static constexpr Child<ICvM7218xACVoltage> AC{Info, "AC"};
};

// DC is the form without a suffix: CONF and SENS:VOLT stand alone here, where the other two
// structs add AC or ACDC.
struct DCVoltage
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xDCVoltage);
    // A range of 10 becomes CONF 10, followed by the resolution as text, since the second
    // placeholder is %s and not a number format.
    static constexpr ConfigureMethod Configure{Info, "CONF %.15g, %s", ConfigureRangeAndResolution<DCVoltage>};
    // Unlike Configure, this row names no handler and relies on what MeasureMethod does by
    // default.
    static constexpr MeasureMethod Measure{Info, "MEAS? %.15g, %s"};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:VOLT:RANG:AUTO?",
                                                      "SENS:VOLT:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:VOLT:RANG?", "SENS:VOLT:RANG %.15g", 1.0};
    static constexpr Property<double> Resolution{Info, "Resolution", "SENS:VOLT:RES?", "SENS:VOLT:RES %.15g", 1e-5};
    static constexpr auto Function = CvM7218xFunctionDCVolts;
    // This constant is separate from the value in the Resolution row, 0.0001 against 1e-5, so
    // changing one does not change the other.
    static constexpr double SimulatedResolution = 0.0001;
};

// The voltage structs in features/timing.h use this as their Input, so a change to Configure also
// affects frequency, duty cycle and pulse width.
struct ACVoltage
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xACVoltage);
    static constexpr ConfigureMethod Configure{Info, "CONF:AC %.15g, %s", ConfigureRangeAndResolution<ACVoltage>};
    static constexpr MeasureMethod Measure{Info, "MEAS:AC? %.15g, %s"};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:VOLT:AC:RANG:AUTO?",
                                                      "SENS:VOLT:AC:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:VOLT:AC:RANG?", "SENS:VOLT:AC:RANG %.15g", 0.1};
    static constexpr Property<double> Resolution{Info, "Resolution", "SENS:VOLT:AC:RES?", "SENS:VOLT:AC:RES %.15g",
                                                 1e-6};
    static constexpr auto Function = CvM7218xFunctionACVolts;
    static constexpr double SimulatedResolution = 0.00001;
};

// Each command string here carries ACDC; dropping it from one would address the DC function
// instead.
struct ACDCVoltage
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xACDCVoltage);
    static constexpr ConfigureMethod Configure{Info, "CONF:ACDC %.15g, %s", ConfigureRangeAndResolution<ACDCVoltage>};
    static constexpr MeasureMethod Measure{Info, "MEAS:ACDC? %.15g, %s"};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:VOLT:ACDC:RANG:AUTO?",
                                                      "SENS:VOLT:ACDC:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:VOLT:ACDC:RANG?", "SENS:VOLT:ACDC:RANG %.15g", 1.0};
    static constexpr Property<double> Resolution{Info, "Resolution", "SENS:VOLT:ACDC:RES?", "SENS:VOLT:ACDC:RES %.15g",
                                                 1e-5};
    static constexpr auto Function = CvM7218xFunctionACDCVoltage;
    static constexpr double SimulatedResolution = 0.0001;
};

} // namespace cvm
