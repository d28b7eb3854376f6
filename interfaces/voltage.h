#pragma once

#include "features/voltage.h"
#include "interfaces/measurement_function.h"

namespace cvm {

template <class T>
class __ICvM7218xVoltage : public Forwarder<T, ICvM7218xVoltage>
{
public:
    STDMETHODIMP get_ACDC(ICvM7218xACDCVoltage** val) override { return Get(this->Object(), Voltage::ACDC, val); }
    STDMETHODIMP get_DC(ICvM7218xDCVoltage** val) override { return Get(this->Object(), Voltage::DC, val); }
    STDMETHODIMP get_AC(ICvM7218xACVoltage** val) override { return Get(this->Object(), Voltage::AC, val); }
};

template <class T>
using __ICvM7218xDCVoltage = ResolutionFunctionForwarder<T, ICvM7218xDCVoltage, DCVoltage>;

template <class T>
using __ICvM7218xACVoltage = ResolutionFunctionForwarder<T, ICvM7218xACVoltage, ACVoltage>;

template <class T>
using __ICvM7218xACDCVoltage = ResolutionFunctionForwarder<T, ICvM7218xACDCVoltage, ACDCVoltage>;

} // namespace cvm
