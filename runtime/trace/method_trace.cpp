#include "runtime/trace/method_trace.h"

#include "platform/error_info.h"
#include "runtime/trace/local_time.h"

namespace cvm {
namespace {

std::string TimeOfDay()
{
    return FormatLocalTime(_time64(nullptr), "%H:%M:%S");
}

} // namespace

void CMethodTrace::Begin(CTraceManager& manager, std::string_view interfaceName, std::string_view memberName,
                         std::span<const CTraceParameter> parameters) noexcept
{
    const CErrorInfoGuard keepErrorInfo;
    CatchAll([&] {
        const CTracer& tracer = *manager.GetTracer();
        Record record{manager,
                      tracer,
                      parameters,
                      tracer.GetDocument(),
                      manager.GetCurrentElement(),
                      CreateElement(tracer.GetDocument(), L"Method"),
                      GetTickCount64()};
        SetAttribute(record.method, L"Name", memberName);
        SetAttribute(record.method, L"Interface", interfaceName);
        SetAttribute(record.method, L"StartTime", TimeOfDay());
        SetAttribute(record.method, L"Thread", std::to_string(GetCurrentThreadId()));
        record.WriteParameters(CTraceParameter::Direction::Out);

        AppendChild(record.parent.Get(), record.method.Get());
        manager.SetCurrentElement(record.method);
        m_record.emplace(std::move(record));
        return S_OK;
    });
}

void CMethodTrace::End() noexcept
{
    const Record& record = *m_record;

    // An Initialize can drop the document, or replace it, while its own record is open.
    if (record.tracer.GetDocument().Get() != record.document.Get())
        return;

    const CErrorInfoGuard keepErrorInfo;
    record.manager.SetCurrentElement(record.parent);
    CatchAll([&] {
        const ULONGLONG seconds = (GetTickCount64() - record.startTicks) / 1000;
        SetAttribute(record.method, L"EndTime", TimeOfDay());
        SetAttribute(record.method, L"ExecutionTime", (seconds < 10 ? "0" : "") + std::to_string(seconds));
        record.WriteParameters(CTraceParameter::Direction::In);
        return record.manager.SaveTraceIfDue();
    });
}

void CMethodTrace::Record::WriteParameters(CTraceParameter::Direction skipped) const
{
    for (const CTraceParameter& parameter : parameters) {
        if (parameter.GetDirection() == skipped)
            continue;
        const XmlElement element = CreateElement(document, L"Parameter");
        parameter.WriteXml(tracer, document, element);
        AppendChild(method.Get(), element.Get());
    }
}

} // namespace cvm
