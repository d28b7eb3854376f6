#pragma once

#include <ctime>
#include <string>

namespace cvm {

inline std::string FormatLocalTime(__time64_t time, const char* format)
{
    std::tm local{};
    _localtime64_s(&local, &time);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

} // namespace cvm
