/*
 * Describes the root interface as compile-time rows: child rows lead to the sub-interfaces, and
 * one property row selects the measuring function. A row ties a member name to its interface's
 * Info, and the bodies in this folder can use the same row to make a nested call, as the IVI
 * multimeter class does with Function.
 */
#pragma once

// The root of the instrument-specific interfaces.

#include "features/property.h"

namespace cvm {

// Sends the function as a quoted keyword. The current and voltage variants of pulse width share
// one, so both send SENSe:FUNCtion "PWID"; duty cycle and frequency work alike with DCYC and FREQ.
HRESULT ICvM7218x_put_Function_Impl(CDriver& driver, CvM7218xFunctionEnum val);

struct Instrument
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218x);
    static constexpr Child<ICvM7218xTrigger> Trigger{Info, "Trigger", SessionTest::Checked};
    static constexpr Child<ICvM7218xMeasurement> Measurement{Info, "Measurement", SessionTest::Checked};
    static constexpr Child<ICvM7218xStatus> Status{Info, "Status"};
    static constexpr Child<ICvM7218xSystem> System{Info, "System"};
    static constexpr Child<ICvM7218xCapacitance> Capacitance{Info, "Capacitance"};
    static constexpr Child<ICvM7218xContinuity> Continuity{Info, "Continuity"};
    static constexpr Child<ICvM7218xCurrent> Current{Info, "Current"};
    static constexpr Child<ICvM7218xDiode> Diode{Info, "Diode"};
    static constexpr Child<ICvM7218xLowResistance> LowResistance{Info, "LowResistance"};
    static constexpr Child<ICvM7218xMath> Math{Info, "Math"};
    static constexpr Child<ICvM7218xResistance> Resistance{Info, "Resistance"};
    static constexpr Child<ICvM7218xVoltage> Voltage{Info, "Voltage"};
    // Reading turns the reply to SENS:FUNC? back into an enum value, while writing needs its own
    // body because the keyword sent can differ from the one in the reply.
    static constexpr Property<CvM7218xFunctionEnum> Function{Info,
                                                             "Function",
                                                             "SENS:FUNC?",
                                                             "",
                                                             CvM7218xFunctionDCVolts,
                                                             QueryCurrentCommandEnum,
                                                             ICvM7218x_put_Function_Impl};
    static constexpr Child<ICvM7218xOutput> Output{Info, "Output"};
    static constexpr Child<ICvM7218xCalibration> Calibration{Info, "Calibration"};
    static constexpr Child<ICvM7218xDutyCycle> DutyCycle{Info, "DutyCycle"};
    static constexpr Child<ICvM7218xFrequency> Frequency{Info, "Frequency"};
    static constexpr Child<ICvM7218xPulseWidth> PulseWidth{Info, "PulseWidth"};
};

} // namespace cvm
