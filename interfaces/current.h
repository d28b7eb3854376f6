/*
 * Connects the current interfaces to their rows: one class hands out the three child interfaces,
 * and three aliases fill the children themselves from a shared forwarder.
 */
#pragma once

#include "features/current.h"
#include "interfaces/measurement_function.h"

namespace cvm {

// Each getter returns an interface that CvM7218x also lists among its bases, and that the caller
// must release by COM rules.
template <class T>
class __ICvM7218xCurrent : public Forwarder<T, ICvM7218xCurrent>
{
public:
    STDMETHODIMP get_AC(ICvM7218xACCurrent** val) override { return Get(this->Object(), Current::AC, val); }
    STDMETHODIMP get_ACDC(ICvM7218xACDCCurrent** val) override { return Get(this->Object(), Current::ACDC, val); }
    STDMETHODIMP get_DC(ICvM7218xDCCurrent** val) override { return Get(this->Object(), Current::DC, val); }
};

template <class T>
using __ICvM7218xDCCurrent = ResolutionFunctionForwarder<T, ICvM7218xDCCurrent, DCCurrent>;

template <class T>
using __ICvM7218xACCurrent = ResolutionFunctionForwarder<T, ICvM7218xACCurrent, ACCurrent>;

template <class T>
using __ICvM7218xACDCCurrent = ResolutionFunctionForwarder<T, ICvM7218xACDCCurrent, ACDCCurrent>;

} // namespace cvm
