#pragma once

// The calling thread's COM error information.

#include "platform/automation.h"
#include "platform/scope.h"

#include <string>

namespace cvm {

/// Sets the error information, or clears it when the error object cannot be created. Null is no source or help file.
void SetComErrorInfo(REFIID iid, wchar_t* source, wchar_t* description, DWORD helpContext, wchar_t* helpFile) noexcept;

/// Sets the error information, with the ProgID of `source` as its source if that class has one, and returns `result`.
HRESULT ReportComError(HRESULT result, std::wstring_view description, REFIID iid, REFCLSID source,
                       DWORD helpContext = 0, std::wstring_view helpFile = {});

/// Takes the pending error information and returns its description, or nothing.
std::wstring TakeErrorDescription();

/// Leaves the error information as it was found, whatever the calls in its scope do to it. Work whose result is
/// ignored runs under one, so that the caller reads about the failure that it was told of, and about no other.
class [[nodiscard]] CErrorInfoGuard : Pinned
{
public:
    CErrorInfoGuard() noexcept { GetErrorInfo(0, &m_info); }
    ~CErrorInfoGuard() { SetErrorInfo(0, m_info.Get()); }

private:
    ComPtr<IErrorInfo> m_info;
};

} // namespace cvm
