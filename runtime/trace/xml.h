#pragma once

// What the trace needs of MSXML. Every failure is thrown as a `ComError`.

#include "platform/com.h"

#include <msxml2.h>

#include <string>
#include <string_view>

namespace cvm {

using XmlDocument = ComPtr<IXMLDOMDocument>;
using XmlElement = ComPtr<IXMLDOMElement>;

XmlDocument CreateXmlDocument();
/// Reads no other file and, where MSXML knows how, no DTD. Throws E_FAIL for a file that does not parse.
void LoadXml(const XmlDocument& document, const std::wstring& path);
void SaveXml(const XmlDocument& document, const std::wstring& path);
XmlElement GetDocumentElement(const XmlDocument& document);

XmlElement CreateElement(const XmlDocument& document, std::wstring_view name);
void AppendInstruction(const XmlDocument& document, std::wstring_view target, std::wstring_view data);
void AppendChild(IXMLDOMNode* parent, IXMLDOMNode* child);

/// Characters that XML forbids are written as U+FFFD.
void SetAttribute(const XmlElement& element, std::wstring_view name, std::string_view value);

} // namespace cvm
