#include "runtime/session/config_store.h"

#include "platform/error_info.h"
#include "platform/handles.h"
#include "platform/registry.h"
#include "platform/text.h"

#include <algorithm>
#include <cwchar>
#include <utility>

namespace cvm {
namespace {

constexpr CLSID kConfigStoreClass = {0xEBC90D48, 0x10D2, 0x4E40, {0xAE, 0x35, 0xC9, 0x93, 0xE1, 0x27, 0xB8, 0x15}};

// The newest registered version of the library that the class's registration names.
ComPtr<ITypeLib> LoadServerTypeLibrary()
{
    const std::wstring libidText =
        ReadRegistryString(HKEY_CLASSES_ROOT, L"CLSID\\" + GuidToString(kConfigStoreClass) + L"\\TypeLib", nullptr);
    GUID libid;
    ThrowIfFailed(IIDFromString(libidText.c_str(), &libid));

    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExW(HKEY_CLASSES_ROOT, (L"TypeLib\\" + libidText).c_str(), 0, KEY_READ, &opened);
    const RegistryKey versions(opened);
    ThrowIfFailed(HRESULT_FROM_WIN32(status));

    // Versions are written in hexadecimal as "major.minor". The loader takes an exact match before a higher minor
    // version, so a stale "1.0" would win over a working "1.6" unless the newest is asked for by name.
    std::pair<WORD, WORD> newest{};
    wchar_t version[16];
    for (DWORD i = 0; RegEnumKeyW(versions.get(), i, version, std::size(version)) == ERROR_SUCCESS; ++i) {
        wchar_t* end = nullptr;
        const auto major = static_cast<WORD>(std::wcstoul(version, &end, 16));
        const auto minor = static_cast<WORD>(*end == L'.' ? std::wcstoul(end + 1, nullptr, 16) : 0);
        newest = std::max(newest, {major, minor});
    }

    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadRegTypeLib(libid, newest.first, newest.second, LOCALE_NEUTRAL, &library));
    return library;
}

TYPEATTR GetAttributes(ITypeInfo* type)
{
    TYPEATTR* borrowed = nullptr;
    ThrowIfFailed(type->GetTypeAttr(&borrowed));
    const TYPEATTR attributes = *borrowed;
    type->ReleaseTypeAttr(borrowed);
    return attributes;
}

// Null when the library has no such interface.
ComPtr<ITypeInfo> FindInterfaceType(ITypeLib* library, std::wstring_view name)
{
    for (UINT i = 0, count = library->GetTypeInfoCount(); i < count; ++i) {
        Bstr candidate;
        ThrowIfFailed(library->GetDocumentation(i, candidate.Put(), nullptr, nullptr, nullptr));
        if (candidate.View() != name)
            continue;

        ComPtr<ITypeInfo> type;
        ThrowIfFailed(library->GetTypeInfo(i, &type));
        if (GetAttributes(type.Get()).typekind != TKIND_DISPATCH)
            return type;

        // Of a dual interface take the vtable side, so that every interface is called in the same way.
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> vtableSide;
        ThrowIfFailed(type->GetRefTypeOfImplType(-1, &reference));
        ThrowIfFailed(type->GetRefTypeInfo(reference, &vtableSide));
        return vtableSide;
    }
    return nullptr;
}

// ITypeInfo::Invoke wraps the server's HRESULT and takes its error information off the thread; this undoes both.
// Only the interface ID does not survive the trip, so that of the interface which was called takes its place.
[[noreturn]] void RethrowServerError(EXCEPINFO& exception, REFIID iid)
{
    Bstr source, description, helpFile;
    *source.Put() = exception.bstrSource;
    *description.Put() = exception.bstrDescription;
    *helpFile.Put() = exception.bstrHelpFile;
    if (description.Get())
        SetComErrorInfo(iid, source.Get(), description.Get(), exception.dwHelpContext, helpFile.Get());
    throw ComError{FAILED(exception.scode) ? exception.scode : DISP_E_EXCEPTION};
}

} // namespace

ConfigObject ConfigObject::CreateStore()
{
    ComPtr<IUnknown> store;
    ThrowIfFailed(CoCreateInstance(kConfigStoreClass, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&store)));
    ConfigObject none;
    none.m_library = LoadServerTypeLibrary();
    return none.Bind(store.Get(), L"IIviConfigStore");
}

