/*
 * Declares a VISA message session that keeps its settings, its unread input and its socket behind
 * one object lock. Property getters and setters go through Return and Store, while transfers take
 * the lock in the source file and read the settings under it. A changed timeout or termination
 * character thus applies from the next transfer on.
 */
#pragma once

#include "standins/visa/socket.h"
#include "standins/visa/unsupported.h"

namespace cvm::visa {

/// A session on a "TCPIP[board]::host::port::SOCKET" resource. Text goes over the wire in the ANSI code page.
class SocketSession : public CInterfaceMap<CComObjectRootEx, UnsupportedMessage, ISupportErrorInfoImpl<SocketSession>>
{
public:
    // Takes no lock, so it must run before the session is handed to a client, as
    // SocketResourceManager::Open does.
    HRESULT Connect(std::wstring_view resource, long timeout);

    // The template argument is explicit because INTF_TCPIP is not a short and deduction would
    // fail.
    STDMETHODIMP get_HardwareInterfaceType(short* val) override { return Return<short>(val, INTF_TCPIP); }
    STDMETHODIMP get_SessionType(BSTR* val) override;
    STDMETHODIMP get_Timeout(long* val) override { return Return(val, m_timeout); }
    STDMETHODIMP put_Timeout(long val) override { return Store(m_timeout, val); }
    STDMETHODIMP get_SendEndEnabled(VARIANT_BOOL* val) override { return Return(val, m_sendEnd); }
    STDMETHODIMP put_SendEndEnabled(VARIANT_BOOL val) override { return Store(m_sendEnd, val); }
    STDMETHODIMP get_TerminationCharacter(BYTE* val) override { return Return(val, m_termination); }
    STDMETHODIMP put_TerminationCharacter(BYTE val) override { return Store(m_termination, val); }
    STDMETHODIMP get_TerminationCharacterEnabled(VARIANT_BOOL* val) override { return Return(val, m_terminating); }
    STDMETHODIMP put_TerminationCharacterEnabled(VARIANT_BOOL val) override { return Store(m_terminating, val); }

    STDMETHODIMP Close() override;
    STDMETHODIMP Clear() override;
    STDMETHODIMP Read(long count, SAFEARRAY** val) override;
    STDMETHODIMP ReadString(long count, BSTR* val) override;
    STDMETHODIMP Write(SAFEARRAY** buffer, long count, long* val) override;
    STDMETHODIMP WriteString(BSTR buffer, long* val) override;

private:
    // The setting comes by reference, so that it is read inside Store, under the lock, and not
    // before.
    template <class T>
    HRESULT Return(T* val, const T& setting) noexcept
    {
        return val ? Store(*val, setting) : E_POINTER;
    }

    template <class T>
    HRESULT Store(T& target, const T& value) noexcept
    {
        const std::lock_guard lock(GetObjectLock());
        target = value;
        return S_OK;
    }

    HRESULT Receive(long count, std::string& message);
    HRESULT Send(std::string_view data, long* written);

    Socket m_socket;
    std::string m_input; // Received and not yet read.
    // In milliseconds; -1 waits without end.
    long m_timeout = 2000;
    VARIANT_BOOL m_sendEnd = VARIANT_TRUE; // Only remembered: a socket has no END signal.
    BYTE m_termination = '\n';
    // While this is off, a read ends only at its full count, so FormattedIO::ReadString, which
    // asks for MAXLONG bytes, needs it on.
    VARIANT_BOOL m_terminating = VARIANT_FALSE;
};

} // namespace cvm::visa
