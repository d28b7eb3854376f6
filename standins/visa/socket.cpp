/*
 * Runs a TCP connection on a non-blocking socket, so that connecting, sending and receiving can
 * each be cut off by a Deadline. Send and Receive try the socket call, treat WSAEWOULDBLOCK as a
 * reason to wait in select, and turn other errors into VISA codes. Wait itself reports only
 * whether time ran out and leaves errors to the socket call after it. The class takes no lock, so
 * its owner must serialize the calls.
 */
#include "standins/visa/socket.h"

#include "platform/handles.h"
#include "standins/visa/unsupported.h"

#include <ws2tcpip.h>

namespace cvm::visa {
namespace {

HRESULT TimedOut() noexcept
{
    return Fail(E_VISA_TMO, L"The timeout expired before the operation completed");
}

HRESULT Broken(SOCKET socket) noexcept
{
    return socket == INVALID_SOCKET ? Fail(E_VISA_INV_OBJECT, L"The session is closed")
                                    : Fail(E_VISA_CONN_LOST, L"The connection was lost");
}

bool WouldBlock(int result) noexcept
{
    return result == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK;
}

} // namespace

// With 2500 ms left this gives 2 s and 500000 us. Once the end has passed it gives zero, which
// makes select poll instead of block; null makes it wait without limit.
timeval* Deadline::GetRemaining(timeval& storage) const noexcept
{
    const ULONGLONG now = GetTickCount64();
    const ULONGLONG left = m_end > now ? m_end - now : 0;
    storage = {static_cast<long>(left / 1000), static_cast<long>(left % 1000 * 1000)};
    return m_never ? nullptr : &storage;
}

Socket::Socket() noexcept
{
    WSADATA data;
    m_started = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

Socket::~Socket()
{
    // The socket has to be closed while Winsock is still started. WSACleanup runs only if
    // WSAStartup succeeded, which keeps the two balanced.
    Close();
    if (m_started)
        WSACleanup();
}

HRESULT Socket::Connect(const std::wstring& host, const std::wstring& port, Deadline deadline)
{
    ADDRINFOW hints{};
    hints.ai_socktype = SOCK_STREAM;
    ADDRINFOW* first = nullptr;
    if (GetAddrInfoW(host.c_str(), port.c_str(), &hints, &first) != 0)
        return Fail(E_VISA_RSRC_NFOUND, L"The host is unknown");
    const UniqueHandle<ADDRINFOW*, FreeAddrInfoW> addresses(first);

    for (const ADDRINFOW* address = first; address; address = address->ai_next) {
        if (TryConnect(address->ai_addr, address->ai_addrlen, deadline))
            return S_OK;
        // TryConnect may leave an open socket behind when it fails; it must go before the next
        // address overwrites m_socket. All addresses share one deadline.
        Close();
    }
    return Fail(E_VISA_RSRC_NFOUND, L"The host does not accept the connection");
}

bool Socket::TryConnect(const sockaddr* address, size_t size, Deadline deadline) noexcept
{
    m_socket = socket(address->sa_family, SOCK_STREAM, IPPROTO_TCP);
    u_long on = 1;
    if (m_socket == INVALID_SOCKET || ioctlsocket(m_socket, FIONBIO, &on) != 0)
        return false;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);

    if (const int result = connect(m_socket, address, static_cast<int>(size)); !WouldBlock(result))
        return result == 0;
    // A pending connect can end in failure as well as success, and Wait returns true for both.
    // SO_ERROR tells them apart: 0 means connected.
    int error = 0;
    int length = sizeof error;
    return Wait(true, deadline) &&
           getsockopt(m_socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) == 0 && error == 0;
}

void Socket::Close() noexcept
{
    if (m_socket != INVALID_SOCKET)
        closesocket(std::exchange(m_socket, INVALID_SOCKET));
}

HRESULT Socket::Send(std::string_view data, Deadline deadline)
{
    while (!data.empty()) {
        // May take only part of the data; the loop goes on with the rest under the same deadline.
        // Sending before waiting lets even a timeout of 0 send what fits.
        const int sent = send(m_socket, data.data(), static_cast<int>(data.size()), 0);
        if (sent >= 0)
            data.remove_prefix(sent);
        else if (!WouldBlock(sent))
            return Broken(m_socket);
        else if (!Wait(true, deadline))
            return TimedOut();
    }
    return S_OK;
}

HRESULT Socket::Receive(std::string& data, Deadline deadline)
{
    for (char buffer[4096]; Wait(false, deadline);) {
        const int received = recv(m_socket, buffer, sizeof buffer, 0);
        if (received > 0) {
            data.append(buffer, received);
            return S_OK;
        }
        // A result of 0 means that the peer closed the connection, which counts as broken.
        // WSAEWOULDBLOCK after a successful wait just leads to another wait.
        if (!WouldBlock(received))
            return Broken(m_socket);
    }
    return TimedOut();
}

HRESULT Socket::Discard()
{
    // Bounded, because a peer may never stop talking.
    constexpr int kMaxBlocks = 4096;
    char buffer[4096];
    // Stops after 4096 blocks of up to 4096 bytes, 16 MiB at most. An empty receive queue is the
    // normal, successful end.
    for (int block = 0; block < kMaxBlocks; ++block) {
        if (const int received = recv(m_socket, buffer, sizeof buffer, 0); received <= 0)
            return WouldBlock(received) ? S_OK : Broken(m_socket);
    }
    return Fail(E_VISA_IO, L"The peer does not stop sending");
}

// False when the time ran out. On an error it is true, and the call that follows finds out which.
bool Socket::Wait(bool forWriting, Deadline deadline) const noexcept
{
    fd_set ready{1, {m_socket}};
    // Windows reports a failed connect in the exception set, so without it a refused connection
    // would look like a timeout.
    fd_set failed = ready;
    timeval remaining;
    return select(0, forWriting ? nullptr : &ready, forWriting ? &ready : nullptr, forWriting ? &failed : nullptr,
                  deadline.GetRemaining(remaining)) != 0;
}

} // namespace cvm::visa
