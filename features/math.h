/*
 * Maps the instrument's CALCulate commands to rows. The properties pair a query with a write
 * format and a starting value and need no body of their own, while MeasureAverage uses a small
 * body because its result comes from a query built from an argument.
 */
#pragma once

#include "features/property.h"

namespace cvm {

// The mode is left unnamed because it is already part of the command when this runs: the row's %s
// has taken it, and the body just sends the query and reads a number.
inline HRESULT ICvM7218xMath_MeasureAverage_Impl(CDriver& driver, CvM7218xMathMeasureAverageModeEnum, double* val)
{
    return QueryCurrentCommandDoubleUnlessSimulating(driver, val);
}

struct Math
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xMath);
    static constexpr Method<CvM7218xMathMeasureAverageModeEnum, double*> MeasureAverage{
        Info, "MeasureAverage", {"AverageMode", "val"}, "CALC:AVER:%s?", ICvM7218xMath_MeasureAverage_Impl};
    static constexpr Property<VARIANT_BOOL> Enabled{Info, "Enabled", "CALC?", "CALC %s", VARIANT_FALSE};
    static constexpr Property<CvM7218xMathFunctionEnum> Function{Info, "Function", "CALC:FUNC?", "CALC:FUNC %s",
                                                                 CvM7218xMathFunctionAverage};
    // Up to 15 significant digits are sent, so 0.1 goes out as 0.1, where 17 digits would give
    // 0.10000000000000001. This one is the dB reference, and ReferenceValue below is the dBm one.
    static constexpr Property<double> RelativeValue{Info, "RelativeValue", "CALC:DB:REF?", "CALC:DB:REF %.15g", 0.0};
    static constexpr Property<double> ReferenceValue{Info, "ReferenceValue", "CALC:DBM:REF?", "CALC:DBM:REF %.15g",
                                                     0.0};
    static constexpr Property<double> NullValue{Info, "NullValue", "CALC:NULL:OFFS?", "CALC:NULL:OFFS %.15g", 0.0};
    static constexpr Property<double> LimitLower{Info, "LimitLower", "CALC:LIM:LOW?", "CALC:LIM:LOW %.15g", 0.0};
    static constexpr Property<double> LimitUpper{Info, "LimitUpper", "CALC:LIM:UPP?", "CALC:LIM:UPP %.15g", 0.0};
    static constexpr Property<double> HoldThreshold{Info, "HoldThreshold", "CALC:HOLD:THR?", "CALC:HOLD:THR %.15g",
                                                    0.0};
    static constexpr Property<double> HoldVariation{Info, "HoldVariation", "CALC:HOLD:VAR?", "CALC:HOLD:VAR %.15g",
                                                    0.0};
};

} // namespace cvm
