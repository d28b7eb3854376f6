/*
 * Gives VISA-COM objects a full set of members that do no work, so that a derived class compiles
 * with just the members it cares about. A call lands in NotSupported, which passes through Fail to
 * ReportComError, and the caller gets a failure code together with error information. Derived
 * classes can call Fail themselves for other codes. Session members sit in one template that is
 * shared by the session interfaces, and the message class adds message traffic on top. The
 * resource manager and the formatted I/O object stand apart, because neither is a session. The
 * classes add no data, so no order of calls is needed.
 */
#pragma once

// The VISA-COM interfaces with every member answering E_VISA_NSUP_OPER. A stand-in or a fake overrides what it has.

#include "platform/com_object.h"
#include "platform/error_info.h"
#include "platform/visa_status.h"

#include <VisaCom.h>

namespace cvm::visa {

/// Fails as VISA-COM does: with error information.
inline HRESULT Fail(HRESULT result, std::wstring_view description) noexcept
{
    // The error information names IVisaSession and the resource manager's class whichever object
    // failed, so a caller cannot tell from it that, say, a formatted I/O object was the source.
    // The work runs inside CatchAll because the function is noexcept: an exception that got out of
    // the lambda and past this line would end the process.
    return CatchAll([&] { return ReportComError(result, description, __uuidof(IVisaSession), CLSID_ResourceManager); });
}

// One shared answer keeps the code and the text the same for every member below. It is noexcept
// like Fail, so a COM method can return it directly without a handler of its own.
inline HRESULT NotSupported() noexcept
{
    return Fail(E_VISA_NSUP_OPER, L"The operation is not supported");
}

// The parameters are unnamed and never written, so a caller must look at the HRESULT before it
// reads an out value. A derived manager that is meant to open sessions has to override Open at
// least.
class UnsupportedResourceManager : public Implements<IResourceManager>
{
public:
    STDMETHODIMP get_SoftwareManufacturerName(BSTR*) override { return NotSupported(); }
    STDMETHODIMP get_SoftwareManufacturerID(short*) override { return NotSupported(); }
    STDMETHODIMP get_Description(BSTR*) override { return NotSupported(); }
    STDMETHODIMP get_ComponentVersion(long*) override { return NotSupported(); }
    STDMETHODIMP get_ProgID(BSTR*) override { return NotSupported(); }
    STDMETHODIMP get_SpecVersion(long*) override { return NotSupported(); }
    STDMETHODIMP FindRsrc(BSTR, SAFEARRAY**) override { return NotSupported(); }
    STDMETHODIMP Open(BSTR, AccessMode, long, BSTR, IVisaSession**) override { return NotSupported(); }
    STDMETHODIMP ParseRsrc(BSTR, short*, short*, BSTR*) override { return NotSupported(); }
};

// Interface is the most derived interface and Bases are the ones it extends; all are handed on to
// Implements. Each member is marked override, so an Interface without one of these members fails
// to compile instead of gaining a stray method.
template <class Interface, class... Bases>
class UnsupportedSession : public Implements<Interface, Bases...>
{
public:
    STDMETHODIMP get_ComponentVersion(long*) override { return NotSupported(); }
    STDMETHODIMP get_SpecVersion(long*) override { return NotSupported(); }
    STDMETHODIMP get_HardwareInterfaceName(BSTR*) override { return NotSupported(); }
    STDMETHODIMP get_HardwareInterfaceNumber(short*) override { return NotSupported(); }
    STDMETHODIMP get_HardwareInterfaceType(short*) override { return NotSupported(); }
    STDMETHODIMP get_LockState(AccessMode*) override { return NotSupported(); }
    STDMETHODIMP get_OptionString(BSTR*) override { return NotSupported(); }
    STDMETHODIMP get_ProgID(BSTR*) override { return NotSupported(); }
    STDMETHODIMP get_ResourceName(BSTR*) override { return NotSupported(); }
    STDMETHODIMP get_SessionType(BSTR*) override { return NotSupported(); }
    STDMETHODIMP get_SoftwareManufacturerID(short*) override { return NotSupported(); }
    STDMETHODIMP get_SoftwareManufacturerName(BSTR*) override { return NotSupported(); }
    STDMETHODIMP get_Timeout(long*) override { return NotSupported(); }
    STDMETHODIMP put_Timeout(long) override { return NotSupported(); }
    STDMETHODIMP get_LastStatus(HRESULT*) override { return NotSupported(); }
    STDMETHODIMP GetAttribute(long, VARIANT*) override { return NotSupported(); }
    STDMETHODIMP SetAttribute(long, VARIANT) override { return NotSupported(); }
    STDMETHODIMP LockRsrc(AccessMode, long, BSTR, BSTR*) override { return NotSupported(); }
    STDMETHODIMP UnlockRsrc() override { return NotSupported(); }
    STDMETHODIMP Init(BSTR, AccessMode, long, BSTR) override { return NotSupported(); }
    // Close fails like the rest. A fake whose owner checks the result of closing needs its own
    // override.
    STDMETHODIMP Close() override { return NotSupported(); }
};

// In VISA-COM, IMessage extends IBaseMessage, which extends IVisaSession. All three are named, and
// the session members come from the template, so what is left here is what the two message
// interfaces add.
class UnsupportedMessage : public UnsupportedSession<IMessage, IBaseMessage, IVisaSession>
{
public:
    STDMETHODIMP get_IOProtocol(long*) override { return NotSupported(); }
    STDMETHODIMP put_IOProtocol(long) override { return NotSupported(); }
    STDMETHODIMP get_SendEndEnabled(VARIANT_BOOL*) override { return NotSupported(); }
    STDMETHODIMP put_SendEndEnabled(VARIANT_BOOL) override { return NotSupported(); }
    STDMETHODIMP get_TerminationCharacter(BYTE*) override { return NotSupported(); }
    STDMETHODIMP put_TerminationCharacter(BYTE) override { return NotSupported(); }
    STDMETHODIMP get_TerminationCharacterEnabled(VARIANT_BOOL*) override { return NotSupported(); }
    STDMETHODIMP put_TerminationCharacterEnabled(VARIANT_BOOL) override { return NotSupported(); }
    STDMETHODIMP AssertTrigger(long) override { return NotSupported(); }
    STDMETHODIMP Clear() override { return NotSupported(); }
    STDMETHODIMP ReadSTB(short*) override { return NotSupported(); }
    STDMETHODIMP Read(long, SAFEARRAY**) override { return NotSupported(); }
    STDMETHODIMP ReadString(long, BSTR*) override { return NotSupported(); }
    STDMETHODIMP Write(SAFEARRAY**, long, long*) override { return NotSupported(); }
    STDMETHODIMP WriteString(BSTR, long*) override { return NotSupported(); }
};

// IFormattedIO488 is no session itself but works on one that is given to it through its IO
// property. Until putref_IO is overridden, attaching a session fails, so a fake needs that member
// before its reads and writes can be reached in the usual way.
class UnsupportedFormattedIO : public Implements<IFormattedIO488>
{
public:
    STDMETHODIMP get_IO(IMessage**) override { return NotSupported(); }
    STDMETHODIMP putref_IO(IMessage*) override { return NotSupported(); }
    STDMETHODIMP get_InstrumentBigEndian(VARIANT_BOOL*) override { return NotSupported(); }
    STDMETHODIMP put_InstrumentBigEndian(VARIANT_BOOL) override { return NotSupported(); }
    STDMETHODIMP WriteString(BSTR, VARIANT_BOOL) override { return NotSupported(); }
    STDMETHODIMP WriteNumber(VARIANT, IEEEASCIIType, VARIANT_BOOL) override { return NotSupported(); }
    STDMETHODIMP WriteList(VARIANT*, IEEEASCIIType, BSTR, VARIANT_BOOL) override { return NotSupported(); }
    STDMETHODIMP WriteIEEEBlock(BSTR, VARIANT, VARIANT_BOOL) override { return NotSupported(); }
    STDMETHODIMP ReadString(BSTR*) override { return NotSupported(); }
    STDMETHODIMP ReadNumber(IEEEASCIIType, VARIANT_BOOL, VARIANT*) override { return NotSupported(); }
    STDMETHODIMP ReadList(IEEEASCIIType, BSTR, VARIANT*) override { return NotSupported(); }
    STDMETHODIMP ReadIEEEBlock(IEEEBinaryType, VARIANT_BOOL, VARIANT_BOOL, VARIANT*) override { return NotSupported(); }
    STDMETHODIMP FlushWrite(VARIANT_BOOL) override { return NotSupported(); }
    STDMETHODIMP FlushRead() override { return NotSupported(); }
    STDMETHODIMP SetBufferSize(BufferMask, long) override { return NotSupported(); }
};

} // namespace cvm::visa
