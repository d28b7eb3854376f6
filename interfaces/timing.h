#pragma once

#include "features/timing.h"
#include "interfaces/measurement_function.h"

namespace cvm {

/// The choice between a function on the current input and the same function on the voltage input.
template <class T, class Interface, class Rows, class OnCurrent, class OnVoltage>
class InputChoiceForwarder : public Forwarder<T, Interface>
{
public:
    STDMETHODIMP get_Current(OnCurrent** val) override { return Get(this->Object(), Rows::Current, val); }
    STDMETHODIMP get_Voltage(OnVoltage** val) override { return Get(this->Object(), Rows::Voltage, val); }
};

template <class T>
using __ICvM7218xFrequency =
    InputChoiceForwarder<T, ICvM7218xFrequency, Frequency, ICvM7218xFrequencyCurrent, ICvM7218xFrequencyVoltage>;

template <class T>
using __ICvM7218xFrequencyCurrent = RangeFunctionForwarder<T, ICvM7218xFrequencyCurrent, FrequencyCurrent>;

template <class T>
using __ICvM7218xFrequencyVoltage = RangeFunctionForwarder<T, ICvM7218xFrequencyVoltage, FrequencyVoltage>;

template <class T>
using __ICvM7218xDutyCycle =
    InputChoiceForwarder<T, ICvM7218xDutyCycle, DutyCycle, ICvM7218xDutyCycleCurrent, ICvM7218xDutyCycleVoltage>;

template <class T>
using __ICvM7218xDutyCycleCurrent = RangeFunctionForwarder<T, ICvM7218xDutyCycleCurrent, DutyCycleCurrent>;

template <class T>
using __ICvM7218xDutyCycleVoltage = RangeFunctionForwarder<T, ICvM7218xDutyCycleVoltage, DutyCycleVoltage>;

template <class T>
using __ICvM7218xPulseWidth =
    InputChoiceForwarder<T, ICvM7218xPulseWidth, PulseWidth, ICvM7218xPulseWidthCurrent, ICvM7218xPulseWidthVoltage>;

template <class T>
using __ICvM7218xPulseWidthCurrent = RangeFunctionForwarder<T, ICvM7218xPulseWidthCurrent, PulseWidthCurrent>;

template <class T>
using __ICvM7218xPulseWidthVoltage = RangeFunctionForwarder<T, ICvM7218xPulseWidthVoltage, PulseWidthVoltage>;

} // namespace cvm
