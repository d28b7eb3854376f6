#pragma once

#include "io/io_provider.h"
#include "runtime/properties/instrument_command.h"
#include "runtime/trace/method_trace.h"

namespace cvm {

/// A node's way to the instrument: it traces each operation and hands it to the root's provider. The operations whose
/// names end in "Command" send the top of the node's own command stack.
///
/// Parameters are spelled as they appear in the trace. While the node is detached every operation gives E_FAIL.
class CDriverIOManager : public CInstrumentCommandManager, public CInstrumentLink
{
    using P = CTraceParameter;

    template <class... Args>
    using Format = CommandFormat<std::type_identity_t<Args>...>;

public:
    std::string_view GetIOLibraryName() const noexcept { return m_node.GetIOLibraryName(); }

    HRESULT PollInstrumentErrors();
    HRESULT DeviceClear();
    HRESULT ReadSTB(long* status);
    HRESULT SetIOTimeout(long lTimeout);
    HRESULT GetIOTimeout(long* plTimeout);
    HRESULT IsTimeout(bool* pbTimeout);
    HRESULT GetVisaInterfaceType(long* peIntfType);
    HRESULT SetSendEndEnabled(bool bEnable);
    HRESULT GetSendEndEnabled(bool* pbEnable);
    HRESULT SetTerminationCharacter(BYTE val);
    HRESULT GetTerminationCharacter(BYTE* pVal);
    HRESULT SetTerminationCharacterEnabled(bool bEnable);
    HRESULT GetTerminationCharacterEnabled(bool* pbEnable);

    // Commands given as a template and its arguments

    template <class... Args>
    HRESULT InstrPrintf(Format<Args...> format, Args... args)
    {
        return Print("InstrPrintf", "strCmd", CInstrumentCommand(format.GetText(), {args...}), true);
    }

    template <class... Args>
    HRESULT InstrPrintfNoPoll(Format<Args...> format, Args... args)
    {
        return Print("InstrPrintfNoPoll", "strCmd", CInstrumentCommand(format.GetText(), {args...}), false);
    }

    template <class... Args>
    HRESULT InstrQueryf(Format<Args...> format, std::string& reply, long cchDesired, Args... args)
    {
        const CInstrumentCommand command(format.GetText(), {args...});
        const std::string_view strCmd = command.GetTracedText();
        return Traced("InstrQueryf",
                      {P::In("strCmd", strCmd), P::In("cchDesired", cchDesired), P::Out("&bstrResult", &reply)},
                      [&](auto& io) { return io.InstrQuery(command.GetText(), reply, cchDesired, kSessionTimeout); });
    }

    template <OneOf<bool, short, long, float, double> T, class... Args>
    HRESULT InstrQueryf(Format<Args...> format, T* result, Args... args)
    {
        const CInstrumentCommand command(format.GetText(), {args...});
        const std::string_view strCmd = command.GetTracedText();
        return Traced("InstrQueryf", {P::In("strCmd", strCmd), P::Out(kResultName<T>, result)}, [&](auto& io) {
            return Convert(result, [&](auto* wide) { return io.InstrQuery(command.GetText(), wide, kSessionTimeout); });
        });
    }

    // Commands given as text

    HRESULT InstrQuery(std::string_view strCommand, std::string& reply, long cchDesired, long lTimeout) final;
    HRESULT InstrQuery(std::string_view strCommand, long* plResult, long lTimeout, bool* pbNumeric = nullptr) final;
    HRESULT InstrQuery(std::string_view strCommand, double* pdResult, long lTimeout);
    template <OneOf<bool, short, float> T>
    HRESULT InstrQuery(std::string_view strCommand, T* result, long lTimeout)
    {
        return Convert(result, [&](auto* wide) { return InstrQuery(strCommand, wide, lTimeout); });
    }

    HRESULT InstrRead(SAFEARRAY** ppsa, long cbDesired, long lTimeout);
    HRESULT InstrRead(std::string& reply, long cchDesired, long lTimeout, bool bRemoveTrailing);
    HRESULT InstrRead(BYTE* pBuf, long cbDesired, long* plActualLength, long lTimeout);

