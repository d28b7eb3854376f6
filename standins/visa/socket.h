#pragma once

#include "platform/com.h"
#include "platform/scope.h"

#include <winsock2.h>

#include <string>
#include <string_view>

namespace cvm::visa {

/// The moment at which a VISA timeout runs out: 0 is at once, -1 never.
class Deadline
{
public:
    explicit Deadline(long milliseconds) noexcept
        : m_never(milliseconds == -1), m_end(GetTickCount64() + static_cast<ULONG>(milliseconds))
    {}

    /// For `select`: null when there is no end.
    timeval* GetRemaining(timeval& storage) const noexcept;

private:
    bool m_never;
    ULONGLONG m_end;
};

/// A TCP connection. A failure is a VISA code, with error information.
class Socket : Pinned
{
public:
    Socket() noexcept;
    ~Socket();

    HRESULT Connect(const std::wstring& host, const std::wstring& port, Deadline deadline);
    void Close() noexcept;

    HRESULT Send(std::string_view data, Deadline deadline);
    /// Appends at least one byte.
    HRESULT Receive(std::string& data, Deadline deadline);
    /// Drops what has arrived so far.
    HRESULT Discard();

private:
    bool TryConnect(const sockaddr* address, size_t size, Deadline deadline) noexcept;
    bool Wait(bool forWriting, Deadline deadline) const noexcept;

    SOCKET m_socket = INVALID_SOCKET;
    bool m_started;
};

} // namespace cvm::visa
