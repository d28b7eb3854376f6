#pragma once

#include "io/safe_arrays.h"
#include "runtime/inherent/instrument_link.h"
#include "runtime/nodes/node.h"

#include <concepts>
#include <cstring>
#include <string>

namespace cvm {

/// How a primitive says that it timed out, whichever I/O library is behind it.
inline constexpr HRESULT E_IOPROVIDER_TIMEOUT = 0x80040604;

/// The answers of `GetVisaInterfaceType`.
enum VisaInterfaceType : long
{
    VisaInterfaceUnknown = 0,
    VisaInterfaceGpib = 1,
    VisaInterfaceVxi = 2,
    VisaInterfaceGpibVxi = 3,
    VisaInterfaceSerial = 4,
    VisaInterfaceTcpipInstr = 6,
    VisaInterfaceTcpipSocket = 7,
    VisaInterfaceUsb = 8,
};

template <class T, class... Allowed>
concept OneOf = (std::same_as<T, Allowed> || ...);

template <class T>
concept NumberElement = OneOf<T, BYTE, long, double>;

/// Everything about instrument I/O that does not depend on the I/O library: timeouts, terminators, the parsing of
/// replies, the status poll and the handling of failures.
///
/// The operations that take a timeout, and the register operations, are wrapped: a failure of the link clears the
/// device and is reported; a bad argument is only returned.
class CDriverIOProvider : Pinned
{
public:
    virtual ~CDriverIOProvider() = default;

    virtual HRESULT Initialize(const CObjectModelNodeBase* node, const CErrorManager* errors, CPerfMonManager* perfMon,
                               BSTR resourceDescriptor);
    virtual HRESULT Close() noexcept;
    bool IsOpen() const noexcept { return m_node != nullptr; }

    HRESULT SetReadTerminator(std::string_view terminator);
    HRESULT SetWriteTerminator(std::string_view terminator);

    virtual long GetProviderKind() const noexcept = 0;
    virtual HRESULT GetVisaInterfaceType(long* type) = 0;

    /// While QueryInstrumentStatus is on: asks "*ESR?" and reports any error bit, or a failure to ask.
    HRESULT PollInstrumentErrors();

    HRESULT DeviceClear() { return ioprvClear(); }
    HRESULT ReadSTB(long* status) { return ioprvReadSTB(status); }
    HRESULT SetIOTimeout(long milliseconds) { return ioprvSetTimeout(milliseconds); }
    HRESULT GetIOTimeout(long* milliseconds) { return milliseconds ? ioprvGetTimeout(milliseconds) : E_POINTER; }
    /// Whether the last wrapped operation timed out.
    HRESULT IsTimeout(bool* timedOut) const noexcept;

    // Messages

    HRESULT InstrQuery(std::string_view command, std::string& reply, long count, long timeout);
    HRESULT InstrQuery(std::string_view command, long* result, long timeout, bool* numeric = nullptr);
    HRESULT InstrQuery(std::string_view command, double* result, long timeout);

    HRESULT InstrRead(SAFEARRAY** bytes, long count, long timeout);
    HRESULT InstrRead(std::string& reply, long count, long timeout, bool removeTerminator);
    HRESULT InstrRead(BYTE* buffer, long count, long* actual, long timeout);

    /// A count of -1 writes the whole array.
    HRESULT InstrWrite(SAFEARRAY* bytes, long count, long timeout);
    HRESULT InstrWrite(std::string_view command, long timeout);
    HRESULT InstrWrite(const BYTE* buffer, long count, long* written, long timeout);
    HRESULT InstrWriteNoPoll(SAFEARRAY* bytes, long count, long timeout);
    HRESULT InstrWriteNoPoll(std::string_view command, long timeout);
    HRESULT InstrWriteNoPoll(const BYTE* buffer, long count, long* written, long timeout);

    // Formatted I/O. Each typed form converts its arguments and calls the general one, which takes a VARIANT.

    HRESULT FormattedWriteString(std::string_view data, bool flushAndEnd, long timeout);

