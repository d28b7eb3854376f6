#pragma once

#include "platform/fixed_string.h"
#include "runtime/nodes/node.h"

#include <mutex>

namespace cvm {

struct InterfaceInfo
{
    std::string_view name;
    const IID* iid;
};

#define INTERFACE_INFO(name)                                                                                           \
    InterfaceInfo                                                                                                      \
    {                                                                                                                  \
#name, &__uuidof(name)                                                                                         \
    }

enum class SessionTest
{
    Checked,  ///< Refused while there is no session.
    Unchecked ///< Works before `Initialize` and after `Close` too.
};

/// What a call's context, error information and trace record are named after.
struct MemberInfo
{
    InterfaceInfo owner; ///< The interface that declares the member, whichever one the client called through.
    FixedString name;
    SessionTest sessionTest = SessionTest::Checked;
};

/// The part of an entry call that is the same for every member: its locks, call context and error interface.
class [[nodiscard]] CEntryFrame : Pinned
{
public:
    CEntryFrame(CObjectModelNode& node, const MemberInfo& member) noexcept;
    ~CEntryFrame();

    /// Refuses a call without a session, or with a null pointer for the parameter so named, unless the name is
    /// empty. A call that is let in starts without error information.
    HRESULT Admit(std::string_view nullParameter) const;

private:
    CObjectModelNode& m_node;
    const MemberInfo& m_member;

    // Always a child's lock before the root's. `Close` may detach the child while it waits for the second, so the
    // root is pinned first and the session is tested only once both are held.
    std::lock_guard<CCriticalSection> m_ownLock;
    NodeReference m_root;
    std::unique_lock<CCriticalSection> m_rootLock;

    CCallContext m_context;
    CErrorInterfaceScope m_errorInterface;
};

} // namespace cvm
