#pragma once

// The DC source with its ramps, scans and square wave.

#include "features/property.h"

namespace cvm {

HRESULT ICvM7218xOutput_get_RemoteSenseEnabled_Impl(CDriver& driver, VARIANT_BOOL* val);
HRESULT ICvM7218xOutput_put_RemoteSenseEnabled_Impl(CDriver& driver, VARIANT_BOOL val);

struct Output
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xOutput);
    static constexpr Property<VARIANT_BOOL> Enabled{Info, "Enabled", "OUTP?", "OUTP %s", VARIANT_FALSE};
    static constexpr Property<double> CurrentLimit{Info, "CurrentLimit", "SOUR:CURR:LIM?", "SOUR:CURR:LIM %.15g", 0.0};
    static constexpr Property<CvM7218xOutputVoltageRangeEnum> VoltageRange{
        Info, "VoltageRange", "SOUR:VOLT:RANG?", "SOUR:VOLT:RANG %s", CvM7218xOutputVoltageRange8V};
    static constexpr Property<CvM7218xOutputCurrentRangeEnum> CurrentRange{
        Info, "CurrentRange", "SOUR:CURR:RANG?", "SOUR:CURR:RANG %s", CvM7218xOutputCurrentRange1A};
    static constexpr Property<CvM7218xOutputVoltageRangeEnum> SquareRange{
        Info, "SquareRange", "SOUR:SQU:RANG?", "SOUR:SQU:RANG %s", CvM7218xOutputVoltageRange8V};
    static constexpr Property<double> VoltageLimit{Info, "VoltageLimit", "SOUR:VOLT:LIM?", "SOUR:VOLT:LIM %.15g", 0.0};
    static constexpr Property<double> OVPLimit{Info, "OVPLimit", "SOUR:VOLT:PROT?", "SOUR:VOLT:PROT %.15g", 0.0};
    static constexpr Property<double> OCPLimit{Info, "OCPLimit", "SOUR:CURR:PROT?", "SOUR:CURR:PROT %.15g", 0.0};
    static constexpr Property<double> CurrentAmplitude{Info, "CurrentAmplitude", "SOUR:CURR?", "SOUR:CURR %.15g", 0.0};
    static constexpr Property<double> VoltageAmplitude{Info, "VoltageAmplitude", "SOUR:VOLT?", "SOUR:VOLT %.15g", 0.0};
    static constexpr Property<VARIANT_BOOL> RemoteSenseEnabled{Info,
                                                               "RemoteSenseEnabled",
                                                               "",
                                                               "",
                                                               VARIANT_FALSE,
                                                               ICvM7218xOutput_get_RemoteSenseEnabled_Impl,
                                                               ICvM7218xOutput_put_RemoteSenseEnabled_Impl};
    static constexpr Child<ICvM7218xOutputCurrentRamp> CurrentRamp{Info, "CurrentRamp"};
    static constexpr Child<ICvM7218xOutputCurrentScan> CurrentScan{Info, "CurrentScan"};
    static constexpr Child<ICvM7218xOutputVoltageRamp> VoltageRamp{Info, "VoltageRamp"};
    static constexpr Child<ICvM7218xOutputVoltageScan> VoltageScan{Info, "VoltageScan"};
    static constexpr Child<ICvM7218xOutputSquareWave> SquareWave{Info, "SquareWave"};
};

struct OutputCurrentRamp
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xOutputCurrentRamp);
    static constexpr Property<double> Amplitude{Info, "Amplitude", "SOUR:CURR:RAMP?", "SOUR:CURR:RAMP %.15g", 0.0};
    static constexpr Property<long> Step{Info, "Step", "SOUR:CURR:RAMP:STEP?", "SOUR:CURR:RAMP:STEP %d", 0};
};

struct OutputCurrentScan
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xOutputCurrentScan);
    static constexpr Property<double> Amplitude{Info, "Amplitude", "SOUR:CURR:SCAN?", "SOUR:CURR:SCAN %.15g", 0.0};
    static constexpr Property<long> Step{Info, "Step", "SOUR:CURR:SCAN:STEP?", "SOUR:CURR:SCAN:STEP %d", 0};
    static constexpr Property<long> Dwell{Info, "Dwell", "SOUR:CURR:SCAN:DWEL?", "SOUR:CURR:SCAN:DWEL %d", 0};
};

struct OutputVoltageRamp
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xOutputVoltageRamp);
    static constexpr Property<double> Amplitude{Info, "Amplitude", "SOUR:VOLT:RAMP?", "SOUR:VOLT:RAMP %.15g", 0.0};
    static constexpr Property<long> Step{Info, "Step", "SOUR:VOLT:RAMP:STEP?", "SOUR:VOLT:RAMP:STEP %d", 0};
};

struct OutputVoltageScan
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xOutputVoltageScan);
    static constexpr Property<double> Amplitude{Info, "Amplitude", "SOUR:VOLT:SCAN?", "SOUR:VOLT:SCAN %.15g", 0.0};
    static constexpr Property<long> Step{Info, "Step", "SOUR:VOLT:SCAN:STEP?", "SOUR:VOLT:SCAN:STEP %d", 0};
    static constexpr Property<long> Dwell{Info, "Dwell", "SOUR:VOLT:SCAN:DWEL?", "SOUR:VOLT:SCAN:DWEL %d", 0};
};

struct OutputSquareWave
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xOutputSquareWave);
    static constexpr Property<double> Amplitude{Info, "Amplitude", "SOUR:SQU:AMPL?", "SOUR:SQU:AMPL %.15g", 0.0};
    static constexpr Property<double> DutyCycle{Info, "DutyCycle", "SOUR:SQU:DCYC?", "SOUR:SQU:DCYC %.15g", 0.0};
    static constexpr Property<double> Frequency{Info, "Frequency", "SOUR:SQU:FREQ?", "SOUR:SQU:FREQ %.15g", 0.0};
    static constexpr Property<double> PulseWidth{Info, "PulseWidth", "SOUR:SQU:PWID?", "SOUR:SQU:PWID %.15g", 0.0};
};

} // namespace cvm
