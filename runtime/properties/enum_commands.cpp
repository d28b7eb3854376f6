#include "runtime/properties/enum_commands.h"

namespace cvm {
namespace {

template <class Key, class Value>
bool FindForModel(const std::map<std::string_view, std::map<Key, Value>>& models, std::string_view model, Key key,
                  Value& value) noexcept
{
    const auto entries = models.find(model);
    if (entries == models.end())
        return false;
    const auto entry = entries->second.find(key);
    if (entry == entries->second.end())
        return false;
    value = entry->second;
    return true;
}

} // namespace

CEnumCommandTable::CEnumCommandTable(std::initializer_list<CEnumCommand> entries)
{
    for (const CEnumCommand& entry : entries) {
        const auto add = [&](std::string_view model) {
            AddCommandForValue(model, entry);
            AddValueForCommand(model, entry);
        };
        if (entry.model.empty() || IsKnownModel(entry.model)) {
            add(entry.model);
            continue;
        }
        for (const auto& [model, family] : GetModelFamilyTable().GetModels()) {
            std::string_view own;
            if (family == entry.model && !FindCommand(entry.value, model, own))
                add(model);
        }
    }
}

bool CEnumCommandTable::FindCommand(long value, std::string_view model, std::string_view& keyword) const noexcept
{
    return FindForModel(m_keywords, model, value, keyword);
}

bool CEnumCommandTable::FindValue(std::string_view keyword, std::string_view model, long& value) const noexcept
{
    return FindForModel(m_values, model, keyword, value);
}

void CEnumCommandTable::AddCommandForValue(std::string_view model, const CEnumCommand& entry)
{
    m_keywords[model][entry.value] = entry.keyword;
}

void CEnumCommandTable::AddValueForCommand(std::string_view model, const CEnumCommand& entry)
{
    m_values[model][entry.keyword] = entry.value;
}

const CEnumCommandTable& GetEnumCommandTable(CvM7218xTriggerSourceEnum)
{
    static const CEnumCommandTable table{
        {CvM7218xTriggerSourceImmediate, "IMM"},
        {CvM7218xTriggerSourceBus, "BUS"},
    };
    return table;
}

const CEnumCommandTable& GetEnumCommandTable(CvM7218xFunctionEnum)
{
    static const CEnumCommandTable table{
        {CvM7218xFunctionDCVolts, "VOLT"},
        {CvM7218xFunctionACVolts, "VOLT:AC"},
        {CvM7218xFunctionDCCurrent, "CURR"},
        {CvM7218xFunctionACCurrent, "CURR:AC"},
        {CvM7218xFunctionACDCCurrent, "CURR:DCAC"},
        {CvM7218xFunctionACDCVoltage, "VOLT:DCAC"},
        {CvM7218xFunctionCapacitance, "CAP"},
        {CvM7218xFunctionContinuity, "CONT"},
        {CvM7218xFunctionDiode, "DIOD"},
        {CvM7218xFunctionPulseWidthCurrent, "PWID:CURR"},
        {CvM7218xFunctionPulseWidthVoltage, "PWID:VOLT"},
        {CvM7218xFunctionDutyCycleCurrent, "DCYC:CURR"},
        {CvM7218xFunctionDutyCycleVoltage, "DCYC:VOLT"},
        {CvM7218xFunctionResistance, "RES"},
        {CvM7218xFunctionLResistance, "LRES"},
        {CvM7218xFunctionFrequencyCurrent, "FREQ:CURR"},
        {CvM7218xFunctionFrequencyVoltage, "FREQ:VOLT"},
    };
    return table;
}

const CEnumCommandTable& GetEnumCommandTable(CvM7218xResolutionEnum)
{
    static const CEnumCommandTable table{
        {CvM7218xResolutionLeast, "MIN"},
        {CvM7218xResolutionBest, "MAX"},
    };
    return table;
}

const CEnumCommandTable& GetEnumCommandTable(CvM7218xMathFunctionEnum)
{
    static const CEnumCommandTable table{
        {CvM7218xMathFunctionAverage, "AVER"}, {CvM7218xMathFunctiondB, "DB"},     {CvM7218xMathFunctiondBm, "DBM"},
        {CvM7218xMathFunctionLimit, "LIM"},    {CvM7218xMathFunctionNull, "NULL"}, {CvM7218xMathFunctionHold, "HOLD"},
    };
    return table;
}

const CEnumCommandTable& GetEnumCommandTable(CvM7218xMathMeasureAverageModeEnum)
{
    static const CEnumCommandTable table{
        {CvM7218xMathMeasureAverageModeAverage, "AVER"}, {CvM7218xMathMeasureAverageModeMax, "MAX"},
        {CvM7218xMathMeasureAverageModeMin, "MIN"},      {CvM7218xMathMeasureAverageModePresent, "PRES"},
        {CvM7218xMathMeasureAverageModeCount, "COUN"},
    };
    return table;
}

const CEnumCommandTable& GetEnumCommandTable(CvM7218xOutputVoltageRangeEnum)
{
    static const CEnumCommandTable table{
        {CvM7218xOutputVoltageRange8V, "8V"},
        {CvM7218xOutputVoltageRange30V, "30V"},
    };
    return table;
}

const CEnumCommandTable& GetEnumCommandTable(CvM7218xOutputCurrentRangeEnum)
{
    static const CEnumCommandTable table{
        {CvM7218xOutputCurrentRange1A, "1A"},
        {CvM7218xOutputCurrentRange3A, "3A"},
    };
    return table;
}

// The keyword is the instrument's automatic-recall switch, so it runs opposite to the value.
const CEnumCommandTable& GetEnumCommandTable(CvM7218xSystemPowerOnStateEnum)
{
    static const CEnumCommandTable table{
        {CvM7218xSystemPowerOnStateLast, "1"},
        {CvM7218xSystemPowerOnStateReset, "0"},
    };
    return table;
}

const CEnumCommandTable& GetEnumCommandTable(CvM7218xCalibrationPointEnum)
{
    static const CEnumCommandTable table{
        {CvM7218xCalibrationPointMaximum, "MAX"},
        {CvM7218xCalibrationPointMinimum, "MIN"},
        {CvM7218xCalibrationPointLoad, "LOAD"},
    };
    return table;
}

} // namespace cvm
