/*
 * Sets up what an entry call holds while it runs and leaves the undoing to member destruction,
 * which goes in reverse order, so the root is unlocked before its pinned reference is dropped.
 */
#include "runtime/nodes/entry_frame.h"

namespace cvm {

CEntryFrame::CEntryFrame(CObjectModelNode& node, const MemberInfo& member) noexcept
    : m_node(node), m_member(member), m_ownLock(node.GetObjectLock()), m_root(node.PinRoot()),
      m_rootLock(m_root ? std::unique_lock(m_root->GetObjectLock()) : std::unique_lock<CCriticalSection>()),
      m_context(node, node.GetComClassName(), member.owner.name, member.name), m_errorInterface(node, *member.owner.iid)
{}

CEntryFrame::~CEntryFrame() = default;

HRESULT CEntryFrame::Admit(std::string_view nullParameter) const
{
    // Tested first, so a call without a session reports that even when its pointer is null too.
    if (m_member.sessionTest == SessionTest::Checked && !m_node.IsInitialized())
        return m_node.ReportError(IDS_E_IVI_NOT_INITIALIZED);
    SetErrorInfo(0, nullptr);
    return !nullParameter.empty() ? m_node.ReportError(IDS_E_IVI_NULL_POINTER, m_member.name, nullParameter) : S_OK;
}

} // namespace cvm
