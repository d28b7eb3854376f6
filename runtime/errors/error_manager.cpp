/*
 * Builds an error's text from the module's message table and leaves it as COM error information.
 * The overloads for invalid values turn the value into narrow text and meet in ReportError, which
 * packs up to three inserts for Report. Report formats the message, appends the ending and takes
 * the HRESULT from the error map. If the message cannot be formatted, an internal error is
 * reported in its place.
 */
#include "runtime/errors/error_manager.h"

#include "platform/dll_module.h"
#include "platform/error_info.h"
#include "platform/handles.h"
#include "platform/text.h"
#include "runtime/properties/number_text.h"

#include <CvM7218x.h>

namespace cvm {
namespace {

// FormatMessage fails on a longer insert, and an insert can be whatever a client passed in.
constexpr size_t kMaxInsertLength = 32000;

// Null on failure, with the reason in the thread's last error.
LocalString FormatFrom(DWORD flags, HMODULE module, DWORD messageId, DWORD_PTR* inserts) noexcept
{
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and writes its address
    // through the buffer argument, hence the cast. The pointer stays null on failure.
    FormatMessageW(flags | FORMAT_MESSAGE_ALLOCATE_BUFFER, module, messageId, 0, reinterpret_cast<wchar_t*>(&text), 0,
                   reinterpret_cast<va_list*>(inserts));
    return LocalString(text);
}

// The wording is fixed in the code, because the message table is what has just failed. Only the
// reason comes from the system, and it may be missing.
HRESULT ReportInternalError(unsigned messageId, DWORD reason)
{
    const LocalString reasonText =
        FormatFrom(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, reason, nullptr);
    const std::wstring text =
        L"Internal Error: Unable to retrieve and format error message from message table.\nResource ID = " +
        Widen(std::to_string(messageId)) + L"\nLanguage ID = 0\nReason = '" + (reasonText ? reasonText.get() : L"") +
        L"'";
    return ReportComError(DISP_E_EXCEPTION, text, GUID_NULL, CLSID_CvM7218x);
}

} // namespace

HRESULT CErrorManager::ReportInvalidValueError(std::string_view method, std::string_view parameter, double value) const
{
    return ReportInvalidValueError(method, parameter, NumberText(value));
}

HRESULT CErrorManager::ReportInvalidValueError(std::string_view method, std::string_view parameter,
                                               std::string_view value) const
{
    // The value is insert 1, the method 2 and the parameter 3; the message text has to number them
    // that way.
    return ReportError(IDS_E_IVI_INVALID_VALUE, value, method, parameter);
}

HRESULT CErrorManager::ReportInvalidValueError(std::string_view method, std::string_view parameter,
                                               std::wstring_view value) const
{
    return ReportInvalidValueError(method, parameter, Narrow(value));
}

HRESULT CErrorManager::ReportIOError() const
{
    // The description is taken while the arguments are evaluated, before the new report replaces
    // the pending error.
    return ReportError(MapCommonErrorId(COMMON_E_IO_GENERAL), Narrow(TakeErrorDescription()));
}

HRESULT CErrorManager::ReportIOTimeoutError() const
{
    return ReportError(MapCommonErrorId(COMMON_E_IO_TIMEOUT), Narrow(TakeErrorDescription()));
}

HRESULT CErrorManager::Report(unsigned messageId, const Inserts& inserts, std::string_view ending) const
{
    std::wstring text;
    RETURN_IF_FAILED(FormatErrorMessage(messageId, text, inserts));
    return SetErrorInfoFromMap(messageId, text + Widen(ending));
}

HRESULT CErrorManager::FormatErrorMessage(unsigned messageId, std::wstring& text, const Inserts& inserts)
{
    // These strings own the text that `arguments` points to, so they must live until the message
    // is formatted.
    std::array<std::wstring, std::tuple_size_v<Inserts>> wideInserts;
    std::array<DWORD_PTR, std::tuple_size_v<Inserts>> arguments;
    // Unused inserts are empty views and still get a pointer to an empty string, so a message may
    // name all three.
    for (size_t i = 0; i < inserts.size(); ++i) {
        wideInserts[i] = Widen(inserts[i].substr(0, kMaxInsertLength));
        arguments[i] = reinterpret_cast<DWORD_PTR>(wideInserts[i].c_str());
    }

    const LocalString message = FormatFrom(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                                           GetModuleInstance(), messageId, arguments.data());
    if (!message)
        return ReportInternalError(messageId, GetLastError());
    // Message table texts end in a line break, which would otherwise stand before the ending that
    // Report appends.
    text = Trim(std::wstring_view(message.get()));
    return S_OK;
}

HRESULT CErrorManager::SetErrorInfoFromMap(unsigned messageId, std::wstring_view text) const
{
    const CErrorMapEntry* const found = FindErrorMapEntry(messageId);
    // An ID without an entry is still reported, as E_FAIL with help context 0.
    const CErrorMapEntry entry = found ? *found : CErrorMapEntry{messageId, E_FAIL};
    return ReportComError(entry.result, text, m_interfaceId, CLSID_CvM7218x, entry.helpContext,
                          Widen(GetHelpFileName()));
}

} // namespace cvm
