#pragma once

#include "tests/support/thread.h"

#include <winsock2.h>

#include <atomic>
#include <optional>
#include <string>

namespace cvm::test {

/// A scripted instrument on a loopback socket. It serves one connection after another on a thread of its own, answers
/// "*IDN?" itself and hands every other line to the script.
class SocketPeer : Pinned
{
public:
    using Script = std::function<void(SocketPeer& peer, const std::string& line)>;

    explicit SocketPeer(Script script);
    ~SocketPeer();

    std::string GetResource() const { return "TCPIP0::127.0.0.1::" + std::to_string(m_port) + "::SOCKET"; }

    void Send(std::string_view data) const;
    void Drop() const;
    /// For the script: whether the client has sent anything beyond the line at hand.
    bool HasMoreInput() const;

private:
    void Serve();

    Script m_script;
    SOCKET m_listener;
    std::atomic<SOCKET> m_connection = INVALID_SOCKET;
    std::atomic<bool> m_stopping = false;
    unsigned short m_port;
    std::string m_input;
    std::optional<Thread> m_thread;
};

} // namespace cvm::test
