#pragma once

#include "runtime/trace/xml.h"

#include <ctime>
#include <string>

namespace cvm {

enum class TraceState
{
    Tracing,
    Stopped,
    StoppedAtSizeLimit
};

/// The trace's state, settings and document. A tracer is enabled exactly while it has a document.
class CTracer
{
public:
    TraceState GetState() const noexcept { return m_state; }
    void SetState(TraceState state) noexcept { m_state = state; }
    bool IsActive() const noexcept { return m_state == TraceState::Tracing; }
    bool IsEnabled() const noexcept { return m_document.Get() != nullptr; }
    /// Enabling fails when the DLL's MSXML is missing. Disabling drops the document without saving it.
    virtual HRESULT SetEnabled(bool enabled) noexcept = 0;

    /// In bytes; a negative limit is no limit.
    long GetTraceSizeMax() const noexcept { return m_traceSizeMax; }
    void SetTraceSizeMax(long bytes) noexcept { m_traceSizeMax = bytes; }
    bool GetTraceArray() const noexcept { return m_traceArray; }
    void SetTraceArray(bool writeElements) noexcept { m_traceArray = writeElements; }
    long GetTraceArraySizeMax() const noexcept { return m_traceArraySizeMax; }
    void SetTraceArraySizeMax(long elements) noexcept { m_traceArraySizeMax = elements; }
    /// In minutes.
    long GetTraceSaveInterval() const noexcept { return m_traceSaveInterval; }
    void SetTraceSaveInterval(long minutes) noexcept { m_traceSaveInterval = minutes; }

    const XmlDocument& GetDocument() const noexcept { return m_document; }
    void SetDocument(XmlDocument document) noexcept { m_document = std::move(document); }

private:
    TraceState m_state = TraceState::Stopped;
    long m_traceSizeMax = 1'000'000;
    bool m_traceArray = false;
    long m_traceArraySizeMax = 10;
    long m_traceSaveInterval = 1;
    XmlDocument m_document;
};

/// The tracer together with its file.
class CTraceOwner : public CTracer
{
public:
    HRESULT SetEnabled(bool enabled) noexcept final;

    void SetTraceName(std::string_view name);
    void SetTraceTransform(std::string_view stylesheet);

    /// Starts tracing into a new file, or at the end of an existing one. A failure changes nothing.
    HRESULT OpenTraceFile(std::string_view driverIdentifier) noexcept;
    /// Also stops the trace when the file has outgrown its limit.
    HRESULT SaveTraceFile() noexcept;
    HRESULT SaveTraceIfDue() noexcept;

    /// The element under which the next record goes; null while no file is open.
    const XmlElement& GetCurrentElement() const noexcept { return m_currentElement; }
    void SetCurrentElement(XmlElement element) noexcept { m_currentElement = std::move(element); }

private:
    XmlDocument CreateTraceDocument(const std::wstring& path, bool newFile);

    bool ClaimDefaultTraceFile(std::string_view driverIdentifier, __time64_t time, std::wstring& path) const;
    std::wstring MakeTraceFilePath() const;
    bool IsNewTraceName(const std::wstring& path) const;
    static std::wstring GetCurrentDirectoryPath();

    void ResolveStylesheetPath();
    static std::wstring GetStylesheetDirectory();

    std::wstring m_traceName;
    std::wstring m_path;
    std::wstring m_traceTransform;
    __time64_t m_lastSave = 0;
    XmlElement m_currentElement;
};

/// A node's way to the session's tracer. On a detached node there is none, and these do nothing.
class CTraceManager
{
public:
    virtual CTraceOwner* GetTracer() noexcept = 0;

    XmlElement GetCurrentElement() noexcept { return GetTracer() ? GetTracer()->GetCurrentElement() : nullptr; }

    void SetCurrentElement(XmlElement element) noexcept
    {
        if (CTraceOwner* const tracer = GetTracer())
            tracer->SetCurrentElement(std::move(element));
    }

    HRESULT SaveTraceIfDue() noexcept { return GetTracer() ? GetTracer()->SaveTraceIfDue() : S_OK; }
};

} // namespace cvm
