/*
 * Carries out a driver's I/O by forwarding each request to one of four VISA-COM interfaces:
 * session, message, register and formatted I/O. `Initialize` opens a session and obtains the
 * interfaces, while `ioprvAttachSession` takes over ready ones; one of the two must succeed before
 * the primitives can work, and until then they fail with E_FAIL. The primitives turn C++ buffers,
 * strings and bools into Automation types and back, and report a VISA timeout as the provider's
 * own timeout code. `Close` drops the references, after which the object can be initialized again.
 */
#pragma once

#include "io/io_provider.h"

#include <VisaCom.h>

namespace cvm {

/// The I/O provider over VISA-COM, which it reaches through COM alone.
class CVisaComIOProvider final : public CDriverIOProvider
{
public:
    /// A failure may leave the session partly open, until `Close`.
    HRESULT Initialize(const CObjectModelNodeBase* node, const CErrorManager* errors, CPerfMonManager* perfMon,
                       BSTR resourceDescriptor) override;
    /// Releases the VISA-COM objects. It does not close their session.
    HRESULT Close() noexcept override;

    long GetProviderKind() const noexcept override { return 3; }
    // E_FAIL without a session. Hardware of a kind it does not know gives VisaInterfaceUnknown
    // together with S_OK, so callers must look at the value too.
    HRESULT GetVisaInterfaceType(long* type) override;

    /// Adopts a session that somebody else opened.
    HRESULT ioprvAttachSession(const CObjectModelNodeBase* node, const CErrorManager* errors, CPerfMonManager* perfMon,
                               IVisaSession* session, IMessage* message, IFormattedIO488* formattedIO);
    // This and the next three hand out a counted reference, which the caller releases.
    HRESULT ioprvGetIVisaSessionPointer(IVisaSession** session) const noexcept;
    HRESULT ioprvGetIMessagePointer(IMessage** message) const noexcept;
    // Null together with S_OK when the session has no registers, so test the pointer as well as
    // the result.
    HRESULT ioprvGetIRegisterPointer(IRegister** registers) const noexcept;
    /// S_FALSE when there is none.
    HRESULT ioprvGetIFormattedIO488Pointer(IFormattedIO488** formattedIO) const noexcept;

    HRESULT ioprvRead(long count, SAFEARRAY** bytes) override;
    // `buffer` must have room for `count` bytes. A larger reply is not cut short: nothing is
    // copied.
    HRESULT ioprvReadToBuffer(BYTE* buffer, long count, long* actual) override;
    HRESULT ioprvReadString(long count, BSTR* text) override;
    HRESULT ioprvWrite(SAFEARRAY* bytes, long count, long* written) override;
    HRESULT ioprvWriteFromBuffer(const BYTE* buffer, long count, long* written) override;
    HRESULT ioprvWriteString(BSTR text, long* written) override;
    HRESULT ioprvClear() override;
    // `*status` is 0 after a failure.
    HRESULT ioprvReadSTB(long* status) override;
    HRESULT ioprvSetSendEndEnabled(bool enable) override;
    HRESULT ioprvGetSendEndEnabled(bool* enabled) override;
    HRESULT ioprvSetTerminationCharacter(BYTE character) override;
    HRESULT ioprvGetTerminationCharacter(BYTE* character) override;
    HRESULT ioprvSetTerminationCharacterEnabled(bool enable) override;
    HRESULT ioprvGetTerminationCharacterEnabled(bool* enabled) override;
    HRESULT ioprvSetTimeout(long milliseconds) override;
    HRESULT ioprvGetTimeout(long* milliseconds) override;
    HRESULT ioprvSetInstrumentBigEndian(bool bigEndian) override;
    HRESULT ioprvGetInstrumentBigEndian(bool* bigEndian) override;
    HRESULT ioprvFormattedWriteString(std::string_view data, bool flushAndEnd) override;
    HRESULT ioprvFormattedWriteNumber(const VARIANT& data, VARTYPE type, bool flushAndEnd) override;
    // `data` stays the caller's; the call neither frees nor takes over what it holds.
    HRESULT ioprvFormattedWriteList(const VARIANT& data, VARTYPE type, std::string_view separator,
                                    bool flushAndEnd) override;
    HRESULT ioprvFormattedWriteIEEEBlock(std::string_view command, const VARIANT& data, bool flushAndEnd) override;
    HRESULT ioprvFormattedReadString(std::string& reply) override;
    HRESULT ioprvFormattedReadNumber(VARTYPE type, VARIANT* data, bool flushToEnd) override;
    HRESULT ioprvFormattedReadList(VARTYPE type, std::string_view separator, VARIANT* data) override;
    HRESULT ioprvFormattedReadIEEEBlock(VARTYPE type, VARIANT* data, bool seekToBlock, bool flushToEnd) override;
    HRESULT ioprvFormattedFlushWrite(bool sendEnd) override;
    HRESULT ioprvFormattedFlushRead() override;
    HRESULT ioprvFormattedSetBufferSize(long mask, long size) override;
    HRESULT ioprvRegisterIn8(USHORT space, ULONG offset, BYTE* value) override;
    HRESULT ioprvRegisterOut8(USHORT space, ULONG offset, BYTE value) override;
    HRESULT ioprvRegisterIn16(USHORT space, ULONG offset, USHORT* value) override;
    HRESULT ioprvRegisterOut16(USHORT space, ULONG offset, USHORT value) override;
    HRESULT ioprvRegisterIn32(USHORT space, ULONG offset, ULONG* value) override;
    HRESULT ioprvRegisterOut32(USHORT space, ULONG offset, ULONG value) override;
    // In the block moves `length` counts elements, so the buffer takes `length` bytes here, twice
    // that for 16 bits and four times that for 32.
    HRESULT ioprvRegisterMoveIn8(USHORT space, ULONG offset, ULONG length, BYTE* buffer) override;
    HRESULT ioprvRegisterMoveOut8(USHORT space, ULONG offset, ULONG length, const BYTE* buffer) override;
    HRESULT ioprvRegisterMoveIn16(USHORT space, ULONG offset, ULONG length, USHORT* buffer) override;
    HRESULT ioprvRegisterMoveOut16(USHORT space, ULONG offset, ULONG length, const USHORT* buffer) override;
    HRESULT ioprvRegisterMoveIn32(USHORT space, ULONG offset, ULONG length, ULONG* buffer) override;
    HRESULT ioprvRegisterMoveOut32(USHORT space, ULONG offset, ULONG length, const ULONG* buffer) override;

private:
    // Expects the interfaces to be reset already. It fills them one after another and does not
    // undo the earlier ones when a later step fails.
    HRESULT Open(BSTR resourceDescriptor);
    // Runs last in `Open`, because it asks `m_session` for the interface type and sets the
    // properties of `m_message`.
    HRESULT ConfigureTermination(BSTR resourceDescriptor);

    // `Open` obtains the message and register interfaces by querying this one.
    ComPtr<IVisaSession> m_session;
    // Required: `Open` fails when the session does not offer it. `m_formattedIO` is connected to
    // it there.
    ComPtr<IMessage> m_message;
    ComPtr<IRegister> m_register; // Null when the session has no registers.
    // A separate component, created by `Open` or supplied to `ioprvAttachSession`, not an
    // interface of the session.
    ComPtr<IFormattedIO488> m_formattedIO;
};

} // namespace cvm
