// CVisaComIOProvider: opening and closing the session.

#include "io/visa_com_provider.h"

#include "platform/error_info.h"
#include "platform/ivi_status.h"
#include "platform/visa_status.h"

namespace cvm {
namespace {

// In milliseconds, and for opening alone. The timeout of later transfers is set through
// ioprvSetTimeout.
constexpr long kOpenTimeout = 2000;

// On failure, `name` completes the message for the user, as in "VISA-COM FormattedIO488
// Component", and the text is built on that path only.
template <class Interface>
HRESULT CreateComponent(REFCLSID clsid, std::wstring_view name, ComPtr<Interface>& component)
{
    const HRESULT result = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&component));
    if (SUCCEEDED(result))
        return result;
    const std::wstring description = L"Could not create instance of VISA-COM " + std::wstring(name) +
                                     L" Component. Make sure it is installed properly.";
    return ReportComError(result, description, __uuidof(Interface), clsid);
}

// Copying the ComPtr adds a reference and Detach passes it to the caller, so the provider keeps
// its own. An empty `object` gives a null pointer and S_OK.
template <class Interface>
HRESULT HandOut(const ComPtr<Interface>& object, Interface** out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = ComPtr<Interface>(object).Detach();
    return S_OK;
}

} // namespace

HRESULT CVisaComIOProvider::Initialize(const CObjectModelNodeBase* node, const CErrorManager* errors,
                                       CPerfMonManager* perfMon, BSTR resourceDescriptor)
{
    if (!errors || !perfMon || !resourceDescriptor)
        return E_INVALIDARG;
    // Drops what an earlier session left. Otherwise a failed opening could leave the old message
    // or register interface beside a new session.
    Close();
    RETURN_IF_FAILED(CDriverIOProvider::Initialize(node, errors, perfMon, resourceDescriptor));
    const HRESULT result = Open(resourceDescriptor);
    // `Open` also calls the session directly, not only through the primitives that translate a
    // timeout, so the code is translated here as well.
    return result == E_VISA_TMO ? E_IOPROVIDER_TIMEOUT : result;
}

HRESULT CVisaComIOProvider::Close() noexcept
{
    // The formatted I/O object goes first, since it was given the message interface to work on.
    // Resetting an empty pointer does nothing, so a partly opened session needs no special case.
    m_formattedIO.Reset();
    m_session.Reset();
    m_message.Reset();
    m_register.Reset();
    return CDriverIOProvider::Close();
}

HRESULT CVisaComIOProvider::Open(BSTR resourceDescriptor)
{
    ComPtr<IResourceManager> manager;
    RETURN_IF_FAILED(CreateComponent(CLSID_ResourceManager, L"Global Resource Manager", manager));
    // Whatever the reason, a failed opening is reported as an unknown resource, a timeout
    // included. Success without a session object counts as a failure too.
    if (FAILED(manager->Open(resourceDescriptor, NO_LOCK, kOpenTimeout, Bstr(L"").Get(), &m_session)) || !m_session)
        return E_IVI_RESOURCE_UNKNOWN;
    RETURN_IF_FAILED(m_session.As(&m_message));
    // The result is ignored on purpose: a session without registers leaves `m_register` null, and
    // the register primitives then return E_FAIL.
    m_session.As(&m_register);

    RETURN_IF_FAILED(CreateComponent(CLSID_FormattedIO488, L"FormattedIO488", m_formattedIO));
    RETURN_IF_FAILED(m_formattedIO->putref_IO(m_message.Get()));
    return ConfigureTermination(resourceDescriptor);
}

// A serial line and a raw socket have no END signal: only the line feed marks the end of a reply.
HRESULT CVisaComIOProvider::ConfigureTermination(BSTR resourceDescriptor)
{
    long type = VisaInterfaceUnknown;
    RETURN_IF_FAILED(GetVisaInterfaceType(&type));
    // The descriptor has the last word when the session reports itself as an instrument. Lower
    // case lets "::SOCKET" and "::socket" match alike.
    if (type == VisaInterfaceTcpipInstr && ToLower(View(resourceDescriptor)).find(L"::socket") != std::wstring::npos)
        type = VisaInterfaceTcpipSocket;
    if (type != VisaInterfaceSerial && type != VisaInterfaceTcpipSocket)
        return S_OK;

    // The character is set before it is enabled, so that no other character can end a read in
    // between.
    RETURN_IF_FAILED(ioprvSetTerminationCharacter('\n'));
    RETURN_IF_FAILED(ioprvSetTerminationCharacterEnabled(true));
    return ioprvSetSendEndEnabled(true);
}

HRESULT CVisaComIOProvider::GetVisaInterfaceType(long* type)
{
    if (!type)
        return E_POINTER;
    *type = VisaInterfaceUnknown;
    short hardware = 0;
    RETURN_IF_FAILED(m_session ? m_session->get_HardwareInterfaceType(&hardware) : E_FAIL);

    // The hardware number is returned unchanged, which relies on both enumerations agreeing from
    // INTF_GPIB to INTF_ASRL.
    if (hardware >= INTF_GPIB && hardware <= INTF_ASRL) {
        *type = hardware;
    } else if (hardware == INTF_USB) {
        *type = VisaInterfaceUsb;
    } else if (hardware == INTF_TCPIP) {
        Bstr sessionType;
        // The hardware type is the same for both kinds of TCP/IP session, so the session type
        // decides: "INSTR" in any case is an instrument, and anything else counts as a socket.
        RETURN_IF_FAILED(m_session->get_SessionType(sessionType.Put()));
        *type = ToLower(sessionType.View()) == L"instr" ? VisaInterfaceTcpipInstr : VisaInterfaceTcpipSocket;
    }
    return S_OK;
}

HRESULT CVisaComIOProvider::ioprvAttachSession(const CObjectModelNodeBase* node, const CErrorManager* errors,
                                               CPerfMonManager* perfMon, IVisaSession* session, IMessage* message,
                                               IFormattedIO488* formattedIO)
{
    if (!session || !message || !formattedIO)
        return E_INVALIDARG;
    // A failure here returns before any of the three interfaces is adopted.
    RETURN_IF_FAILED(CDriverIOProvider::Initialize(node, errors, perfMon, Bstr(L"").Get()));
    // Each assignment adds a reference, so the caller still releases its own.
    m_session = session;
    m_message = message;
    m_formattedIO = formattedIO;
    // Registers are optional, as in `Open`. Termination is not configured here: the session keeps
    // the settings of whoever opened it.
    m_session.As(&m_register);
    return S_OK;
}

HRESULT CVisaComIOProvider::ioprvGetIVisaSessionPointer(IVisaSession** session) const noexcept
{
    return HandOut(m_session, session);
}

HRESULT CVisaComIOProvider::ioprvGetIMessagePointer(IMessage** message) const noexcept
{
    return HandOut(m_message, message);
}

HRESULT CVisaComIOProvider::ioprvGetIRegisterPointer(IRegister** registers) const noexcept
{
    return HandOut(m_register, registers);
}

HRESULT CVisaComIOProvider::ioprvGetIFormattedIO488Pointer(IFormattedIO488** formattedIO) const noexcept
{
    RETURN_IF_FAILED(HandOut(m_formattedIO, formattedIO));
    // HandOut returns S_OK for an empty pointer too, so its absence is told here by S_FALSE, which
    // still passes a SUCCEEDED test.
    return m_formattedIO ? S_OK : S_FALSE;
}

} // namespace cvm
