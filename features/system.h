/*
 * Describes the system members of the driver as constexpr rows, each tying one member name of
 * ICvM7218xSystem to whatever carries it out. Plain actions pair a SCPI string with
 * SendCurrentCommandUnlessSimulating, while other rows name a handler function, either one
 * declared here or a CDriver member wrapped in Forward. The rows are constants and hold no
 * changing state; that belongs to the CDriver which the handlers receive.
 */
#pragma once

#include "features/property.h"

namespace cvm {

// The rows below use the addresses of these functions in constant expressions, so the declarations
// have to come before System.
HRESULT ICvM7218xSystem_WaitForOperationComplete_Impl(CDriver& driver, long maxTimeMilliseconds);
HRESULT ICvM7218xSystem_get_SerialNumber_Impl(CDriver& driver, BSTR* val);
HRESULT ICvM7218xSystem_get_TimeoutMilliseconds_Impl(CDriver& driver, long* val);
HRESULT ICvM7218xSystem_put_TimeoutMilliseconds_Impl(CDriver& driver, long val);
HRESULT ICvM7218xSystem_get_DirectIO_Impl(CDriver& driver, IFormattedIO488** val);

struct System
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xSystem);
    static constexpr Method<> DisableLocalControls{
        Info, "DisableLocalControls", {}, "SYST:RWL", SendCurrentCommandUnlessSimulating};
    static constexpr Method<> EnableLocalControls{
        Info, "EnableLocalControls", {}, "SYST:LOC", SendCurrentCommandUnlessSimulating};
    // The identifier fills %d, so 2 is sent as *RCL 2. SaveState takes the same kind of number,
    // and the two must agree for a state to come back.
    static constexpr Method<long> RecallState{
        Info, "RecallState", {"Identifier"}, "*RCL %d", SendCurrentCommandUnlessSimulating};
    static constexpr Method<long> SaveState{
        Info, "SaveState", {"Identifier"}, "*SAV %d", SendCurrentCommandUnlessSimulating};
    // The limit is in milliseconds and goes straight to the handler; the row has no command text
    // that could carry it.
    static constexpr Method<long> WaitForOperationComplete{
        Info, "WaitForOperationComplete", {"MaxTimeMilliseconds"}, ICvM7218xSystem_WaitForOperationComplete_Impl};
    static constexpr Method<> Beep{Info, "Beep", {}, "SYST:BEEP", SendCurrentCommandUnlessSimulating};
    static constexpr Method<> FactoryDefault{
        Info, "FactoryDefault", {}, "SYST:DEF", SendCurrentCommandUnlessSimulating};
    static constexpr ReadableProperty<BSTR> SerialNumber{
        Info, "SerialNumber", "", L"0123456789", ICvM7218xSystem_get_SerialNumber_Impl, Simulation::Uncached};
    // Reads and writes go through the two handlers declared above; 2000 is the value the row
    // itself carries, in milliseconds.
    static constexpr Property<long> TimeoutMilliseconds{Info,
                                                        "TimeoutMilliseconds",
                                                        "",
                                                        "",
                                                        2000,
                                                        ICvM7218xSystem_get_TimeoutMilliseconds_Impl,
                                                        ICvM7218xSystem_put_TimeoutMilliseconds_Impl};
    static constexpr Accessors<VARIANT_BOOL> TraceEnabled{Info, "TraceEnabled", Forward<&CDriver::GetTraceEnabled>,
                                                          Forward<&CDriver::SetTraceEnabled>};
    // The caller receives an interface pointer and, by COM rules, has to release it.
    static constexpr Getter<IFormattedIO488*> DirectIO{Info, "DirectIO", ICvM7218xSystem_get_DirectIO_Impl};
    // This is a state that can be read back, whereas the SYST:BEEP of the Beep row is an action
    // with no value.
    static constexpr Property<VARIANT_BOOL> BeeperEnabled{Info, "BeeperEnabled", "SYST:BEEP:STAT?", "SYST:BEEP:STAT %s",
                                                          VARIANT_FALSE};
    static constexpr ReadableProperty<BSTR> SCPIVersion{Info, "SCPIVersion", "SYST:VERS?", L"1999.0"};
    static constexpr Property<CvM7218xSystemPowerOnStateEnum> PowerOnState{
        Info, "PowerOnState", "MEM:STAT:REC:AUTO?", "MEM:STAT:REC:AUTO %s", CvM7218xSystemPowerOnStateLast};
};

} // namespace cvm
