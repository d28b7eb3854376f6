/*
 * Converts text between the thread's ANSI code page and UTF-16, builds BSTRs, lowers case and
 * splits. The conversions first test for pure ASCII and then copy character by character. Other
 * text goes through Windows calls that run twice, once to measure and once to write.
 */
#include "platform/text.h"

#include <algorithm>
#include <type_traits>

namespace cvm {
namespace {

// Every ANSI code page agrees with ASCII, and SCPI is ASCII, so nearly all text converts by copying.
template <class Char>
bool IsAscii(std::basic_string_view<Char> text) noexcept
{
    // One pass without an early exit: a bit at or above 0x80 in any character survives the or-ing,
    // so 0x41 and 0xE9 give 0xE9 and fail. Empty text leaves 0 and counts as ASCII, which keeps a
    // zero length, an error for the Windows calls, away from them.
    unsigned bits = 0;
    for (const Char character : text)
        bits |= static_cast<std::make_unsigned_t<Char>>(character);
    return bits < 0x80;
}

int Length(const auto& text) noexcept
{
    return static_cast<int>(text.size());
}

} // namespace

void Narrow(std::wstring_view text, std::string& result)
{
    if (IsAscii(text)) {
        result.resize(text.size());
        std::ranges::transform(text, result.begin(), [](wchar_t character) { return static_cast<char>(character); });
        return;
    }
    // The length is passed explicitly, so the size returned has no terminator in it.
    result.resize(WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), Length(text), nullptr, 0, nullptr, nullptr));
    WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), Length(text), result.data(), Length(result), nullptr, nullptr);
}

std::string Narrow(std::wstring_view text)
{
    std::string result;
    Narrow(text, result);
    return result;
}

std::wstring Widen(std::string_view text)
{
    if (IsAscii(text))
        return {text.begin(), text.end()};
    std::wstring result(MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), Length(text), nullptr, 0), L'\0');
    MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), Length(text), result.data(), Length(result));
    return result;
}

Bstr ToBstr(std::string_view text, std::string_view suffix)
{
    if (!IsAscii(text) || !IsAscii(suffix))
        return Bstr(Widen(text) + Widen(suffix));
    Bstr result = Bstr::Allocate(text.size() + suffix.size());
    // The inner copy returns the position after the text, which is where the suffix starts.
    std::ranges::copy(suffix, std::ranges::copy(text, result.Get()).out);
    return result;
}

std::wstring ToLower(std::wstring_view text)
{
    // The invariant locale: under a Turkish one "SIMULATE" must still become "simulate".
    std::wstring result(text);
    // This mapping works character for character, so a buffer as long as the text is enough.
    LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, text.data(), Length(text), result.data(), Length(result));
    return result;
}

std::string ToLower(std::string_view text)
{
    return Narrow(ToLower(Widen(text)));
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // For ",a,,b" the starts found are 1 and 4, giving "a" and "b". The last piece has no
    // separator after it, and substr cuts the huge count to what is left. The pieces are views
    // into the argument, which must outlive them.
    for (size_t start = 0; (start = text.find_first_not_of(separator, start)) != text.npos;) {
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
        start += pieces.back().size();
    }
    return pieces;
}

} // namespace cvm
