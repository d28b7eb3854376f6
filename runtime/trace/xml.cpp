#include "runtime/trace/xml.h"

#include "platform/text.h"

#include <shlwapi.h>

#include <algorithm>

namespace cvm {
namespace {

// As far as we know MSXML 4.0 exists in 32 bits only, so the 64-bit DLL takes the 6.0 that Windows ships.
constexpr CLSID kDomDocument =
    sizeof(void*) == 8 ? CLSID{0x88D96A05, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}}
                       : CLSID{0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};

// Not in the compiler's import libraries.
constexpr IID kIXMLDOMDocument2 = {0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// A trace file may lie in a folder that others can write. It must not make the driver read a local file, open a
// network path, which hands that host the user's credentials, or expand an entity without end; and the driver never
// writes a DTD. MSXML 6.0 has such defaults; MSXML 4.0 resolves external entities and DTDs, and accepts internal
// entities. An MSXML that knows no ProhibitDTD goes on without it.
void ReadNoOtherFileOrDtd(const XmlDocument& document)
{
    ThrowIfFailed(document->put_resolveExternals(VARIANT_FALSE));
    ThrowIfFailed(document->put_validateOnParse(VARIANT_FALSE));
    if (ComPtr<IXMLDOMDocument2> withProperties;
        SUCCEEDED(document->QueryInterface(kIXMLDOMDocument2, &withProperties))) {
        VARIANT prohibit{};
        prohibit.vt = VT_BOOL;
        prohibit.boolVal = VARIANT_TRUE;
        withProperties->setProperty(Bstr(L"ProhibitDTD").Get(), prohibit);
    }
}

// MSXML saves these without complaint and then cannot load its own file.
bool IsForbidden(wchar_t character) noexcept
{
    return (character < L' ' && character != L'\t' && character != L'\n' && character != L'\r') || character >= 0xFFFE;
}

} // namespace

XmlDocument CreateXmlDocument()
{
    XmlDocument document;
    ThrowIfFailed(CoCreateInstance(kDomDocument, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument, &document));
    ThrowIfFailed(document->put_async(VARIANT_FALSE));
    return document;
}

void LoadXml(const XmlDocument& document, const std::wstring& path)
{
    // From a stream, since `load` would take the path for a URL and decode a "%20" in it, which `save` does not.
    IStream* stream = nullptr;
    ThrowIfFailed(SHCreateStreamOnFileW(path.c_str(), STGM_READ | STGM_SHARE_DENY_NONE, &stream));
    Variant source;
    source.vt = VT_UNKNOWN;
    source.punkVal = stream;

    ReadNoOtherFileOrDtd(document);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ThrowIfFailed(document->load(source, &loaded));
    ThrowIfFailed(loaded ? S_OK : E_FAIL);
}

void SaveXml(const XmlDocument& document, const std::wstring& path)
{
    ThrowIfFailed(document->save(Variant(path)));
}

XmlElement GetDocumentElement(const XmlDocument& document)
{
    XmlElement element;
    ThrowIfFailed(document->get_documentElement(&element));
    ThrowIfFailed(element ? S_OK : E_FAIL);
    return element;
}

XmlElement CreateElement(const XmlDocument& document, std::wstring_view name)
{
    XmlElement element;
    ThrowIfFailed(document->createElement(Bstr(name).Get(), &element));
    return element;
}

void AppendInstruction(const XmlDocument& document, std::wstring_view target, std::wstring_view data)
{
    ComPtr<IXMLDOMProcessingInstruction> instruction;
    ThrowIfFailed(document->createProcessingInstruction(Bstr(target).Get(), Bstr(data).Get(), &instruction));
    AppendChild(document.Get(), instruction.Get());
}

void AppendChild(IXMLDOMNode* parent, IXMLDOMNode* child)
{
    ComPtr<IXMLDOMNode> appended;
    ThrowIfFailed(parent->appendChild(child, &appended));
}

void SetAttribute(const XmlElement& element, std::wstring_view name, std::string_view value)
{
    Bstr text = ToBstr(value);
    std::replace_if(text.Get(), text.Get() + text.View().size(), IsForbidden, L'\uFFFD');
    ThrowIfFailed(element->setAttribute(Bstr(name).Get(), Variant(std::move(text))));
}

} // namespace cvm
