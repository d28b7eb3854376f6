#pragma once

#include "features/property.h"

namespace cvm {

HRESULT ICvM7218xStatus_ConfigureServiceRequest_Impl(CDriver& driver, CvM7218xStatusSRQReasonEnum reason);
HRESULT ICvM7218xStatus_get_Register_Impl(CDriver& driver, CvM7218xStatusRegisterEnum statusRegister,
                                          CvM7218xStatusSubRegisterEnum subRegister, long* val);
HRESULT ICvM7218xStatus_put_Register_Impl(CDriver& driver, CvM7218xStatusRegisterEnum statusRegister,
                                          CvM7218xStatusSubRegisterEnum subRegister, long val);
HRESULT ICvM7218xStatus_get_SerialPoll_Impl(CDriver& driver, long* val);

struct Status
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xStatus);
    static constexpr Method<> Clear{Info, "Clear", {}, "*CLS", SendCurrentCommandUnlessSimulating};
    static constexpr Method<CvM7218xStatusSRQReasonEnum> ConfigureServiceRequest{
        Info, "ConfigureServiceRequest", {"Reason"}, ICvM7218xStatus_ConfigureServiceRequest_Impl};
    static constexpr Method<> Preset{Info, "Preset", {}, "STAT:PRES", SendCurrentCommandUnlessSimulating};
    // Simulated, all registers share one value.
    static constexpr Property<long, CvM7218xStatusRegisterEnum, CvM7218xStatusSubRegisterEnum> Register{
        Info,
        "Register",
        "",
        "",
        0,
        ICvM7218xStatus_get_Register_Impl,
        ICvM7218xStatus_put_Register_Impl,
        {"Register", "SubRegister", "val"}};
    static constexpr ReadableProperty<long> SerialPoll{
        Info, "SerialPoll", "", 0, ICvM7218xStatus_get_SerialPoll_Impl, Simulation::Uncached};
};

} // namespace cvm
