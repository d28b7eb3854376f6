/*
 * Builds the driver class by inheriting one forwarder for each COM interface, so a call on any of
 * them reaches the same object and the same driver state. The list of templates given to
 * DriverInterfaceMap supplies the bases, and the constructor hands over the table from which the
 * output objects are created.
 */
#pragma once

// Where the root object is put together.

#include "interfaces/calibration.h"
#include "interfaces/components.h"
#include "interfaces/current.h"
#include "interfaces/instrument.h"
#include "interfaces/ivi_dcpwr.h"
#include "interfaces/ivi_dmm.h"
#include "interfaces/math.h"
#include "interfaces/measurement.h"
#include "interfaces/output.h"
#include "interfaces/output_class.h"
#include "interfaces/status.h"
#include "interfaces/system.h"
#include "interfaces/timing.h"
#include "interfaces/voltage.h"
#include "platform/class_info.h"

namespace cvm {

// Declared ahead because the alias below passes the class to its own bases. The alias also names
// ::CvM7218x, which is a different type in the global namespace.
class CvM7218x;

/// The one list behind the class's bases, its QueryInterface and its InterfaceSupportsErrorInfo.
template <template <class> class... Forwarders>
using DriverInterfaceMap = CInterfaceMap<CDriver, IProvideClassInfo2Impl<::CvM7218x>, ISupportErrorInfoImpl<CvM7218x>,
                                         Forwarders<CvM7218x>...>;

// A new interface needs its template added to this list. Separate bases also keep equal signatures
// apart: Abort() exists in both __IIviDCPwrTrigger and __IIviDmmMeasurement, and a single override
// in this class would replace both.
class CvM7218x
    : public DriverInterfaceMap<
          __ICvM7218x, __IIviDCPwrOutputs, __IIviDCPwrTrigger, __ICvM7218xTrigger, __IIviDCPwr, __IIviDmmAC,
          __IIviDmmAdvanced, __IIviDmmFrequency, __ICvM7218xFrequencyCurrent, __IIviDmmMeasurement,
          __ICvM7218xMeasurement, __IIviDmmRTD, __IIviDmmThermocouple, __IIviDmmThermistor, __IIviDmmTemperature,
          __IIviDmmMultiPoint, __IIviDmmTrigger, __IIviDmm, __IIviDriverOperation, __IIviDriverIdentity,
          __IIviDriverUtility, __ICvM7218xStatus, __ICvM7218xSystem, __ICvM7218xACCurrent, __ICvM7218xACVoltage,
          __ICvM7218xDCCurrent, __ICvM7218xDCVoltage, __ICvM7218xACDCCurrent, __ICvM7218xACDCVoltage,
          __ICvM7218xContinuity, __ICvM7218xResistance, __ICvM7218xLowResistance, __ICvM7218xCapacitance,
          __ICvM7218xDiode, __ICvM7218xDutyCycleCurrent, __ICvM7218xPulseWidthCurrent, __ICvM7218xMath,
          __ICvM7218xCurrent, __ICvM7218xVoltage, __ICvM7218xFrequencyVoltage, __ICvM7218xDutyCycleVoltage,
          __ICvM7218xPulseWidthVoltage, __ICvM7218xOutputVoltageRamp, __ICvM7218xOutputCurrentRamp,
          __ICvM7218xOutputVoltageScan, __ICvM7218xOutputCurrentScan, __ICvM7218xCalibration, __ICvM7218xFrequency,
          __ICvM7218xDutyCycle, __ICvM7218xPulseWidth, __ICvM7218xOutputSquareWave, __ICvM7218xOutput>
{
public:
    // The base can be written without its template arguments because its name is inherited as an
    // injected class name.
    CvM7218x() : CInterfaceMap(kRepCaps) {}

private:
    // Static storage keeps the table alive for every instance. Its one entry ties the output
    // collection and its physical names to the function that creates a CvM7218xOutput.
    static constexpr RepCapCollection kRepCaps[] = {
        {kOutputCollection, GetOutputPhysicalNames(), CRepCap::Create<CvM7218xOutput>},
    };
};

} // namespace cvm
