#pragma once

#include "platform/scope.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace cvm {

/// What stands in for the calibration security code wherever the driver would otherwise show it.
inline constexpr std::string_view kSecretMask = "********";

struct Secret
{
    std::string text;
};

struct SecretView
{
    SecretView(const Secret& secret) noexcept : text(secret.text) {}

    std::string_view text;
};

/// What fills one conversion of a command: "%.15g", "%d" or "%s".
using CommandValue = std::variant<double, long, std::string_view, SecretView>;

/// A printf-style command template whose conversions the compiler checks against the leading types of `Args`.
template <class... Args>
class CommandFormat
{
public:
    consteval CommandFormat(const char* text = "") : m_text(text)
    {
        constexpr std::string_view conversions[] = {ConversionFor<Args>()..., "no further conversion"};
        size_t next = 0;
        for (size_t at = m_text.find('%'); at != m_text.npos; at = m_text.find('%', at + 1)) {
            if (!m_text.substr(at).starts_with(conversions[next++]))
                throw "the conversion does not fit the argument";
        }
    }

    constexpr std::string_view GetText() const noexcept { return m_text; }

private:
    template <class T>
    static consteval std::string_view ConversionFor()
    {
        return std::is_same_v<T, double> ? "%.15g" : std::is_same_v<T, long> ? "%d" : "%s";
    }

    std::string_view m_text;
};

/// The text of one SCPI command. It lives on the stack; only a long string argument takes it to the heap.
class CInstrumentCommand : Pinned
{
public:
    /// `format` comes from a `CommandFormat`, so there is a value for each conversion.
    CInstrumentCommand(std::string_view format, std::initializer_list<CommandValue> values);

    std::string_view GetText() const noexcept
    {
        return m_overflow.empty() ? std::string_view(m_buffer, m_size) : m_overflow;
    }

    /// The text with the mask in place of a secret.
    std::string_view GetTracedText() const noexcept { return m_masked.empty() ? GetText() : m_masked; }

private:
    friend class CInstrumentCommandManager;

    void Append(std::string_view text);
    void Append(double value);
    void Append(long value);
    void Append(SecretView secret);

    char m_buffer[96];
    size_t m_size = 0;
    std::string m_overflow;
    std::string m_masked;
    CInstrumentCommand* m_below = nullptr;
};

/// The commands of the calls in progress, innermost on top. The commands themselves are the links of the stack.
class CInstrumentCommandManager
{
public:
    void PushCommand(CInstrumentCommand& command) noexcept { command.m_below = std::exchange(m_top, &command); }

    void PopCommand() noexcept
    {
        if (m_top)
            m_top = m_top->m_below;
    }

    /// An empty stack reads as the empty command.
    std::string_view GetCurrentCommand() const noexcept { return GetCurrent().GetText(); }

protected:
    const CInstrumentCommand& GetCurrent() const noexcept { return m_top ? *m_top : m_empty; }

private:
    CInstrumentCommand* m_top = nullptr;
    const CInstrumentCommand m_empty{"", {}};
};

class [[nodiscard]] CCommandScope : Pinned
{
public:
    CCommandScope(CInstrumentCommandManager& commands, CInstrumentCommand& command) noexcept : m_commands(commands)
    {
        commands.PushCommand(command);
    }
    ~CCommandScope() { m_commands.PopCommand(); }

private:
    CInstrumentCommandManager& m_commands;
};

} // namespace cvm
