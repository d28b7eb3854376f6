#pragma once

#include "runtime/nodes/node.h"

namespace cvm {

/// A node below the root. While it is attached it uses the root's session, call stack, tracer and coercion log.
class CObjectModelChildNode : public CObjectModelNode
{
public:
    std::string_view GetOwnPhysicalName() const noexcept { return m_physicalName; }
    long GetIndex() const noexcept { return m_index; }

    bool IsInitialized() const noexcept override { return GetRoot() != nullptr; }
    void SetRoot(CObjectModelNode* root) noexcept override;
    NodeReference PinRoot() noexcept override;

    CCallContext* GetCurrentCallContext() noexcept override;
    void PushCallContext(CCallContext& context) noexcept override;
    CCallContext* PopCallContext() noexcept override;
    std::string_view GetFullName() override;

    CCoercionLog* GetCoercionLog() noexcept override;
    CTraceOwner* GetTracer() noexcept override;

protected:
    CObjectModelChildNode(std::string_view className, std::string_view physicalName, long index)
        : CObjectModelNode(className), m_physicalName(physicalName), m_index(index)
    {}

private:
    std::string m_physicalName;
    long m_index;
    std::string m_fullName;

    // The root pointer changes only under both the root's lock and this one, so either is enough to read it. No other
    // lock is taken while this one is held, which is what lets `Close` detach a child without the child's object lock.
    CCriticalSection m_rootPointerLock;
};

/// The base of a class whose objects make up a repeated-capability collection.
class CRepCap : public CObjectModelChildNode
{
public:
    /// A `RepCapCollection::createChild` for the COM class `T`.
    template <class T>
    static CRepCapEntry Create(std::string_view physicalName, long index)
    {
        const auto child = CreateObject<CComObject<T>>(physicalName, index);
        return {std::string(physicalName), index, child->GetUnknown(), child.Get(), child.Get()};
    }

protected:
    using CObjectModelChildNode::CObjectModelChildNode;
};

} // namespace cvm
