#pragma once

#include "features/status.h"
#include "interfaces/forwarder.h"

namespace cvm {

template <class T>
class __ICvM7218xStatus : public Forwarder<T, ICvM7218xStatus>
{
public:
    STDMETHODIMP Clear() override { return Call(this->Object(), Status::Clear); }
    STDMETHODIMP ConfigureServiceRequest(CvM7218xStatusSRQReasonEnum reason) override
    {
        return Call(this->Object(), Status::ConfigureServiceRequest, reason);
    }
    STDMETHODIMP Preset() override { return Call(this->Object(), Status::Preset); }
    STDMETHODIMP get_Register(CvM7218xStatusRegisterEnum statusRegister, CvM7218xStatusSubRegisterEnum subRegister,
                              long* val) override
    {
        return Get(this->Object(), Status::Register, val, statusRegister, subRegister);
    }
    STDMETHODIMP put_Register(CvM7218xStatusRegisterEnum statusRegister, CvM7218xStatusSubRegisterEnum subRegister,
                              long val) override
    {
        return Put(this->Object(), Status::Register, val, statusRegister, subRegister);
    }
    STDMETHODIMP get_SerialPoll(long* val) override { return Get(this->Object(), Status::SerialPoll, val); }
};

} // namespace cvm
