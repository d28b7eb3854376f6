/*
 * Lays out the IVI multimeter interfaces as tables of rows, one struct per interface, with child
 * rows linking them into a tree below IviDmm. Function, trigger source and the single-reading
 * measurement methods lead to bodies that translate to the driver's own interface. Most other
 * members are present but refused, so a client written for the class can still obtain the objects
 * and gets an error from the member it calls. Adding support for a member means giving its row a
 * body and leaving its name and parameters as they are.
 */
#pragma once

// The IVI multimeter class.

#include "features/accessors.h"

namespace cvm {

HRESULT IIviDmm_get_Function_Impl(CDriver& driver, IviDmmFunctionEnum* val);
HRESULT IIviDmm_put_Function_Impl(CDriver& driver, IviDmmFunctionEnum val);
HRESULT IIviDmmTrigger_get_Source_Impl(CDriver& driver, IviDmmTriggerSourceEnum* val);
HRESULT IIviDmmTrigger_put_Source_Impl(CDriver& driver, IviDmmTriggerSourceEnum val);
HRESULT IIviDmmAdvanced_get_PowerlineFrequency_Impl(CDriver& driver, double* val);
HRESULT IIviDmmAdvanced_put_PowerlineFrequency_Impl(CDriver& driver, double val);
HRESULT IIviDmmMeasurement_Initiate_Impl(CDriver& driver);
HRESULT IIviDmmMeasurement_Abort_Impl(CDriver& driver);
HRESULT IIviDmmMeasurement_SendSoftwareTrigger_Impl(CDriver& driver);
// The time limit is accepted to match the interface but is not used by the body, and the same
// holds for Read.
HRESULT IIviDmmMeasurement_Fetch_Impl(CDriver& driver, long maxTimeMilliseconds, double* val);
HRESULT IIviDmmMeasurement_Read_Impl(CDriver& driver, long maxTimeMilliseconds, double* val);

// The root of the class, from which the child rows reach the other interfaces here.
struct IviDmm
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmm);
    // Refused as a whole because it takes range and resolution along with the function, and
    // neither of those has support. A client can still choose the function through the property
    // below.
    static constexpr Method<IviDmmFunctionEnum, double, double> Configure{
        Info, "Configure", {"Function", "Range", "Resolution"}, MethodNotSupported};
    // Covers six functions: DC, AC and AC plus DC, each for volts and for current. Others are
    // refused in both directions, even those that the driver's own Function property accepts.
    static constexpr Accessors<IviDmmFunctionEnum> Function{Info, "Function", IIviDmm_get_Function_Impl,
                                                            IIviDmm_put_Function_Impl};
    // Unsupported needs no body of its own: the interface and the name are enough to build the
    // refusal.
    static constexpr Unsupported<double> Range{Info, "Range"};
    static constexpr Unsupported<double> Resolution{Info, "Resolution"};
    static constexpr Child<IIviDmmAC> AC{Info, "AC"};
    static constexpr Child<IIviDmmAdvanced> Advanced{Info, "Advanced"};
    static constexpr Child<IIviDmmFrequency> Frequency{Info, "Frequency"};
    static constexpr Child<IIviDmmMeasurement> Measurement{Info, "Measurement"};
    // The object can be obtained although the properties behind it are refused, so the error comes
    // at the property and not at this step.
    static constexpr Child<IIviDmmTemperature> Temperature{Info, "Temperature"};
    static constexpr Child<IIviDmmTrigger> Trigger{Info, "Trigger"};
};

// Single readings work here and multi-point ones do not. Initiate and Fetch split a reading into
// two calls, while Read goes to the driver's own Read in one.
struct IviDmmMeasurement
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmMeasurement);
    static constexpr Method<> Initiate{Info, "Initiate", {}, IIviDmmMeasurement_Initiate_Impl};
    static constexpr Method<> Abort{Info, "Abort", {}, IIviDmmMeasurement_Abort_Impl};
    // Both parameters stay listed, in the order of the type arguments, because the names describe
    // the interface's signature and not what the body uses.
    static constexpr Method<long, double*> Fetch{
        Info, "Fetch", {"MaxTimeMilliseconds", "val"}, IIviDmmMeasurement_Fetch_Impl};
    // Would return an array owned by the caller, hence the pointer to a SAFEARRAY pointer. The
    // body refuses the call, so there is no array to free.
    static constexpr Method<long, SAFEARRAY**> FetchMultiPoint{
        Info, "FetchMultiPoint", {"MaxTimeMilliseconds", "val"}, MethodNotSupported};
    static constexpr Method<long, double*> Read{
        Info, "Read", {"MaxTimeMilliseconds", "val"}, IIviDmmMeasurement_Read_Impl};
    static constexpr Method<long, SAFEARRAY**> ReadMultiPoint{
        Info, "ReadMultiPoint", {"MaxTimeMilliseconds", "val"}, MethodNotSupported};
    static constexpr Method<> SendSoftwareTrigger{
        Info, "SendSoftwareTrigger", {}, IIviDmmMeasurement_SendSoftwareTrigger_Impl};
    // Refused, so a client has to judge a reading by its value or by the status of the call that
    // returned it.
    static constexpr Method<double, VARIANT_BOOL*> IsOverRange{
        Info, "IsOverRange", {"MeasurementValue", "val"}, MethodNotSupported};
};

