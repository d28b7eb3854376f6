#pragma once

#include "platform/scope.h"
#include "runtime/errors/error_map.h"

#include <array>
#include <concepts>
#include <string>
#include <string_view>

namespace cvm {

/// Remembers the interface of the call in progress, which the error information names.
class CErrorManagerBase
{
public:
    IID ExchangeInterfaceId(IID iid) noexcept { return std::exchange(m_interfaceId, iid); }

protected:
    IID m_interfaceId{};
};

class [[nodiscard]] CErrorInterfaceScope : Pinned
{
public:
    CErrorInterfaceScope(CErrorManagerBase& errors, REFIID iid) noexcept
        : m_errors(errors), m_saved(errors.ExchangeInterfaceId(iid))
    {}
    ~CErrorInterfaceScope() { m_errors.ExchangeInterfaceId(m_saved); }

private:
    CErrorManagerBase& m_errors;
    IID m_saved;
};

/// Turns a message ID into the thread's COM error information. Every report returns the message's HRESULT.
class CErrorManager : public CErrorManagerBase
{
public:
    HRESULT ReportError(unsigned messageId, const auto&... inserts) const
    {
        return Report(messageId, {std::string_view(inserts)...}, {});
    }

    /// The detail follows the message on a line of its own, as it stands.
    HRESULT ReportErrorWithDetail(unsigned messageId, std::string_view detail, const auto&... inserts) const
    {
        return Report(messageId, {std::string_view(inserts)...}, std::string("\r\n").append(detail));
    }

    HRESULT ReportInvalidValueError(std::string_view method, std::string_view parameter, std::integral auto value) const
    {
        return ReportInvalidValueError(method, parameter, std::to_string(value));
    }
    HRESULT ReportInvalidValueError(std::string_view method, std::string_view parameter, double value) const;
    HRESULT ReportInvalidValueError(std::string_view method, std::string_view parameter, std::string_view value) const;
    HRESULT ReportInvalidValueError(std::string_view method, std::string_view parameter, std::wstring_view value) const;

    /// These two quote the description of the thread's pending COM error, which is VISA-COM's.
    HRESULT ReportIOError() const;
    HRESULT ReportIOTimeoutError() const;

private:
    using Inserts = std::array<std::string_view, 3>;

    HRESULT Report(unsigned messageId, const Inserts& inserts, std::string_view ending) const;
    static HRESULT FormatErrorMessage(unsigned messageId, std::wstring& text, const Inserts& inserts);
    HRESULT SetErrorInfoFromMap(unsigned messageId, std::wstring_view text) const;
};

} // namespace cvm
