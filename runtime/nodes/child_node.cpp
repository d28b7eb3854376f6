/*
 * Passes a child's call stack, coercion log and tracer requests on to its root, so that a whole
 * tree shares one of each. A detached child returns null or does nothing.
 */
#include "runtime/nodes/child_node.h"

namespace cvm {

void CObjectModelChildNode::SetRoot(CObjectModelNode* root) noexcept
{
    const std::lock_guard lock(m_rootPointerLock);
    ShareSessionOf(root);
    CObjectModelNode::SetRoot(root);
}

NodeReference CObjectModelChildNode::PinRoot() noexcept
{
    const std::lock_guard lock(m_rootPointerLock);
    // The reference is counted while the lock is held; otherwise another thread could detach the
    // child and free the root in between.
    return AddReference(GetRoot());
}

CCallContext* CObjectModelChildNode::GetCurrentCallContext() noexcept
{
    return GetRoot() ? GetRoot()->GetCurrentCallContext() : nullptr;
}

void CObjectModelChildNode::PushCallContext(CCallContext& context) noexcept
{
    if (GetRoot())
        GetRoot()->PushCallContext(context);
}

CCallContext* CObjectModelChildNode::PopCallContext() noexcept
{
    return GetRoot() ? GetRoot()->PopCallContext() : nullptr;
}

std::string_view CObjectModelChildNode::GetFullName()
{
    // Built once and then kept. Under a parent `A[x]`, name `B` with virtual name `y` gives
    // `A[x].B[y]`; directly below the root it is `B[y]`.
    if (m_fullName.empty()) {
        std::string name(GetParent() ? GetParent()->GetFullName() : "");
        name.append(name.empty() ? "" : ".").append(GetName());
        m_fullName = name + '[' + GetVirtualName(m_physicalName) + ']';
    }
    return m_fullName;
}

CCoercionLog* CObjectModelChildNode::GetCoercionLog() noexcept
{
    return GetRoot() ? GetRoot()->GetCoercionLog() : nullptr;
}

CTraceOwner* CObjectModelChildNode::GetTracer() noexcept
{
    return GetRoot() ? GetRoot()->GetTracer() : nullptr;
}

} // namespace cvm
