#pragma once

#include "features/measurement_function.h"
#include "interfaces/forwarder.h"

namespace cvm {

/// A measurement function with a range.
template <class T, class Interface, class Rows>
class RangeFunctionForwarder : public Forwarder<T, Interface>
{
public:
    STDMETHODIMP Configure(double range, CvM7218xResolutionEnum resolution) override
    {
        return Call(this->Object(), Rows::Configure, range, resolution);
    }
    STDMETHODIMP Measure(double range, CvM7218xResolutionEnum resolution, double* val) override
    {
        return Call(this->Object(), Rows::Measure, range, resolution, val);
    }
    STDMETHODIMP get_AutoRange(VARIANT_BOOL* val) override { return Get(this->Object(), Rows::AutoRange, val); }
    STDMETHODIMP put_AutoRange(VARIANT_BOOL val) override { return Put(this->Object(), Rows::AutoRange, val); }
    STDMETHODIMP get_Range(double* val) override { return Get(this->Object(), Rows::Range, val); }
    STDMETHODIMP put_Range(double val) override { return Put(this->Object(), Rows::Range, val); }
};

/// One that also has a resolution.
template <class T, class Interface, class Rows>
class ResolutionFunctionForwarder : public RangeFunctionForwarder<T, Interface, Rows>
{
public:
    STDMETHODIMP get_Resolution(double* val) override { return Get(this->Object(), Rows::Resolution, val); }
    STDMETHODIMP put_Resolution(double val) override { return Put(this->Object(), Rows::Resolution, val); }
};

} // namespace cvm