    HRESULT FormattedWriteNumber(const VARIANT& data, VARTYPE type, bool flushAndEnd, long timeout);
    template <NumberElement T>
    HRESULT FormattedWriteNumber(T value, bool flushAndEnd, long timeout)
    {
        return FormattedWriteNumber(Variant(value), kVarTypeOf<T>, flushAndEnd, timeout);
    }

    HRESULT FormattedWriteList(const VARIANT& data, VARTYPE type, std::string_view separator, bool flushAndEnd,
                               long timeout);
    HRESULT FormattedWriteList(SAFEARRAY* data, VARTYPE type, std::string_view separator, bool flushAndEnd,
                               long timeout);
    template <NumberElement T>
    HRESULT FormattedWriteList(const T* values, long length, std::string_view separator, bool flushAndEnd, long timeout)
    {
        SafeArray array;
        RETURN_IF_FAILED(CopyToArray(values, length, array));
        return FormattedWriteList(array.get(), kVarTypeOf<T>, separator, flushAndEnd, timeout);
    }

    HRESULT FormattedWriteIEEEBlock(std::string_view command, const VARIANT& data, bool flushAndEnd, long timeout);
    HRESULT FormattedWriteIEEEBlock(std::string_view command, SAFEARRAY* data, bool flushAndEnd, long timeout);
    template <OneOf<BYTE, short, long, double> T>
    HRESULT FormattedWriteIEEEBlock(std::string_view command, const T* values, long length, bool flushAndEnd,
                                    long timeout)
    {
        SafeArray array;
        RETURN_IF_FAILED(CopyToArray(values, length, array));
        return FormattedWriteIEEEBlock(command, array.get(), flushAndEnd, timeout);
    }

    HRESULT FormattedReadString(BSTR* reply, long timeout);
    HRESULT FormattedReadString(std::string& reply, long timeout);

    HRESULT FormattedReadNumber(VARTYPE type, VARIANT* data, bool flushToEnd, long timeout);
    template <NumberElement T>
    HRESULT FormattedReadNumber(T* value, bool flushToEnd, long timeout)
    {
        if (!value)
            return E_POINTER;
        Variant data;
        RETURN_IF_FAILED(FormattedReadNumber(kVarTypeOf<T>, &data, flushToEnd, timeout));
        if (data.vt != kVarTypeOf<T> && (data.vt != VT_R8 || FAILED(VariantChangeType(&data, &data, 0, kVarTypeOf<T>))))
            return E_FAIL;
        std::memcpy(value, &data.llVal, sizeof(T));
        return S_OK;
    }

    HRESULT FormattedReadList(VARTYPE type, std::string_view separator, VARIANT* data, long timeout);
    HRESULT FormattedReadList(VARTYPE type, std::string_view separator, SAFEARRAY** data, long timeout);
    template <OneOf<BSTR, BYTE, long, double> T>
    HRESULT FormattedReadList(T* values, long maxLength, long* actualLength, std::string_view separator, long timeout)
    {
        if (!actualLength)
            return E_POINTER;
        *actualLength = 0;
        Variant data;
        RETURN_IF_FAILED(values ? FormattedReadList(kVarTypeOf<T>, separator, &data, timeout) : E_POINTER);
        return CopyToBuffer(ArrayIn(data), values, maxLength, actualLength);
    }

    HRESULT FormattedReadIEEEBlock(VARTYPE type, VARIANT* data, bool seekToBlock, bool flushToEnd, long timeout);
    HRESULT FormattedReadIEEEBlock(VARTYPE type, SAFEARRAY** data, bool seekToBlock, bool flushToEnd, long timeout);
    template <NumberElement T>
    HRESULT FormattedReadIEEEBlock(T* values, long maxLength, long* actualLength, bool seekToBlock, bool flushToEnd,
                                   long timeout)
    {
        if (!values)
            return E_POINTER;
        Variant data;
        RETURN_IF_FAILED(FormattedReadIEEEBlock(kVarTypeOf<T>, &data, seekToBlock, flushToEnd, timeout));
        return CopyToBuffer(ArrayIn(data), values, maxLength, actualLength);
    }

