#pragma once

#include <initializer_list>
#include <string_view>

namespace cvm {

/// A short name put together at compile time, such as "get_" and "Range". One that is too long does not compile.
class FixedString
{
public:
    consteval FixedString(const char* text) : FixedString({text}) {}
    consteval FixedString(std::initializer_list<std::string_view> pieces)
    {
        for (const std::string_view piece : pieces) {
            for (const char character : piece)
                m_text[m_size++] = character;
        }
    }

    constexpr operator std::string_view() const noexcept { return {m_text, m_size}; }

private:
    char m_text[55]{};
    unsigned char m_size = 0;
};

} // namespace cvm
