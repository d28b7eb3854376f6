/*
 * Connects the instrument's own root interface to the rows of Instrument. Apart from Function,
 * which is a value that can be read and written, the slots hand out child interfaces, and CvM7218x
 * lists a forwarder for each of these among its bases. A client thus starts here and moves to the
 * child that has the member it needs, while all calls end at the same driver object.
 */
#pragma once

#include "features/instrument.h"
#include "interfaces/ivi_driver.h"

namespace cvm {

/// Of the three root interfaces this is the one that answers for `IIviDriver`.
template <class T>
class __ICvM7218x : public IviDriverForwarder<T, ICvM7218x, IIviDriver>
{
public:
    // As with the other child getters here, the pointer returned is one the client has to release
    // by COM rules.
    STDMETHODIMP get_Trigger(ICvM7218xTrigger** val) override { return Get(this->Object(), Instrument::Trigger, val); }
    STDMETHODIMP get_Measurement(ICvM7218xMeasurement** val) override
    {
        return Get(this->Object(), Instrument::Measurement, val);
    }
    STDMETHODIMP get_Status(ICvM7218xStatus** val) override { return Get(this->Object(), Instrument::Status, val); }
    STDMETHODIMP get_System(ICvM7218xSystem** val) override { return Get(this->Object(), Instrument::System, val); }
    STDMETHODIMP get_Capacitance(ICvM7218xCapacitance** val) override
    {
        return Get(this->Object(), Instrument::Capacitance, val);
    }
    STDMETHODIMP get_Continuity(ICvM7218xContinuity** val) override
    {
        return Get(this->Object(), Instrument::Continuity, val);
    }
    // Leads to a further level: the measurement members are on the children of ICvM7218xCurrent,
    // not on that interface. Voltage, Frequency, DutyCycle and PulseWidth are split in the same
    // way.
    STDMETHODIMP get_Current(ICvM7218xCurrent** val) override { return Get(this->Object(), Instrument::Current, val); }
    STDMETHODIMP get_Diode(ICvM7218xDiode** val) override { return Get(this->Object(), Instrument::Diode, val); }
    STDMETHODIMP get_LowResistance(ICvM7218xLowResistance** val) override
    {
        return Get(this->Object(), Instrument::LowResistance, val);
    }
    STDMETHODIMP get_Math(ICvM7218xMath** val) override { return Get(this->Object(), Instrument::Math, val); }
    STDMETHODIMP get_Resistance(ICvM7218xResistance** val) override
    {
        return Get(this->Object(), Instrument::Resistance, val);
    }
    STDMETHODIMP get_Voltage(ICvM7218xVoltage** val) override { return Get(this->Object(), Instrument::Voltage, val); }
    // Reads the same row that a simulated Configure of a timing function writes, so after
    // FrequencyCurrent::Configure it is meant to give CvM7218xFunctionFrequencyCurrent.
    STDMETHODIMP get_Function(CvM7218xFunctionEnum* val) override
    {
        return Get(this->Object(), Instrument::Function, val);
    }
    // Passes on the function alone; range and resolution are set through the members of the chosen
    // function.
    STDMETHODIMP put_Function(CvM7218xFunctionEnum val) override
    {
        return Put(this->Object(), Instrument::Function, val);
    }
    STDMETHODIMP get_Output(ICvM7218xOutput** val) override { return Get(this->Object(), Instrument::Output, val); }
    STDMETHODIMP get_Calibration(ICvM7218xCalibration** val) override
    {
        return Get(this->Object(), Instrument::Calibration, val);
    }
    STDMETHODIMP get_DutyCycle(ICvM7218xDutyCycle** val) override
    {
        return Get(this->Object(), Instrument::DutyCycle, val);
    }
    STDMETHODIMP get_Frequency(ICvM7218xFrequency** val) override
    {
        return Get(this->Object(), Instrument::Frequency, val);
    }
    STDMETHODIMP get_PulseWidth(ICvM7218xPulseWidth** val) override
    {
        return Get(this->Object(), Instrument::PulseWidth, val);
    }
};

} // namespace cvm