    HRESULT InstrWrite(SAFEARRAY* psa, long cbDesired, long lTimeout);
    HRESULT InstrWrite(std::string_view strCommand, long lTimeout) final;
    HRESULT InstrWrite(const BYTE* pBuf, long cbDesired, long* pcbActual, long lTimeout);
    HRESULT InstrWriteNoPoll(SAFEARRAY* psa, long cbDesired, long lTimeout);
    HRESULT InstrWriteNoPoll(std::string_view strCommand, long lTimeout);
    HRESULT InstrWriteNoPoll(const BYTE* pBuf, long cbDesired, long* pcbActual, long lTimeout);

    // The current command

    HRESULT InstrPrintCommand() { return Print(__func__, "strCommand", GetCurrent(), true); }
    HRESULT InstrPrintCommandNoPoll() { return Print(__func__, "strCommand", GetCurrent(), false); }

    HRESULT InstrQueryCommand(BSTR* reply, long lTimeout);
    HRESULT InstrQueryCommand(std::string& reply, long cchDesired, long lTimeout);
    HRESULT InstrQueryCommand(long* plResult, long lTimeout, bool* pbNumeric = nullptr);
    HRESULT InstrQueryCommand(double* pdResult, long lTimeout);
    template <OneOf<bool, short, float> T>
    HRESULT InstrQueryCommand(T* result, long lTimeout)
    {
        return Convert(result, [&](auto* wide) { return InstrQueryCommand(wide, lTimeout); });
    }

    /// Reports any reply but "1" and "0".
    HRESULT InstrQueryCommandBool(VARIANT_BOOL* plResult, long lTimeout);

    /// Reports any reply but a keyword of the enumeration, and leaves the result as it was.
    template <KeywordEnum Enum>
    HRESULT InstrQueryCommandEnum(Enum* peResult, long lTimeout)
    {
        if (!peResult)
            return E_POINTER;
        return Traced(__func__, {P::Out("peResult", peResult), P::In("lTimeout", lTimeout)}, [&](auto&) {
            return QueryWord(lTimeout, [&](std::string_view word) { return m_node.FindEnumValue(word, peResult); });
        });
    }

    // Formatted I/O

    HRESULT FormattedWriteString(std::string_view strData, bool bFlushAndEnd, long lTimeout);

    HRESULT FormattedWriteNumber(const VARIANT& data, VARTYPE type, bool bFlushAndEnd, long lTimeout);
    template <NumberElement T>
    HRESULT FormattedWriteNumber(T val, bool bFlushAndEnd, long lTimeout);

    HRESULT FormattedWriteList(const VARIANT& data, VARTYPE type, std::string_view strListSeparator, bool bFlushAndEnd,
                               long lTimeout);
    HRESULT FormattedWriteList(SAFEARRAY* psa, VARTYPE type, std::string_view strListSeparator, bool bFlushAndEnd,
                               long lTimeout);
    template <NumberElement T>
    HRESULT FormattedWriteList(const T* pValues, long lLength, std::string_view strListSeparator, bool bFlushAndEnd,
                               long lTimeout);

    HRESULT FormattedWriteIEEEBlock(std::string_view strCommand, SAFEARRAY* pData, bool bFlushAndEnd, long lTimeout);
    HRESULT FormattedWriteIEEEBlock(std::string_view strCommand, const VARIANT& data, bool bFlushAndEnd, long lTimeout);
    template <OneOf<BYTE, short, long, double> T>
    HRESULT FormattedWriteIEEEBlock(std::string_view strCommand, const T* pValues, long lLength, bool bFlushAndEnd,
                                    long lTimeout);

    HRESULT FormattedReadString(BSTR* pbstrResult, long lTimeout);
    HRESULT FormattedReadString(std::string& reply, long lTimeout);

    HRESULT FormattedReadNumber(VARTYPE type, VARIANT* pData, bool bFlushToEnd, long lTimeout);
    template <NumberElement T>
    HRESULT FormattedReadNumber(T* pValue, bool bFlushToEnd, long lTimeout);

    template <OneOf<SAFEARRAY*, VARIANT> Data>
    HRESULT FormattedReadList(VARTYPE type, std::string_view strListSeparator, Data* pData, long lTimeout);
    template <OneOf<BSTR, BYTE, long, double> T>
    HRESULT FormattedReadList(T* pValues, long lMaxLength, long* plActualLength, std::string_view strListSeparator,
                              long lTimeout);

    template <OneOf<SAFEARRAY*, VARIANT> Data>
    HRESULT FormattedReadIEEEBlock(VARTYPE type, Data* pData, bool bSeekToBlock, bool bFlushToEnd, long lTimeout);
    template <NumberElement T>
    HRESULT FormattedReadIEEEBlock(T* pValues, long lMaxLength, long* plActualLength, bool bSeekToBlock,
                                   bool bFlushToEnd, long lTimeout);

