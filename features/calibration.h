/*
 * Describes the calibration interface as compile-time rows, which tie a member's name to its
 * command text and, where needed, to a body or a value.
 */
#pragma once

#include "features/property.h"

namespace cvm {

HRESULT ICvM7218xCalibration_PerformCalibration_Impl(CDriver& driver, VARIANT_BOOL* val);

struct Calibration
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xCalibration);
    // Enable goes out as 1 or 0 and Code as it stands: VARIANT_TRUE with X1 gives CAL:SEC:STAT 1,
    // X1.
    static constexpr Method<VARIANT_BOOL, SecurityCode> SecurityEnable{
        Info, "SecurityEnable", {"Enable", "Code"}, "CAL:SEC:STAT %s, %s", SendCurrentCommandUnlessSimulating};
    static constexpr Method<VARIANT_BOOL*> PerformCalibration{
        Info, "PerformCalibration", {"val"}, "CAL?", ICvM7218xCalibration_PerformCalibration_Impl};
    static constexpr ReadableProperty<long> Count{Info, "Count", "CAL:COUN?", 0};
    static constexpr ReadableProperty<VARIANT_BOOL> SecureState{Info, "SecureState", "CAL:SEC:STAT?", VARIANT_FALSE};
    // A quote inside the text is doubled on its way out, so A"B is sent as "A""B".
    static constexpr Property<StringData> Message{Info, "Message", "CAL:STR?", "CAL:STR \"%s\"", L""};
    static constexpr Property<double> Value{Info, "Value", "CAL:VAL?", "CAL:VAL %.15g", 0.0};
    static constexpr WritableProperty<CvM7218xCalibrationPointEnum> Point{Info, "Point", "CAL:LEV %s"};
    static constexpr WritableProperty<SecurityCode> Code{Info, "Code", "CAL:SEC:CODE %s"};
};

} // namespace cvm
