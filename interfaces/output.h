#pragma once

#include "features/output.h"
#include "interfaces/forwarder.h"

namespace cvm {

template <class T>
class __ICvM7218xOutput : public Forwarder<T, ICvM7218xOutput>
{
public:
    STDMETHODIMP get_Enabled(VARIANT_BOOL* val) override { return Get(this->Object(), Output::Enabled, val); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL val) override { return Put(this->Object(), Output::Enabled, val); }
    STDMETHODIMP get_CurrentLimit(double* val) override { return Get(this->Object(), Output::CurrentLimit, val); }
    STDMETHODIMP put_CurrentLimit(double val) override { return Put(this->Object(), Output::CurrentLimit, val); }
    STDMETHODIMP get_VoltageRange(CvM7218xOutputVoltageRangeEnum* val) override
    {
        return Get(this->Object(), Output::VoltageRange, val);
    }
    STDMETHODIMP put_VoltageRange(CvM7218xOutputVoltageRangeEnum val) override
    {
        return Put(this->Object(), Output::VoltageRange, val);
    }
    STDMETHODIMP get_CurrentRange(CvM7218xOutputCurrentRangeEnum* val) override
    {
        return Get(this->Object(), Output::CurrentRange, val);
    }
    STDMETHODIMP put_CurrentRange(CvM7218xOutputCurrentRangeEnum val) override
    {
        return Put(this->Object(), Output::CurrentRange, val);
    }
    STDMETHODIMP get_SquareRange(CvM7218xOutputVoltageRangeEnum* val) override
    {
        return Get(this->Object(), Output::SquareRange, val);
    }
    STDMETHODIMP put_SquareRange(CvM7218xOutputVoltageRangeEnum val) override
    {
        return Put(this->Object(), Output::SquareRange, val);
    }
    STDMETHODIMP get_VoltageLimit(double* val) override { return Get(this->Object(), Output::VoltageLimit, val); }
    STDMETHODIMP put_VoltageLimit(double val) override { return Put(this->Object(), Output::VoltageLimit, val); }
    STDMETHODIMP get_OVPLimit(double* val) override { return Get(this->Object(), Output::OVPLimit, val); }
    STDMETHODIMP put_OVPLimit(double val) override { return Put(this->Object(), Output::OVPLimit, val); }
    STDMETHODIMP get_OCPLimit(double* val) override { return Get(this->Object(), Output::OCPLimit, val); }
    STDMETHODIMP put_OCPLimit(double val) override { return Put(this->Object(), Output::OCPLimit, val); }
    STDMETHODIMP get_RemoteSenseEnabled(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), Output::RemoteSenseEnabled, val);
    }
    STDMETHODIMP put_RemoteSenseEnabled(VARIANT_BOOL val) override
    {
        return Put(this->Object(), Output::RemoteSenseEnabled, val);
    }
    STDMETHODIMP get_CurrentRamp(ICvM7218xOutputCurrentRamp** val) override
    {
        return Get(this->Object(), Output::CurrentRamp, val);
    }
    STDMETHODIMP get_CurrentScan(ICvM7218xOutputCurrentScan** val) override
    {
        return Get(this->Object(), Output::CurrentScan, val);
    }
    STDMETHODIMP get_VoltageRamp(ICvM7218xOutputVoltageRamp** val) override
    {
        return Get(this->Object(), Output::VoltageRamp, val);
    }
    STDMETHODIMP get_VoltageScan(ICvM7218xOutputVoltageScan** val) override
    {
        return Get(this->Object(), Output::VoltageScan, val);
    }
    STDMETHODIMP get_CurrentAmplitude(double* val) override
    {
        return Get(this->Object(), Output::CurrentAmplitude, val);
    }
    STDMETHODIMP put_CurrentAmplitude(double val) override
    {
        return Put(this->Object(), Output::CurrentAmplitude, val);
    }
    STDMETHODIMP get_VoltageAmplitude(double* val) override
    {
        return Get(this->Object(), Output::VoltageAmplitude, val);
    }
    STDMETHODIMP put_VoltageAmplitude(double val) override
    {
        return Put(this->Object(), Output::VoltageAmplitude, val);
    }
    STDMETHODIMP get_SquareWave(ICvM7218xOutputSquareWave** val) override
    {
        return Get(this->Object(), Output::SquareWave, val);
    }
};

/// A ramp of voltage or current.
template <class T, class Interface, class Rows>
class RampForwarder : public Forwarder<T, Interface>
{
public:
    STDMETHODIMP get_Amplitude(double* val) override { return Get(this->Object(), Rows::Amplitude, val); }
    STDMETHODIMP put_Amplitude(double val) override { return Put(this->Object(), Rows::Amplitude, val); }
    STDMETHODIMP get_Step(long* val) override { return Get(this->Object(), Rows::Step, val); }
    STDMETHODIMP put_Step(long val) override { return Put(this->Object(), Rows::Step, val); }
};

/// A scan is a ramp that dwells on each step.
template <class T, class Interface, class Rows>
class ScanForwarder : public RampForwarder<T, Interface, Rows>
{
public:
    STDMETHODIMP get_Dwell(long* val) override { return Get(this->Object(), Rows::Dwell, val); }
    STDMETHODIMP put_Dwell(long val) override { return Put(this->Object(), Rows::Dwell, val); }
};

template <class T>
using __ICvM7218xOutputCurrentRamp = RampForwarder<T, ICvM7218xOutputCurrentRamp, OutputCurrentRamp>;

template <class T>
using __ICvM7218xOutputCurrentScan = ScanForwarder<T, ICvM7218xOutputCurrentScan, OutputCurrentScan>;

template <class T>
using __ICvM7218xOutputVoltageRamp = RampForwarder<T, ICvM7218xOutputVoltageRamp, OutputVoltageRamp>;

template <class T>
using __ICvM7218xOutputVoltageScan = ScanForwarder<T, ICvM7218xOutputVoltageScan, OutputVoltageScan>;

template <class T>
class __ICvM7218xOutputSquareWave : public Forwarder<T, ICvM7218xOutputSquareWave>
{
public:
    STDMETHODIMP get_Amplitude(double* val) override { return Get(this->Object(), OutputSquareWave::Amplitude, val); }
    STDMETHODIMP put_Amplitude(double val) override { return Put(this->Object(), OutputSquareWave::Amplitude, val); }
    STDMETHODIMP get_DutyCycle(double* val) override { return Get(this->Object(), OutputSquareWave::DutyCycle, val); }
    STDMETHODIMP put_DutyCycle(double val) override { return Put(this->Object(), OutputSquareWave::DutyCycle, val); }
    STDMETHODIMP get_Frequency(double* val) override { return Get(this->Object(), OutputSquareWave::Frequency, val); }
    STDMETHODIMP put_Frequency(double val) override { return Put(this->Object(), OutputSquareWave::Frequency, val); }
    STDMETHODIMP get_PulseWidth(double* val) override { return Get(this->Object(), OutputSquareWave::PulseWidth, val); }
    STDMETHODIMP put_PulseWidth(double val) override { return Put(this->Object(), OutputSquareWave::PulseWidth, val); }
};

} // namespace cvm
