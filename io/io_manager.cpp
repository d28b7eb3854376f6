#include "io/io_manager.h"

// The trace record of a parameter, under the parameter's own name.
#define TRACE_IN(parameter) CTraceParameter::In(#parameter, parameter)
#define TRACE_OUT(parameter) Output(#parameter, parameter)

namespace cvm {
namespace {

// The trace reads an output also when the operation failed before writing it, so one that would be followed as a
// pointer starts out empty.
template <class T>
CTraceParameter Output(std::string_view name, T* variable) noexcept
{
    if constexpr (OneOf<T, BSTR, SAFEARRAY*, VARIANT>) {
        if (variable)
            *variable = T{};
    }
    return CTraceParameter::Out(name, variable);
}

// The caller's buffer is traced by its first element, which an empty buffer does not have.
template <class T>
T* FirstOf(T* buffer, long long length) noexcept
{
    return length > 0 ? buffer : nullptr;
}

} // namespace

HRESULT CDriverIOManager::PollInstrumentErrors()
{
    return Traced(__func__, {}, [](auto& io) { return io.PollInstrumentErrors(); });
}

HRESULT CDriverIOManager::DeviceClear()
{
    return Traced(__func__, {}, [](auto& io) { return io.DeviceClear(); });
}

HRESULT CDriverIOManager::ReadSTB(long* status)
{
    return Traced(__func__, {}, [&](auto& io) { return io.ReadSTB(status); });
}

HRESULT CDriverIOManager::SetIOTimeout(long lTimeout)
{
    return Traced(__func__, {TRACE_IN(lTimeout)}, [&](auto& io) { return io.SetIOTimeout(lTimeout); });
}

HRESULT CDriverIOManager::GetIOTimeout(long* plTimeout)
{
    return Traced(__func__, {TRACE_OUT(plTimeout)}, [&](auto& io) { return io.GetIOTimeout(plTimeout); });
}

HRESULT CDriverIOManager::IsTimeout(bool* pbTimeout)
{
    return Traced(__func__, {TRACE_OUT(pbTimeout)}, [&](auto& io) { return io.IsTimeout(pbTimeout); });
}

HRESULT CDriverIOManager::GetVisaInterfaceType(long* peIntfType)
{
    return Traced(__func__, {TRACE_OUT(peIntfType)}, [&](auto& io) { return io.GetVisaInterfaceType(peIntfType); });
}

HRESULT CDriverIOManager::SetSendEndEnabled(bool bEnable)
{
    return Traced(__func__, {TRACE_IN(bEnable)}, [&](auto& io) { return io.ioprvSetSendEndEnabled(bEnable); });
}

HRESULT CDriverIOManager::GetSendEndEnabled(bool* pbEnable)
{
    return Traced(__func__, {TRACE_OUT(pbEnable)}, [&](auto& io) { return io.ioprvGetSendEndEnabled(pbEnable); });
}

HRESULT CDriverIOManager::SetTerminationCharacter(BYTE val)
{
    return Traced(__func__, {TRACE_IN(val)}, [&](auto& io) { return io.ioprvSetTerminationCharacter(val); });
}

HRESULT CDriverIOManager::GetTerminationCharacter(BYTE* pVal)
{
    return Traced(__func__, {TRACE_OUT(pVal)}, [&](auto& io) { return io.ioprvGetTerminationCharacter(pVal); });
}

HRESULT CDriverIOManager::SetTerminationCharacterEnabled(bool bEnable)
{
    return Traced(__func__, {TRACE_IN(bEnable)},
                  [&](auto& io) { return io.ioprvSetTerminationCharacterEnabled(bEnable); });
}

HRESULT CDriverIOManager::GetTerminationCharacterEnabled(bool* pbEnable)
{
    return Traced(__func__, {TRACE_OUT(pbEnable)},
                  [&](auto& io) { return io.ioprvGetTerminationCharacterEnabled(pbEnable); });
}

HRESULT CDriverIOManager::InstrQuery(std::string_view strCommand, std::string& reply, long cchDesired, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_IN(cchDesired), P::Out("&bstrResult", &reply)},
                  [&](auto& io) { return io.InstrQuery(strCommand, reply, cchDesired, lTimeout); });
}

