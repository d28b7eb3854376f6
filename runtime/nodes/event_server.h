/*
 * Defines how calls, returns, errors, warnings and notes are posted to an event server, along with
 * endpoints that accept everything and do nothing. A manager creates the source and the sink and
 * gives their ownership to the caller. Each endpoint refers back to a manager, which must outlive
 * it.
 */
#pragma once

// The driver has no event server: its root hands out a source and a sink that do nothing.

#include "platform/com.h"

#include <memory>
#include <string_view>

namespace cvm {

// Declared ahead because endpoints refer to their manager while the manager's functions return
// endpoints.
class CEventServerManager;

class CEventServerEndpoint
{
public:
    explicit CEventServerEndpoint(CEventServerManager& owner) noexcept : m_owner(owner) {}
    // Virtual because endpoints are destroyed through a `unique_ptr` to a base class.
    virtual ~CEventServerEndpoint() = default;

    virtual long Connect() = 0;
    virtual long Disconnect() = 0;

    long GetCookie() const noexcept { return m_cookie; }
    CEventServerManager& GetOwner() const noexcept { return m_owner; }

private:
    long m_cookie = -1;
    CEventServerManager& m_owner;
};

class CEventServerSink : public CEventServerEndpoint
{
public:
    using CEventServerEndpoint::CEventServerEndpoint;
};

class CEventServerSource : public CEventServerEndpoint
{
public:
    using CEventServerEndpoint::CEventServerEndpoint;

    virtual HRESULT PostCall(long code, std::wstring_view origin, std::wstring_view text) = 0;
    virtual HRESULT PostReturn(long code, std::wstring_view origin, std::wstring_view text) = 0;
    virtual HRESULT PostError(long code, std::wstring_view origin, std::wstring_view text) = 0;
    virtual HRESULT PostWarning(long code, std::wstring_view origin, std::wstring_view text) = 0;
    virtual HRESULT PostNote(long code, std::wstring_view origin, std::wstring_view text) = 0;
};

class CEventServerNoSink final : public CEventServerSink
{
public:
    using CEventServerSink::CEventServerSink;

    long Connect() override { return 0; }
    long Disconnect() override { return 0; }
};

class CEventServerNoSource final : public CEventServerSource
{
public:
    using CEventServerSource::CEventServerSource;

    long Connect() override { return 0; }
    long Disconnect() override { return 0; }
    // Every post succeeds, so a caller that checks the result carries on as if the event had been
    // delivered.
    HRESULT PostCall(long, std::wstring_view, std::wstring_view) override { return S_OK; }
    HRESULT PostReturn(long, std::wstring_view, std::wstring_view) override { return S_OK; }
    HRESULT PostError(long, std::wstring_view, std::wstring_view) override { return S_OK; }
    HRESULT PostWarning(long, std::wstring_view, std::wstring_view) override { return S_OK; }
    HRESULT PostNote(long, std::wstring_view, std::wstring_view) override { return S_OK; }
};

struct EventServerInfo
{
    // Both texts are views, so whoever fills in this structure must keep the characters alive, for
    // example as literals.
    std::wstring_view name;
    std::wstring_view description;
};

class CEventServerManager
{
public:
    // The base manager has no endpoints to offer and returns null. A manager whose callers use the
    // result without a test has to override this and `CreateEventSink`.
    virtual std::unique_ptr<CEventServerSource> CreateEventSource() { return nullptr; }
    virtual std::unique_ptr<CEventServerSink> CreateEventSink() { return nullptr; }
    virtual const EventServerInfo* GetEventServerInfo() const noexcept { return nullptr; }
};

} // namespace cvm