    HRESULT FormattedFlushWrite(bool sendEnd, long timeout);
    HRESULT FormattedFlushRead(long timeout);
    HRESULT FormattedSetBufferSize(long mask, long size) { return ioprvFormattedSetBufferSize(mask, size); }

    // Registers

    HRESULT RegisterIn8(USHORT space, ULONG offset, BYTE* value);
    HRESULT RegisterOut8(USHORT space, ULONG offset, BYTE value);
    HRESULT RegisterIn16(USHORT space, ULONG offset, USHORT* value);
    HRESULT RegisterOut16(USHORT space, ULONG offset, USHORT value);
    HRESULT RegisterIn32(USHORT space, ULONG offset, ULONG* value);
    HRESULT RegisterOut32(USHORT space, ULONG offset, ULONG value);
    HRESULT RegisterMoveIn8(USHORT space, ULONG offset, ULONG length, BYTE* buffer);
    HRESULT RegisterMoveOut8(USHORT space, ULONG offset, ULONG length, const BYTE* buffer);
    HRESULT RegisterMoveIn16(USHORT space, ULONG offset, ULONG length, USHORT* buffer);
    HRESULT RegisterMoveOut16(USHORT space, ULONG offset, ULONG length, const USHORT* buffer);
    HRESULT RegisterMoveIn32(USHORT space, ULONG offset, ULONG length, ULONG* buffer);
    HRESULT RegisterMoveOut32(USHORT space, ULONG offset, ULONG length, const ULONG* buffer);

    // The session primitives: one call of the I/O library each, with no timeout of their own, no poll and no report.