HRESULT CDriverIOManager::InstrQuery(std::string_view strCommand, long* plResult, long lTimeout, bool* pbNumeric)
{
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_OUT(plResult)},
                  [&](auto& io) { return io.InstrQuery(strCommand, plResult, lTimeout, pbNumeric); });
}

HRESULT CDriverIOManager::InstrQuery(std::string_view strCommand, double* pdResult, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_OUT(pdResult)},
                  [&](auto& io) { return io.InstrQuery(strCommand, pdResult, lTimeout); });
}

HRESULT CDriverIOManager::InstrRead(SAFEARRAY** ppsa, long cbDesired, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(cbDesired), TRACE_IN(lTimeout), TRACE_OUT(ppsa)},
                  [&](auto& io) { return io.InstrRead(ppsa, cbDesired, lTimeout); });
}

HRESULT CDriverIOManager::InstrRead(std::string& reply, long cchDesired, long lTimeout, bool bRemoveTrailing)
{
    return Traced(__func__,
                  {TRACE_IN(cchDesired), TRACE_IN(lTimeout), TRACE_IN(bRemoveTrailing), P::Out("&bstrResult", &reply)},
                  [&](auto& io) { return io.InstrRead(reply, cchDesired, lTimeout, bRemoveTrailing); });
}

HRESULT CDriverIOManager::InstrRead(BYTE* pBuf, long cbDesired, long* plActualLength, long lTimeout)
{
    return Traced(
        __func__,
        {TRACE_IN(cbDesired), TRACE_OUT(plActualLength), TRACE_IN(lTimeout), P::Out("pBuf", FirstOf(pBuf, cbDesired))},
        [&](auto& io) { return io.InstrRead(pBuf, cbDesired, plActualLength, lTimeout); });
}

HRESULT CDriverIOManager::InstrWrite(SAFEARRAY* psa, long cbDesired, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(psa), TRACE_IN(cbDesired), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.InstrWrite(psa, cbDesired, lTimeout); });
}

HRESULT CDriverIOManager::InstrWrite(std::string_view strCommand, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.InstrWrite(strCommand, lTimeout); });
}

HRESULT CDriverIOManager::InstrWrite(const BYTE* pBuf, long cbDesired, long* pcbActual, long lTimeout)
{
    return Traced(__func__,
                  {TRACE_IN(cbDesired), TRACE_IN(lTimeout), TRACE_OUT(pcbActual), P::InArray("pBuf", pBuf, cbDesired)},
                  [&](auto& io) { return io.InstrWrite(pBuf, cbDesired, pcbActual, lTimeout); });
}

HRESULT CDriverIOManager::InstrWriteNoPoll(SAFEARRAY* psa, long cbDesired, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(psa), TRACE_IN(cbDesired), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.InstrWriteNoPoll(psa, cbDesired, lTimeout); });
}

HRESULT CDriverIOManager::InstrWriteNoPoll(std::string_view strCommand, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.InstrWriteNoPoll(strCommand, lTimeout); });
}

HRESULT CDriverIOManager::InstrWriteNoPoll(const BYTE* pBuf, long cbDesired, long* pcbActual, long lTimeout)
{
    return Traced(__func__,
                  {P::InArray("pBuf", pBuf, cbDesired), TRACE_IN(cbDesired), TRACE_IN(lTimeout), TRACE_OUT(pcbActual)},
                  [&](auto& io) { return io.InstrWriteNoPoll(pBuf, cbDesired, pcbActual, lTimeout); });
}

HRESULT CDriverIOManager::Print(std::string_view operation, std::string_view parameter,
                                const CInstrumentCommand& command, bool poll)
{
    const std::string_view traced = command.GetTracedText();
    return Traced(operation, {P::In(parameter, traced)}, [&](auto& io) {
        return poll ? io.InstrWrite(command.GetText(), kSessionTimeout)
                    : io.InstrWriteNoPoll(command.GetText(), kSessionTimeout);
    });
}

