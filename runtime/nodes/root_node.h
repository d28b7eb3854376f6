#pragma once

#include "runtime/nodes/node.h"
#include "runtime/session/config_store.h"

namespace cvm {

/// The node that owns the session.
class CObjectModelRootNodeBase : public CObjectModelNode
{
public:
    std::string_view GetSerialNumber() const noexcept { return m_session.identity.serialNumber; }

    /// Keeps the I/O layer from asking "*ESR?" until the returned scope ends.
    ScopedValue<bool> SuspendStatusChecks() noexcept { return {m_session.flags.queryInstrumentStatus, false}; }

    std::unique_ptr<CEventServerSource> CreateEventSource() override;
    std::unique_ptr<CEventServerSink> CreateEventSink() override;
    const EventServerInfo* GetEventServerInfo() const noexcept override;

protected:
    CObjectModelRootNodeBase(std::string_view className, std::span<const RepCapCollection> repCaps);

    void SetInstrumentIdentity(InstrumentIdentity identity) noexcept;
    void LoadVirtualNames(const ConfigObject& driverSession);

    Session m_session;
};

} // namespace cvm
