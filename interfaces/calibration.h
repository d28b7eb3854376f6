/*
 * Connects the COM interface ICvM7218xCalibration to the rows of Calibration. Each slot passes the
 * driver object, its row and the caller's arguments to Call, Get or Put and returns the HRESULT
 * unchanged, so no checks are made at this level.
 */
#pragma once

#include "features/calibration.h"
#include "interfaces/forwarder.h"

namespace cvm {

template <class T>
class __ICvM7218xCalibration : public Forwarder<T, ICvM7218xCalibration>
{
public:
    STDMETHODIMP SecurityEnable(VARIANT_BOOL enable, BSTR code) override
    {
        return Call(this->Object(), Calibration::SecurityEnable, enable, code);
    }
    // There are two results: the HRESULT tells whether the call worked, and *val carries the
    // answer. Callers need to check them in that order.
    STDMETHODIMP PerformCalibration(VARIANT_BOOL* val) override
    {
        return Call(this->Object(), Calibration::PerformCalibration, val);
    }
    STDMETHODIMP get_Count(long* val) override { return Get(this->Object(), Calibration::Count, val); }
    STDMETHODIMP get_SecureState(VARIANT_BOOL* val) override
    {
        return Get(this->Object(), Calibration::SecureState, val);
    }
    STDMETHODIMP get_Message(BSTR* val) override { return Get(this->Object(), Calibration::Message, val); }
    STDMETHODIMP put_Message(BSTR val) override { return Put(this->Object(), Calibration::Message, val); }
    STDMETHODIMP get_Value(double* val) override { return Get(this->Object(), Calibration::Value, val); }
    STDMETHODIMP put_Value(double val) override { return Put(this->Object(), Calibration::Value, val); }
    // Point and Code have a put slot but no get slot, so a client cannot read back what it wrote
    // through this interface.
    STDMETHODIMP put_Point(CvM7218xCalibrationPointEnum val) override
    {
        return Put(this->Object(), Calibration::Point, val);
    }
    STDMETHODIMP put_Code(BSTR val) override { return Put(this->Object(), Calibration::Code, val); }
};

} // namespace cvm
