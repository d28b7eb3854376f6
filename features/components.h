/*
 * Ties the resistance, continuity, capacitance and diode interfaces to their commands, as
 * compile-time rows that hold no session state. A row carries the command text, and some rows also
 * name the body that runs. Outside Diode, Configure hands its own struct to a shared template,
 * which can thus reach that struct's rows and constants by name, so these names have to stay alike
 * from struct to struct.
 */
#pragma once

// The functions that measure a component.

#include "features/measurement_function.h"

namespace cvm {

HRESULT ICvM7218xCapacitance_Measure_Impl(CDriver& driver, double range, CvM7218xResolutionEnum resolution,
                                          double* val);
HRESULT ICvM7218xDiode_Configure_Impl(CDriver& driver);

struct Resistance
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xResistance);
    // The range fills %.15g and the resolution keyword fills %s. Fifteen digits write 0.1 as 0.1,
    // where seventeen would give 0.10000000000000001.
    static constexpr ConfigureMethod Configure{Info, "CONF:RES %.15g, %s", ConfigureRangeAndResolution<Resistance>};
    static constexpr MeasureMethod Measure{Info, "MEAS:RES? %.15g, %s"};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:RES:RANG:AUTO?", "SENS:RES:RANG:AUTO %s",
                                                      VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:RES:RANG?", "SENS:RES:RANG %.15g", 100.0};
    static constexpr Property<double> Resolution{Info, "Resolution", "SENS:RES:RES?", "SENS:RES:RES %.15g", 0.001};
    static constexpr auto Function = CvM7218xFunctionResistance;
    // Ten times the 0.001 in the Resolution row; the two are separate values.
    static constexpr double SimulatedResolution = 0.01;
};

// The figures in these rows are a tenth of those in Resistance: 10 against 100 for Range, and
// 0.0001 against 0.001 for Resolution.
struct LowResistance
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xLowResistance);
    static constexpr ConfigureMethod Configure{Info, "CONF:LRES %.15g, %s", ConfigureRangeAndResolution<LowResistance>};
    static constexpr MeasureMethod Measure{Info, "MEAS:LRES? %.15g, %s"};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:LRES:RANG:AUTO?",
                                                      "SENS:LRES:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:LRES:RANG?", "SENS:LRES:RANG %.15g", 10.0};
    static constexpr Property<double> Resolution{Info, "Resolution", "SENS:LRES:RES?", "SENS:LRES:RES %.15g", 0.0001};
    static constexpr auto Function = CvM7218xFunctionLResistance;
    static constexpr double SimulatedResolution = 0.001;
};

// There is no Resolution row and no SimulatedResolution, so Configure uses ConfigureRange, though
// its command still carries a resolution.
struct Continuity
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xContinuity);
    static constexpr ConfigureMethod Configure{Info, "CONF:CONT %.15g, %s", ConfigureRange<Continuity>};
    static constexpr MeasureMethod Measure{Info, "MEAS:CONT? %.15g, %s"};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:CONT:RANG:AUTO?",
                                                      "SENS:CONT:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:CONT:RANG?", "SENS:CONT:RANG %.15g", 100.0};
    static constexpr auto Function = CvM7218xFunctionContinuity;
};

struct Capacitance
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xCapacitance);
    static constexpr ConfigureMethod Configure{Info, "CONF:CAP %.15g, %s", ConfigureRange<Capacitance>};
    // The body leaves range and resolution unused, since the command text already takes them; it
    // is there for the timeout.
    static constexpr MeasureMethod Measure{Info, "MEAS:CAP? %.15g, %s", ICvM7218xCapacitance_Measure_Impl};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:CAP:RANG:AUTO?", "SENS:CAP:RANG:AUTO %s",
                                                      VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:CAP:RANG?", "SENS:CAP:RANG %.15g", 1e-9};
    static constexpr auto Function = CvM7218xFunctionCapacitance;
};

struct Diode
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xDiode);
    // Neither diode command takes a range or a resolution, so these rows use the plain Method and
    // spell out name and parameters.
    static constexpr Method<> Configure{Info, "Configure", {}, "CONF:DIOD", ICvM7218xDiode_Configure_Impl};
    static constexpr Method<double*> Measure{
        Info, "Measure", {"val"}, "MEAS:DIOD?", QueryCurrentCommandDoubleUnlessSimulating};
};

} // namespace cvm
