/*
 * Connects the IVI power supply interfaces to their rows. __IIviDCPwr, the outputs collection and
 * the trigger are bases of CvM7218x, so they share the driver object. __IIviDCPwrOutput is not in
 * that list and is meant for a class that stands for a single output. A client goes from the root
 * to the collection, picks an output by name and then sets or measures it; the slots add no checks
 * of their own.
 */
#pragma once

#include "features/ivi_dcpwr.h"
#include "interfaces/ivi_driver.h"

namespace cvm {

// The base is given IIviDCPwr alone, without the extra IIviDriver that __ICvM7218x passes, so this
// is not the interface that answers for IIviDriver.
template <class T>
class __IIviDCPwr : public IviDriverForwarder<T, IIviDCPwr>
{
public:
    STDMETHODIMP get_Outputs(IIviDCPwrOutputs** val) override { return Get(this->Object(), IviDCPwr::Outputs, val); }
    STDMETHODIMP get_Trigger(IIviDCPwrTrigger** val) override { return Get(this->Object(), IviDCPwr::Trigger, val); }
};

// Lets a client walk the outputs: Count gives how many there are, Name turns an index into a name,
// and Item turns the name into an object.
template <class T>
class __IIviDCPwrOutputs : public Forwarder<T, IIviDCPwrOutputs>
{
public:
    // Declared as a property in COM but run with Call, because it takes an argument besides the
    // result and its row is used as a method.
    STDMETHODIMP get_Item(BSTR outputName, IIviDCPwrOutput** val) override
    {
        return Call(this->Object(), IviDCPwrOutputs::Item, outputName, val);
    }
    STDMETHODIMP get_Count(long* val) override { return Get(this->Object(), IviDCPwrOutputs::Count, val); }
    // Uses Call for the same reason as get_Item. The index goes on unchanged, so its base and
    // limits are a matter for the row.
    STDMETHODIMP get_Name(long index, BSTR* val) override
    {
        return Call(this->Object(), IviDCPwrOutputs::Name, index, val);
    }
};

// These actions take no output name, so they are addressed to the driver as a whole and not to one
// output.
template <class T>
class __IIviDCPwrTrigger : public Forwarder<T, IIviDCPwrTrigger>
{
public:
    STDMETHODIMP Abort() override { return Call(this->Object(), IviDCPwrTrigger::Abort); }
    STDMETHODIMP Initiate() override { return Call(this->Object(), IviDCPwrTrigger::Initiate); }
    STDMETHODIMP SendSoftwareTrigger() override { return Call(this->Object(), IviDCPwrTrigger::SendSoftwareTrigger); }
};

// Object() yields the RootType of the final class, so the same Call, Get and Put forms serve an
// output as well as the driver.
template <class T>
class __IIviDCPwrOutput : public Forwarder<T, IIviDCPwrOutput>
{
public:
    // Takes in one call the two values that CurrentLimitBehavior and CurrentLimit expose
    // separately.
    STDMETHODIMP ConfigureCurrentLimit(IviDCPwrCurrentLimitBehaviorEnum behavior, double limit) override
    {
        return Call(this->Object(), IviDCPwrOutput::ConfigureCurrentLimit, behavior, limit);
    }
    // There is no Range property on this interface, so a range set here cannot be read back
    // through it.
    STDMETHODIMP ConfigureRange(IviDCPwrRangeTypeEnum rangeType, double range) override
    {
        return Call(this->Object(), IviDCPwrOutput::ConfigureRange, rangeType, range);
    }
    // Takes together what OVPEnabled and OVPLimit expose one at a time.
    STDMETHODIMP ConfigureOVP(VARIANT_BOOL enabled, double limit) override
    {
        return Call(this->Object(), IviDCPwrOutput::ConfigureOVP, enabled, limit);
    }
    STDMETHODIMP Measure(IviDCPwrMeasurementTypeEnum measurementType, double* val) override
    {
        return Call(this->Object(), IviDCPwrOutput::Measure, measurementType, val);
    }
    // The counterpart of QueryVoltageLevelMax: this one takes a voltage and returns a current, the
    // other takes a current and returns a voltage. Both arguments are plain doubles, so the
    // compiler will not notice a mix-up.
    STDMETHODIMP QueryCurrentLimitMax(double voltageLevel, double* val) override
    {
        return Call(this->Object(), IviDCPwrOutput::QueryCurrentLimitMax, voltageLevel, val);
    }
    // Answers yes or no for the one state asked about; finding the present state takes a call for
    // each candidate.
    STDMETHODIMP QueryState(IviDCPwrOutputStateEnum outputState, VARIANT_BOOL* val) override
    {
        return Call(this->Object(), IviDCPwrOutput::QueryState, outputState, val);
    }
    STDMETHODIMP QueryVoltageLevelMax(double currentLimit, double* val) override
    {
        return Call(this->Object(), IviDCPwrOutput::QueryVoltageLevelMax, currentLimit, val);
    }
    STDMETHODIMP ResetOutputProtection() override
    {
        return Call(this->Object(), IviDCPwrOutput::ResetOutputProtection);
    }
    // VARIANT_TRUE is -1, not 1, so values should be compared with VARIANT_FALSE or passed on as
    // they are.
    STDMETHODIMP put_Enabled(VARIANT_BOOL val) override { return Put(this->Object(), IviDCPwrOutput::Enabled, val); }
    STDMETHODIMP get_Enabled(VARIANT_BOOL* val) override { return Get(this->Object(), IviDCPwrOutput::Enabled, val); }
    STDMETHODIMP put_TriggerSource(IviDCPwrTriggerSourceEnum val) override
    {
        return Put(this->Object(), IviDCPwrOutput::TriggerSource, val);
    }
    STDMETHODIMP get_TriggerSource(IviDCPwrTriggerSourceEnum* val) override
    {
        return Get(this->Object(), IviDCPwrOutput::TriggerSource, val);
    }
    // A row separate from CurrentLimit, so the triggered value and the immediate one can differ.
    // The same holds for TriggeredVoltageLevel and VoltageLevel.
    STDMETHODIMP put_TriggeredCurrentLimit(double val) override
    {
        return Put(this->Object(), IviDCPwrOutput::TriggeredCurrentLimit, val);
    }
    STDMETHODIMP get_TriggeredCurrentLimit(double* val) override
    {
        return Get(this->Object(), IviDCPwrOutput::TriggeredCurrentLimit, val);
    }
    STDMETHODIMP put_TriggeredVoltageLevel(double val) override
    {
        return Put(this->Object(), IviDCPwrOutput::TriggeredVoltageLevel, val);
    }
    STDMETHODIMP get_TriggeredVoltageLevel(double* val) override
    {
        return Get(this->Object(), IviDCPwrOutput::TriggeredVoltageLevel, val);
    }
    STDMETHODIMP put_VoltageLevel(double val) override
    {
        return Put(this->Object(), IviDCPwrOutput::VoltageLevel, val);
    }
    STDMETHODIMP get_VoltageLevel(double* val) override
    {
        return Get(this->Object(), IviDCPwrOutput::VoltageLevel, val);
    }
    STDMETHODIMP put_CurrentLimit(double val) override
    {
        return Put(this->Object(), IviDCPwrOutput::CurrentLimit, val);
    }
    STDMETHODIMP get_CurrentLimit(double* val) override
    {
        return Get(this->Object(), IviDCPwrOutput::CurrentLimit, val);
    }
    STDMETHODIMP put_CurrentLimitBehavior(IviDCPwrCurrentLimitBehaviorEnum val) override
    {
        return Put(this->Object(), IviDCPwrOutput::CurrentLimitBehavior, val);
    }
    STDMETHODIMP get_CurrentLimitBehavior(IviDCPwrCurrentLimitBehaviorEnum* val) override
    {
        return Get(this->Object(), IviDCPwrOutput::CurrentLimitBehavior, val);
    }
    STDMETHODIMP put_OVPLimit(double val) override { return Put(this->Object(), IviDCPwrOutput::OVPLimit, val); }
    STDMETHODIMP get_OVPLimit(double* val) override { return Get(this->Object(), IviDCPwrOutput::OVPLimit, val); }
    STDMETHODIMP put_OVPEnabled(VARIANT_BOOL val) override
    {
        return Put(this->Object(), IviDCPwrOutput::OVPEnabled, val);
    }
    STDMETHODIMP get_OVPEnabled(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), IviDCPwrOutput::OVPEnabled, val);
    }
};

} // namespace cvm