    virtual HRESULT ioprvRead(long count, SAFEARRAY** bytes) = 0;
    virtual HRESULT ioprvReadToBuffer(BYTE* buffer, long count, long* actual) = 0;
    virtual HRESULT ioprvReadString(long count, BSTR* text) = 0;
    virtual HRESULT ioprvWrite(SAFEARRAY* bytes, long count, long* written) = 0;
    virtual HRESULT ioprvWriteFromBuffer(const BYTE* buffer, long count, long* written) = 0;
    virtual HRESULT ioprvWriteString(BSTR text, long* written) = 0;
    virtual HRESULT ioprvClear() = 0;
    virtual HRESULT ioprvReadSTB(long* status) = 0;
    virtual HRESULT ioprvSetSendEndEnabled(bool enable) = 0;
    virtual HRESULT ioprvGetSendEndEnabled(bool* enabled) = 0;
    virtual HRESULT ioprvSetTerminationCharacter(BYTE character) = 0;
    virtual HRESULT ioprvGetTerminationCharacter(BYTE* character) = 0;
    virtual HRESULT ioprvSetTerminationCharacterEnabled(bool enable) = 0;
    virtual HRESULT ioprvGetTerminationCharacterEnabled(bool* enabled) = 0;
    virtual HRESULT ioprvSetTimeout(long milliseconds) = 0;
    virtual HRESULT ioprvGetTimeout(long* milliseconds) = 0;
    virtual HRESULT ioprvSetInstrumentBigEndian(bool bigEndian) = 0;
    virtual HRESULT ioprvGetInstrumentBigEndian(bool* bigEndian) = 0;
    virtual HRESULT ioprvFormattedWriteString(std::string_view data, bool flushAndEnd) = 0;
    virtual HRESULT ioprvFormattedWriteNumber(const VARIANT& data, VARTYPE type, bool flushAndEnd) = 0;
    virtual HRESULT ioprvFormattedWriteList(const VARIANT& data, VARTYPE type, std::string_view separator,
                                            bool flushAndEnd) = 0;
    virtual HRESULT ioprvFormattedWriteIEEEBlock(std::string_view command, const VARIANT& data, bool flushAndEnd) = 0;
    virtual HRESULT ioprvFormattedReadString(std::string& reply) = 0;
    virtual HRESULT ioprvFormattedReadNumber(VARTYPE type, VARIANT* data, bool flushToEnd) = 0;
    virtual HRESULT ioprvFormattedReadList(VARTYPE type, std::string_view separator, VARIANT* data) = 0;
    virtual HRESULT ioprvFormattedReadIEEEBlock(VARTYPE type, VARIANT* data, bool seekToBlock, bool flushToEnd) = 0;
    virtual HRESULT ioprvFormattedFlushWrite(bool sendEnd) = 0;
    virtual HRESULT ioprvFormattedFlushRead() = 0;
    virtual HRESULT ioprvFormattedSetBufferSize(long mask, long size) = 0;
    virtual HRESULT ioprvRegisterIn8(USHORT space, ULONG offset, BYTE* value) = 0;
    virtual HRESULT ioprvRegisterOut8(USHORT space, ULONG offset, BYTE value) = 0;
    virtual HRESULT ioprvRegisterIn16(USHORT space, ULONG offset, USHORT* value) = 0;
    virtual HRESULT ioprvRegisterOut16(USHORT space, ULONG offset, USHORT value) = 0;
    virtual HRESULT ioprvRegisterIn32(USHORT space, ULONG offset, ULONG* value) = 0;
    virtual HRESULT ioprvRegisterOut32(USHORT space, ULONG offset, ULONG value) = 0;
    virtual HRESULT ioprvRegisterMoveIn8(USHORT space, ULONG offset, ULONG length, BYTE* buffer) = 0;
    virtual HRESULT ioprvRegisterMoveOut8(USHORT space, ULONG offset, ULONG length, const BYTE* buffer) = 0;
    virtual HRESULT ioprvRegisterMoveIn16(USHORT space, ULONG offset, ULONG length, USHORT* buffer) = 0;
    virtual HRESULT ioprvRegisterMoveOut16(USHORT space, ULONG offset, ULONG length, const USHORT* buffer) = 0;
    virtual HRESULT ioprvRegisterMoveIn32(USHORT space, ULONG offset, ULONG length, ULONG* buffer) = 0;
    virtual HRESULT ioprvRegisterMoveOut32(USHORT space, ULONG offset, ULONG length, const ULONG* buffer) = 0;

protected:
    CDriverIOProvider() = default;

private:
    /// The result of a wrapped call. The HRESULT alone cannot tell our E_INVALIDARG from one of the I/O library's.
    struct Outcome
    {
        Outcome(HRESULT linkResult) noexcept : result(linkResult) {}

        static Outcome Refused(HRESULT reason) noexcept
        {
            Outcome outcome(reason);
            outcome.refused = true;
            return outcome;
        }

        HRESULT result;
        bool refused = false;
    };

    template <class Call>
    HRESULT Wrap(long timeout, bool poll, Call call);
    template <class Read>
    HRESULT WrapVariantRead(VARIANT* data, long timeout, bool poll, Read read);
    HRESULT Conclude(Outcome outcome, bool poll);

    Outcome ReadBytes(SAFEARRAY** bytes, long count);
    HRESULT ReadResponse(std::string& reply, long count, bool removeTerminator);
    Outcome ReadIntoBuffer(BYTE* buffer, long count, long* actual);
    Outcome WriteBytes(SAFEARRAY* bytes, long count);
    HRESULT WriteCommand(std::string_view command);
    Outcome WriteFromBuffer(const BYTE* buffer, long count, long* written);
    HRESULT Exchange(std::string_view command, std::string& reply, long count);

    HRESULT HandleIOError(HRESULT failure);
    HRESULT CheckInstrumentStatus();

    const CObjectModelNodeBase* m_node = nullptr;
    const CErrorManager* m_errors = nullptr;
    CPerfMonManager* m_perfMon = nullptr;
    std::string m_readTerminator = "\n";
    std::string m_writeTerminator = "\n";
    bool m_timedOut = false;
    std::string m_numberText; // Kept for its capacity, so that a reading allocates nothing.
};

} // namespace cvm