HRESULT CDriverIOManager::InstrQueryCommand(BSTR* reply, long lTimeout)
{
    if (!reply)
        return E_POINTER;
    std::string text;
    const HRESULT result = InstrQueryCommand(text, kMaxTextReply, lTimeout);
    *reply = ToBstr(text).Detach();
    return result;
}

HRESULT CDriverIOManager::InstrQueryCommand(std::string& reply, long cchDesired, long lTimeout)
{
    const std::string_view strCommand = GetCurrent().GetTracedText();
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_IN(cchDesired), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.InstrQuery(GetCurrentCommand(), reply, cchDesired, lTimeout); });
}

HRESULT CDriverIOManager::InstrQueryCommand(long* plResult, long lTimeout, bool* pbNumeric)
{
    const std::string_view strCommand = GetCurrent().GetTracedText();
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_IN(lTimeout), TRACE_OUT(plResult)},
                  [&](auto& io) { return io.InstrQuery(GetCurrentCommand(), plResult, lTimeout, pbNumeric); });
}

HRESULT CDriverIOManager::InstrQueryCommand(double* pdResult, long lTimeout)
{
    const std::string_view strCommand = GetCurrent().GetTracedText();
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_IN(lTimeout), TRACE_OUT(pdResult)},
                  [&](auto& io) { return io.InstrQuery(GetCurrentCommand(), pdResult, lTimeout); });
}

HRESULT CDriverIOManager::InstrQueryCommandBool(VARIANT_BOOL* plResult, long lTimeout)
{
    if (!plResult)
        return E_POINTER;
    *plResult = VARIANT_FALSE;
    return Traced(__func__, {TRACE_IN(lTimeout), TRACE_OUT(plResult)}, [&](auto&) {
        return QueryWord(lTimeout, [&](std::string_view word) {
            *plResult = ToVariantBool(word == GetTrueReplyString());
            return *plResult || word == GetFalseReplyString();
        });
    });
}

HRESULT CDriverIOManager::FormattedWriteString(std::string_view strData, bool bFlushAndEnd, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(strData), TRACE_IN(bFlushAndEnd), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.FormattedWriteString(strData, bFlushAndEnd, lTimeout); });
}

HRESULT CDriverIOManager::FormattedWriteNumber(const VARIANT& data, VARTYPE type, bool bFlushAndEnd, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(data), TRACE_IN(type), TRACE_IN(bFlushAndEnd), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.FormattedWriteNumber(data, type, bFlushAndEnd, lTimeout); });
}

template <NumberElement T>
HRESULT CDriverIOManager::FormattedWriteNumber(T val, bool bFlushAndEnd, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(val), TRACE_IN(bFlushAndEnd), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.FormattedWriteNumber(val, bFlushAndEnd, lTimeout); });
}
template HRESULT CDriverIOManager::FormattedWriteNumber(BYTE, bool, long);
template HRESULT CDriverIOManager::FormattedWriteNumber(long, bool, long);
template HRESULT CDriverIOManager::FormattedWriteNumber(double, bool, long);

HRESULT CDriverIOManager::FormattedWriteList(const VARIANT& data, VARTYPE type, std::string_view strListSeparator,
                                             bool bFlushAndEnd, long lTimeout)
{
    return Traced(
        __func__, {TRACE_IN(data), TRACE_IN(type), TRACE_IN(strListSeparator), TRACE_IN(lTimeout)},
        [&](auto& io) { return io.FormattedWriteList(data, type, strListSeparator, bFlushAndEnd, lTimeout); });
}

HRESULT CDriverIOManager::FormattedWriteList(SAFEARRAY* psa, VARTYPE type, std::string_view strListSeparator,
                                             bool bFlushAndEnd, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(psa), TRACE_IN(type), TRACE_IN(strListSeparator), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.FormattedWriteList(psa, type, strListSeparator, bFlushAndEnd, lTimeout); });
}

