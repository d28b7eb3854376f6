// A COM server under the two class IDs of VISA-COM, for raw sockets only.

#include "platform/class_factory.h"
#include "platform/dll_exports.h"
#include "standins/visa/formatted_io.h"
#include "standins/visa/socket_session.h"

namespace cvm {
namespace {

class SocketResourceManager : public CInterfaceMap<CComObjectRootEx, visa::UnsupportedResourceManager,
                                                   ISupportErrorInfoImpl<SocketResourceManager>>
{
public:
    STDMETHODIMP Open(BSTR resource, AccessMode mode, long timeout, BSTR, IVisaSession** val) override
    {
        if (!val)
            return E_POINTER;
        *val = nullptr;
        // Locks are refused rather than ignored, so a caller never believes that it holds one.
        if (mode != NO_LOCK)
            return visa::NotSupported();
        return CatchAll([&] {
            auto session = CreateObject<CComObject<visa::SocketSession>>();
            // On failure the session is destroyed with its smart pointer and *val stays null. A
            // timeout of 0 makes Connect use the session's own default.
            RETURN_IF_FAILED(session->Connect(View(resource), timeout));
            *val = session.Detach();
            return S_OK;
        });
    }
};

// The last two lines share a key: one sets its default value, the other the named value
// ThreadingModel.
constexpr RegistryLine kClassScript[] = {
    {RegistryLine::ForceRemove, L"CLSID\\%CLSID%", L"VISA-COM stand-in"},
    {RegistryLine::Plain, L"CLSID\\%CLSID%\\InprocServer32", L"%MODULE%"},
    {RegistryLine::Plain, L"CLSID\\%CLSID%\\InprocServer32", L"both", L"ThreadingModel"},
};

// The registrar comes by value, so the CLSID added here stays in this copy and cannot leak into
// the registration of the other class.
template <class CoClass>
HRESULT UpdateRegistry(CRegistrar registrar, bool registering)
{
    registrar.AddReplacement(L"CLSID", GuidToString(__uuidof(CoClass)));
    return registering ? registrar.Register(kClassScript) : registrar.Unregister(kClassScript);
}

CComClassFactory<SocketResourceManager> g_resourceManagerFactory;
CComClassFactory<visa::FormattedIO> g_formattedIOFactory;

const ObjectMapEntry kObjectMap[] = {
    {CLSID_ResourceManager, &g_resourceManagerFactory, UpdateRegistry<ResourceManager>},
    {CLSID_FormattedIO488, &g_formattedIOFactory, UpdateRegistry<FormattedIO488>},
};

// Defined after the factories and the map because objects in one source file are initialized in
// the order of their definition.
const CDllModule g_module(LIBID_VisaComLib, kObjectMap);

} // namespace

const CDllModule& GetModule() noexcept
{
    return g_module;
}

} // namespace cvm
