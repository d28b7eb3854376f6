#pragma once

#include "features/system.h"
#include "interfaces/forwarder.h"

namespace cvm {

template <class T>
class __ICvM7218xSystem : public Forwarder<T, ICvM7218xSystem>
{
public:
    STDMETHODIMP DisableLocalControls() override { return Call(this->Object(), System::DisableLocalControls); }
    STDMETHODIMP EnableLocalControls() override { return Call(this->Object(), System::EnableLocalControls); }
    STDMETHODIMP RecallState(long identifier) override { return Call(this->Object(), System::RecallState, identifier); }
    STDMETHODIMP SaveState(long identifier) override { return Call(this->Object(), System::SaveState, identifier); }
    STDMETHODIMP WaitForOperationComplete(long maxTimeMilliseconds) override
    {
        return Call(this->Object(), System::WaitForOperationComplete, maxTimeMilliseconds);
    }
    STDMETHODIMP Beep() override { return Call(this->Object(), System::Beep); }
    STDMETHODIMP FactoryDefault() override { return Call(this->Object(), System::FactoryDefault); }
    STDMETHODIMP get_SerialNumber(BSTR* val) override { return Get(this->Object(), System::SerialNumber, val); }
    STDMETHODIMP get_TimeoutMilliseconds(long* val) override
    {
        return Get(this->Object(), System::TimeoutMilliseconds, val);
    }
    STDMETHODIMP put_TimeoutMilliseconds(long val) override
    {
        return Put(this->Object(), System::TimeoutMilliseconds, val);
    }
    STDMETHODIMP get_TraceEnabled(VARIANT_BOOL* val) override { return Get(this->Object(), System::TraceEnabled, val); }
    STDMETHODIMP put_TraceEnabled(VARIANT_BOOL val) override { return Put(this->Object(), System::TraceEnabled, val); }
    STDMETHODIMP get_DirectIO(IFormattedIO488** val) override { return Get(this->Object(), System::DirectIO, val); }
    STDMETHODIMP get_BeeperEnabled(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), System::BeeperEnabled, val);
    }
    STDMETHODIMP put_BeeperEnabled(VARIANT_BOOL val) override
    {
        return Put(this->Object(), System::BeeperEnabled, val);
    }
    STDMETHODIMP get_SCPIVersion(BSTR* val) override { return Get(this->Object(), System::SCPIVersion, val); }
    STDMETHODIMP get_PowerOnState(CvM7218xSystemPowerOnStateEnum* val) override
    {
        return Get(this->Object(), System::PowerOnState, val);
    }
    STDMETHODIMP put_PowerOnState(CvM7218xSystemPowerOnStateEnum val) override
    {
        return Put(this->Object(), System::PowerOnState, val);
    }
};

} // namespace cvm
