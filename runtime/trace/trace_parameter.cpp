#include "runtime/trace/trace_parameter.h"

#include "platform/text.h"
#include "runtime/properties/instrument_command.h"
#include "runtime/properties/number_text.h"

#include <algorithm>
#include <span>

namespace cvm {

/// Writes a value, given as its type and address, into a "Parameter" element.
class CTraceParameter::Writer
{
public:
    Writer(const CTracer& tracer, const XmlDocument& document, const XmlElement& parameter) noexcept
        : m_document(document), m_parameter(parameter),
          m_elementLimit(tracer.GetTraceArray() ? tracer.GetTraceArraySizeMax() : 0)
    {}

    void WriteValue(const CTraceParameter& record) const
    {
        Value value{record.m_type, record.m_value};
        if (value.address && value.type == kOwnVariant)
            value = ContentOf(value.As<VARIANT>());

        if (value.address && (value.type & VT_ARRAY))
            WriteSafeArrayValue(value.As<SAFEARRAY*>());
        else if (value.address && record.m_count >= 1)
            WriteArrayValue(value, record.m_count, record.m_elementSize);
        else
            WriteScalarValue(m_parameter, value);
    }

private:
    struct Value
    {
        VARTYPE type;
        const void* address;

        template <class T>
        const T& As() const noexcept
        {
            return *static_cast<const T*>(address);
        }
    };

    static Value ContentOf(const VARIANT& variant) noexcept
    {
        return {static_cast<VARTYPE>(variant.vt & ~VT_BYREF), variant.vt & VT_BYREF ? variant.byref : &variant.llVal};
    }

    static std::string ToText(Value value)
    {
        switch (value.address ? value.type : VARTYPE{VT_NULL}) {
        case VT_EMPTY:
            return "<empty>";
        case VT_NULL:
            return "<null>";
        case VT_I1:
            return std::to_string(value.As<signed char>());
        case VT_I2:
            return std::to_string(value.As<short>());
        case VT_I4:
        case VT_INT:
            return std::to_string(value.As<long>());
        case VT_I8:
            return std::to_string(value.As<long long>());
        case VT_UI1:
            return std::to_string(value.As<BYTE>());
        case VT_UI2:
            return std::to_string(value.As<USHORT>());
        case VT_UI4:
            return std::to_string(value.As<ULONG>());
        case VT_UI8:
            return std::to_string(value.As<ULONGLONG>());
        case VT_R4:
            return std::string(NumberText(value.As<float>()));
        case VT_R8:
            return std::string(NumberText(value.As<double>()));
        case VT_BSTR:
            return Narrow(View(value.As<BSTR>()));
        case kString:
            return value.As<std::string>();
        case kStringView:
            return std::string(value.As<std::string_view>());
        case VT_BOOL:
            return value.As<VARIANT_BOOL>() ? "true" : "false";
        case kBool:
            return value.As<bool>() ? "true" : "false";
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return "<interface>";
        case VT_VARIANT:
            return "<variant>";
        default:
            return "<unknown>";
        }
    }

    static void WriteScalarValue(const XmlElement& element, Value value)
    {
        SetAttribute(element, L"Value", ToText(value));
    }

    void WriteSafeArrayValue(SAFEARRAY* array) const
    {
        const USHORT dimensions = array ? array->cDims : 0;
        std::string sizes;
        for (USHORT i = 0; i < dimensions; ++i)
            sizes.append(i ? "," : "").append(std::to_string(std::data(array->rgsabound)[i].cElements));
        SetAttribute(m_parameter, L"NumDims", std::to_string(dimensions));
        SetAttribute(m_parameter, L"DimSizes", sizes);

        VARTYPE type = VT_EMPTY;
        if (dimensions == 1 && array->pvData && SUCCEEDED(SafeArrayGetVartype(array, &type)))
            WriteElements({type, array->pvData}, array->rgsabound[0].cElements, array->cbElements);
    }

    void WriteArrayValue(Value first, long count, size_t elementSize) const
    {
        SetAttribute(m_parameter, L"NumDims", "1");
        SetAttribute(m_parameter, L"DimSizes", std::to_string(count));
        WriteElements(first, count, elementSize);
    }

    void WriteElements(Value first, long count, size_t elementSize) const
    {
        for (long i = 0; i < std::min(count, m_elementLimit); ++i) {
            const XmlElement element = CreateElement(m_document, L"Element");
            WriteScalarValue(element, {first.type, static_cast<const BYTE*>(first.address) + i * elementSize});
            AppendChild(m_parameter.Get(), element.Get());
        }
    }

    const XmlDocument& m_document;
    const XmlElement& m_parameter;
    long m_elementLimit;
};

CTraceParameter CTraceParameter::Masked(std::string_view name) noexcept
{
    return In(name, kSecretMask);
}

void CTraceParameter::WriteXml(const CTracer& tracer, const XmlDocument& document, const XmlElement& element) const
{
    constexpr std::string_view kDirections[] = {"In", "Out", "InOut"};
    SetAttribute(element, L"Name", m_name);
    SetAttribute(element, L"Direction", kDirections[static_cast<int>(m_direction)]);
    Writer(tracer, document, element).WriteValue(*this);
}

} // namespace cvm
