/*
 * Connects the COM interfaces for resistance, continuity, capacitance and diode to their rows.
 * Four are aliases of shared forwarders, while the diode has a class of its own.
 */
#pragma once

#include "features/components.h"
#include "interfaces/measurement_function.h"

namespace cvm {

// The interface and the row struct must be changed together, because the slots of one are filled
// from the rows of the other.
template <class T>
using __ICvM7218xResistance = ResolutionFunctionForwarder<T, ICvM7218xResistance, Resistance>;

template <class T>
using __ICvM7218xLowResistance = ResolutionFunctionForwarder<T, ICvM7218xLowResistance, LowResistance>;

template <class T>
using __ICvM7218xContinuity = RangeFunctionForwarder<T, ICvM7218xContinuity, Continuity>;

template <class T>
using __ICvM7218xCapacitance = RangeFunctionForwarder<T, ICvM7218xCapacitance, Capacitance>;

// Configure and Measure take no range or resolution here, so the signatures differ from those of
// the ranged functions.
template <class T>
class __ICvM7218xDiode : public Forwarder<T, ICvM7218xDiode>
{
public:
    STDMETHODIMP Configure() override { return Call(this->Object(), Diode::Configure); }
    STDMETHODIMP Measure(double* val) override { return Call(this->Object(), Diode::Measure, val); }
};

} // namespace cvm
