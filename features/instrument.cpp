#include "features/instrument.h"

namespace cvm {
namespace {

// The instrument names the input of these functions in its replies, but takes them without one.
std::string_view GetSelectionKeyword(const CDriver& driver, CvM7218xFunctionEnum function)
{
    switch (function) {
    case CvM7218xFunctionPulseWidthCurrent:
    case CvM7218xFunctionPulseWidthVoltage:
        return "PWID";
    case CvM7218xFunctionDutyCycleCurrent:
    case CvM7218xFunctionDutyCycleVoltage:
        return "DCYC";
    case CvM7218xFunctionFrequencyCurrent:
    case CvM7218xFunctionFrequencyVoltage:
        return "FREQ";
    default:
        return driver.GetEnumCommand(function);
    }
}

} // namespace

HRESULT ICvM7218x_put_Function_Impl(CDriver& driver, CvM7218xFunctionEnum val)
{
    return driver.InstrPrintf(R"(SENSe:FUNCtion "%s")", GetSelectionKeyword(driver, val));
}

} // namespace cvm
