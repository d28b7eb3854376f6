// IIviDriverImpl: the option string and its DriverSetup tail.

#include "runtime/inherent/ivi_driver_impl.h"

#include "runtime/properties/number_text.h"
#include "runtime/session/name_value_pairs.h"

namespace cvm {
namespace {

// The names are in lower case because `ProcessInitOption` lowers the key before it compares. The
// member pointers let one loop set whichever flag matches, so another flag needs just a row here.
constexpr std::pair<std::string_view, bool SessionFlags::*> kFlagOptions[] = {
    {"cache", &SessionFlags::cache},
    {"interchangecheck", &SessionFlags::interchangeCheck},
    {"queryinstrstatus", &SessionFlags::queryInstrumentStatus},
    {"rangecheck", &SessionFlags::rangeCheck},
    {"recordcoercions", &SessionFlags::recordCoercions},
    {"simulate", &SessionFlags::simulate},
};

// Leaves `flag` alone when it reports an unknown value.
HRESULT ParseBoolean(const CErrorManager& errors, std::string_view value, bool& flag)
{
    // Case does not matter: `True`, `VI_TRUE` and `1` all give true.
    const std::string word = ToLower(value);
    const bool isTrue = word == "true" || word == "vi_true" || word == "1";
    if (!isTrue && word != "false" && word != "vi_false" && word != "0")
        return errors.ReportError(IDS_E_IVI_BAD_OPTION_VALUE, value);
    flag = isTrue;
    return S_OK;
}

} // namespace

// Cuts the string at `DriverSetup=`. For `Simulate=true,DriverSetup=Model=X1` the match is at 14
// and is 12 long, so the tail from 26 is `Model=X1` and the head is `Simulate=true,`.
HRESULT IIviDriverImpl::ProcessOptionString(std::string_view optionString)
{
    // Options of an earlier call go even if the new string is empty; the flags stay as they were.
    m_session.options.clear();
    if (optionString.empty())
        return S_OK;
    RETURN_IF_FAILED(PreprocessOptionString(optionString));

    constexpr std::wstring_view kDriverSetup = L"driversetup=";
    const std::wstring text = Widen(optionString);
    // The search uses a lower-case copy but the cuts use `text`, so values keep their case.
    const size_t driverSetup = ToLower(text).find(kDriverSetup);
    if (driverSetup != text.npos)
        RETURN_IF_FAILED(ParseDriverSetup(Narrow(text.substr(driverSetup + kDriverSetup.size()))));

    // Without a DriverSetup part the position is `npos`, and `substr` yields the whole string. The
    // tail was parsed first, so an error there leaves the flags untouched.
    for (const auto& [name, value] : ParseNameValuePairs(Narrow(text.substr(0, driverSetup))))
        RETURN_IF_FAILED(ProcessInitOption(name, value));
    return S_OK;
}

HRESULT IIviDriverImpl::ProcessInitOption(std::string_view name, std::string_view value)
{
    if (name.empty() || value.empty())
        return ReportInvalidValueError("ProcessInitOption", name.empty() ? "strNameIn" : "strValueIn", 0);

    const std::string key = ToLower(name);
    for (const auto& [option, flag] : kFlagOptions) {
        if (key == option)
            RETURN_IF_FAILED(ParseBoolean(*this, value, m_session.flags.*flag));
    }
    // Unknown names are recorded too, not refused. A flag with a bad value has already returned
    // and is not recorded.
    m_session.options[key] = value;
    return S_OK;
}

HRESULT IIviDriverImpl::ParseDriverSetup(std::string_view text)
{
    // A new setup text replaces the recorded items as a whole; it is not merged with the stored
    // one.
    m_session.driverSetupItems.clear();
    m_session.driverSetup = text;
    for (const auto& [name, value] : ParseNameValuePairs(text))
        RETURN_IF_FAILED(ProcessDriverSetupOption(name, value));
    return S_OK;
}

HRESULT IIviDriverImpl::ProcessDriverSetupOption(std::string_view name, std::string_view value)
{
    const std::string key = ToLower(name);
    m_session.driverSetupItems[key] = value;

    // A tracer must exist before any DriverSetup item is processed, even one unrelated to tracing.
    CTraceOwner& tracer = *GetTracer();
    bool flag = false;
    if (key == "model") {
        m_session.identity.model = value;
    } else if (key == "trace") {
        RETURN_IF_FAILED(ParseBoolean(*this, value, flag));
        return tracer.SetEnabled(flag);
    } else if (key == "tracename") {
        tracer.SetTraceName(value);
    } else if (key == "tracesizemax") {
        tracer.SetTraceSizeMax(ParseDecimal(value));
    } else if (key == "tracearray") {
        RETURN_IF_FAILED(ParseBoolean(*this, value, flag));
        tracer.SetTraceArray(flag);
    } else if (key == "tracearraysizemax") {
        tracer.SetTraceArraySizeMax(ParseDecimal(value));
    } else if (key == "tracesaveinterval") {
        tracer.SetTraceSaveInterval(ParseDecimal(value));
    } else if (key == "tracetransform") {
        tracer.SetTraceTransform(value);
    }
    return S_OK;
}

} // namespace cvm