    HRESULT FormattedFlushWrite(bool bSendEND, long lTimeout);
    HRESULT FormattedFlushRead(long lTimeout);
    HRESULT FormattedSetBufferSize(long mask, long lSize);

    // Registers

    HRESULT RegisterIn8(USHORT space, ULONG offset, BYTE* val);
    HRESULT RegisterOut8(USHORT space, ULONG offset, BYTE val);
    HRESULT RegisterIn16(USHORT space, ULONG offset, USHORT* val);
    HRESULT RegisterOut16(USHORT space, ULONG offset, USHORT val);
    HRESULT RegisterIn32(USHORT space, ULONG offset, ULONG* val);
    HRESULT RegisterOut32(USHORT space, ULONG offset, ULONG val);
    HRESULT RegisterMoveIn8(USHORT space, ULONG offset, ULONG length, BYTE* buf);
    HRESULT RegisterMoveOut8(USHORT space, ULONG offset, ULONG length, const BYTE* buf);
    HRESULT RegisterMoveIn16(USHORT space, ULONG offset, ULONG length, USHORT* buf);
    HRESULT RegisterMoveOut16(USHORT space, ULONG offset, ULONG length, const USHORT* buf);
    HRESULT RegisterMoveIn32(USHORT space, ULONG offset, ULONG length, ULONG* buf);
    HRESULT RegisterMoveOut32(USHORT space, ULONG offset, ULONG length, const ULONG* buf);

protected:
    explicit CDriverIOManager(CObjectModelNode& node) noexcept : m_node(node) {}

    /// The root's provider; null while the node is detached.
    virtual CDriverIOProvider* GetIOProvider() noexcept = 0;

private:
    static constexpr long kSessionTimeout = IO_TIMEOUT_UNCHANGED;

    template <class T>
    static constexpr std::string_view kResultName = std::is_same_v<T, bool>    ? "pbResult"
                                                    : std::is_same_v<T, short> ? "psResult"
                                                    : std::is_same_v<T, long>  ? "plResult"
                                                    : std::is_same_v<T, float> ? "pfResult"
                                                                               : "pdResult";

    /// The frame of every traced operation.
    template <class Call>
    HRESULT Traced(std::string_view operation, std::initializer_list<CTraceParameter> parameters, Call call)
    {
        const CMethodTrace trace(m_node, "CDriverIOManager", operation, parameters);
        CDriverIOProvider* const provider = GetIOProvider();
        return provider ? call(*provider) : E_FAIL;
    }

    /// Queries a long or a double. A narrower result is stored whatever the outcome; a bool keeps the low 8 bits.
    template <class T, class Query>
    static HRESULT Convert(T* result, Query query)
    {
        if constexpr (OneOf<T, long, double>) {
            return query(result);
        } else {
            if (!result)
                return E_POINTER;
            std::conditional_t<std::is_same_v<T, float>, double, long> wide = 0;
            const HRESULT outcome = query(&wide);
            *result = static_cast<std::conditional_t<std::is_same_v<T, bool>, BYTE, T>>(wide);
            return outcome;
        }
    }

    /// Queries the current command and offers the trimmed reply to `accept`. An accepted reply keeps the query's
    /// success code, which may be a warning of the VISA library.
    template <class Accept>
    HRESULT QueryWord(long lTimeout, Accept accept)
    {
        std::string reply;
        const HRESULT result = InstrQueryCommand(reply, kMaxTextReply, lTimeout);
        RETURN_IF_FAILED(result);
        return accept(Trim(reply)) ? result : m_node.ReportError(IDS_E_IVI_UNEXPECTED_RESPONSE);
    }

    HRESULT Print(std::string_view operation, std::string_view parameter, const CInstrumentCommand& command, bool poll);

    template <class Operation, class Value>
    HRESULT Register(std::string_view name, Operation operation, USHORT space, ULONG offset, Value val);
    template <class Operation, class T>
    HRESULT Move(std::string_view name, Operation operation, USHORT space, ULONG offset, ULONG length, T* buf);

    CObjectModelNode& m_node;
};

constexpr std::string_view GetTrueReplyString() noexcept
{
    return "1";
}

constexpr std::string_view GetFalseReplyString() noexcept
{
    return "0";
}

} // namespace cvm
