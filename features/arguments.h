#pragma once

// What the entry frame does with an argument, by its type. A pointer other than a BSTR is an output.

#include "runtime/nodes/node.h"
#include "runtime/properties/instrument_command.h"
#include "runtime/trace/trace_parameter.h"

#include <type_traits>

namespace cvm {

/// A parameter that the caller passes in and gets back. It is tested for null but not preset.
template <class T>
struct InOut
{
    InOut(T* variable) noexcept : pointer(variable) {}
    operator T*() const noexcept { return pointer; }

    T* pointer;
};

/// Text that goes into a command between double quotes, as IEEE 488.2 string data.
struct StringData
{
    StringData(BSTR value) noexcept : text(value) {}
    operator BSTR() const noexcept { return text; }

    BSTR text;
};

/// The calibration security code: sent as it is, shown only as the mask.
struct SecurityCode
{
    SecurityCode(BSTR value) noexcept : text(value) {}

    BSTR text;
};

/// What an output holds when its member fails without writing it. For an enumeration that is its first value.
template <class T>
inline constexpr T kPreset{};

// clang-format off
template <> inline constexpr auto kPreset<VARIANT_BOOL> = VARIANT_TRUE;
template <> inline constexpr auto kPreset<CvM7218xFunctionEnum> = CvM7218xFunctionDCVolts;
template <> inline constexpr auto kPreset<IviDmmFunctionEnum> = IviDmmFunctionDCVolts;
template <> inline constexpr auto kPreset<IviDmmMeasCompleteDestEnum> = IviDmmMeasCompleteDestExternal;
template <> inline constexpr auto kPreset<IviDmmRefJunctionTypeEnum> = IviDmmRefJunctionTypeInternal;
template <> inline constexpr auto kPreset<IviDmmSampleTriggerEnum> = IviDmmSampleTriggerImmediate;
template <> inline constexpr auto kPreset<IviDmmThermocoupleTypeEnum> = IviDmmThermocoupleTypeB;
template <> inline constexpr auto kPreset<IviDmmTransducerTypeEnum> = IviDmmTransducerTypeThermocouple;
template <> inline constexpr auto kPreset<IviDmmTriggerSourceEnum> = IviDmmTriggerSourceImmediate;
// clang-format on

/// The treatment that most arguments get. `Argument` overrides what differs.
struct ArgumentDefaults
{
    static bool IsNull(const auto&) noexcept { return false; }
    static void Preset(const auto&) noexcept {}
    static CTraceParameter Trace(std::string_view name, const auto& value) noexcept
    {
        return CTraceParameter::In(name, value);
    }
    /// Refuses a value that must not reach the instrument, in simulation too.
    static HRESULT Check(const CErrorManager&, std::string_view, std::string_view, const auto&) noexcept
    {
        return S_OK;
    }
    /// What goes into the command in the argument's place. Nothing for one that no command carries.
    static std::string_view Encode(const CEnumCommandManager&, const auto&) noexcept { return {}; }
};

template <class T>
struct Argument : ArgumentDefaults
{};

template <class T>
requires std::is_same_v<T, double> || std::is_same_v<T, long>
struct Argument<T> : ArgumentDefaults
{
    static T Encode(const CEnumCommandManager&, T value) noexcept { return value; }
};

template <>
struct Argument<VARIANT_BOOL> : ArgumentDefaults
{
    static std::string_view Encode(const CEnumCommandManager&, VARIANT_BOOL value) noexcept
    {
        return value ? "1" : "0";
    }
};

template <KeywordEnum Enum>
struct Argument<Enum> : ArgumentDefaults
{
    static std::string_view Encode(const CEnumCommandManager& keywords, Enum value)
    {
        return keywords.GetEnumCommand(value);
    }
};

template <>
struct Argument<BSTR> : ArgumentDefaults
{};

template <class T>
struct Argument<T*> : ArgumentDefaults
{
    static bool IsNull(T* variable) noexcept { return !variable; }
    static void Preset(T* variable) noexcept { *variable = kPreset<T>; }
    static CTraceParameter Trace(std::string_view name, T* variable) noexcept
    {
        return CTraceParameter::Out(name, variable);
    }
};

template <class T>
struct Argument<InOut<T>> : ArgumentDefaults
{
    static bool IsNull(T* variable) noexcept { return !variable; }
    static CTraceParameter Trace(std::string_view name, T* variable) noexcept
    {
        return CTraceParameter::InOut(name, variable);
    }
};

template <>
struct Argument<StringData> : ArgumentDefaults
{
    static CTraceParameter Trace(std::string_view name, const StringData& data) noexcept
    {
        return CTraceParameter::In(name, data.text);
    }
    static HRESULT Check(const CErrorManager& errors, std::string_view method, std::string_view name, StringData data);
    static std::string Encode(const CEnumCommandManager&, StringData data);
};

template <>
struct Argument<SecurityCode> : ArgumentDefaults
{
    static CTraceParameter Trace(std::string_view name, SecurityCode) noexcept { return CTraceParameter::Masked(name); }
    static HRESULT Check(const CErrorManager& errors, std::string_view method, std::string_view name,
                         SecurityCode code);
    static Secret Encode(const CEnumCommandManager&, SecurityCode code) { return {Narrow(View(code.text))}; }
};

} // namespace cvm
