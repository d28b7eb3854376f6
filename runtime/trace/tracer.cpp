#include "runtime/trace/tracer.h"

#include "platform/handles.h"
#include "platform/ivi_installation.h"
#include "platform/scope.h"
#include "platform/text.h"
#include "platform/version_info.h"
#include "runtime/trace/local_time.h"

// The shell's path helpers rather than <filesystem>, which in MinGW does not take a UNC path for absolute.
#include <shlwapi.h>

namespace cvm {
namespace {

std::wstring WithoutExtension(const std::wstring& path)
{
    return std::wstring(path.c_str(), static_cast<const wchar_t*>(PathFindExtensionW(path.c_str())));
}

std::wstring WithDefaultExtension(const std::wstring& path, const wchar_t* extension)
{
    return *PathFindExtensionW(path.c_str()) ? path : path + extension;
}

// Nothing is written to an existing file until the first save, whose result nobody sees. So ask now.
void RequireWritable(const std::wstring& path)
{
    if (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY)
        throw ComError{E_ACCESSDENIED};
    if (!OpenExistingFile(path.c_str(), GENERIC_WRITE))
        throw ComError{LastErrorResult()};
}

// Far more than one folder sees in a second.
constexpr int kMaxDefaultTraceFiles = 1000;

// In one step, so that of several drivers, in this process or another, only one can take a name. False when the file
// exists.
bool CreateNewFile(const std::wstring& path)
{
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_FILE_EXISTS)
            return false;
        throw ComError{LastErrorResult()};
    }
    CloseHandle(file);
    return true;
}

long long ReadFileSize(const std::wstring& path)
{
    const FileHandle file = OpenExistingFile(path.c_str(), GENERIC_READ);
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size))
        throw ComError{LastErrorResult()};
    return size.QuadPart;
}

} // namespace

HRESULT CTraceOwner::SetEnabled(bool enabled) noexcept
{
    return CatchAll([&] {
        if (!enabled) {
            SetState(TraceState::Stopped);
            SetCurrentElement(nullptr);
            SetDocument(nullptr);
        } else if (!IsEnabled()) {
            SetDocument(CreateXmlDocument());
        }
        return S_OK;
    });
}

void CTraceOwner::SetTraceName(std::string_view name)
{
    m_traceName = Widen(name);
}

void CTraceOwner::SetTraceTransform(std::string_view stylesheet)
{
    m_traceTransform = Widen(stylesheet);
}

HRESULT CTraceOwner::OpenTraceFile(std::string_view driverIdentifier) noexcept
{
    if (GetState() != TraceState::Stopped)
        return IsActive() ? E_UNEXPECTED : S_OK;

    return CatchAll([&] {
        std::wstring path;
        bool created = false;
        // A start that fails takes back the file that it created, so that it leaves no empty one behind.
        Rollback removeCreated([&] {
            if (created)
                DeleteFileW(path.c_str());
        });
        if (m_traceName.empty()) {
            created = ClaimDefaultTraceFile(driverIdentifier, _time64(nullptr), path);
        } else {
            path = IsNewTraceName(m_path) ? MakeTraceFilePath() : m_path;
            created = CreateNewFile(path);
        }
        XmlDocument document = CreateTraceDocument(path, created);
        SetCurrentElement(GetDocumentElement(document));
        SetDocument(std::move(document));
        SetState(TraceState::Tracing);
        removeCreated.Dismiss();
        m_path = std::move(path);
        m_lastSave = 0;
        return S_OK;
    });
}

HRESULT CTraceOwner::SaveTraceFile() noexcept
{
    if (!m_currentElement)
        return E_UNEXPECTED;

    return CatchAll([&] {
        SaveXml(GetDocument(), m_path);
        m_lastSave = _time64(nullptr);
        if (const long long size = ReadFileSize(m_path); GetTraceSizeMax() < 0 || size <= GetTraceSizeMax())
            return S_OK;
        if (GetState() == TraceState::Stopped)
            return E_UNEXPECTED;
        SetState(TraceState::StoppedAtSizeLimit);
        return S_OK;
    });
}

HRESULT CTraceOwner::SaveTraceIfDue() noexcept
{
    const bool due = GetTraceSaveInterval() <= 0 || (_time64(nullptr) - m_lastSave) / 60 >= GetTraceSaveInterval();
    return due ? SaveTraceFile() : S_OK;
}

// Always a fresh document, so that a failure leaves the old one whole and a new file gets no old records.
XmlDocument CTraceOwner::CreateTraceDocument(const std::wstring& path, bool newFile)
{
    const XmlDocument document = CreateXmlDocument();
    if (!newFile) {
        LoadXml(document, path);
        RequireWritable(path);
        return document;
    }

    AppendInstruction(document, L"xml", LR"(version="1.0")");
    ResolveStylesheetPath();
    if (PathFileExistsW(m_traceTransform.c_str()))
        AppendInstruction(document, L"xml-stylesheet", LR"(type="text/xsl" href="file:\\)" + m_traceTransform + L'"');
    AppendChild(document.Get(), CreateElement(document, L"TraceRecords").Get());
    SaveXml(document, path);
    return document;
}

// Two driver objects that start in the same second must not share a file: each save would overwrite the other's. So
// each takes the first free name by creating the file; true when it did, false when it goes on with its own file.
bool CTraceOwner::ClaimDefaultTraceFile(std::string_view driverIdentifier, __time64_t time, std::wstring& path) const
{
    const std::wstring stem =
        GetCurrentDirectoryPath() + Widen(driverIdentifier) + Widen(FormatLocalTime(time, "_%Y-%m-%d_%H-%M-%S"));
    for (int number = 1; number <= kMaxDefaultTraceFiles; ++number) {
        path = number == 1 ? stem + L".xml" : stem + L'_' + Widen(std::to_string(number)) + L".xml";
        if (const bool created = CreateNewFile(path); created || path == m_path)
            return created;
    }
    throw ComError{HRESULT_FROM_WIN32(ERROR_FILE_EXISTS)};
}

std::wstring CTraceOwner::MakeTraceFilePath() const
{
    const std::wstring path = WithDefaultExtension(m_traceName, L".xml");
    return PathIsRelativeW(path.c_str()) ? GetCurrentDirectoryPath() + path : path;
}

bool CTraceOwner::IsNewTraceName(const std::wstring& path) const
{
    return path.empty() || ToLower(Trim(WithoutExtension(path))) != ToLower(Trim(WithoutExtension(m_traceName)));
}

// With a backslash at its end, unless it is empty.
std::wstring CTraceOwner::GetCurrentDirectoryPath()
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, buffer);
    const std::wstring path(buffer, length < MAX_PATH ? length : 0);
    return path.empty() || path.ends_with(L'\\') ? path : path + L'\\';
}

void CTraceOwner::ResolveStylesheetPath()
{
    const std::wstring name = m_traceTransform.empty() ? L"trace.xslt" : m_traceTransform;
    if (name.find_first_of(L"\\/:") == name.npos)
        m_traceTransform = GetStylesheetDirectory() + WithDefaultExtension(name, L".xslt");
}

std::wstring CTraceOwner::GetStylesheetDirectory()
{
    const std::wstring components = GetIviStandardRootDir() + L"Components\\";
    const std::wstring own = components + GetModuleCompanyName() + L'\\';
    return PathIsDirectoryW(own.c_str()) ? own : components + L"Tarnwell\\";
}

} // namespace cvm
