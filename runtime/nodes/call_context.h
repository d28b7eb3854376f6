/*
 * Records which interface member is being executed, as a linked stack that needs no allocation.
 * Constructing a `CCallContext` pushes it on its manager and destroying it pops the top. Contexts
 * must therefore end in the reverse order of their construction, as scoped objects do.
 */
#pragma once

#include "platform/scope.h"

#include <string>
#include <string_view>

namespace cvm {

class CCallContext;

/// The entry calls in progress, innermost on top. The contexts themselves are the links of the stack.
class CCallContextManager
{
public:
    virtual CCallContext* GetCurrentCallContext() noexcept { return m_top; }
    virtual void PushCallContext(CCallContext& context) noexcept;
    virtual CCallContext* PopCallContext() noexcept;

    /// The node's name qualified by those of its parents; empty for the root.
    virtual std::string_view GetFullName() { return {}; }

private:
    CCallContext* m_top = nullptr;
};

// The stack stores the address of each context, so a context must stay where it was constructed.
class [[nodiscard]] CCallContext : Pinned
{
public:
    // The three names are kept as views, so their text has to outlive the context.
    CCallContext(CCallContextManager& manager, std::string_view className, std::string_view interfaceName,
                 std::string_view memberName) noexcept
        : m_manager(manager), m_className(className), m_interfaceName(interfaceName), m_memberName(memberName)
    {
        manager.PushCallContext(*this);
    }
    ~CCallContext() { m_manager.PopCallContext(); }

    std::string_view GetComClassName() const noexcept { return m_className; }
    std::string_view GetInterfaceName() const noexcept { return m_interfaceName; }
    std::string_view GetMemberName() const noexcept { return m_memberName; }

private:
    friend CCallContextManager;

    CCallContextManager& m_manager;
    std::string_view m_className;
    std::string_view m_interfaceName;
    std::string_view m_memberName;
    CCallContext* m_below = nullptr;
};

inline void CCallContextManager::PushCallContext(CCallContext& context) noexcept
{
    context.m_below = std::exchange(m_top, &context);
}

inline CCallContext* CCallContextManager::PopCallContext() noexcept
{
    // `m_below` is read before `m_top` is replaced. Popping an empty stack returns null.
    return m_top ? std::exchange(m_top, m_top->m_below) : nullptr;
}

} // namespace cvm
