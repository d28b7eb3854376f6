#pragma once

// Numbers to text and back. Nothing here consults the C locale, which belongs to the host program.

#include <optional>
#include <string_view>

namespace cvm {

class NumberText
{
public:
    /// As "%.15g", with at least three digits in an exponent: 1e-009.
    explicit NumberText(double value) noexcept;
    explicit NumberText(long long value) noexcept;
    explicit NumberText(long value) noexcept : NumberText(static_cast<long long>(value)) {}

    operator std::string_view() const noexcept { return {m_text, m_size}; }

private:
    char m_text[24];
    size_t m_size;
};

/// The floating-point number at the start of the text, after any white space; what follows it is ignored. It is
/// written in digits: the words for infinity and not-a-number are not numbers here.
std::optional<double> ParseDouble(std::string_view text) noexcept;

/// The same number, truncated toward zero to 64 bits, of which the low 32 are kept. Nothing when it does not fit 64.
std::optional<long> ParseTruncated(std::string_view text) noexcept;

/// Takes white space, a sign and decimal digits off the front of `text`. Saturates at the limits of a long.
std::optional<long> TakeDecimal(std::string_view& text) noexcept;

/// As the C library's `atol`: no digits give 0.
inline long ParseDecimal(std::string_view text) noexcept
{
    return TakeDecimal(text).value_or(0);
}

} // namespace cvm
