#include "tests/support/socket_peer.h"

namespace cvm::test {
namespace {

bool IsReadable(SOCKET socket, long microseconds)
{
    fd_set set{1, {socket}};
    timeval timeout{0, microseconds};
    return select(0, &set, nullptr, nullptr, &timeout) > 0;
}

} // namespace

SocketPeer::SocketPeer(Script script) : m_script(std::move(script))
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_listener, 4) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw ComError{E_FAIL};
    m_port = ntohs(address.sin_port);
    m_thread.emplace([this] { Serve(); });
}

SocketPeer::~SocketPeer()
{
    m_stopping = true;
    m_thread.reset();
    closesocket(m_listener);
    WSACleanup();
}

void SocketPeer::Send(std::string_view data) const
{
    send(m_connection, data.data(), static_cast<int>(data.size()), 0);
}

void SocketPeer::Drop() const
{
    shutdown(m_connection, SD_BOTH);
}

bool SocketPeer::HasMoreInput() const
{
    return !m_input.empty() || IsReadable(m_connection, 0);
}

void SocketPeer::Serve()
{
    constexpr long kPollInterval = 20'000;
    while (!m_stopping) {
        if (!IsReadable(m_listener, kPollInterval))
            continue;
        m_connection = accept(m_listener, nullptr, nullptr);
        const BOOL on = TRUE;
        setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);

        m_input.clear();
        for (char buffer[1024]; !m_stopping;) {
            if (!IsReadable(m_connection, kPollInterval))
                continue;
            const int received = recv(m_connection, buffer, sizeof buffer, 0);
            if (received <= 0)
                break;
            m_input.append(buffer, received);
            for (size_t end; (end = m_input.find('\n')) != m_input.npos;) {
                const std::string line = m_input.substr(0, end);
                m_input.erase(0, end + 1);
                line == "*IDN?" ? Send("Corvane,M7218A,MY123,1.02\n") : m_script(*this, line);
            }
        }
        closesocket(m_connection.exchange(INVALID_SOCKET));
    }
}

} // namespace cvm::test
