#pragma once

#include "features/math.h"
#include "interfaces/forwarder.h"

namespace cvm {

template <class T>
class __ICvM7218xMath : public Forwarder<T, ICvM7218xMath>
{
public:
    STDMETHODIMP MeasureAverage(CvM7218xMathMeasureAverageModeEnum averageMode, double* val) override
    {
        return Call(this->Object(), Math::MeasureAverage, averageMode, val);
    }
    STDMETHODIMP get_Enabled(VARIANT_BOOL* val) override { return Get(this->Object(), Math::Enabled, val); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL val) override { return Put(this->Object(), Math::Enabled, val); }
    STDMETHODIMP get_Function(CvM7218xMathFunctionEnum* val) override
    {
        return Get(this->Object(), Math::Function, val);
    }
    STDMETHODIMP put_Function(CvM7218xMathFunctionEnum val) override
    {
        return Put(this->Object(), Math::Function, val);
    }
    STDMETHODIMP get_RelativeValue(double* val) override { return Get(this->Object(), Math::RelativeValue, val); }
    STDMETHODIMP put_RelativeValue(double val) override { return Put(this->Object(), Math::RelativeValue, val); }
    STDMETHODIMP get_ReferenceValue(double* val) override { return Get(this->Object(), Math::ReferenceValue, val); }
    STDMETHODIMP put_ReferenceValue(double val) override { return Put(this->Object(), Math::ReferenceValue, val); }
    STDMETHODIMP get_NullValue(double* val) override { return Get(this->Object(), Math::NullValue, val); }
    STDMETHODIMP put_NullValue(double val) override { return Put(this->Object(), Math::NullValue, val); }
    STDMETHODIMP get_LimitLower(double* val) override { return Get(this->Object(), Math::LimitLower, val); }
    STDMETHODIMP put_LimitLower(double val) override { return Put(this->Object(), Math::LimitLower, val); }
    STDMETHODIMP get_LimitUpper(double* val) override { return Get(this->Object(), Math::LimitUpper, val); }
    STDMETHODIMP put_LimitUpper(double val) override { return Put(this->Object(), Math::LimitUpper, val); }
    STDMETHODIMP get_HoldThreshold(double* val) override { return Get(this->Object(), Math::HoldThreshold, val); }
    STDMETHODIMP put_HoldThreshold(double val) override { return Put(this->Object(), Math::HoldThreshold, val); }
    STDMETHODIMP get_HoldVariation(double* val) override { return Get(this->Object(), Math::HoldVariation, val); }
    STDMETHODIMP put_HoldVariation(double val) override { return Put(this->Object(), Math::HoldVariation, val); }
};

} // namespace cvm
