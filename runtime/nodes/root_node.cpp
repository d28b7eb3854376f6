#include "runtime/nodes/root_node.h"

namespace cvm {

CObjectModelRootNodeBase::CObjectModelRootNodeBase(std::string_view className,
                                                   std::span<const RepCapCollection> repCaps)
    : CObjectModelNode(className, repCaps)
{
    UseSession(m_session);
    const std::wstring host = GetModulePath(nullptr);
    m_session.hostExecutableName = host.empty() ? "Unknown.exe" : Narrow(host.substr(host.rfind(L'\\') + 1));
}

std::unique_ptr<CEventServerSource> CObjectModelRootNodeBase::CreateEventSource()
{
    return std::make_unique<CEventServerNoSource>(*this);
}

std::unique_ptr<CEventServerSink> CObjectModelRootNodeBase::CreateEventSink()
{
    return std::make_unique<CEventServerNoSink>(*this);
}

const EventServerInfo* CObjectModelRootNodeBase::GetEventServerInfo() const noexcept
{
    static constexpr EventServerInfo kInfo{L"CvM7218x", L"CvM7218x"};
    return &kInfo;
}

void CObjectModelRootNodeBase::SetInstrumentIdentity(InstrumentIdentity identity) noexcept
{
    m_session.identity = std::move(identity);
    m_session.identityKnown = true;
}

void CObjectModelRootNodeBase::LoadVirtualNames(const ConfigObject& driverSession)
{
    m_session.virtualNames = {};
    const ConfigObject names = driverSession.GetChild(L"VirtualNames", L"IIviVirtualNameCollection");
    names.ForEach(L"IIviVirtualName", [&](const ConfigObject& entry) {
        const std::string name = entry.GetString(L"Name");
        const std::string mapTo = entry.GetString(L"MapTo");
        const ConfigObject ranges = entry.GetChild(L"VirtualRanges", L"IIviVirtualRangeCollection");
        ranges.ForEach(L"IIviVirtualRange", [&](const ConfigObject& range) {
            const long min = range.GetLong(L"Min");
            const long max = range.GetLong(L"Max");
            m_session.virtualNames.AddRange(name, mapTo, min, max, range.GetLong(L"StartingPhysicalIndex"));
        });
        m_session.virtualNames.Add(name, mapTo);
    });
}

} // namespace cvm
