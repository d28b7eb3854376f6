#pragma once

#include "platform/automation.h"
#include "tests/support/harness.h"

#include <msxml2.h>

#include <atomic>
#include <memory>

namespace cvm::test {

/// A DOM document that does what a real one does and notes what it is asked before it parses a file: how it resolves
/// and validates, and which properties it is given. It can also play an older MSXML that lacks some of them.
class RecordingDocument final : public IXMLDOMDocument2
{
public:
    struct Behaviour
    {
        bool hasProperties = true;        // Answers for IXMLDOMDocument2.
        HRESULT setPropertyResult = S_OK; // Another result does not reach the real document.
        HRESULT resolveExternalsResult = S_OK;
        HRESULT loadResult = S_OK; // Another result loads nothing; S_FALSE is how MSXML refuses a file.
        Lines calls{};             // Of every document that was created with it.
        int liveDocuments = 0;
    };

    /// Creates a real document through `clsid` and wraps it.
    static HRESULT Create(REFCLSID clsid, const std::shared_ptr<Behaviour>& behaviour, REFIID iid, void** object)
    {
        ComPtr<IXMLDOMDocument2> inner;
        RETURN_IF_FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, kDocument2, &inner));
        ComPtr<RecordingDocument> document;
        *document.GetAddressOf() = new RecordingDocument(std::move(inner), behaviour); // Attach would count it twice.
        return document->QueryInterface(iid, object);
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IXMLDOMNode || iid == IID_IXMLDOMDocument ||
                          (iid == kDocument2 && m_behaviour->hasProperties)
                      ? this
                      : nullptr;
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG remaining = --m_references;
        if (remaining == 0)
            delete this;
        return remaining;
    }

    // What it notes.
    STDMETHODIMP put_validateOnParse(VARIANT_BOOL value) override
    {
        Note("validateOnParse", value);
        return m_inner->put_validateOnParse(value);
    }
    STDMETHODIMP put_resolveExternals(VARIANT_BOOL value) override
    {
        Note("resolveExternals", value);
        return FAILED(m_behaviour->resolveExternalsResult) ? m_behaviour->resolveExternalsResult
                                                           : m_inner->put_resolveExternals(value);
    }
    STDMETHODIMP setProperty(BSTR name, VARIANT value) override
    {
        m_behaviour->calls.push_back(
            Utf8(name) + "=" +
            (value.vt == VT_BOOL ? std::to_string(value.boolVal) : "type " + std::to_string(value.vt)));
        return FAILED(m_behaviour->setPropertyResult) ? m_behaviour->setPropertyResult
                                                      : m_inner->setProperty(name, value);
    }
    STDMETHODIMP load(VARIANT source, VARIANT_BOOL* loaded) override
    {
        m_behaviour->calls.push_back("load");
        if (m_behaviour->loadResult == S_OK)
            return m_inner->load(source, loaded);
        *loaded = VARIANT_FALSE;
        return m_behaviour->loadResult;
    }

    // IDispatch
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return m_inner->GetTypeInfoCount(count); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_inner->GetTypeInfo(index, locale, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return m_inner->GetIDsOfNames(iid, names, count, locale, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override
    {
        return m_inner->Invoke(id, iid, locale, flags, parameters, result, exception, argumentError);
    }
    // IXMLDOMNode
    STDMETHODIMP get_nodeName(BSTR* name) override { return m_inner->get_nodeName(name); }
    STDMETHODIMP get_nodeValue(VARIANT* value) override { return m_inner->get_nodeValue(value); }
    STDMETHODIMP put_nodeValue(VARIANT value) override { return m_inner->put_nodeValue(value); }
    STDMETHODIMP get_nodeType(DOMNodeType* type) override { return m_inner->get_nodeType(type); }
    STDMETHODIMP get_parentNode(IXMLDOMNode** parent) override { return m_inner->get_parentNode(parent); }
    STDMETHODIMP get_childNodes(IXMLDOMNodeList** childList) override { return m_inner->get_childNodes(childList); }
    STDMETHODIMP get_firstChild(IXMLDOMNode** firstChild) override { return m_inner->get_firstChild(firstChild); }
    STDMETHODIMP get_lastChild(IXMLDOMNode** lastChild) override { return m_inner->get_lastChild(lastChild); }
    STDMETHODIMP get_previousSibling(IXMLDOMNode** previousSibling) override
    {
        return m_inner->get_previousSibling(previousSibling);
    }
    STDMETHODIMP get_nextSibling(IXMLDOMNode** nextSibling) override { return m_inner->get_nextSibling(nextSibling); }
    STDMETHODIMP get_attributes(IXMLDOMNamedNodeMap** attributeMap) override
    {
        return m_inner->get_attributes(attributeMap);
    }
    STDMETHODIMP insertBefore(IXMLDOMNode* newChild, VARIANT refChild, IXMLDOMNode** outNewChild) override
    {
        return m_inner->insertBefore(newChild, refChild, outNewChild);
    }
    STDMETHODIMP replaceChild(IXMLDOMNode* newChild, IXMLDOMNode* oldChild, IXMLDOMNode** outOldChild) override
    {
        return m_inner->replaceChild(newChild, oldChild, outOldChild);
    }
    STDMETHODIMP removeChild(IXMLDOMNode* childNode, IXMLDOMNode** oldChild) override
    {
        return m_inner->removeChild(childNode, oldChild);
    }
    STDMETHODIMP appendChild(IXMLDOMNode* newChild, IXMLDOMNode** outNewChild) override
    {
        return m_inner->appendChild(newChild, outNewChild);
    }
    STDMETHODIMP hasChildNodes(VARIANT_BOOL* hasChild) override { return m_inner->hasChildNodes(hasChild); }
    STDMETHODIMP get_ownerDocument(IXMLDOMDocument** DOMDocument) override
    {
        return m_inner->get_ownerDocument(DOMDocument);
    }
    STDMETHODIMP cloneNode(VARIANT_BOOL deep, IXMLDOMNode** cloneRoot) override
    {
        return m_inner->cloneNode(deep, cloneRoot);
    }
    STDMETHODIMP get_nodeTypeString(BSTR* nodeType) override { return m_inner->get_nodeTypeString(nodeType); }
    STDMETHODIMP get_text(BSTR* text) override { return m_inner->get_text(text); }
    STDMETHODIMP put_text(BSTR text) override { return m_inner->put_text(text); }
    STDMETHODIMP get_specified(VARIANT_BOOL* isSpecified) override { return m_inner->get_specified(isSpecified); }
    STDMETHODIMP get_definition(IXMLDOMNode** definitionNode) override
    {
        return m_inner->get_definition(definitionNode);
    }
    STDMETHODIMP get_nodeTypedValue(VARIANT* typedValue) override { return m_inner->get_nodeTypedValue(typedValue); }
    STDMETHODIMP put_nodeTypedValue(VARIANT typedValue) override { return m_inner->put_nodeTypedValue(typedValue); }
    STDMETHODIMP get_dataType(VARIANT* dataTypeName) override { return m_inner->get_dataType(dataTypeName); }
    STDMETHODIMP put_dataType(BSTR dataTypeName) override { return m_inner->put_dataType(dataTypeName); }
    STDMETHODIMP get_xml(BSTR* xmlString) override { return m_inner->get_xml(xmlString); }
    STDMETHODIMP transformNode(IXMLDOMNode* stylesheet, BSTR* xmlString) override
    {
        return m_inner->transformNode(stylesheet, xmlString);
    }
    STDMETHODIMP selectNodes(BSTR queryString, IXMLDOMNodeList** resultList) override
    {
        return m_inner->selectNodes(queryString, resultList);
    }
    STDMETHODIMP selectSingleNode(BSTR queryString, IXMLDOMNode** resultNode) override
    {
        return m_inner->selectSingleNode(queryString, resultNode);
    }
    STDMETHODIMP get_parsed(VARIANT_BOOL* isParsed) override { return m_inner->get_parsed(isParsed); }
    STDMETHODIMP get_namespaceURI(BSTR* namespaceURI) override { return m_inner->get_namespaceURI(namespaceURI); }
    STDMETHODIMP get_prefix(BSTR* prefixString) override { return m_inner->get_prefix(prefixString); }
    STDMETHODIMP get_baseName(BSTR* nameString) override { return m_inner->get_baseName(nameString); }
    STDMETHODIMP transformNodeToObject(IXMLDOMNode* stylesheet, VARIANT outputObject) override
    {
        return m_inner->transformNodeToObject(stylesheet, outputObject);
    }
    // IXMLDOMDocument
    STDMETHODIMP get_doctype(IXMLDOMDocumentType** documentType) override { return m_inner->get_doctype(documentType); }
    STDMETHODIMP get_implementation(IXMLDOMImplementation** impl) override { return m_inner->get_implementation(impl); }
    STDMETHODIMP get_documentElement(IXMLDOMElement** DOMElement) override
    {
        return m_inner->get_documentElement(DOMElement);
    }
    STDMETHODIMP putref_documentElement(IXMLDOMElement* DOMElement) override
    {
        return m_inner->putref_documentElement(DOMElement);
    }
    STDMETHODIMP createElement(BSTR tagName, IXMLDOMElement** element) override
    {
        return m_inner->createElement(tagName, element);
    }
    STDMETHODIMP createDocumentFragment(IXMLDOMDocumentFragment** docFrag) override
    {
        return m_inner->createDocumentFragment(docFrag);
    }
    STDMETHODIMP createTextNode(BSTR data, IXMLDOMText** text) override { return m_inner->createTextNode(data, text); }
    STDMETHODIMP createComment(BSTR data, IXMLDOMComment** comment) override
    {
        return m_inner->createComment(data, comment);
    }
    STDMETHODIMP createCDATASection(BSTR data, IXMLDOMCDATASection** cdata) override
    {
        return m_inner->createCDATASection(data, cdata);
    }
    STDMETHODIMP createProcessingInstruction(BSTR target, BSTR data, IXMLDOMProcessingInstruction** pi) override
    {
        return m_inner->createProcessingInstruction(target, data, pi);
    }
    STDMETHODIMP createAttribute(BSTR name, IXMLDOMAttribute** attribute) override
    {
        return m_inner->createAttribute(name, attribute);
    }
    STDMETHODIMP createEntityReference(BSTR name, IXMLDOMEntityReference** entityRef) override
    {
        return m_inner->createEntityReference(name, entityRef);
    }
    STDMETHODIMP getElementsByTagName(BSTR tagName, IXMLDOMNodeList** resultList) override
    {
        return m_inner->getElementsByTagName(tagName, resultList);
    }
    STDMETHODIMP createNode(VARIANT Type, BSTR name, BSTR namespaceURI, IXMLDOMNode** node) override
    {
        return m_inner->createNode(Type, name, namespaceURI, node);
    }
    STDMETHODIMP nodeFromID(BSTR idString, IXMLDOMNode** node) override { return m_inner->nodeFromID(idString, node); }
    STDMETHODIMP get_readyState(__LONG32* value) override { return m_inner->get_readyState(value); }
    STDMETHODIMP get_parseError(IXMLDOMParseError** errorObj) override { return m_inner->get_parseError(errorObj); }
    STDMETHODIMP get_url(BSTR* urlString) override { return m_inner->get_url(urlString); }
    STDMETHODIMP get_async(VARIANT_BOOL* isAsync) override { return m_inner->get_async(isAsync); }
    STDMETHODIMP put_async(VARIANT_BOOL isAsync) override { return m_inner->put_async(isAsync); }
    STDMETHODIMP abort() override { return m_inner->abort(); }
    STDMETHODIMP loadXML(BSTR bstrXML, VARIANT_BOOL* isSuccessful) override
    {
        return m_inner->loadXML(bstrXML, isSuccessful);
    }
    STDMETHODIMP save(VARIANT destination) override { return m_inner->save(destination); }
    STDMETHODIMP get_validateOnParse(VARIANT_BOOL* isValidating) override
    {
        return m_inner->get_validateOnParse(isValidating);
    }
    STDMETHODIMP get_resolveExternals(VARIANT_BOOL* isResolving) override
    {
        return m_inner->get_resolveExternals(isResolving);
    }
    STDMETHODIMP get_preserveWhiteSpace(VARIANT_BOOL* isPreserving) override
    {
        return m_inner->get_preserveWhiteSpace(isPreserving);
    }
    STDMETHODIMP put_preserveWhiteSpace(VARIANT_BOOL isPreserving) override
    {
        return m_inner->put_preserveWhiteSpace(isPreserving);
    }
    STDMETHODIMP put_onreadystatechange(VARIANT readystatechangeSink) override
    {
        return m_inner->put_onreadystatechange(readystatechangeSink);
    }
    STDMETHODIMP put_ondataavailable(VARIANT ondataavailableSink) override
    {
        return m_inner->put_ondataavailable(ondataavailableSink);
    }
    STDMETHODIMP put_ontransformnode(VARIANT ontransformnodeSink) override
    {
        return m_inner->put_ontransformnode(ontransformnodeSink);
    }
    // IXMLDOMDocument2
    STDMETHODIMP get_namespaces(IXMLDOMSchemaCollection** namespaceCollection) override
    {
        return m_inner->get_namespaces(namespaceCollection);
    }
    STDMETHODIMP get_schemas(VARIANT* otherCollection) override { return m_inner->get_schemas(otherCollection); }
    STDMETHODIMP putref_schemas(VARIANT otherCollection) override { return m_inner->putref_schemas(otherCollection); }
    STDMETHODIMP validate(IXMLDOMParseError** errorObj) override { return m_inner->validate(errorObj); }
    STDMETHODIMP getProperty(BSTR name, VARIANT* value) override { return m_inner->getProperty(name, value); }

    // {2933BF95-7B36-11D2-B20E-00C04F983E60}, which the compiler's libraries lack.
    static constexpr IID kDocument2 = {0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

private:
    RecordingDocument(ComPtr<IXMLDOMDocument2> inner, std::shared_ptr<Behaviour> behaviour)
        : m_inner(std::move(inner)), m_behaviour(std::move(behaviour))
    {
        ++m_behaviour->liveDocuments;
    }
    ~RecordingDocument() { --m_behaviour->liveDocuments; }

    void Note(const char* name, VARIANT_BOOL value)
    {
        m_behaviour->calls.push_back(name + ("=" + std::to_string(value)));
    }

    ComPtr<IXMLDOMDocument2> m_inner;
    std::shared_ptr<Behaviour> m_behaviour;
    std::atomic<ULONG> m_references = 1;
};

} // namespace cvm::test
