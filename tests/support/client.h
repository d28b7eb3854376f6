#pragma once

// What a client of the driver needs, with strings as UTF-8.

#include "platform/automation.h"

#include <CvM7218x.h>

#include <string>

namespace cvm::test {

std::string Utf8(std::wstring_view text);
std::wstring Wide(std::string_view utf8);

/// A BSTR argument that lives to the end of the statement.
class Str
{
public:
    explicit Str(std::string_view utf8) : m_text(Wide(utf8)) {}
    operator BSTR() const { return m_text.Get(); }

private:
    Bstr m_text;
};

template <class Interface, class Object>
ComPtr<Interface> Query(const ComPtr<Object>& object)
{
    ComPtr<Interface> result;
    ThrowIfFailed(object.As(&result));
    return result;
}

/// Through the registry, by its ProgID.
ComPtr<ICvM7218x> CreateDriver();

/// A file of the build that this program belongs to, such as L"CvM7218x.dll".
std::wstring BuildPath(std::wstring_view relative);

/// The driver DLL's own answer; S_OK when it is not loaded.
HRESULT DriverCanUnload();

} // namespace cvm::test
