#pragma once

#include "runtime/trace/tracer.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace cvm {

/// One traced argument. It only points at the caller's variable, which is read when the record is written: an input
/// as the call begins, an output as it ends. So a record costs nothing while the trace is off.
class CTraceParameter
{
public:
    enum class Direction
    {
        In,
        Out,
        InOut
    };

    template <class T>
    static CTraceParameter In(std::string_view name, const T& value) noexcept
    {
        return {name, Direction::In, TypeOf<T>(), &value};
    }
    template <class T>
    static void In(std::string_view name, const T&& temporary) = delete;

    /// A caller's buffer of `count` elements.
    template <class T>
    static CTraceParameter InArray(std::string_view name, const T* values, long count) noexcept
    {
        return {name, Direction::In, TypeOf<T>(), count > 0 ? values : nullptr, count, sizeof(T)};
    }

    /// The first element of a caller's buffer.
    template <class T>
    static CTraceParameter InFirst(std::string_view name, const T* values) noexcept
    {
        return {name, Direction::In, TypeOf<T>(), values};
    }

    template <class T>
    static CTraceParameter Out(std::string_view name, const T* variable) noexcept
    {
        return {name, Direction::Out, TypeOf<T>(), variable};
    }

    template <class T>
    static CTraceParameter InOut(std::string_view name, const T* variable) noexcept
    {
        return {name, Direction::InOut, TypeOf<T>(), variable};
    }

    /// An input that is written as the mask.
    static CTraceParameter Masked(std::string_view name) noexcept;

    Direction GetDirection() const noexcept { return m_direction; }

    void WriteXml(const CTracer& tracer, const XmlDocument& document, const XmlElement& element) const;

private:
    // Types that have no VARTYPE of their own.
    enum : VARTYPE
    {
        kBool = 0x400,
        kString,
        kStringView,
        kOwnVariant
    };

    template <class T>
    static consteval VARTYPE TypeOf()
    {
        if constexpr (std::is_same_v<T, bool>)
            return kBool;
        else if constexpr (std::is_enum_v<T>)
            return VT_I4;
        else if constexpr (std::is_integral_v<T>)
            return std::is_signed_v<T> ? BySize<T>(VT_I1, VT_I2, VT_I4, VT_I8)
                                       : BySize<T>(VT_UI1, VT_UI2, VT_UI4, VT_UI8);
        else if constexpr (std::is_floating_point_v<T>)
            return sizeof(T) == sizeof(float) ? VT_R4 : VT_R8;
        else if constexpr (std::is_same_v<T, BSTR>)
            return VT_BSTR;
        else if constexpr (std::is_same_v<T, std::string>)
            return kString;
        else if constexpr (std::is_same_v<T, std::string_view>)
            return kStringView;
        else if constexpr (std::is_base_of_v<VARIANT, T>)
            return kOwnVariant;
        else if constexpr (std::is_same_v<T, SAFEARRAY*>)
            return VT_ARRAY;
        else {
            static_assert(std::is_convertible_v<T, IUnknown*>, "no trace record for this type");
            return VT_UNKNOWN;
        }
    }

    template <class T>
    static consteval VARTYPE BySize(VARTYPE one, VARTYPE two, VARTYPE four, VARTYPE eight)
    {
        return sizeof(T) == 1 ? one : sizeof(T) == 2 ? two : sizeof(T) == 4 ? four : eight;
    }

    CTraceParameter(std::string_view name, Direction direction, VARTYPE type, const void* value, long count = -1,
                    unsigned char elementSize = 0) noexcept
        : m_name(name), m_value(value), m_count(count), m_type(type), m_elementSize(elementSize), m_direction(direction)
    {}

    class Writer;

    std::string_view m_name;
    const void* m_value; // Null when the caller passed no variable.
    long m_count;
    VARTYPE m_type;
    unsigned char m_elementSize;
    Direction m_direction;
};

} // namespace cvm
