#include "runtime/properties/instrument_command.h"

#include "runtime/properties/number_text.h"

namespace cvm {

CInstrumentCommand::CInstrumentCommand(std::string_view format, std::initializer_list<CommandValue> values)
{
    for (const CommandValue& value : values) {
        const size_t conversion = format.find('%');
        if (conversion == format.npos)
            break;
        Append(format.substr(0, conversion));
        std::visit([this](auto alternative) { Append(alternative); }, value);
        format.remove_prefix(conversion + (std::holds_alternative<double>(value) ? sizeof "%.15g" : sizeof "%s") - 1);
    }
    Append(format);
}

void CInstrumentCommand::Append(std::string_view text)
{
    if (!m_masked.empty())
        m_masked.append(text);

    if (m_overflow.empty() && text.size() <= sizeof m_buffer - m_size)
        m_size += text.copy(m_buffer + m_size, text.size());
    else
        m_overflow.append(m_buffer, std::exchange(m_size, 0)).append(text);
}

void CInstrumentCommand::Append(double value)
{
    Append(NumberText(value));
}

void CInstrumentCommand::Append(long value)
{
    Append(NumberText(value));
}

void CInstrumentCommand::Append(SecretView secret)
{
    std::string masked = std::string(GetTracedText()).append(kSecretMask);
    Append(secret.text);
    m_masked = std::move(masked);
}

} // namespace cvm
