/*
 * Carries out the IVI multimeter members that have a counterpart in the driver's own interface.
 * Function and trigger source go through a table of value pairs and then through the driver's own
 * property, while the measurement methods make a nested call to the row of the same name. Values
 * without a pair are reported as errors instead of being replaced by a near match.
 */
#include "features/ivi_dmm.h"

#include "features/instrument.h"
#include "features/measurement.h"

namespace cvm {
namespace {

/// The values of a class enumeration that have a counterpart in one of the driver's.
template <class ClassEnum, class DriverEnum>
struct ClassValues
{
    using Pair = std::pair<ClassEnum, DriverEnum>;

    std::string_view enumName;
    // A reference to a static row such as Instrument::Function, which lets the tables below be
    // constexpr and avoids a copy of the property.
    const Property<DriverEnum>& setting;
    std::span<const Pair> pairs;

    // Leaves *val untouched on failure, both when the query fails and when the instrument is in a
    // state that the class enumeration cannot express.
    HRESULT Read(CDriver& driver, ClassEnum* val) const
    {
        DriverEnum value{};
        const HRESULT result = Get(driver, setting, &value);
        RETURN_IF_FAILED(result);
        // Searches by the driver's value. ACDCVoltage yields IviDmmFunctionACPlusDCVolts, whereas
        // FrequencyVoltage has no pair and ends in Refuse.
        const auto pair = std::ranges::find(pairs, value, &Pair::second);
        if (pair == pairs.end())
            return Refuse(driver);
        *val = pair->first;
        // Passes on the result of Get rather than S_OK, so another success code is not lost.
        return result;
    }

    HRESULT Write(CDriver& driver, ClassEnum val) const
    {
        // The lookup comes before the write, so a value without a pair is refused with nothing
        // sent to the instrument.
        const auto pair = std::ranges::find(pairs, val, &Pair::first);
        return pair == pairs.end() ? Refuse(driver) : Put(driver, setting, pair->second);
    }

    HRESULT Refuse(CDriver& driver) const
    {
        // Takes the member name from the current call context, so one body can serve reads and
        // writes of either property.
        return driver.ReportError(IDS_E_IVI_VALUE_NOT_SUPPORTED, enumName, "val",
                                  driver.GetCurrentCallContext()->GetMemberName());
    }
};

// Each value occurs once on its side, which keeps the mapping the same in both directions. A
// duplicate would be hidden, because the search stops at the first match.
constexpr std::pair<IviDmmFunctionEnum, CvM7218xFunctionEnum> kFunctionPairs[] = {
    {IviDmmFunctionDCVolts, CvM7218xFunctionDCVolts},
    {IviDmmFunctionACVolts, CvM7218xFunctionACVolts},
    {IviDmmFunctionDCCurrent, CvM7218xFunctionDCCurrent},
    {IviDmmFunctionACCurrent, CvM7218xFunctionACCurrent},
    {IviDmmFunctionACPlusDCVolts, CvM7218xFunctionACDCVoltage},
    {IviDmmFunctionACPlusDCCurrent, CvM7218xFunctionACDCCurrent},
};

// Immediate is the one source with a pair, so reading while the instrument uses another source
// fails too, not just writing one.
constexpr std::pair<IviDmmTriggerSourceEnum, CvM7218xTriggerSourceEnum> kTriggerSourcePairs[] = {
    {IviDmmTriggerSourceImmediate, CvM7218xTriggerSourceImmediate},
};

constexpr ClassValues<IviDmmFunctionEnum, CvM7218xFunctionEnum> kFunctions{"IviDmmFunctionEnum", Instrument::Function,
                                                                           kFunctionPairs};
constexpr ClassValues<IviDmmTriggerSourceEnum, CvM7218xTriggerSourceEnum> kTriggerSources{
    "IviDmmTriggerSourceEnum", Trigger::Source, kTriggerSourcePairs};

} // namespace

HRESULT IIviDmm_get_Function_Impl(CDriver& driver, IviDmmFunctionEnum* val)
{
    return kFunctions.Read(driver, val);
}

HRESULT IIviDmm_put_Function_Impl(CDriver& driver, IviDmmFunctionEnum val)
{
    return kFunctions.Write(driver, val);
}

HRESULT IIviDmmTrigger_get_Source_Impl(CDriver& driver, IviDmmTriggerSourceEnum* val)
{
    return kTriggerSources.Read(driver, val);
}

HRESULT IIviDmmTrigger_put_Source_Impl(CDriver& driver, IviDmmTriggerSourceEnum val)
{
    return kTriggerSources.Write(driver, val);
}

// These two reports spell the property with a capital L, unlike the interface.

HRESULT IIviDmmAdvanced_get_PowerlineFrequency_Impl(CDriver& driver, double*)
{
    return driver.ReportError(IDS_E_IVI_PROPERTY_NOT_SUPPORTED, "get_PowerLineFrequency");
}

HRESULT IIviDmmAdvanced_put_PowerlineFrequency_Impl(CDriver& driver, double)
{
    return driver.ReportError(IDS_E_IVI_PROPERTY_NOT_SUPPORTED, "put_PowerLineFrequency");
}

HRESULT IIviDmmMeasurement_Initiate_Impl(CDriver& driver)
{
    // Runs the driver's own Initiate row, so its command is kept in one place.
    return Call(driver, Measurement::Initiate);
}

HRESULT IIviDmmMeasurement_Abort_Impl(CDriver& driver)
{
    return Call(driver, Measurement::Abort);
}

HRESULT IIviDmmMeasurement_SendSoftwareTrigger_Impl(CDriver& driver)
{
    return Call(driver, Measurement::SendSoftwareTrigger);
}

// The session's own timeout applies to these two, whatever time the caller allows.

HRESULT IIviDmmMeasurement_Fetch_Impl(CDriver& driver, long, double* val)
{
    return Call(driver, Measurement::Fetch, val);
}

HRESULT IIviDmmMeasurement_Read_Impl(CDriver& driver, long, double* val)
{
    return Call(driver, Measurement::Read, val);
}

} // namespace cvm