template <NumberElement T>
HRESULT CDriverIOManager::FormattedWriteList(const T* pValues, long lLength, std::string_view strListSeparator,
                                             bool bFlushAndEnd, long lTimeout)
{
    return Traced(
        __func__,
        {P::InArray("pValues", pValues, lLength), TRACE_IN(lLength), TRACE_IN(strListSeparator), TRACE_IN(bFlushAndEnd),
         TRACE_IN(lTimeout)},
        [&](auto& io) { return io.FormattedWriteList(pValues, lLength, strListSeparator, bFlushAndEnd, lTimeout); });
}
template HRESULT CDriverIOManager::FormattedWriteList(const BYTE*, long, std::string_view, bool, long);
template HRESULT CDriverIOManager::FormattedWriteList(const long*, long, std::string_view, bool, long);
template HRESULT CDriverIOManager::FormattedWriteList(const double*, long, std::string_view, bool, long);

HRESULT CDriverIOManager::FormattedWriteIEEEBlock(std::string_view strCommand, SAFEARRAY* pData, bool bFlushAndEnd,
                                                  long lTimeout)
{
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_IN(pData), TRACE_IN(bFlushAndEnd), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.FormattedWriteIEEEBlock(strCommand, pData, bFlushAndEnd, lTimeout); });
}

HRESULT CDriverIOManager::FormattedWriteIEEEBlock(std::string_view strCommand, const VARIANT& data, bool bFlushAndEnd,
                                                  long lTimeout)
{
    return Traced(__func__, {TRACE_IN(strCommand), TRACE_IN(data), TRACE_IN(bFlushAndEnd), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.FormattedWriteIEEEBlock(strCommand, data, bFlushAndEnd, lTimeout); });
}

template <OneOf<BYTE, short, long, double> T>
HRESULT CDriverIOManager::FormattedWriteIEEEBlock(std::string_view strCommand, const T* pValues, long lLength,
                                                  bool bFlushAndEnd, long lTimeout)
{
    // Of 16-bit values the trace shows only the first.
    const P values = std::is_same_v<T, short> ? P::InFirst("pValues", FirstOf(pValues, lLength))
                                              : P::InArray("pValues", pValues, lLength);
    return Traced(
        __func__, {TRACE_IN(strCommand), values, TRACE_IN(lLength), TRACE_IN(bFlushAndEnd), TRACE_IN(lTimeout)},
        [&](auto& io) { return io.FormattedWriteIEEEBlock(strCommand, pValues, lLength, bFlushAndEnd, lTimeout); });
}
template HRESULT CDriverIOManager::FormattedWriteIEEEBlock(std::string_view, const BYTE*, long, bool, long);
template HRESULT CDriverIOManager::FormattedWriteIEEEBlock(std::string_view, const short*, long, bool, long);
template HRESULT CDriverIOManager::FormattedWriteIEEEBlock(std::string_view, const long*, long, bool, long);
template HRESULT CDriverIOManager::FormattedWriteIEEEBlock(std::string_view, const double*, long, bool, long);

HRESULT CDriverIOManager::FormattedReadString(BSTR* pbstrResult, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(lTimeout), TRACE_OUT(pbstrResult)},
                  [&](auto& io) { return io.FormattedReadString(pbstrResult, lTimeout); });
}

HRESULT CDriverIOManager::FormattedReadString(std::string& reply, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(lTimeout), P::Out("&bstrResult", &reply)},
                  [&](auto& io) { return io.FormattedReadString(reply, lTimeout); });
}

HRESULT CDriverIOManager::FormattedReadNumber(VARTYPE type, VARIANT* pData, bool bFlushToEnd, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(type), TRACE_IN(bFlushToEnd), TRACE_IN(lTimeout), TRACE_OUT(pData)},
                  [&](auto& io) { return io.FormattedReadNumber(type, pData, bFlushToEnd, lTimeout); });
}

template <NumberElement T>
HRESULT CDriverIOManager::FormattedReadNumber(T* pValue, bool bFlushToEnd, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(bFlushToEnd), TRACE_IN(lTimeout), TRACE_OUT(pValue)},
                  [&](auto& io) { return io.FormattedReadNumber(pValue, bFlushToEnd, lTimeout); });
}
template HRESULT CDriverIOManager::FormattedReadNumber(BYTE*, bool, long);
template HRESULT CDriverIOManager::FormattedReadNumber(long*, bool, long);
template HRESULT CDriverIOManager::FormattedReadNumber(double*, bool, long);