ConfigObject ConfigObject::As(Name interfaceName) const
{
    ThrowIfFailed(*this ? S_OK : E_POINTER);
    ConfigObject result = Bind(m_faces.front().pointer.Get(), interfaceName);
    result.m_faces.insert(result.m_faces.end(), m_faces.begin(), m_faces.end());
    return result;
}

std::string ConfigObject::GetString(Name property) const
{
    return Narrow(View(Get(property, VT_BSTR).bstrVal));
}

Variant ConfigObject::Get(Name property, VARTYPE type) const
{
    Variant value = Invoke(property);
    if (value.vt != type)
        ThrowIfFailed(VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, 0, type));
    return value;
}

ConfigObject ConfigObject::GetChild(Name property, Name interfaceName) const
{
    return Bind(Invoke(property), interfaceName);
}

ConfigObject ConfigObject::GetItem(Variant key, Name interfaceName) const
{
    return Bind(Invoke(L"Item", {static_cast<VARIANT*>(&key), 1}), interfaceName);
}

void ConfigObject::ForEach(Name interfaceName, const std::function<void(const ConfigObject&)>& visit) const
{
    for (long i = 0, count = *this ? GetLong(L"Count") : 0; i < count; ++i)
        visit(GetItem(Variant(i + 1), interfaceName));
}

void ConfigObject::Deserialize(Variant location) const
{
    Invoke(L"Deserialize", {static_cast<VARIANT*>(&location), 1});
}

ConfigObject ConfigObject::GetDriverSession(std::wstring_view name) const
{
    const Variant nameArgument(name);
    Variant session;

    // The session is either the return value or an in/out parameter, which is declared as one of two pointer types.
    for (const VARTYPE inOutType : {VT_EMPTY, VT_UNKNOWN, VT_DISPATCH}) {
        VARIANT arguments[] = {{}, nameArgument};
        try {
            if (inOutType == VT_EMPTY) {
                session = Invoke(L"GetDriverSession", std::span(arguments).last(1));
            } else {
                session.vt = inOutType;
                arguments[0].vt = inOutType | VT_BYREF;
                arguments[0].ppunkVal = &session.punkVal;
                Invoke(L"GetDriverSession", arguments);
            }
            break;
        } catch (const ComError& error) {
            if (HRESULT_FACILITY(error.result) != FACILITY_DISPATCH || inOutType == VT_DISPATCH)
                throw;
        }
    }

    // What every kind of session has may be declared on an interface of its own.
    const ConfigObject driverSession = Bind(session, L"IIviDriverSession");
    const bool hasPlainFace = driverSession && FindInterfaceType(m_library.Get(), L"IIviSession");
    try {
        return hasPlainFace ? driverSession.As(L"IIviSession") : driverSession;
    } catch (const ComError& error) {
        if (error.result != E_NOINTERFACE)
            throw;
        return driverSession;
    }
}

ConfigObject ConfigObject::Bind(IUnknown* object, Name interfaceName) const
{
    ConfigObject result;
    result.m_library = m_library;
    if (!object)
        return result;

    Face face{nullptr, FindInterfaceType(m_library.Get(), interfaceName), {}};
    ThrowIfFailed(face.type ? S_OK : E_NOINTERFACE);
    face.iid = GetAttributes(face.type.Get()).guid;
    ThrowIfFailed(object->QueryInterface(face.iid, &face.pointer));
    result.m_faces.push_back(std::move(face));
    return result;
}

ConfigObject ConfigObject::Bind(const VARIANT& object, Name interfaceName) const
{
    return Bind(object.vt == VT_UNKNOWN || object.vt == VT_DISPATCH ? object.punkVal : nullptr, interfaceName);
}

Variant ConfigObject::Invoke(Name member, std::span<VARIANT> argumentsLastFirst) const
{
    for (const Face& face : m_faces) {
        MEMBERID id = MEMBERID_NIL;
        if (auto* name = const_cast<wchar_t*>(member); FAILED(face.type->GetIDsOfNames(&name, 1, &id)))
            continue;

        DISPPARAMS parameters{argumentsLastFirst.data(), nullptr, static_cast<UINT>(argumentsLastFirst.size()), 0};
        Variant value;
        EXCEPINFO exception{};
        const HRESULT result = face.type->Invoke(face.pointer.Get(), id, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                                                 &parameters, &value, &exception, nullptr);
        if (result == DISP_E_EXCEPTION)
            RethrowServerError(exception, face.iid);
        ThrowIfFailed(result);
        return value;
    }
    throw ComError{*this ? DISP_E_UNKNOWNNAME : E_POINTER};
}

} // namespace cvm
