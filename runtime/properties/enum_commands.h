#pragma once

#include "runtime/properties/model_based_map.h"

#include <CvM7218x.h>

#include <map>

namespace cvm {

struct CEnumCommand : CModelBasedType
{
    constexpr CEnumCommand(long enumValue, std::string_view scpiKeyword, std::string_view modelName = {}) noexcept
        : CModelBasedType{modelName}, value(enumValue), keyword(scpiKeyword)
    {}

    long value;
    std::string_view keyword;
};

/// One enumeration's SCPI keywords, in both directions and for each model. It keeps views of its entries' literals.
class CEnumCommandTable
{
public:
    CEnumCommandTable(std::initializer_list<CEnumCommand> entries);

    /// These two look at the given model alone, and write their result only when they return true.
    bool FindCommand(long value, std::string_view model, std::string_view& keyword) const noexcept;
    bool FindValue(std::string_view keyword, std::string_view model, long& value) const noexcept;

private:
    void AddCommandForValue(std::string_view model, const CEnumCommand& entry);
    void AddValueForCommand(std::string_view model, const CEnumCommand& entry);

    std::map<std::string_view, std::map<long, std::string_view>> m_keywords;
    std::map<std::string_view, std::map<std::string_view, long>> m_values;
};

// The argument only selects the table.
const CEnumCommandTable& GetEnumCommandTable(CvM7218xTriggerSourceEnum);
const CEnumCommandTable& GetEnumCommandTable(CvM7218xFunctionEnum);
const CEnumCommandTable& GetEnumCommandTable(CvM7218xResolutionEnum);
const CEnumCommandTable& GetEnumCommandTable(CvM7218xMathFunctionEnum);
const CEnumCommandTable& GetEnumCommandTable(CvM7218xMathMeasureAverageModeEnum);
const CEnumCommandTable& GetEnumCommandTable(CvM7218xOutputVoltageRangeEnum);
const CEnumCommandTable& GetEnumCommandTable(CvM7218xOutputCurrentRangeEnum);
const CEnumCommandTable& GetEnumCommandTable(CvM7218xSystemPowerOnStateEnum);
const CEnumCommandTable& GetEnumCommandTable(CvM7218xCalibrationPointEnum);

template <class Enum>
concept KeywordEnum = requires(Enum value)
{
    GetEnumCommandTable(value);
};

/// Looks keywords up for the node's current model first and for the default model second.
class CEnumCommandManager
{
public:
    virtual std::string_view GetModel() const noexcept = 0;

    bool FindEnumCommand(KeywordEnum auto value, std::string_view& keyword) const
    {
        const CEnumCommandTable& table = GetEnumCommandTable(value);
        return table.FindCommand(value, GetModel(), keyword) || table.FindCommand(value, {}, keyword);
    }

    /// Empty for a value that has no keyword.
    std::string_view GetEnumCommand(KeywordEnum auto value) const
    {
        std::string_view keyword;
        FindEnumCommand(value, keyword);
        return keyword;
    }

    template <KeywordEnum Enum>
    bool FindEnumValue(std::string_view keyword, Enum* value) const
    {
        const CEnumCommandTable& table = GetEnumCommandTable(Enum{});
        long found = 0;
        if (!table.FindValue(keyword, GetModel(), found) && !table.FindValue(keyword, {}, found))
            return false;
        *value = static_cast<Enum>(found);
        return true;
    }
};

} // namespace cvm
