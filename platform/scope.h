#pragma once

#include <utility>

namespace cvm {

/// A base for objects that are tied to their address or their scope.
class Pinned
{
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

/// Undoes half-done work, on a failure and on an exception alike, unless it is dismissed.
template <class Action>
class [[nodiscard]] Rollback : Pinned
{
public:
    explicit Rollback(Action action) : m_action(std::move(action)) {}
    ~Rollback()
    {
        if (m_armed)
            m_action();
    }

    void Dismiss() noexcept { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};

/// Gives a variable another value for the length of a scope.
template <class T>
class [[nodiscard]] ScopedValue : Pinned
{
public:
    ScopedValue(T& variable, T value) : m_variable(variable), m_saved(std::exchange(variable, value)) {}
    ~ScopedValue() { m_variable = m_saved; }

private:
    T& m_variable;
    T m_saved;
};

} // namespace cvm