template <OneOf<SAFEARRAY*, VARIANT> Data>
HRESULT CDriverIOManager::FormattedReadList(VARTYPE type, std::string_view strListSeparator, Data* pData, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(type), TRACE_IN(strListSeparator), TRACE_IN(lTimeout), TRACE_OUT(pData)},
                  [&](auto& io) { return io.FormattedReadList(type, strListSeparator, pData, lTimeout); });
}
template HRESULT CDriverIOManager::FormattedReadList(VARTYPE, std::string_view, SAFEARRAY**, long);
template HRESULT CDriverIOManager::FormattedReadList(VARTYPE, std::string_view, VARIANT*, long);

template <OneOf<BSTR, BYTE, long, double> T>
HRESULT CDriverIOManager::FormattedReadList(T* pValues, long lMaxLength, long* plActualLength,
                                            std::string_view strListSeparator, long lTimeout)
{
    return Traced(__func__,
                  {Output("pValues", FirstOf(pValues, lMaxLength)), TRACE_IN(lMaxLength), TRACE_OUT(plActualLength),
                   TRACE_IN(strListSeparator), TRACE_IN(lTimeout)},
                  [&](auto& io) {
                      return io.FormattedReadList(pValues, lMaxLength, plActualLength, strListSeparator, lTimeout);
                  });
}
template HRESULT CDriverIOManager::FormattedReadList(BSTR*, long, long*, std::string_view, long);
template HRESULT CDriverIOManager::FormattedReadList(BYTE*, long, long*, std::string_view, long);
template HRESULT CDriverIOManager::FormattedReadList(long*, long, long*, std::string_view, long);
template HRESULT CDriverIOManager::FormattedReadList(double*, long, long*, std::string_view, long);

template <OneOf<SAFEARRAY*, VARIANT> Data>
HRESULT CDriverIOManager::FormattedReadIEEEBlock(VARTYPE type, Data* pData, bool bSeekToBlock, bool bFlushToEnd,
                                                 long lTimeout)
{
    return Traced(
        __func__, {TRACE_IN(type), TRACE_OUT(pData), TRACE_IN(bSeekToBlock), TRACE_IN(bFlushToEnd), TRACE_IN(lTimeout)},
        [&](auto& io) { return io.FormattedReadIEEEBlock(type, pData, bSeekToBlock, bFlushToEnd, lTimeout); });
}
template HRESULT CDriverIOManager::FormattedReadIEEEBlock(VARTYPE, SAFEARRAY**, bool, bool, long);
template HRESULT CDriverIOManager::FormattedReadIEEEBlock(VARTYPE, VARIANT*, bool, bool, long);

template <NumberElement T>
HRESULT CDriverIOManager::FormattedReadIEEEBlock(T* pValues, long lMaxLength, long* plActualLength, bool bSeekToBlock,
                                                 bool bFlushToEnd, long lTimeout)
{
    return Traced(__func__,
                  {Output("pValues", FirstOf(pValues, lMaxLength)), TRACE_IN(lMaxLength), TRACE_OUT(plActualLength),
                   TRACE_IN(bSeekToBlock), TRACE_IN(bFlushToEnd), TRACE_IN(lTimeout)},
                  [&](auto& io) {
                      return io.FormattedReadIEEEBlock(pValues, lMaxLength, plActualLength, bSeekToBlock, bFlushToEnd,
                                                       lTimeout);
                  });
}
template HRESULT CDriverIOManager::FormattedReadIEEEBlock(BYTE*, long, long*, bool, bool, long);
template HRESULT CDriverIOManager::FormattedReadIEEEBlock(long*, long, long*, bool, bool, long);
template HRESULT CDriverIOManager::FormattedReadIEEEBlock(double*, long, long*, bool, bool, long);

HRESULT CDriverIOManager::FormattedFlushWrite(bool bSendEND, long lTimeout)
{
    return Traced(__func__, {TRACE_IN(bSendEND), TRACE_IN(lTimeout)},
                  [&](auto& io) { return io.FormattedFlushWrite(bSendEND, lTimeout); });
}

HRESULT CDriverIOManager::FormattedFlushRead(long lTimeout)
{
    return Traced(__func__, {TRACE_IN(lTimeout)}, [&](auto& io) { return io.FormattedFlushRead(lTimeout); });
}

