#include "runtime/properties/number_text.h"

#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace cvm {
namespace {

// Instruments sign their positive numbers; std::from_chars takes only a minus.
std::string_view SkipSpaceAndPlus(std::string_view text) noexcept
{
    text = TrimLeft(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

// std::from_chars also takes the words for infinity and not-a-number, so that a reply such as "INFO: busy" would read
// as infinity. An instrument's number has digits before or after its point.
bool StartsWithDigits(std::string_view text) noexcept
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    if (text.starts_with('.'))
        text.remove_prefix(1);
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// std::from_chars does not say whether a number was too large for a double or too small. The two ends are hundreds of
// decades apart, so a rough power of ten tells them apart.
double ClampOutOfRange(std::string_view number) noexcept
{
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    const long exponent = digits.size() < number.size() ? ParseDecimal(number.substr(digits.size() + 1)) : 0;
    const double point = std::min(digits.find('.'), digits.size());
    const double firstSignificant = digits.find_first_of("123456789");
    const double magnitude = point - firstSignificant + exponent > 0 ? HUGE_VAL : 0.0;
    return number.starts_with('-') ? -magnitude : magnitude;
}

} // namespace

NumberText::NumberText(double value) noexcept
{
    char* end = std::to_chars(m_text, std::end(m_text), value, std::chars_format::general, 15).ptr;
    if (end - m_text > 4 && end[-4] == 'e') {
        std::copy_backward(end - 2, end, end + 1);
        end[-2] = '0';
        ++end;
    }
    m_size = end - m_text;
}

NumberText::NumberText(long long value) noexcept : m_size(std::to_chars(m_text, std::end(m_text), value).ptr - m_text)
{}

std::optional<double> ParseDouble(std::string_view text) noexcept
{
    text = SkipSpaceAndPlus(text);
    if (!StartsWithDigits(text))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    return error == std::errc::result_out_of_range ? ClampOutOfRange({text.data(), end}) : value;
}

std::optional<long> ParseTruncated(std::string_view text) noexcept
{
    const std::optional<double> value = ParseDouble(text);
    if (!value || !(std::abs(*value) < 0x1p63))
        return std::nullopt;
    return static_cast<long>(static_cast<long long>(*value));
}

std::optional<long> TakeDecimal(std::string_view& text) noexcept
{
    const std::string_view number = SkipSpaceAndPlus(text);
    long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        value = number.starts_with('-') ? LONG_MIN : LONG_MAX;
    text = number.substr(end - number.data());
    return value;
}

} // namespace cvm
