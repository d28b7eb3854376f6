#pragma once

// The entry frame, and the row that describes one COM member to it.

#include "features/arguments.h"
#include "features/driver.h"
#include "runtime/nodes/entry_frame.h"

#include <array>

namespace cvm {

/// A member of `Object` whose arguments are `Args`.
template <class Object, class... Args>
struct BasicMethod
{
    using Body = HRESULT (*)(Object&, Args...);
    using Names = std::array<std::string_view, sizeof...(Args)>;

    consteval BasicMethod(InterfaceInfo owner, FixedString name, Names parameterNames, CommandFormat<Args...> format,
                          Body implementation, SessionTest test = SessionTest::Checked)
        : info{owner, name, test}, parameters(parameterNames), command(format), body(implementation)
    {
        for (const std::string_view parameter : parameters) {
            if (parameter.empty())
                throw "every parameter needs a name";
        }
    }

    /// A member without a command of its own.
    consteval BasicMethod(InterfaceInfo owner, FixedString name, Names parameterNames, Body implementation,
                          SessionTest test = SessionTest::Checked)
        : BasicMethod(owner, name, parameterNames, "", implementation, test)
    {}

    /// The name of the first output that is null; empty if there is none.
    std::string_view FindNullParameter(const Args&... args) const noexcept
    {
        auto name = parameters.begin();
        return ((Argument<Args>::IsNull(args) || (++name, false)) || ...) ? *name : std::string_view();
    }

    std::array<CTraceParameter, sizeof...(Args)> MakeTraceRecords(const Args&... args) const noexcept
    {
        [[maybe_unused]] auto name = parameters.begin();
        return {Argument<Args>::Trace(*name++, args)...};
    }

    /// The first refusal, if any.
    HRESULT CheckValues([[maybe_unused]] const CErrorManager& errors, const Args&... args) const
    {
        [[maybe_unused]] auto name = parameters.begin();
        HRESULT result = S_OK;
        ((result = FAILED(result) ? result : Argument<Args>::Check(errors, info.name, *name++, args)), ...);
        return result;
    }

    /// Makes the member's command the current one and runs the body, which finds it there. Kept out of line, so that a
    /// simulated property call, which never gets here, does not carry the command in its frame.
    [[gnu::noinline]] HRESULT Execute(Object& object, Args... args) const
    {
        CInstrumentCommand text(command.GetText(), {Argument<Args>::Encode(object, args)...});
        const CCommandScope current(object, text);
        return body(object, args...);
    }

    MemberInfo info;
    Names parameters;
    CommandFormat<Args...> command;
    Body body;
};

template <class... Args>
using Method = BasicMethod<CDriver, Args...>;

/// The one frame of every COM member: it surrounds `action` with the locks, the call context, the error interface,
/// the checks, the presets and the trace record, and lets no exception out.
template <class Object, class... Args, class Action>
HRESULT Enter(Object& object, const BasicMethod<Object, Args...>& method, Action action,
              std::type_identity_t<Args>... args) noexcept
{
    return CatchAll([&] {
        const CEntryFrame frame(object, method.info);
        RETURN_IF_FAILED(frame.Admit(method.FindNullParameter(args...)));
        (Argument<Args>::Preset(args), ...);

        const auto records = method.MakeTraceRecords(args...);
        const CMethodTrace trace(object, method.info.owner.name, method.info.name, records);
        RETURN_IF_FAILED(method.CheckValues(object, args...));
        return action();
    });
}

/// A complete call of a member, from a client or from the body of another member.
template <class Object, class... Args>
HRESULT Call(Object& object, const BasicMethod<Object, Args...>& method, std::type_identity_t<Args>... args) noexcept
{
    const auto execute = [&] { return method.Execute(object, args...); };
    return Enter(object, method, execute, args...);
}

} // namespace cvm
