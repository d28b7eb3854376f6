#include "features/status.h"

namespace cvm {
namespace {

struct RegisterCommands
{
    std::string_view prefix;
    std::string_view conditionQuery; // Empty where the register has no such part.
    std::string_view eventQuery;
    std::string_view enableQuery;
    std::string_view enableCommand;
    long valueBits;
    long summaryBit; // In the status byte.
};

// In the order of CvM7218xStatusRegisterEnum.
constexpr RegisterCommands kRegisters[] = {
    {"", "*STB?", "", "*SRE?", "*SRE", 0xFF, 0},
    {"", "", "*ESR?", "*ESE?", "*ESE", 0xFF, 0x20},
    {"STAT:OPER:", "COND?", "EVEN?", "ENAB?", "ENAB", 0xFFFF, 0x80},
    {"STAT:QUES:", "COND?", "EVEN?", "ENAB?", "ENAB", 0xFFFF, 0x08},
};

constexpr auto kStb = CvM7218xStatusRegisterStatusByte;
constexpr auto kEsr = CvM7218xStatusRegisterStandardEvent;
constexpr auto kOper = CvM7218xStatusRegisterOperation;
constexpr auto kQues = CvM7218xStatusRegisterQuestionable;

struct ServiceRequestEvent
{
    CvM7218xStatusSRQReasonEnum reason;
    CvM7218xStatusRegisterEnum statusRegister;
    long enableBit;
};

constexpr ServiceRequestEvent kEvents[] = {
    {CvM7218xStatusSRQReasonStbMAV, kStb, 0x10},
    {CvM7218xStatusSRQReasonStbErrorQueue, kStb, 0x04},
    {CvM7218xStatusSRQReasonEsrOPC, kEsr, 0x01},
    {CvM7218xStatusSRQReasonEsrQueryError, kEsr, 0x04},
    {CvM7218xStatusSRQReasonEsrDeviceError, kEsr, 0x08},
    {CvM7218xStatusSRQReasonEsrExecutionError, kEsr, 0x10},
    {CvM7218xStatusSRQReasonEsrCommandError, kEsr, 0x20},
    {CvM7218xStatusSRQReasonEsrPowerOn, kEsr, 0x80},
    {CvM7218xStatusSRQReasonQuesVoltageOverload, kQues, 0x1},
    {CvM7218xStatusSRQReasonQuesCurrentOverload, kQues, 0x2},
    {CvM7218xStatusSRQReasonQuesOutputOverVoltage, kQues, 0x4},
    {CvM7218xStatusSRQReasonQuesOutputOverCurrent, kQues, 0x8},
    {CvM7218xStatusSRQReasonQuesFrequencyOverUnderflow, kQues, 0x20},
    {CvM7218xStatusSRQReasonQuesCalCorrupt, kQues, 0x100},
    {CvM7218xStatusSRQReasonQuesResistanceOverload, kQues, 0x200},
    {CvM7218xStatusSRQReasonQuesCapacitanceOverUnderflow, kQues, 0x400},
    {CvM7218xStatusSRQReasonQuesLowerLimitFailed, kQues, 0x800},
    {CvM7218xStatusSRQReasonQuesUpperLimitFailed, kQues, 0x1000},
    {CvM7218xStatusSRQReasonOperCalibrating, kOper, 0x1},
    {CvM7218xStatusSRQReasonOperMeasuring, kOper, 0x10},
    {CvM7218xStatusSRQReasonOperWaitingForTrigger, kOper, 0x20},
    {CvM7218xStatusSRQReasonOperConfigChange, kOper, 0x100},
    {CvM7218xStatusSRQReasonOperInstLocked, kOper, 0x400},
};

constexpr long kAllReasons = (1L << std::size(kEvents)) - 1;

const RegisterCommands* FindRegister(long statusRegister) noexcept
{
    return statusRegister >= 0 && statusRegister < std::ssize(kRegisters) ? &kRegisters[statusRegister] : nullptr;
}

HRESULT RefuseSubRegister(const CDriver& driver, std::string_view method, long subRegister)
{
    if (subRegister == CvM7218xStatusSubRegisterCondition)
        return driver.ReportInvalidValueError(method, "SubRegister", "CvM7218xStatusSubRegisterCondition");
    if (subRegister == CvM7218xStatusSubRegisterEvent)
        return driver.ReportInvalidValueError(method, "SubRegister", "CvM7218xStatusSubRegisterEvent");
    return driver.ReportInvalidValueError(method, "SubRegister", subRegister);
}

} // namespace

HRESULT ICvM7218xStatus_ConfigureServiceRequest_Impl(CDriver& driver, CvM7218xStatusSRQReasonEnum reason)
{
    const long reasons = reason;
    if (reasons < 1 || reasons > kAllReasons)
        return driver.ReportInvalidValueError("ConfigureServiceRequest", "Reason", reasons);
    if (driver.GetSimulate())
        return S_OK;

    long enable[std::size(kRegisters)] = {};
    for (const ServiceRequestEvent& event : kEvents) {
        if (reasons & event.reason) {
            enable[event.statusRegister] |= event.enableBit;
            enable[kStb] |= kRegisters[event.statusRegister].summaryBit;
        }
    }
    return driver.InstrPrintf("STAT:PRES; *CLS; *SRE %d; *ESE %d; :STAT:QUES:ENAB %d; :STAT:OPER:ENAB %d", enable[kStb],
                              enable[kEsr], enable[kQues], enable[kOper]);
}

HRESULT ICvM7218xStatus_get_Register_Impl(CDriver& driver, CvM7218xStatusRegisterEnum statusRegister,
                                          CvM7218xStatusSubRegisterEnum subRegister, long* val)
{
    *val = -1;
    const RegisterCommands* const commands = FindRegister(statusRegister);
    if (!commands)
        return driver.ReportInvalidValueError("get_Register", "Register", static_cast<long>(statusRegister));

    const std::string_view query = subRegister == CvM7218xStatusSubRegisterCondition ? commands->conditionQuery
                                   : subRegister == CvM7218xStatusSubRegisterEvent   ? commands->eventQuery
                                   : subRegister == CvM7218xStatusSubRegisterEnable  ? commands->enableQuery
                                                                                     : "";
    if (query.empty())
        return RefuseSubRegister(driver, "get_Register", subRegister);
    return driver.InstrQueryf("%s%s", val, commands->prefix, query);
}

HRESULT ICvM7218xStatus_put_Register_Impl(CDriver& driver, CvM7218xStatusRegisterEnum statusRegister,
                                          CvM7218xStatusSubRegisterEnum subRegister, long val)
{
    const RegisterCommands* const commands = FindRegister(statusRegister);
    if (!commands)
        return driver.ReportInvalidValueError("put_Register", "Register", static_cast<long>(statusRegister));
    if (subRegister != CvM7218xStatusSubRegisterEnable)
        return RefuseSubRegister(driver, "put_Register", subRegister);
    return driver.InstrPrintf("%s%s %d", commands->prefix, commands->enableCommand, val & commands->valueBits);
}

HRESULT ICvM7218xStatus_get_SerialPoll_Impl(CDriver& driver, long* val)
{
    return driver.ReadSTB(val);
}

} // namespace cvm
