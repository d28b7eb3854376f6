#include "io/io_provider.h"

#include "platform/error_info.h"
#include "platform/ivi_installation.h"
#include "runtime/properties/number_text.h"

namespace cvm {
namespace {

constexpr long kMaxNumericReply = 100;

// Query Error, Device-Dependent Error, Execution Error and Command Error in the IEEE 488.2 event status register.
constexpr long kEventStatusErrors = 0x3C;

constexpr bool kPoll = true;
constexpr bool kNoPoll = false;

class [[nodiscard]] CIOTimeoutScope : Pinned
{
public:
    CIOTimeoutScope(CDriverIOProvider& provider, long timeout) : m_provider(provider)
    {
        if (timeout <= IO_TIMEOUT_UNCHANGED)
            return;
        const CErrorInfoGuard keepErrorInfo;
        if (long current = 0; SUCCEEDED(provider.GetIOTimeout(&current))) {
            m_saved = current;
            provider.SetIOTimeout(timeout);
        }
    }

    ~CIOTimeoutScope()
    {
        if (m_saved) {
            const CErrorInfoGuard keepErrorInfo;
            m_provider.SetIOTimeout(*m_saved);
        }
    }

private:
    CDriverIOProvider& m_provider;
    std::optional<long> m_saved;
};

/// Switches the termination character off, because binary data may contain it.
class [[nodiscard]] CTermCharEnabledScope : Pinned
{
public:
    explicit CTermCharEnabledScope(CDriverIOProvider& provider) : m_provider(provider)
    {
        const CErrorInfoGuard keepErrorInfo;
        if (SUCCEEDED(provider.ioprvGetTerminationCharacterEnabled(&m_wasEnabled)) && m_wasEnabled)
            provider.ioprvSetTerminationCharacterEnabled(false);
    }

