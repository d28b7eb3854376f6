#include "features/arguments.h"

#include <algorithm>

// A line feed, a semicolon or a stray quote in a client's text would end the command and start another. The checks
// look at the narrow text that is sent, because the code page turns full-width look-alikes into the real thing.

namespace cvm {
namespace {

bool HasControlCharacter(std::string_view text) noexcept
{
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
}

} // namespace

HRESULT Argument<StringData>::Check(const CErrorManager& errors, std::string_view method, std::string_view name,
                                    StringData data)
{
    const std::string text = Narrow(View(data.text));
    return HasControlCharacter(text) ? errors.ReportInvalidValueError(method, name, text) : S_OK;
}

std::string Argument<StringData>::Encode(const CEnumCommandManager&, StringData data)
{
    std::string escaped;
    for (const char character : Narrow(View(data.text)))
        escaped.append(character == '"' ? 2 : 1, character);
    return escaped;
}

HRESULT Argument<SecurityCode>::Check(const CErrorManager& errors, std::string_view method, std::string_view name,
                                      SecurityCode code)
{
    const std::string text = Narrow(View(code.text));
    const bool unsafe = HasControlCharacter(text) || text.find(';') != text.npos;
    return unsafe ? errors.ReportInvalidValueError(method, name, kSecretMask) : S_OK;
}

} // namespace cvm
