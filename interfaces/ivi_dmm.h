/*
 * Connects the IVI multimeter interfaces to their rows. Every class here is a base of CvM7218x, so
 * the root, its children and their children are views of one driver object and share its settings.
 * A client sets up function, trigger and sampling through the properties or the Configure calls,
 * and then takes readings through the measurement interface. The slots pass arguments on unchanged
 * and return the HRESULT, so range checks and simulation belong to the rows and to Call, Get and
 * Put.
 */
#pragma once

#include "features/ivi_dmm.h"
#include "interfaces/ivi_driver.h"

namespace cvm {

// The general multimeter view of the instrument, beside the specific one in __ICvM7218x. Both have
// a Function member, but with different enum types and different rows.
template <class T>
class __IIviDmm : public IviDriverForwarder<T, IIviDmm>
{
public:
    // Takes together the three values that the properties below expose singly. Range and
    // resolution are both plain doubles next to each other, so swapping them would compile.
    STDMETHODIMP Configure(IviDmmFunctionEnum function, double range, double resolution) override
    {
        return Call(this->Object(), IviDmm::Configure, function, range, resolution);
    }
    STDMETHODIMP put_Function(IviDmmFunctionEnum val) override { return Put(this->Object(), IviDmm::Function, val); }
    STDMETHODIMP get_Function(IviDmmFunctionEnum* val) override { return Get(this->Object(), IviDmm::Function, val); }
    // There is one Range for the whole interface, not one per function as in structs like
    // DCVoltage, so it has to be read together with Function.
    STDMETHODIMP put_Range(double val) override { return Put(this->Object(), IviDmm::Range, val); }
    STDMETHODIMP get_Range(double* val) override { return Get(this->Object(), IviDmm::Range, val); }
    // A double here, whereas the Configure members of the specific interfaces take a
    // CvM7218xResolutionEnum.
    STDMETHODIMP put_Resolution(double val) override { return Put(this->Object(), IviDmm::Resolution, val); }
    STDMETHODIMP get_Resolution(double* val) override { return Get(this->Object(), IviDmm::Resolution, val); }
    // This and the following getters give out interfaces of the same object, each of which the
    // client must release by COM rules.
    STDMETHODIMP get_AC(IIviDmmAC** val) override { return Get(this->Object(), IviDmm::AC, val); }
    STDMETHODIMP get_Advanced(IIviDmmAdvanced** val) override { return Get(this->Object(), IviDmm::Advanced, val); }
    STDMETHODIMP get_Frequency(IIviDmmFrequency** val) override { return Get(this->Object(), IviDmm::Frequency, val); }
    STDMETHODIMP get_Measurement(IIviDmmMeasurement** val) override
    {
        return Get(this->Object(), IviDmm::Measurement, val);
    }
    // A step on the way to the sensor settings, which are one level further down.
    STDMETHODIMP get_Temperature(IIviDmmTemperature** val) override
    {
        return Get(this->Object(), IviDmm::Temperature, val);
    }
    STDMETHODIMP get_Trigger(IIviDmmTrigger** val) override { return Get(this->Object(), IviDmm::Trigger, val); }
};

// Offers two ways to a result: Initiate followed later by Fetch, or Read, which covers both steps
// in one call.
template <class T>
class __IIviDmmMeasurement : public Forwarder<T, IIviDmmMeasurement>
{
public:
    // Starts a measurement without returning a value; the reading is collected afterwards with
    // Fetch or FetchMultiPoint.
    STDMETHODIMP Initiate() override { return Call(this->Object(), IviDmmMeasurement::Initiate); }
    STDMETHODIMP Abort() override { return Call(this->Object(), IviDmmMeasurement::Abort); }
    // Does not start a measurement, so an Initiate has to come before it. The time limit is in
    // milliseconds and applies to this call.
    STDMETHODIMP Fetch(long maxTimeMilliseconds, double* val) override
    {
        return Call(this->Object(), IviDmmMeasurement::Fetch, maxTimeMilliseconds, val);
    }
    // The array comes back through a double pointer, so by COM rules the caller owns it and frees
    // it with SafeArrayDestroy.
    STDMETHODIMP FetchMultiPoint(long maxTimeMilliseconds, SAFEARRAY** val) override
    {
        return Call(this->Object(), IviDmmMeasurement::FetchMultiPoint, maxTimeMilliseconds, val);
    }
    // Use this when nothing has to happen between start and result; otherwise the client would use
    // Initiate and Fetch.
    STDMETHODIMP Read(long maxTimeMilliseconds, double* val) override
    {
        return Call(this->Object(), IviDmmMeasurement::Read, maxTimeMilliseconds, val);
    }
    // Returns an array which the caller must destroy, as with FetchMultiPoint. How many readings
    // to expect depends on the counts set in __IIviDmmMultiPoint.
    STDMETHODIMP ReadMultiPoint(long maxTimeMilliseconds, SAFEARRAY** val) override
    {
        return Call(this->Object(), IviDmmMeasurement::ReadMultiPoint, maxTimeMilliseconds, val);
    }
    // Has an effect only if the measurement is waiting for a software trigger, so the trigger
    // source must be chosen before Initiate.
    STDMETHODIMP SendSoftwareTrigger() override { return Call(this->Object(), IviDmmMeasurement::SendSoftwareTrigger); }
    // Judges a value that the caller passes in, not the latest reading, so a client can test each
    // element of a multipoint array in turn.
    STDMETHODIMP IsOverRange(double measurementValue, VARIANT_BOOL* val) override
    {
        return Call(this->Object(), IviDmmMeasurement::IsOverRange, measurementValue, val);
    }
};

// Holds what starts a measurement; how many readings follow is left to the MultiPoint child.
template <class T>
class __IIviDmmTrigger : public Forwarder<T, IIviDmmTrigger>
{
public:
    // Covers Source and Delay but not Slope, which has to be set by its own property.
    STDMETHODIMP Configure(IviDmmTriggerSourceEnum triggerSource, double triggerDelay) override
    {
        return Call(this->Object(), IviDmmTrigger::Configure, triggerSource, triggerDelay);
    }
    STDMETHODIMP put_Slope(IviDmmTriggerSlopeEnum val) override
    {
        return Put(this->Object(), IviDmmTrigger::Slope, val);
    }
    STDMETHODIMP get_Slope(IviDmmTriggerSlopeEnum* val) override
    {
        return Get(this->Object(), IviDmmTrigger::Slope, val);
    }
    // The same setting as the triggerDelay argument of Configure, for changing it without naming
    // the source again.
    STDMETHODIMP put_Delay(double val) override { return Put(this->Object(), IviDmmTrigger::Delay, val); }
    STDMETHODIMP get_Delay(double* val) override { return Get(this->Object(), IviDmmTrigger::Delay, val); }
    STDMETHODIMP put_Source(IviDmmTriggerSourceEnum val) override
    {
        return Put(this->Object(), IviDmmTrigger::Source, val);
    }
    STDMETHODIMP get_Source(IviDmmTriggerSourceEnum* val) override
    {
        return Get(this->Object(), IviDmmTrigger::Source, val);
    }
    // The multipoint settings hang below the trigger, not below the measurement interface that
    // returns the arrays.
    STDMETHODIMP get_MultiPoint(IIviDmmMultiPoint** val) override
    {
        return Get(this->Object(), IviDmmTrigger::MultiPoint, val);
    }
};

// Two counts work together here: with 2 triggers and 5 samples for each, a multipoint read yields
// 10 values.
template <class T>
class __IIviDmmMultiPoint : public Forwarder<T, IIviDmmMultiPoint>
{
public:
    // The order is trigger count, then sample count. Both are long, so swapping them compiles and,
    // with 2 and 5, still gives 10 values but from five triggers.
    STDMETHODIMP Configure(long triggerCount, long sampleCount, IviDmmSampleTriggerEnum sampleTrigger,
                           double sampleInterval) override
    {
        return Call(this->Object(), IviDmmMultiPoint::Configure, triggerCount, sampleCount, sampleTrigger,
                    sampleInterval);
    }
    // Not an argument of Configure, so it has to be set separately.
    STDMETHODIMP put_MeasurementComplete(IviDmmMeasCompleteDestEnum val) override
    {
        return Put(this->Object(), IviDmmMultiPoint::MeasurementComplete, val);
    }
    STDMETHODIMP get_MeasurementComplete(IviDmmMeasCompleteDestEnum* val) override
    {
        return Get(this->Object(), IviDmmMultiPoint::MeasurementComplete, val);
    }
    // This is the trigger count, although the name does not say so; samples are counted by
    // SampleCount.
    STDMETHODIMP put_Count(long val) override { return Put(this->Object(), IviDmmMultiPoint::Count, val); }
    STDMETHODIMP get_Count(long* val) override { return Get(this->Object(), IviDmmMultiPoint::Count, val); }
    STDMETHODIMP put_SampleCount(long val) override { return Put(this->Object(), IviDmmMultiPoint::SampleCount, val); }
    STDMETHODIMP get_SampleCount(long* val) override { return Get(this->Object(), IviDmmMultiPoint::SampleCount, val); }
    // Matters when the sample trigger is the interval; with another source the samples are not
    // paced by this value.
    STDMETHODIMP put_SampleInterval(double val) override
    {
        return Put(this->Object(), IviDmmMultiPoint::SampleInterval, val);
    }
    STDMETHODIMP get_SampleInterval(double* val) override
    {
        return Get(this->Object(), IviDmmMultiPoint::SampleInterval, val);
    }
    // Chooses what starts the samples after the first one of a trigger, and so is separate from
    // Source in __IIviDmmTrigger.
    STDMETHODIMP put_SampleTrigger(IviDmmSampleTriggerEnum val) override
    {
        return Put(this->Object(), IviDmmMultiPoint::SampleTrigger, val);
    }
    STDMETHODIMP get_SampleTrigger(IviDmmSampleTriggerEnum* val) override
    {
        return Get(this->Object(), IviDmmMultiPoint::SampleTrigger, val);
    }
};

// Holds the frequency limits of the AC signal to be measured.
template <class T>
class __IIviDmmAC : public Forwarder<T, IIviDmmAC>
{
public:
    // Takes the lower limit first and then the upper one, both as doubles. Setting them together
    // avoids a moment in which a new minimum stands beside an old maximum.
    STDMETHODIMP ConfigureBandwidth(double minFreq, double maxFreq) override
    {
        return Call(this->Object(), IviDmmAC::ConfigureBandwidth, minFreq, maxFreq);
    }
    STDMETHODIMP put_FrequencyMax(double val) override { return Put(this->Object(), IviDmmAC::FrequencyMax, val); }
    STDMETHODIMP get_FrequencyMax(double* val) override { return Get(this->Object(), IviDmmAC::FrequencyMax, val); }
    STDMETHODIMP put_FrequencyMin(double val) override { return Put(this->Object(), IviDmmAC::FrequencyMin, val); }
    STDMETHODIMP get_FrequencyMin(double* val) override { return Get(this->Object(), IviDmmAC::FrequencyMin, val); }
};

// Apart from AutoZero and PowerlineFrequency, the members here can only be read.
template <class T>
class __IIviDmmAdvanced : public Forwarder<T, IIviDmmAdvanced>
{
public:
    // Tells which range is in use, which is of interest when the instrument picks it itself; Range
    // in __IIviDmm holds the setting.
    STDMETHODIMP get_ActualRange(double* val) override { return Get(this->Object(), IviDmmAdvanced::ActualRange, val); }
    // The number means nothing without get_ApertureTimeUnits, as it may be in seconds or in power
    // line cycles.
    STDMETHODIMP get_ApertureTime(double* val) override
    {
        return Get(this->Object(), IviDmmAdvanced::ApertureTime, val);
    }
    STDMETHODIMP get_ApertureTimeUnits(IviDmmApertureTimeUnitsEnum* val) override
    {
        return Get(this->Object(), IviDmmAdvanced::ApertureTimeUnits, val);
    }
    STDMETHODIMP put_AutoZero(IviDmmAutoZeroEnum val) override
    {
        return Put(this->Object(), IviDmmAdvanced::AutoZero, val);
    }
    STDMETHODIMP get_AutoZero(IviDmmAutoZeroEnum* val) override
    {
        return Get(this->Object(), IviDmmAdvanced::AutoZero, val);
    }
    // Converts between the two aperture units: 10 cycles last 0.2 seconds at 50 Hz but about 0.167
    // seconds at 60 Hz.
    STDMETHODIMP put_PowerlineFrequency(double val) override
    {
        return Put(this->Object(), IviDmmAdvanced::PowerlineFrequency, val);
    }
    STDMETHODIMP get_PowerlineFrequency(double* val) override
    {
        return Get(this->Object(), IviDmmAdvanced::PowerlineFrequency, val);
    }
};

// Has a range for the voltage input only; for frequency on the current input a client needs
// ICvM7218xFrequencyCurrent.
template <class T>
class __IIviDmmFrequency : public Forwarder<T, IIviDmmFrequency>
{
public:
    STDMETHODIMP put_VoltageRange(double val) override
    {
        return Put(this->Object(), IviDmmFrequency::VoltageRange, val);
    }
    STDMETHODIMP get_VoltageRange(double* val) override
    {
        return Get(this->Object(), IviDmmFrequency::VoltageRange, val);
    }
};

// Selects the kind of sensor and leads to one child interface for each of three kinds.
template <class T>
class __IIviDmmTemperature : public Forwarder<T, IIviDmmTemperature>
{
public:
    // Choosing a type here and setting up its child are separate steps; a client needs both,
    // because the child slots do not call this one.
    STDMETHODIMP put_TransducerType(IviDmmTransducerTypeEnum val) override
    {
        return Put(this->Object(), IviDmmTemperature::TransducerType, val);
    }
    STDMETHODIMP get_TransducerType(IviDmmTransducerTypeEnum* val) override
    {
        return Get(this->Object(), IviDmmTemperature::TransducerType, val);
    }
    STDMETHODIMP get_RTD(IIviDmmRTD** val) override { return Get(this->Object(), IviDmmTemperature::RTD, val); }
    STDMETHODIMP get_Thermocouple(IIviDmmThermocouple** val) override
    {
        return Get(this->Object(), IviDmmTemperature::Thermocouple, val);
    }
    STDMETHODIMP get_Thermistor(IIviDmmThermistor** val) override
    {
        return Get(this->Object(), IviDmmTemperature::Thermistor, val);
    }
};

// Two values describe the sensor: with alpha 0.00385 and 100 ohms at 0 degrees Celsius, it is the
// common Pt100.
template <class T>
class __IIviDmmRTD : public Forwarder<T, IIviDmmRTD>
{
public:
    // Alpha comes first and resistance second; both are doubles, so the compiler does not catch a
    // swap.
    STDMETHODIMP Configure(double alpha, double resistance) override
    {
        return Call(this->Object(), IviDmmRTD::Configure, alpha, resistance);
    }
    STDMETHODIMP put_Alpha(double val) override { return Put(this->Object(), IviDmmRTD::Alpha, val); }
    STDMETHODIMP get_Alpha(double* val) override { return Get(this->Object(), IviDmmRTD::Alpha, val); }
    STDMETHODIMP put_Resistance(double val) override { return Put(this->Object(), IviDmmRTD::Resistance, val); }
    STDMETHODIMP get_Resistance(double* val) override { return Get(this->Object(), IviDmmRTD::Resistance, val); }
};

// The reading depends on the wire type and on how the temperature of the reference junction is
// known.
template <class T>
class __IIviDmmThermocouple : public Forwarder<T, IIviDmmThermocouple>
{
public:
    // Leaves out the fixed junction temperature, which must be given through FixedRefJunction when
    // that junction type is chosen.
    STDMETHODIMP Configure(IviDmmThermocoupleTypeEnum type, IviDmmRefJunctionTypeEnum refJunctionType) override
    {
        return Call(this->Object(), IviDmmThermocouple::Configure, type, refJunctionType);
    }
    // A temperature, not a type; it counts only while RefJunctionType is set to the fixed kind.
    STDMETHODIMP put_FixedRefJunction(double val) override
    {
        return Put(this->Object(), IviDmmThermocouple::FixedRefJunction, val);
    }
    STDMETHODIMP get_FixedRefJunction(double* val) override
    {
        return Get(this->Object(), IviDmmThermocouple::FixedRefJunction, val);
    }
    STDMETHODIMP put_RefJunctionType(IviDmmRefJunctionTypeEnum val) override
    {
        return Put(this->Object(), IviDmmThermocouple::RefJunctionType, val);
    }
    STDMETHODIMP get_RefJunctionType(IviDmmRefJunctionTypeEnum* val) override
    {
        return Get(this->Object(), IviDmmThermocouple::RefJunctionType, val);
    }
    STDMETHODIMP put_Type(IviDmmThermocoupleTypeEnum val) override
    {
        return Put(this->Object(), IviDmmThermocouple::Type, val);
    }
    STDMETHODIMP get_Type(IviDmmThermocoupleTypeEnum* val) override
    {
        return Get(this->Object(), IviDmmThermocouple::Type, val);
    }
};

// With a single value to set there is no Configure call, unlike the other two sensors.
template <class T>
class __IIviDmmThermistor : public Forwarder<T, IIviDmmThermistor>
{
public:
    STDMETHODIMP put_Resistance(double val) override { return Put(this->Object(), IviDmmThermistor::Resistance, val); }
    STDMETHODIMP get_Resistance(double* val) override { return Get(this->Object(), IviDmmThermistor::Resistance, val); }
};

} // namespace cvm
