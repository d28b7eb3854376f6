/*
 * Turns the VISA message calls into traffic on one Socket. Received bytes collect in m_input, from
 * which Receive cuts one message per call and keeps the rest for the next. Public reads and writes
 * check and convert their arguments, then go through Receive or Send, which hold the object lock
 * for the whole transfer; a Close from another thread therefore waits until it ends.
 */
#include "standins/visa/socket_session.h"

#include "platform/text.h"

#include <algorithm>

namespace cvm::visa {
namespace {

// True for empty text too, which lets "TCPIP::" pass without a board number.
bool AllDigits(std::string_view text) noexcept
{
    return text.find_first_not_of("0123456789") == text.npos;
}

} // namespace

HRESULT SocketSession::Connect(std::wstring_view resource, long timeout)
{
    const std::string name = Narrow(ToLower(resource));
    const std::vector<std::string_view> fields = Split(name, ':');
    // The name is already in lower case. "TCPIP0::host::5025::SOCKET" has to arrive as the four
    // fields tcpip0, host, 5025 and socket.
    if (fields.size() != 4 || !fields[0].starts_with("tcpip") || !AllDigits(fields[0].substr(5)) ||
        !AllDigits(fields[2]) || fields[3] != "socket")
        return Fail(E_VISA_INV_RSRC_NAME, L"Only TCPIP[board]::host::port::SOCKET resources can be opened");
    return m_socket.Connect(Widen(fields[1]), Widen(fields[2]), Deadline(timeout == 0 ? m_timeout : timeout));
}

HRESULT SocketSession::get_SessionType(BSTR* val)
{
    return CatchAll([&] { return val ? Store(*val, Bstr(L"SOCKET").Detach()) : E_POINTER; });
}

HRESULT SocketSession::Close()
{
    const std::lock_guard lock(GetObjectLock());
    m_input.clear();
    m_socket.Close();
    return S_OK;
}

HRESULT SocketSession::Clear()
{
    const std::lock_guard lock(GetObjectLock());
    m_input.clear();
    return m_socket.Discard();
}

HRESULT SocketSession::Read(long count, SAFEARRAY** val)
{
    return CatchAll([&] {
        std::string message;
        RETURN_IF_FAILED(val ? Receive(count, message) : E_POINTER);
        *val = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(message.size()));
        if (!*val)
            return E_OUTOFMEMORY;
        message.copy(static_cast<char*>((*val)->pvData), message.size());
        return S_OK;
    });
}

HRESULT SocketSession::ReadString(long count, BSTR* val)
{
    return CatchAll([&] {
        std::string message;
        RETURN_IF_FAILED(val ? Receive(count, message) : E_POINTER);
        *val = ToBstr(message).Detach();
        return S_OK;
    });
}

HRESULT SocketSession::Write(SAFEARRAY** buffer, long count, long* val)
{
    if (!buffer || !*buffer)
        return E_POINTER;
    const SAFEARRAY& bytes = **buffer;
    // A negative count becomes a huge ULONG, -1 for example 4294967295, and so fails the
    // comparison with the array's size.
    if (bytes.cDims != 1 || bytes.cbElements != 1 || static_cast<ULONG>(count) > bytes.rgsabound[0].cElements)
        return E_INVALIDARG;
    return Send({static_cast<const char*>(bytes.pvData), static_cast<size_t>(count)}, val);
}

HRESULT SocketSession::WriteString(BSTR buffer, long* val)
{
    // The narrowed string is a temporary that lives until Send returns, so the view of it stays
    // valid.
    return CatchAll([&] { return Send(Narrow(View(buffer)), val); });
}

// A read ends after `count` bytes or, when that is enabled, with the termination character.
HRESULT SocketSession::Receive(long count, std::string& message)
{
    if (count < 0)
        return E_INVALIDARG;
    const std::lock_guard lock(GetObjectLock());
    // Made once, outside the loop, so that a peer sending single bytes cannot extend the timeout.
    const Deadline deadline(m_timeout);
    for (;;) {
        const size_t terminator = m_terminating ? m_input.find(static_cast<char>(m_termination)) : m_input.npos;
        // With "AB\nCD" buffered and '\n' enabled, a count of 10 gives length 3 and leaves "CD"; a
        // count of 2 gives "AB". When nothing is found, npos is not below count, so count decides.
        const size_t length = terminator < static_cast<size_t>(count) ? terminator + 1 : count;
        if (m_input.size() >= length) {
            message.assign(m_input, 0, length);
            m_input.erase(0, length);
            return S_OK;
        }
        RETURN_IF_FAILED(m_socket.Receive(m_input, deadline));
    }
}

HRESULT SocketSession::Send(std::string_view data, long* written)
{
    if (!written)
        return E_POINTER;
    *written = 0;
    const std::lock_guard lock(GetObjectLock());
    // On failure *written stays 0, even if part of the data has already gone out.
    RETURN_IF_FAILED(m_socket.Send(data, Deadline(m_timeout)));
    *written = static_cast<long>(data.size());
    return S_OK;
}

} // namespace cvm::visa
