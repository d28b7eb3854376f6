#pragma once

// Owners of the OLE Automation value types. The compiler's `_bstr_t` allocates a second block for every string, which
// the path of every instrument command cannot afford.

#include "platform/com.h"

#include <memory>
#include <string_view>
#include <utility>

namespace cvm {

/// The whole string, embedded nulls included. A null BSTR is the empty string.
inline std::wstring_view View(BSTR text) noexcept
{
    return text ? std::wstring_view(text, SysStringLen(text)) : std::wstring_view();
}

class Bstr
{
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text) : Bstr(Allocate(text.size())) { text.copy(m_text, text.size()); }
    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    Bstr& operator=(Bstr&& other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~Bstr() { SysFreeString(m_text); }

    /// A string of `length` characters for the caller to fill.
    static Bstr Allocate(size_t length)
    {
        Bstr result;
        result.m_text = SysAllocStringLen(nullptr, static_cast<UINT>(length));
        if (!result.m_text)
            throw std::bad_alloc();
        return result;
    }

    BSTR Get() const noexcept { return m_text; }
    std::wstring_view View() const noexcept { return cvm::View(m_text); }
    BSTR Detach() noexcept { return std::exchange(m_text, nullptr); }

    /// For passing as an out-parameter.
    BSTR* Put() noexcept
    {
        if (m_text)
            SysFreeString(Detach());
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

class Variant : public VARIANT
{
public:
    Variant() noexcept : VARIANT{} {}
    explicit Variant(BYTE value) noexcept : Variant(Type{VT_UI1}) { bVal = value; }
    explicit Variant(short value) noexcept : Variant(Type{VT_I2}) { iVal = value; }
    explicit Variant(long value) noexcept : Variant(Type{VT_I4}) { lVal = value; }
    explicit Variant(double value) noexcept : Variant(Type{VT_R8}) { dblVal = value; }
    explicit Variant(Bstr value) noexcept : Variant(Type{VT_BSTR}) { bstrVal = value.Detach(); }
    explicit Variant(std::wstring_view text) : Variant(Bstr(text)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant&& other) noexcept
    {
        std::swap<VARIANT>(*this, other);
        return *this;
    }
    ~Variant() { VariantClear(this); }

    VARIANT Detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }

private:
    enum class Type : VARTYPE;
    explicit Variant(Type type) noexcept : Variant() { vt = static_cast<VARTYPE>(type); }
};

struct SafeArrayDeleter
{
    void operator()(SAFEARRAY* array) const noexcept { SafeArrayDestroy(array); }
};
using SafeArray = std::unique_ptr<SAFEARRAY, SafeArrayDeleter>;

} // namespace cvm
