#pragma once

#include "platform/scope.h"
#include "runtime/trace/trace_parameter.h"

#include <concepts>
#include <optional>
#include <span>

namespace cvm {

/// Records one call for the length of a scope, if the tracer is active when the scope begins. Tracing changes neither
/// the call's result nor its error information.
class [[nodiscard]] CMethodTrace : Pinned
{
public:
    /// The parameters must outlive the scope. The manager keeps its own type, so that on the driver, which is asked on
    /// every call, the test for an active tracer takes no virtual call.
    template <std::derived_from<CTraceManager> Manager>
    CMethodTrace(Manager& manager, std::string_view interfaceName, std::string_view memberName,
                 std::span<const CTraceParameter> parameters) noexcept
    {
        if (const CTracer* const tracer = manager.GetTracer(); tracer && tracer->IsActive()) [[unlikely]]
            Begin(manager, interfaceName, memberName, parameters);
    }

    ~CMethodTrace()
    {
        if (m_record) [[unlikely]]
            End();
    }

private:
    struct Record
    {
        CTraceManager& manager;
        const CTracer& tracer;
        std::span<const CTraceParameter> parameters;
        XmlDocument document;
        XmlElement parent;
        XmlElement method;
        ULONGLONG startTicks;

        void WriteParameters(CTraceParameter::Direction skipped) const;
    };

    void Begin(CTraceManager& manager, std::string_view interfaceName, std::string_view memberName,
               std::span<const CTraceParameter> parameters) noexcept;
    void End() noexcept;

    std::optional<Record> m_record;
};

} // namespace cvm