// Source is the one setting supported here, and it accepts and reports just the immediate trigger.
struct IviDmmTrigger
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmTrigger);
    // Takes a delay along with the source, and Delay is unsupported, so even an immediate source
    // is refused when it is set this way.
    static constexpr Method<IviDmmTriggerSourceEnum, double> Configure{
        Info, "Configure", {"TriggerSource", "TriggerDelay"}, MethodNotSupported};
    static constexpr Unsupported<IviDmmTriggerSlopeEnum> Slope{Info, "Slope"};
    static constexpr Unsupported<double> Delay{Info, "Delay"};
    // Translates through the driver's Trigger::Source property, so a source set on the driver's
    // own interface is seen here as well, or refused if it has no pair.
    static constexpr Accessors<IviDmmTriggerSourceEnum> Source{Info, "Source", IIviDmmTrigger_get_Source_Impl,
                                                               IIviDmmTrigger_put_Source_Impl};
    static constexpr Child<IIviDmmMultiPoint> MultiPoint{Info, "MultiPoint"};
};

// Refused throughout, which agrees with FetchMultiPoint and ReadMultiPoint being refused in the
// measurement interface.
struct IviDmmMultiPoint
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmMultiPoint);
    // The four names match the type arguments by position. Two longs stand side by side, so
    // swapping TriggerCount and SampleCount would still compile.
    static constexpr Method<long, long, IviDmmSampleTriggerEnum, double> Configure{
        Info, "Configure", {"TriggerCount", "SampleCount", "SampleTrigger", "SampleInterval"}, MethodNotSupported};
    static constexpr Unsupported<IviDmmMeasCompleteDestEnum> MeasurementComplete{Info, "MeasurementComplete"};
    static constexpr Unsupported<long> Count{Info, "Count"};
    static constexpr Unsupported<long> SampleCount{Info, "SampleCount"};
    static constexpr Unsupported<double> SampleInterval{Info, "SampleInterval"};
    static constexpr Unsupported<IviDmmSampleTriggerEnum> SampleTrigger{Info, "SampleTrigger"};
};

// The bandwidth limits are refused both as a pair, through ConfigureBandwidth, and one at a time.
struct IviDmmAC
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmAC);
    static constexpr Method<double, double> ConfigureBandwidth{
        Info, "ConfigureBandwidth", {"MinFreq", "MaxFreq"}, MethodNotSupported};
    static constexpr Unsupported<double> FrequencyMax{Info, "FrequencyMax"};
    static constexpr Unsupported<double> FrequencyMin{Info, "FrequencyMin"};
};

// Nothing here reaches the instrument: the rows are refused by a shared body, by Unsupported or,
// for the line frequency, by bodies of their own.
struct IviDmmAdvanced
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmAdvanced);
    // Read-only in the interface, so this is a Getter with a refusing body, and the two aperture
    // rows below follow the same pattern.
    static constexpr Getter<double> ActualRange{Info, "ActualRange", PropertyNotSupported};
    static constexpr Getter<double> ApertureTime{Info, "ApertureTime", PropertyNotSupported};
    static constexpr Getter<IviDmmApertureTimeUnitsEnum> ApertureTimeUnits{Info, "ApertureTimeUnits",
                                                                           PropertyNotSupported};
    static constexpr Unsupported<IviDmmAutoZeroEnum> AutoZero{Info, "AutoZero"};
    // Has its own pair of refusing bodies because the name in the error text differs in case from
    // the name of the row.
    static constexpr Accessors<double> PowerlineFrequency{Info, "PowerlineFrequency",
                                                          IIviDmmAdvanced_get_PowerlineFrequency_Impl,
                                                          IIviDmmAdvanced_put_PowerlineFrequency_Impl};
};

// Belongs to frequency measurements, which the class Function property cannot select in this
// driver.
struct IviDmmFrequency
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmFrequency);
    static constexpr Unsupported<double> VoltageRange{Info, "VoltageRange"};
};

// Groups the sensor interfaces. The objects below it exist, but TransducerType and the sensor
// settings are refused.
struct IviDmmTemperature
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmTemperature);
    static constexpr Unsupported<IviDmmTransducerTypeEnum> TransducerType{Info, "TransducerType"};
    static constexpr Child<IIviDmmRTD> RTD{Info, "RTD"};
    static constexpr Child<IIviDmmThermocouple> Thermocouple{Info, "Thermocouple"};
    static constexpr Child<IIviDmmThermistor> Thermistor{Info, "Thermistor"};
};

// The method and the two properties cover the same pair of values, and all three are refused.
struct IviDmmRTD
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmRTD);
    static constexpr Method<double, double> Configure{Info, "Configure", {"Alpha", "Resistance"}, MethodNotSupported};
    static constexpr Unsupported<double> Alpha{Info, "Alpha"};
    static constexpr Unsupported<double> Resistance{Info, "Resistance"};
};

struct IviDmmThermocouple
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmThermocouple);
    // Takes two different enumerations, so passing them in the wrong order does not compile.
    static constexpr Method<IviDmmThermocoupleTypeEnum, IviDmmRefJunctionTypeEnum> Configure{
        Info, "Configure", {"Type", "RefJunctionType"}, MethodNotSupported};
    static constexpr Unsupported<double> FixedRefJunction{Info, "FixedRefJunction"};
    static constexpr Unsupported<IviDmmRefJunctionTypeEnum> RefJunctionType{Info, "RefJunctionType"};
    static constexpr Unsupported<IviDmmThermocoupleTypeEnum> Type{Info, "Type"};
};

// Has a single property and no Configure method, unlike the two other sensors.
struct IviDmmThermistor
{
    static constexpr auto Info = INTERFACE_INFO(IIviDmmThermistor);
    static constexpr Unsupported<double> Resistance{Info, "Resistance"};
};

} // namespace cvm
