#pragma once

// Triggering measurements and collecting their readings.

#include "features/property.h"

namespace cvm {

HRESULT ICvM7218xMeasurement_SetInitiateContinuous_Impl(CDriver& driver, VARIANT_BOOL enabled);

struct Trigger
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xTrigger);
    static constexpr Property<CvM7218xTriggerSourceEnum> Source{Info, "Source", "TRIG:SOUR?", "TRIG:SOUR %s",
                                                                CvM7218xTriggerSourceImmediate};
};

struct Measurement
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xMeasurement);
    static constexpr Method<> SendSoftwareTrigger{
        Info, "SendSoftwareTrigger", {}, "*TRG", SendCurrentCommandUnlessSimulating};
    static constexpr Method<double*> Read{Info, "Read", {"val"}, "READ?", QueryCurrentCommandDoubleUnlessSimulating};
    static constexpr Method<double*> Fetch{Info, "Fetch", {"val"}, "FETC?", QueryCurrentCommandDoubleUnlessSimulating};
    static constexpr Method<> Abort{Info, "Abort", {}, "ABOR", SendCurrentCommandUnlessSimulating};
    static constexpr Method<> Initiate{Info, "Initiate", {}, "INIT", SendCurrentCommandUnlessSimulating};
    static constexpr Method<VARIANT_BOOL> SetInitiateContinuous{
        Info, "SetInitiateContinuous", {"Enabled"}, "INIT:CONT %s", ICvM7218xMeasurement_SetInitiateContinuous_Impl};
    static constexpr ReadableProperty<VARIANT_BOOL> InitiateContinuousStatus{Info, "InitiateContinuousStatus",
                                                                             "INIT:CONT?", VARIANT_FALSE};
};

} // namespace cvm