    ~CTermCharEnabledScope()
    {
        const CErrorInfoGuard keepErrorInfo;
        if (m_wasEnabled)
            m_provider.ioprvSetTerminationCharacterEnabled(true);
    }

private:
    CDriverIOProvider& m_provider;
    bool m_wasEnabled = false;
};

HRESULT RequireAllWritten(HRESULT result, long written, long count) noexcept
{
    return SUCCEEDED(result) && written < count ? E_FAIL : result;
}

} // namespace

template <class Call>
HRESULT CDriverIOProvider::Wrap(long timeout, bool poll, Call call)
{
    const CIOTimeoutScope scope(*this, timeout);
    m_timedOut = false;
    return Conclude(call(), poll);
}

// The caller gets the value only when the poll succeeded too.
template <class Read>
HRESULT CDriverIOProvider::WrapVariantRead(VARIANT* data, long timeout, bool poll, Read read)
{
    Variant value;
    const HRESULT result = Wrap(timeout, poll, [&] { return data ? read(&value) : Outcome::Refused(E_POINTER); });
    if (data)
        *data = SUCCEEDED(result) ? value.Detach() : VARIANT{};
    return result;
}

HRESULT CDriverIOProvider::Conclude(Outcome outcome, bool poll)
{
    if (outcome.refused || !IsOpen())
        return outcome.result;
    if (FAILED(outcome.result))
        return HandleIOError(outcome.result);
    return poll ? PollInstrumentErrors() : outcome.result;
}

HRESULT CDriverIOProvider::Initialize(const CObjectModelNodeBase* node, const CErrorManager* errors,
                                      CPerfMonManager* perfMon, BSTR resourceDescriptor)
{
    if (!node || !errors || !perfMon || !resourceDescriptor)
        return E_INVALIDARG;
    m_node = node;
    m_errors = errors;
    m_perfMon = perfMon;
    m_timedOut = false;
    return S_OK;
}

HRESULT CDriverIOProvider::Close() noexcept
{
    m_node = nullptr;
    m_errors = nullptr;
    m_perfMon = nullptr;
    m_timedOut = false;
    return S_OK;
}

HRESULT CDriverIOProvider::SetReadTerminator(std::string_view terminator)
{
    m_readTerminator = terminator;
    return S_OK;
}

HRESULT CDriverIOProvider::SetWriteTerminator(std::string_view terminator)
{
    m_writeTerminator = terminator;
    return S_OK;
}

HRESULT CDriverIOProvider::PollInstrumentErrors()
{
    if (!IsOpen() || !m_node->GetQueryInstrumentStatus())
        return S_OK;
    const HRESULT result = CheckInstrumentStatus();
    return FAILED(result) ? m_errors->ReportError(IDS_E_IVI_INSTRUMENT_STATUS) : result;
}

HRESULT CDriverIOProvider::IsTimeout(bool* timedOut) const noexcept
{
    if (!timedOut)
        return E_POINTER;
    *timedOut = m_timedOut;
    return S_OK;
}

HRESULT CDriverIOProvider::InstrQuery(std::string_view command, std::string& reply, long count, long timeout)
{
    return Wrap(timeout, kPoll, [&] { return Exchange(command, reply, count); });
}

HRESULT CDriverIOProvider::InstrQuery(std::string_view command, long* result, long timeout, bool* numeric)
{
    return Wrap(timeout, kPoll, [&]() -> Outcome {
        if (!result)
            return Outcome::Refused(E_POINTER);
        RETURN_IF_FAILED(Exchange(command, m_numberText, kMaxNumericReply));
        const std::optional<long> number = ParseTruncated(m_numberText);
        *result = number.value_or(0);
        if (numeric)
            *numeric = number.has_value();
        return S_OK;
    });
}

HRESULT CDriverIOProvider::InstrQuery(std::string_view command, double* result, long timeout)
{
    return Wrap(timeout, kPoll, [&]() -> Outcome {
        if (!result)
            return Outcome::Refused(E_POINTER);
        RETURN_IF_FAILED(Exchange(command, m_numberText, kMaxNumericReply));
        const std::optional<double> number = ParseDouble(m_numberText);
        *result = number ? *number : GetIviNotANumber();
        return S_OK;
    });
}

HRESULT CDriverIOProvider::InstrRead(SAFEARRAY** bytes, long count, long timeout)
{
    return Wrap(timeout, kPoll, [&] { return ReadBytes(bytes, count); });
}

HRESULT CDriverIOProvider::InstrRead(std::string& reply, long count, long timeout, bool removeTerminator)
{
    return Wrap(timeout, kPoll, [&] { return ReadResponse(reply, count, removeTerminator); });
}

HRESULT CDriverIOProvider::InstrRead(BYTE* buffer, long count, long* actual, long timeout)
{
    return Wrap(timeout, kPoll, [&] { return ReadIntoBuffer(buffer, count, actual); });
}

HRESULT CDriverIOProvider::InstrWrite(SAFEARRAY* bytes, long count, long timeout)
{
    return Wrap(timeout, kPoll, [&] { return WriteBytes(bytes, count); });
}

HRESULT CDriverIOProvider::InstrWrite(std::string_view command, long timeout)
{
    return Wrap(timeout, kPoll, [&] { return WriteCommand(command); });
}

HRESULT CDriverIOProvider::InstrWrite(const BYTE* buffer, long count, long* written, long timeout)
{
    return Wrap(timeout, kPoll, [&] { return WriteFromBuffer(buffer, count, written); });
}

HRESULT CDriverIOProvider::InstrWriteNoPoll(SAFEARRAY* bytes, long count, long timeout)
{
    return Wrap(timeout, kNoPoll, [&] { return WriteBytes(bytes, count); });
}

HRESULT CDriverIOProvider::InstrWriteNoPoll(std::string_view command, long timeout)
{
    return Wrap(timeout, kNoPoll, [&] { return WriteCommand(command); });
}

HRESULT CDriverIOProvider::InstrWriteNoPoll(const BYTE* buffer, long count, long* written, long timeout)
{
    return Wrap(timeout, kNoPoll, [&] { return WriteFromBuffer(buffer, count, written); });
}

// Until a formatted write is flushed the instrument has seen nothing of it, so there is nothing to poll for.

HRESULT CDriverIOProvider::FormattedWriteString(std::string_view data, bool flushAndEnd, long timeout)
{
    return Wrap(timeout, flushAndEnd, [&] { return ioprvFormattedWriteString(data, flushAndEnd); });
}

HRESULT CDriverIOProvider::FormattedWriteNumber(const VARIANT& data, VARTYPE type, bool flushAndEnd, long timeout)
{
    return Wrap(timeout, flushAndEnd, [&] { return ioprvFormattedWriteNumber(data, type, flushAndEnd); });
}

HRESULT CDriverIOProvider::FormattedWriteList(const VARIANT& data, VARTYPE type, std::string_view separator,
                                              bool flushAndEnd, long timeout)
{
    return Wrap(timeout, flushAndEnd, [&] { return ioprvFormattedWriteList(data, type, separator, flushAndEnd); });
}

HRESULT CDriverIOProvider::FormattedWriteList(SAFEARRAY* data, VARTYPE type, std::string_view separator,
                                              bool flushAndEnd, long timeout)
{
    VARIANT borrowed{};
    RETURN_IF_FAILED(BorrowArray(data, borrowed));
    return FormattedWriteList(borrowed, type, separator, flushAndEnd, timeout);
}

HRESULT CDriverIOProvider::FormattedWriteIEEEBlock(std::string_view command, const VARIANT& data, bool flushAndEnd,
                                                   long timeout)
{
    return Wrap(timeout, flushAndEnd, [&] { return ioprvFormattedWriteIEEEBlock(command, data, flushAndEnd); });
}

HRESULT CDriverIOProvider::FormattedWriteIEEEBlock(std::string_view command, SAFEARRAY* data, bool flushAndEnd,
                                                   long timeout)
{
    VARIANT borrowed{};
    RETURN_IF_FAILED(BorrowArray(data, borrowed));
    return FormattedWriteIEEEBlock(command, borrowed, flushAndEnd, timeout);
}

HRESULT CDriverIOProvider::FormattedReadString(BSTR* reply, long timeout)
{
    std::string text;
    const HRESULT result =
        Wrap(timeout, kPoll, [&] { return reply ? ioprvFormattedReadString(text) : Outcome::Refused(E_POINTER); });
    if (SUCCEEDED(result))
        *reply = ToBstr(text).Detach();
    return result;
}

HRESULT CDriverIOProvider::FormattedReadString(std::string& reply, long timeout)
{
    return Wrap(timeout, kPoll, [&] { return ioprvFormattedReadString(reply); });
}

HRESULT CDriverIOProvider::FormattedReadNumber(VARTYPE type, VARIANT* data, bool flushToEnd, long timeout)
{
    return WrapVariantRead(data, timeout, kPoll,
                           [&](VARIANT* value) { return ioprvFormattedReadNumber(type, value, flushToEnd); });
}

HRESULT CDriverIOProvider::FormattedReadList(VARTYPE type, std::string_view separator, VARIANT* data, long timeout)
{
    return WrapVariantRead(data, timeout, kPoll,
                           [&](VARIANT* value) { return ioprvFormattedReadList(type, separator, value); });
}

HRESULT CDriverIOProvider::FormattedReadList(VARTYPE type, std::string_view separator, SAFEARRAY** data, long timeout)
{
    Variant value;
    RETURN_IF_FAILED(data ? FormattedReadList(type, separator, &value, timeout) : E_POINTER);
    return DetachArray(value, data);
}

HRESULT CDriverIOProvider::FormattedReadIEEEBlock(VARTYPE type, VARIANT* data, bool seekToBlock, bool flushToEnd,
                                                  long timeout)
{
    // Without the flush more of the reply may be waiting, which a poll would take for its own answer.
    return WrapVariantRead(data, timeout, flushToEnd, [&](VARIANT* value) {
        const CTermCharEnabledScope binary(*this);
        return ioprvFormattedReadIEEEBlock(type, value, seekToBlock, flushToEnd);
    });
}

HRESULT CDriverIOProvider::FormattedReadIEEEBlock(VARTYPE type, SAFEARRAY** data, bool seekToBlock, bool flushToEnd,
                                                  long timeout)
{
    Variant value;
    RETURN_IF_FAILED(data ? FormattedReadIEEEBlock(type, &value, seekToBlock, flushToEnd, timeout) : E_POINTER);
    return DetachArray(value, data);
}

HRESULT CDriverIOProvider::FormattedFlushWrite(bool sendEnd, long timeout)
{
    return Wrap(timeout, kPoll, [&] { return ioprvFormattedFlushWrite(sendEnd); });
}

HRESULT CDriverIOProvider::FormattedFlushRead(long timeout)
{
    return Wrap(timeout, kPoll, [&] { return ioprvFormattedFlushRead(); });
}

HRESULT CDriverIOProvider::RegisterIn8(USHORT space, ULONG offset, BYTE* value)
{
    return value ? Conclude(ioprvRegisterIn8(space, offset, value), kPoll) : E_POINTER;
}

HRESULT CDriverIOProvider::RegisterOut8(USHORT space, ULONG offset, BYTE value)
{
    return Conclude(ioprvRegisterOut8(space, offset, value), kPoll);
}

HRESULT CDriverIOProvider::RegisterIn16(USHORT space, ULONG offset, USHORT* value)
{
    return value ? Conclude(ioprvRegisterIn16(space, offset, value), kPoll) : E_POINTER;
}

HRESULT CDriverIOProvider::RegisterOut16(USHORT space, ULONG offset, USHORT value)
{
    return Conclude(ioprvRegisterOut16(space, offset, value), kPoll);
}

HRESULT CDriverIOProvider::RegisterIn32(USHORT space, ULONG offset, ULONG* value)
{
    return value ? Conclude(ioprvRegisterIn32(space, offset, value), kPoll) : E_POINTER;
}

HRESULT CDriverIOProvider::RegisterOut32(USHORT space, ULONG offset, ULONG value)
{
    return Conclude(ioprvRegisterOut32(space, offset, value), kPoll);
}

HRESULT CDriverIOProvider::RegisterMoveIn8(USHORT space, ULONG offset, ULONG length, BYTE* buffer)
{
    RETURN_IF_FAILED(CheckBuffer(buffer, length));
    return Conclude(ioprvRegisterMoveIn8(space, offset, length, buffer), kPoll);
}

HRESULT CDriverIOProvider::RegisterMoveOut8(USHORT space, ULONG offset, ULONG length, const BYTE* buffer)
{
    RETURN_IF_FAILED(CheckBuffer(buffer, length));
    return Conclude(ioprvRegisterMoveOut8(space, offset, length, buffer), kPoll);
}

HRESULT CDriverIOProvider::RegisterMoveIn16(USHORT space, ULONG offset, ULONG length, USHORT* buffer)
{
    RETURN_IF_FAILED(CheckBuffer(buffer, length));
    return Conclude(ioprvRegisterMoveIn16(space, offset, length, buffer), kPoll);
}

HRESULT CDriverIOProvider::RegisterMoveOut16(USHORT space, ULONG offset, ULONG length, const USHORT* buffer)
{
    RETURN_IF_FAILED(CheckBuffer(buffer, length));
    return Conclude(ioprvRegisterMoveOut16(space, offset, length, buffer), kPoll);
}

HRESULT CDriverIOProvider::RegisterMoveIn32(USHORT space, ULONG offset, ULONG length, ULONG* buffer)
{
    RETURN_IF_FAILED(CheckBuffer(buffer, length));
    return Conclude(ioprvRegisterMoveIn32(space, offset, length, buffer), kPoll);
}

HRESULT CDriverIOProvider::RegisterMoveOut32(USHORT space, ULONG offset, ULONG length, const ULONG* buffer)
{
    RETURN_IF_FAILED(CheckBuffer(buffer, length));
    return Conclude(ioprvRegisterMoveOut32(space, offset, length, buffer), kPoll);
}

CDriverIOProvider::Outcome CDriverIOProvider::ReadBytes(SAFEARRAY** bytes, long count)
{
    if (const HRESULT refusal = CheckBuffer(bytes, count); FAILED(refusal))
        return Outcome::Refused(refusal);
    return ioprvRead(count, bytes);
}

HRESULT CDriverIOProvider::ReadResponse(std::string& reply, long count, bool removeTerminator)
{
    Bstr text;
    const HRESULT result = ioprvReadString(count, text.Put());
    RETURN_IF_FAILED(result);
    Narrow(text.View(), reply);
    if (removeTerminator && reply.ends_with(m_readTerminator))
        reply.resize(reply.size() - m_readTerminator.size());
    return result;
}

CDriverIOProvider::Outcome CDriverIOProvider::ReadIntoBuffer(BYTE* buffer, long count, long* actual)
{
    if (const HRESULT refusal = CheckTransfer(buffer, count, actual); FAILED(refusal))
        return Outcome::Refused(refusal);
    return ioprvReadToBuffer(buffer, count, actual);
}

CDriverIOProvider::Outcome CDriverIOProvider::WriteBytes(SAFEARRAY* bytes, long count)
{
    if (!bytes)
        return Outcome::Refused(E_POINTER);
    VARTYPE type = VT_EMPTY;
    long available = 0;
    if (SafeArrayGetDim(bytes) != 1 || FAILED(SafeArrayGetVartype(bytes, &type)) || type != VT_UI1 ||
        FAILED(GetElementCount(bytes, available)) || count < -1 || count > available)
        return Outcome::Refused(E_INVALIDARG);

    if (count == -1)
        count = available;
    long written = 0;
    const HRESULT result = ioprvWrite(bytes, count, &written);
    return RequireAllWritten(result, written, count);
}

HRESULT CDriverIOProvider::WriteCommand(std::string_view command)
{
    const std::string_view ending = command.ends_with(m_writeTerminator) ? std::string_view() : m_writeTerminator;
    long written = 0;
    const HRESULT result = ioprvWriteString(ToBstr(command, ending).Get(), &written);
    return RequireAllWritten(result, written, static_cast<long>(command.size() + ending.size()));
}

CDriverIOProvider::Outcome CDriverIOProvider::WriteFromBuffer(const BYTE* buffer, long count, long* written)
{
    if (const HRESULT refusal = CheckTransfer(buffer, count, written); FAILED(refusal))
        return Outcome::Refused(refusal);
    const HRESULT result = ioprvWriteFromBuffer(buffer, count, written);
    return RequireAllWritten(result, *written, count);
}

HRESULT CDriverIOProvider::Exchange(std::string_view command, std::string& reply, long count)
{
    RETURN_IF_FAILED(WriteCommand(command));
    return ReadResponse(reply, count, true);
}

HRESULT CDriverIOProvider::HandleIOError(HRESULT failure)
{
    {
        // The report quotes what went wrong with the operation, not with the clear.
        const CErrorInfoGuard keepErrorInfo;
        ioprvClear();
    }

    if (failure == E_IOPROVIDER_TIMEOUT)
        m_timedOut = true;
    const HRESULT result =
        failure == E_IOPROVIDER_TIMEOUT ? m_errors->ReportIOTimeoutError() : m_errors->ReportIOError();

    // Reading the event register empties it, so the next operation is not blamed for this one.
    if (m_node->GetQueryInstrumentStatus()) {
        const CErrorInfoGuard keepErrorInfo;
        CheckInstrumentStatus();
    }
    return result;
}

HRESULT CDriverIOProvider::CheckInstrumentStatus()
{
    long written = 0;
    HRESULT result = ioprvWriteString(ToBstr("*ESR?", m_writeTerminator).Get(), &written);
    if (SUCCEEDED(result))
        result = ReadResponse(m_numberText, kMaxNumericReply, false);
    if (FAILED(result)) {
        ioprvClear();
        return result;
    }
    return ParseDecimal(m_numberText) & kEventStatusErrors ? E_FAIL : result;
}

} // namespace cvm
