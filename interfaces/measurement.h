#pragma once

#include "features/measurement.h"
#include "interfaces/forwarder.h"

namespace cvm {

template <class T>
class __ICvM7218xTrigger : public Forwarder<T, ICvM7218xTrigger>
{
public:
    STDMETHODIMP get_Source(CvM7218xTriggerSourceEnum* val) override
    {
        return Get(this->Object(), Trigger::Source, val);
    }
    STDMETHODIMP put_Source(CvM7218xTriggerSourceEnum val) override
    {
        return Put(this->Object(), Trigger::Source, val);
    }
};

template <class T>
class __ICvM7218xMeasurement : public Forwarder<T, ICvM7218xMeasurement>
{
public:
    STDMETHODIMP SendSoftwareTrigger() override { return Call(this->Object(), Measurement::SendSoftwareTrigger); }
    STDMETHODIMP Read(double* val) override { return Call(this->Object(), Measurement::Read, val); }
    STDMETHODIMP Fetch(double* val) override { return Call(this->Object(), Measurement::Fetch, val); }
    STDMETHODIMP Abort() override { return Call(this->Object(), Measurement::Abort); }
    STDMETHODIMP Initiate() override { return Call(this->Object(), Measurement::Initiate); }
    STDMETHODIMP SetInitiateContinuous(VARIANT_BOOL enabled) override
    {
        return Call(this->Object(), Measurement::SetInitiateContinuous, enabled);
    }
    STDMETHODIMP get_InitiateContinuousStatus(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), Measurement::InitiateContinuousStatus, val);
    }
};

} // namespace cvm
