/*
 * Implements the inherent IVI interfaces: operations on the instrument, identity, and the
 * session's option flags. The value getters share Return, which checks the pointer and stores
 * through the overload for its type. Commands go out through the instrument link, and in
 * simulation they are skipped. Setters change the current flags in the session, and some also
 * clear the cache or the instrument's status. The initial flags, saved on opening, are what
 * ResetWithDefaults goes back to.
 */
#include "runtime/inherent/ivi_driver_impl.h"

#include "runtime/properties/number_text.h"

namespace cvm {
namespace {

void Store(VARIANT_BOOL* val, bool value) noexcept
{
    *val = ToVariantBool(value);
}

void Store(long* val, long value) noexcept
{
    *val = value;
}

// Detach hands the new string to the caller, who has to free it. The old value of an out parameter
// is overwritten without being freed, as COM expects.
void Store(BSTR* val, std::string_view value)
{
    *val = ToBstr(value).Detach();
}

// From a reply such as: -113,"Undefined header". The text ends at a double quote or an apostrophe.
std::string_view ScanErrorReply(std::string_view reply, long& code) noexcept
{
    // TakeDecimal moves `reply` past the number. In the example the code is -113, and what remains
    // starts with the comma and quote that are removed below, leaving: Undefined header.
    const std::optional<long> number = TakeDecimal(reply);
    code = number.value_or(0);
    if (!number || !reply.starts_with(",\""))
        return {};
    reply.remove_prefix(2);
    // Without a closing quote the rest of the reply is the text. The result is a view into the
    // caller's reply.
    return reply.substr(0, reply.find_first_of("'\""));
}

} // namespace

// The value is evaluated before the pointer is checked, so an argument with side effects must test
// the pointer itself, as GetNextCoercionRecord does.
HRESULT IIviDriverImpl::Return(std::string_view method, std::string_view parameter, auto* val, const auto& value)
{
    if (!val)
        return ReportError(IDS_E_IVI_NULL_POINTER, method, parameter);
    Store(val, value);
    return S_OK;
}

HRESULT IIviDriverImpl::get_Initialized(VARIANT_BOOL* val)
{
    return Return(__func__, "pbInitialized", val, IsInitialized());
}

HRESULT IIviDriverImpl::get_DriverOperation(IIviDriverOperation** val)
{
    // The interface is queried from this same object, so it works on the same session. The caller
    // receives a reference and must release it.
    return val ? InternalQueryInterface(IID_PPV_ARGS(val)) : ReportError(IDS_E_IVI_NULL_POINTER, __func__, "val");
}

HRESULT IIviDriverImpl::get_Identity(IIviDriverIdentity** val)
{
    return val ? InternalQueryInterface(IID_PPV_ARGS(val)) : ReportError(IDS_E_IVI_NULL_POINTER, __func__, "val");
}

HRESULT IIviDriverImpl::get_Utility(IIviDriverUtility** val)
{
    return val ? InternalQueryInterface(IID_PPV_ARGS(val)) : ReportError(IDS_E_IVI_NULL_POINTER, __func__, "val");
}

HRESULT IIviDriverImpl::Reset()
{
    // Also after a failed query the instrument may have been reset.
    const HRESULT result = QueryAndDropReply(GetResetCommand(), GetResetTimeout());
    NotifyReset();
    // Cached values describe the instrument before the reset, so later reads have to fetch them
    // again.
    InvalidateAllAttributes();
    return result;
}

HRESULT IIviDriverImpl::ResetWithDefaults()
{
    // The options are restored only after a successful reset; a failed one leaves the current
    // flags alone.
    RETURN_IF_FAILED(Reset());
    return ApplyInitialOptions();
}

HRESULT IIviDriverImpl::Disable()
{
    return QueryAndDropReply(GetDisableCommand(), GetDisableTimeout());
}

HRESULT IIviDriverImpl::SelfTest(long* testResult, BSTR* testMessage)
{
    RETURN_IF_FAILED(ClearCodeAndMessage(__func__, testResult, testMessage));
    if (!GetSimulate()) {
        // A result of 0 means that the test passed, so a reply without a number must be told apart
        // from it.
        bool numeric = false;
        RETURN_IF_FAILED(
            GetInstrumentLink().InstrQuery(GetSelfTestCommand(), testResult, GetSelfTestTimeout(), &numeric));
        if (!numeric)
            return ReportError(IDS_E_IVI_UNEXPECTED_RESPONSE);
    }
    // In simulation the code is still the 0 from the clearing above, so the test passes.
    Store(testMessage, *testResult == 0 ? "Selftest passed" : "Selftest failed");
    return S_OK;
}

HRESULT IIviDriverImpl::ErrorQuery(long* errorCode, BSTR* errorMessage)
{
    RETURN_IF_FAILED(ClearCodeAndMessage(__func__, errorCode, errorMessage));
    if (GetSimulate()) {
        Store(errorMessage, "No error.");
        return S_OK;
    }

    // The caller is asking about the very errors that a status check would report again.
    const auto noStatusChecks = SuspendStatusChecks();
    // The scanned message is a view into this string, which must live until Store has copied it.
    std::string reply;
    RETURN_IF_FAILED(
        GetInstrumentLink().InstrQuery(GetErrorQueryCommand(), reply, kMaxTextReply - 1, IO_TIMEOUT_UNCHANGED));
    // The code is written even if no text follows, so it can be nonzero when the call fails below.
    const std::string_view message = ScanErrorReply(reply, *errorCode);
    if (message.empty())
        return ReportError(IDS_E_IVI_UNEXPECTED_RESPONSE);
    Store(errorMessage, message);
    return S_OK;
}

HRESULT IIviDriverImpl::LockObject()
{
    return ReportError(IDS_E_IVI_METHOD_NOT_SUPPORTED, __func__);
}

HRESULT IIviDriverImpl::UnlockObject()
{
    return ReportError(IDS_E_IVI_METHOD_NOT_SUPPORTED, __func__);
}

HRESULT IIviDriverImpl::get_Description(BSTR* val)
{
    return Return(__func__, "val", val, GetDriverDescription());
}

HRESULT IIviDriverImpl::get_Revision(BSTR* val)
{
    return Return(__func__, "val", val, GetDriverRevision());
}

HRESULT IIviDriverImpl::get_Vendor(BSTR* val)
{
    return Return(__func__, "val", val, GetDriverVendor());
}

HRESULT IIviDriverImpl::get_GroupCapabilities(BSTR* val)
{
    return Return(__func__, "val", val, GetGroupCapabilities());
}

HRESULT IIviDriverImpl::get_Identifier(BSTR* val)
{
    return Return(__func__, "val", val, GetIdentifier());
}

HRESULT IIviDriverImpl::get_InstrumentFirmwareRevision(BSTR* val)
{
    return Return(__func__, "val", val,
                  GetSimulate() ? "Sim" + std::string(GetDriverRevision()) : m_session.identity.firmwareRevision);
}

HRESULT IIviDriverImpl::get_InstrumentManufacturer(BSTR* val)
{
    return Return(__func__, "val", val, GetSimulate() ? GetDriverVendor() : m_session.identity.manufacturer);
}

HRESULT IIviDriverImpl::get_InstrumentModel(BSTR* val)
{
    // Needs no case for simulation, because Initialize fills in a default model when a simulated
    // session has none.
    return Return(__func__, "val", val, m_session.identity.model);
}

HRESULT IIviDriverImpl::get_SpecificationMajorVersion(long* val)
{
    return Return(__func__, "plVer", val, GetSpecificationMajorVersion());
}

HRESULT IIviDriverImpl::get_SpecificationMinorVersion(long* val)
{
    return Return(__func__, "plVer", val, GetSpecificationMinorVersion());
}

HRESULT IIviDriverImpl::get_SupportedInstrumentModels(BSTR* val)
{
    std::string models;
    for (const CModelFamilyEntry& entry : GetModelFamilyTable().GetModels())
        models.append(models.empty() ? "" : ",").append(entry.model);
    return Return(__func__, "val", val, models);
}

HRESULT IIviDriverImpl::get_LogicalName(BSTR* val)
{
    return Return(__func__, "val", val, m_session.logicalName);
}

HRESULT IIviDriverImpl::get_IoResourceDescriptor(BSTR* val)
{
    return Return(__func__, "val", val, GetIoResourceDescriptor());
}

HRESULT IIviDriverImpl::get_DriverSetup(BSTR* val)
{
    return Return(__func__, "val", val, m_session.driverSetup);
}

HRESULT IIviDriverImpl::get_Cache(VARIANT_BOOL* val)
{
    return Return(__func__, "pbCache", val, GetCache());
}

HRESULT IIviDriverImpl::put_Cache(VARIANT_BOOL val)
{
    m_session.flags.cache = val;
    // Switching the cache off also drops its contents, so that old values cannot come back when it
    // is switched on again.
    return val ? S_OK : InvalidateAllAttributes();
}

HRESULT IIviDriverImpl::get_InterchangeCheck(VARIANT_BOOL* val)
{
    return Return(__func__, "pbInterchangeCheck", val, GetInterchangeCheck());
}

HRESULT IIviDriverImpl::put_InterchangeCheck(VARIANT_BOOL val)
{
    // The inserts here are value, parameter, method; an invalid value error puts the method before
    // the parameter.
    if (val && !SupportsInterchangeCheck())
        return ReportError(IDS_E_IVI_VALUE_NOT_SUPPORTED, "VARIANT_TRUE", "bInterchangeCheck", __func__);
    m_session.flags.interchangeCheck = val;
    return S_OK;
}

HRESULT IIviDriverImpl::get_QueryInstrumentStatus(VARIANT_BOOL* val)
{
    return Return(__func__, "pbQueryInstrStatus", val, GetQueryInstrumentStatus());
}

HRESULT IIviDriverImpl::put_QueryInstrumentStatus(VARIANT_BOOL val)
{
    // The flag is stored first and stays set even if the command below fails.
    m_session.flags.queryInstrumentStatus = val;
    // Errors from before must not be blamed on the next command.
    return val && !GetSimulate() ? GetInstrumentLink().InstrWrite(GetClearStatusCommand(), IO_TIMEOUT_UNCHANGED) : S_OK;
}

HRESULT IIviDriverImpl::get_RangeCheck(VARIANT_BOOL* val)
{
    return Return(__func__, "pbRangeCheck", val, GetRangeCheck());
}

HRESULT IIviDriverImpl::put_RangeCheck(VARIANT_BOOL val)
{
    m_session.flags.rangeCheck = val;
    return S_OK;
}

HRESULT IIviDriverImpl::get_RecordCoercions(VARIANT_BOOL* val)
{
    return Return(__func__, "pbRecordCoercions", val, GetRecordCoercions());
}

HRESULT IIviDriverImpl::put_RecordCoercions(VARIANT_BOOL val)
{
    m_session.flags.recordCoercions = val;
    return S_OK;
}

HRESULT IIviDriverImpl::get_Simulate(VARIANT_BOOL* val)
{
    return Return(__func__, "pbSimulate", val, GetSimulate());
}

HRESULT IIviDriverImpl::put_Simulate(VARIANT_BOOL val)
{
    // A session that began simulated has no connection to go back to.
    if (!val && m_session.initialFlags.simulate)
        return ReportError(IDS_E_IVI_CANNOT_CHANGE_SIMULATION_STATE);
    // A session that began with a live connection may switch in both directions.
    m_session.flags.simulate = val;
    return S_OK;
}

HRESULT IIviDriverImpl::InvalidateAllAttributes()
{
    // Without a root cache manager there is nothing to drop. The result is S_OK either way, so
    // Reset can ignore it.
    if (CCacheManager* const cache = GetRootCacheManager())
        cache->InvalidateAll();
    return S_OK;
}

HRESULT IIviDriverImpl::ClearInterchangeWarnings()
{
    return ReportError(IDS_E_IVI_METHOD_NOT_SUPPORTED, __func__);
}

HRESULT IIviDriverImpl::GetNextInterchangeWarning(BSTR* val)
{
    // The string is set to null although the call then fails, so a caller that frees it regardless
    // finds nothing to free.
    if (!val)
        return ReportError(IDS_E_IVI_NULL_POINTER, __func__, "pbstrWarning");
    *val = nullptr;
    return ReportError(IDS_E_IVI_METHOD_NOT_SUPPORTED, __func__);
}

HRESULT IIviDriverImpl::ResetInterchangeCheck()
{
    return ReportError(IDS_E_IVI_METHOD_NOT_SUPPORTED, __func__);
}

HRESULT IIviDriverImpl::GetNextCoercionRecord(BSTR* val)
{
    // The pointer is tested before a record is fetched, so a call with a null pointer does not
    // fetch one and lose it.
    return Return(__func__, "val", val,
                  val && GetRecordCoercions() ? CCoercionLogManager::GetNextCoercionRecord() : "");
}

HRESULT IIviDriverImpl::AttachToExistingCSession()
{
    return m_session.nativeCHandle != 0 ? S_OK : ReportError(IDS_E_IVI_METHOD_NOT_SUPPORTED, __func__);
}

HRESULT IIviDriverImpl::get_NativeCHandle(long* val)
{
    // The pointer is known to be good after this line. A handle of 0 is stored as well, before the
    // call fails as unsupported.
    RETURN_IF_FAILED(Return(__func__, "val", val, m_session.nativeCHandle));
    return *val != 0 ? S_OK : ReportError(IDS_E_IVI_PROPERTY_NOT_SUPPORTED, __func__);
}

HRESULT IIviDriverImpl::ApplyInitialOptions()
{
    // The flags go through their setters instead of being copied, so that switching the cache off
    // empties it and switching status queries on clears old errors. The first failure stops the
    // rest.
    const SessionFlags& initial = m_session.initialFlags;
    RETURN_IF_FAILED(put_Cache(initial.cache));
    RETURN_IF_FAILED(put_InterchangeCheck(initial.interchangeCheck));
    RETURN_IF_FAILED(put_QueryInstrumentStatus(initial.queryInstrumentStatus));
    RETURN_IF_FAILED(put_RangeCheck(initial.rangeCheck));
    RETURN_IF_FAILED(put_RecordCoercions(initial.recordCoercions));
    // Comes last, so that the setters above still act on the current simulation state. It cannot
    // be refused here: the setter rejects only a switch to live in a session that began simulated.
    return put_Simulate(initial.simulate);
}

HRESULT IIviDriverImpl::QueryAndDropReply(std::string_view command, long timeout)
{
    // The number is read and discarded, because an unread reply would be in the way of the next
    // query.
    long reply = 0;
    return GetSimulate() ? S_OK : GetInstrumentLink().InstrQuery(command, &reply, timeout);
}

// The message is an in/out parameter: the string that comes in is ours to free.
HRESULT IIviDriverImpl::ClearCodeAndMessage(std::string_view method, long* code, BSTR* message)
{
    // When both pointers are null, the code is the one named.
    if (!code || !message)
        return ReportError(IDS_E_IVI_NULL_POINTER, method, code ? "message" : "code");
    // The caller's variable is emptied before the old string is freed, so it never holds a
    // dangling pointer, even if the method fails later. SysFreeString accepts null.
    SysFreeString(std::exchange(*message, nullptr));
    *code = 0;
    return S_OK;
}

} // namespace cvm
