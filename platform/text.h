#pragma once

// Text is narrow inside the driver, in the calling thread's ANSI code page, and wide at the COM boundary.

#include "platform/automation.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cvm {

std::string Narrow(std::wstring_view text);
/// Reuses the capacity of `result`.
void Narrow(std::wstring_view text, std::string& result);
std::wstring Widen(std::string_view text);
Bstr ToBstr(std::string_view text, std::string_view suffix = {});

/// Keeps the length, so a position in the result is a position in the argument.
std::wstring ToLower(std::wstring_view text);
/// Goes through wide text, because the second byte of a double-byte character can look like a capital letter.
std::string ToLower(std::string_view text);

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

template <class Char>
constexpr bool IsSpace(Char character) noexcept
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

template <class Char>
constexpr std::basic_string_view<Char> TrimLeft(std::basic_string_view<Char> text) noexcept
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

template <class Text>
constexpr auto Trim(const Text& text) noexcept
{
    auto rest = TrimLeft(std::basic_string_view<typename Text::value_type>(text));
    while (!rest.empty() && IsSpace(rest.back()))
        rest.remove_suffix(1);
    return rest;
}

struct StringHash : std::hash<std::string_view>
{
    using is_transparent = void;
};

/// A hash map that can be searched with a view, without allocating.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

} // namespace cvm