HRESULT CDriverIOManager::FormattedSetBufferSize(long mask, long lSize)
{
    return Traced(__func__, {TRACE_IN(mask), TRACE_IN(lSize)},
                  [&](auto& io) { return io.FormattedSetBufferSize(mask, lSize); });
}

template <class Operation, class Value>
HRESULT CDriverIOManager::Register(std::string_view name, Operation operation, USHORT space, ULONG offset, Value val)
{
    const P value = [&] {
        if constexpr (std::is_pointer_v<Value>)
            return TRACE_OUT(val);
        else
            return TRACE_IN(val);
    }();
    return Traced(name, {TRACE_IN(space), TRACE_IN(offset), value},
                  [&](auto& io) { return (io.*operation)(space, offset, val); });
}

template <class Operation, class T>
HRESULT CDriverIOManager::Move(std::string_view name, Operation operation, USHORT space, ULONG offset, ULONG length,
                               T* buf)
{
    const P buffer = std::is_const_v<T> ? P::InFirst("buf", FirstOf(buf, length)) : P::Out("buf", FirstOf(buf, length));
    return Traced(name, {TRACE_IN(space), TRACE_IN(offset), TRACE_IN(length), buffer},
                  [&](auto& io) { return (io.*operation)(space, offset, length, buf); });
}

HRESULT CDriverIOManager::RegisterIn8(USHORT space, ULONG offset, BYTE* val)
{
    return Register(__func__, &CDriverIOProvider::RegisterIn8, space, offset, val);
}

HRESULT CDriverIOManager::RegisterOut8(USHORT space, ULONG offset, BYTE val)
{
    return Register(__func__, &CDriverIOProvider::RegisterOut8, space, offset, val);
}

HRESULT CDriverIOManager::RegisterIn16(USHORT space, ULONG offset, USHORT* val)
{
    return Register(__func__, &CDriverIOProvider::RegisterIn16, space, offset, val);
}

HRESULT CDriverIOManager::RegisterOut16(USHORT space, ULONG offset, USHORT val)
{
    return Register(__func__, &CDriverIOProvider::RegisterOut16, space, offset, val);
}

HRESULT CDriverIOManager::RegisterIn32(USHORT space, ULONG offset, ULONG* val)
{
    return Register(__func__, &CDriverIOProvider::RegisterIn32, space, offset, val);
}

HRESULT CDriverIOManager::RegisterOut32(USHORT space, ULONG offset, ULONG val)
{
    return Register(__func__, &CDriverIOProvider::RegisterOut32, space, offset, val);
}

HRESULT CDriverIOManager::RegisterMoveIn8(USHORT space, ULONG offset, ULONG length, BYTE* buf)
{
    return Move(__func__, &CDriverIOProvider::RegisterMoveIn8, space, offset, length, buf);
}

HRESULT CDriverIOManager::RegisterMoveOut8(USHORT space, ULONG offset, ULONG length, const BYTE* buf)
{
    return Move(__func__, &CDriverIOProvider::RegisterMoveOut8, space, offset, length, buf);
}

HRESULT CDriverIOManager::RegisterMoveIn16(USHORT space, ULONG offset, ULONG length, USHORT* buf)
{
    return Move(__func__, &CDriverIOProvider::RegisterMoveIn16, space, offset, length, buf);
}

HRESULT CDriverIOManager::RegisterMoveOut16(USHORT space, ULONG offset, ULONG length, const USHORT* buf)
{
    return Move(__func__, &CDriverIOProvider::RegisterMoveOut16, space, offset, length, buf);
}

HRESULT CDriverIOManager::RegisterMoveIn32(USHORT space, ULONG offset, ULONG length, ULONG* buf)
{
    return Move(__func__, &CDriverIOProvider::RegisterMoveIn32, space, offset, length, buf);
}

HRESULT CDriverIOManager::RegisterMoveOut32(USHORT space, ULONG offset, ULONG length, const ULONG* buf)
{
    return Move(__func__, &CDriverIOProvider::RegisterMoveOut32, space, offset, length, buf);
}

} // namespace cvm
