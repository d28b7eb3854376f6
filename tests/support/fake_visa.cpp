/*
 * Replaces the VISA-COM resource manager and formatted I/O with objects that report to one
 * FakeVisa. Creating either class lands in Creator, and Manager::Open in turn makes a Session. The
 * members they support pass through FakeVisa::Record, which writes the call down and decides
 * whether it fails, and then take their results from the settings and queued replies that the test
 * put in FakeVisa. The objects hold a plain reference to it, even in their destructors, so
 * FakeVisa must outlive them all.
 */
#include "tests/support/fake_visa.h"

#include "platform/text.h"
#include "standins/visa/unsupported.h"

#include <sstream>

namespace cvm::test {
namespace {

// Wraps the array in a plain VARIANT that is never cleared, so the caller keeps ownership.
std::string Describe(SAFEARRAY* array)
{
    VARTYPE type = VT_EMPTY;
    SafeArrayGetVartype(array, &type);
    VARIANT value{};
    value.vt = VT_ARRAY | type;
    value.parray = array;
    return test::Describe(value);
}

// Picks the format by exact type, after decay has removed the const reference. Flags and bytes
// count as numbers: VARIANT_TRUE is logged as -1 and '\r' as 13.
std::string Text(const auto& argument)
{
    using T = std::decay_t<decltype(argument)>;
    if constexpr (std::is_same_v<T, BSTR>)
        return Narrow(View(argument));
    else if constexpr (std::is_same_v<T, VARIANT>)
        return test::Describe(argument);
    else if constexpr (std::is_same_v<T, SAFEARRAY*>)
        return Describe(argument);
    else
        return std::to_string(argument);
}

// Base of the fake objects. It keeps liveObjects in step with their lifetimes, which lets a test
// detect a reference that was not released.
class Recorder : public CComObjectRootEx
{
public:
    explicit Recorder(FakeVisa& owner) : visa(owner) { ++visa.liveObjects; }
    ~Recorder() override { --visa.liveObjects; }

    // Each argument adds itself and ", ", and the last two characters are cut off again: "5, 2, "
    // becomes "5, 2". The test for empty text keeps size() - 2 from wrapping around when there are
    // no arguments.
    HRESULT Log(std::string_view member, const auto&... arguments)
    {
        std::string text;
        ((text += Text(arguments) + ", "), ...);
        return visa.Record(member, text.substr(0, text.empty() ? 0 : text.size() - 2));
    }

    // T is deduced from the pointer alone, so a literal such as 0xFE converts to the type of the
    // result. The value is stored only if the call was not made to fail.
    template <class T>
    HRESULT Give(std::string_view member, T* val, std::type_identity_t<T> value, const auto&... arguments)
    {
        RETURN_IF_FAILED(Log(member, arguments...));
        *val = value;
        return S_OK;
    }

    HRESULT GiveValue(std::string_view member, VARIANT* val, const auto&... arguments)
    {
        RETURN_IF_FAILED(Log(member, arguments...));
        // A copy, so the caller can clear its own while the same value serves later reads.
        return VariantCopy(val, &visa.value);
    }

    // The test must have put an array in visa.value. The caller gets a copy of all of it, as the
    // requested count is only logged.
    HRESULT GiveArray(std::string_view member, SAFEARRAY** val, const auto&... arguments)
    {
        RETURN_IF_FAILED(Log(member, arguments...));
        return SafeArrayCopy(visa.value.parray, val);
    }

    // A forced failure returns before the queue is touched, so the reply stays for the next read.
    // Otherwise one read uses up one reply: with a limit of 3, "ABCDE\n" gives "ABC" and the rest
    // is dropped.
    HRESULT GiveReply(std::string_view member, BSTR* val, size_t limit, const auto&... arguments)
    {
        RETURN_IF_FAILED(Log(member, arguments...));
        if (visa.replies.empty())
            return visa::Fail(E_VISA_TMO, L"No reply");
        *val = ToBstr(visa.replies.front().substr(0, limit)).Detach();
        visa.replies.pop_front();
        // Passes on the chosen success code, so a read can deliver its text and a warning
        // together.
        return visa.replied;
    }

    FakeVisa& visa;
};

class Registers : public visa::UnsupportedSession<IRegister>
{
    // This base does not derive from Recorder, so it reaches the recording functions through
    // Session, which returns itself.
    virtual Recorder& Fake() = 0;

    // clang-format off
    STDMETHODIMP get_DestinationBigEndian(VARIANT_BOOL*) override { return visa::NotSupported(); }
    STDMETHODIMP put_DestinationBigEndian(VARIANT_BOOL) override { return visa::NotSupported(); }
    STDMETHODIMP get_DestinationIncrement(long*) override { return visa::NotSupported(); }
    STDMETHODIMP put_DestinationIncrement(long) override { return visa::NotSupported(); }
    STDMETHODIMP get_SourceBigEndian(VARIANT_BOOL*) override { return visa::NotSupported(); }
    STDMETHODIMP put_SourceBigEndian(VARIANT_BOOL) override { return visa::NotSupported(); }
    STDMETHODIMP get_SourceIncrement(long*) override { return visa::NotSupported(); }
    STDMETHODIMP put_SourceIncrement(long) override { return visa::NotSupported(); }
    STDMETHODIMP Move(short, long, long, short, long, long, long) override { return visa::NotSupported(); }

    // The register reads give fixed values with the top bit set, so a conversion with the wrong
    // sign changes the number: 0xFE is 254 as a BYTE but -2 as a signed byte.
    STDMETHODIMP In8(short space, long at, BYTE* val) override { return Fake().Give(__func__, val, 0xFE, space, at); }
    STDMETHODIMP In16(short space, long at, short* val) override { return Fake().Give(__func__, val, -2, space, at); }
    STDMETHODIMP In32(short space, long at, long* val) override { return Fake().Give(__func__, val, -2, space, at); }
    STDMETHODIMP Out8(short space, long at, BYTE val) override { return Fake().Log(__func__, space, at, val); }
    STDMETHODIMP Out16(short space, long at, short val) override { return Fake().Log(__func__, space, at, val); }
    STDMETHODIMP Out32(short space, long at, long val) override { return Fake().Log(__func__, space, at, val); }
    STDMETHODIMP MoveIn8(short s, long at, long n, SAFEARRAY** v) override { return Fake().GiveArray(__func__, v, s, at, n); }
    STDMETHODIMP MoveIn16(short s, long at, long n, SAFEARRAY** v) override { return Fake().GiveArray(__func__, v, s, at, n); }
    STDMETHODIMP MoveIn32(short s, long at, long n, SAFEARRAY** v) override { return Fake().GiveArray(__func__, v, s, at, n); }
    // The array is logged by content, through Describe, and not as a pointer.
    STDMETHODIMP MoveOut8(short s, long at, long n, SAFEARRAY** v) override { return Fake().Log(__func__, s, at, n, *v); }
    STDMETHODIMP MoveOut16(short s, long at, long n, SAFEARRAY** v) override { return Fake().Log(__func__, s, at, n, *v); }
    STDMETHODIMP MoveOut32(short s, long at, long n, SAFEARRAY** v) override { return Fake().Log(__func__, s, at, n, *v); }
    // clang-format on

protected:
    // Without registers this base answers to no interface at all. The flag is read on each query,
    // so a test can change it after the session exists.
    IUnknown* Match(REFIID iid) noexcept { return Fake().visa.hasRegisters ? Implements::Match(iid) : nullptr; }
};

class Messages : public visa::UnsupportedMessage
{
    virtual Recorder& Fake() = 0;

protected:
    IUnknown* Match(REFIID iid) noexcept
    {
        // Only IMessage is withheld, so the other interfaces of this base are still found on a
        // session without messages.
        return Fake().visa.hasMessage || iid != __uuidof(IMessage) ? Implements::Match(iid) : nullptr;
    }
};

// One object serves both as message and as register session. The session members common to the two
// are overridden once here, so both interfaces share the same timeout and settings.
class Session : public CInterfaceMap<Recorder, Messages, Registers>
{
public:
    using CInterfaceMap::CInterfaceMap;

private:
    Recorder& Fake() override { return *this; }

    STDMETHODIMP get_HardwareInterfaceType(short* val) override { return Give(__func__, val, visa.hardwareType); }
    STDMETHODIMP get_SessionType(BSTR* val) override
    {
        RETURN_IF_FAILED(Log(__func__));
        *val = Bstr(visa.sessionType).Detach();
        return S_OK;
    }
    STDMETHODIMP get_Timeout(long* val) override { return Give(__func__, val, visa.timeout); }
    // The first val is stored and the second logged. Later reads return the new timeout, while a
    // forced failure leaves the old one in place.
    STDMETHODIMP put_Timeout(long val) override { return Give(__func__, &visa.timeout, val, val); }
    // True, yet not VARIANT_TRUE, which is -1; a caller that compares with VARIANT_TRUE would take
    // it for off.
    STDMETHODIMP get_SendEndEnabled(VARIANT_BOOL* val) override { return Give(__func__, val, 1); }
    STDMETHODIMP put_SendEndEnabled(VARIANT_BOOL val) override { return Log(__func__, val); }
    STDMETHODIMP get_TerminationCharacter(BYTE* val) override { return Give(__func__, val, '\r'); }
    STDMETHODIMP put_TerminationCharacter(BYTE val) override { return Log(__func__, val); }
    STDMETHODIMP get_TerminationCharacterEnabled(VARIANT_BOOL* val) override
    {
        return Give(__func__, val, visa.terminationEnabled);
    }
    STDMETHODIMP put_TerminationCharacterEnabled(VARIANT_BOOL val) override
    {
        return Give(__func__, &visa.terminationEnabled, val, val);
    }
    STDMETHODIMP Close() override { return Log(__func__); }
    STDMETHODIMP Clear() override { return Log(__func__); }
    STDMETHODIMP ReadSTB(short* val) override { return Give(__func__, val, 66); }
    STDMETHODIMP Read(long count, SAFEARRAY** val) override { return GiveArray(__func__, val, count); }
    // The count is passed twice: once as the limit on the reply and once for the log.
    STDMETHODIMP ReadString(long count, BSTR* val) override { return GiveReply(__func__, val, count, count); }
    STDMETHODIMP Write(SAFEARRAY** buffer, long count, long* val) override
    {
        // Reports fewer bytes than asked for when shortBy is set: a count of 10 with shortBy 3
        // gives 7, still with a success code.
        return Give(__func__, val, count - visa.shortBy, *buffer, count);
    }
    STDMETHODIMP WriteString(BSTR buffer, long* val) override
    {
        return Give(__func__, val, SysStringLen(buffer) - visa.shortBy, buffer);
    }
};

class Manager : public CInterfaceMap<Recorder, visa::UnsupportedResourceManager>
{
public:
    using CInterfaceMap::CInterfaceMap;

private:
    STDMETHODIMP Open(BSTR resource, AccessMode mode, long timeout, BSTR options, IVisaSession** val) override
    {
        RETURN_IF_FAILED(Log(__func__, resource, mode, timeout, options));
        // The temporary's reference ends with the statement, which leaves the one from
        // QueryInterface as the caller's.
        return CreateObject<CComObject<Session>>(visa)->QueryInterface(IID_PPV_ARGS(val));
    }
};

class Formatted : public CInterfaceMap<Recorder, Implements<IFormattedIO488>>
{
public:
    using CInterfaceMap::CInterfaceMap;

private:
    STDMETHODIMP get_IO(IMessage** val) override
    {
        RETURN_IF_FAILED(Log(__func__));
        return m_io.CopyTo(val);
    }
    STDMETHODIMP putref_IO(IMessage* val) override
    {
        // Stored before the call is recorded, so even a forced failure leaves the new session
        // held. That reference keeps the session in liveObjects until this object goes or another
        // session is set.
        m_io = val;
        return Log(__func__);
    }
    STDMETHODIMP get_InstrumentBigEndian(VARIANT_BOOL* val) override { return Give(__func__, val, VARIANT_TRUE); }
    STDMETHODIMP put_InstrumentBigEndian(VARIANT_BOOL val) override { return Log(__func__, val); }
    // Logged under a name of its own, since the session has a WriteString too; tests can then tell
    // the two apart and make just one of them fail.
    STDMETHODIMP WriteString(BSTR data, VARIANT_BOOL end) override { return Log("FormattedWriteString", data, end); }
    STDMETHODIMP WriteNumber(VARIANT data, IEEEASCIIType type, VARIANT_BOOL end) override
    {
        return Log(__func__, data, type, end);
    }
    STDMETHODIMP WriteList(VARIANT* data, IEEEASCIIType type, BSTR separator, VARIANT_BOOL end) override
    {
        return Log(__func__, *data, type, separator, end);
    }
    STDMETHODIMP WriteIEEEBlock(BSTR command, VARIANT data, VARIANT_BOOL end) override
    {
        return Log(__func__, command, data, end);
    }
    STDMETHODIMP ReadString(BSTR* val) override { return GiveReply("FormattedReadString", val, std::string::npos); }
    STDMETHODIMP ReadNumber(IEEEASCIIType type, VARIANT_BOOL flush, VARIANT* val) override
    {
        return GiveValue(__func__, val, type, flush);
    }
    STDMETHODIMP ReadList(IEEEASCIIType type, BSTR separator, VARIANT* val) override
    {
        return GiveValue(__func__, val, type, separator);
    }
    STDMETHODIMP ReadIEEEBlock(IEEEBinaryType type, VARIANT_BOOL seek, VARIANT_BOOL flush, VARIANT* val) override
    {
        return GiveValue(__func__, val, type, seek, flush);
    }
    STDMETHODIMP FlushWrite(VARIANT_BOOL sendEnd) override { return Log(__func__, sendEnd); }
    STDMETHODIMP FlushRead() override { return Log(__func__); }
    STDMETHODIMP SetBufferSize(BufferMask mask, long size) override { return Log(__func__, mask, size); }

    ComPtr<IMessage> m_io;
};

template <class Object>
ClassOverride::Create Creator(FakeVisa& visa, std::string_view name)
{
    // The name is captured as a view, so it must outlive the override, as a string literal does.
    // Recording comes first, which lets a test make the creation itself fail.
    return [&visa, name](REFIID iid, void** object) {
        RETURN_IF_FAILED(visa.Record(name));
        return CreateObject<CComObject<Object>>(visa)->QueryInterface(iid, object);
    };
}

} // namespace

// The creators only keep the reference to this object until a class is created. The two overrides
// are declared last and so are destroyed first, which ends creation before the state that it uses
// is gone.
FakeVisa::FakeVisa()
    : m_resourceManager(CLSID_ResourceManager, Creator<Manager>(*this, "CreateResourceManager")),
      m_formattedIO(CLSID_FormattedIO488, Creator<Formatted>(*this, "CreateFormattedIO"))
{}

HRESULT FakeVisa::Record(std::string_view member, const std::string& arguments)
{
    // Written before the failure is decided, so failed calls show up in the log as well.
    m_calls.append(member).append("(").append(arguments).append(") ");
    const auto failure = failures.find(member);
    // Counts down on each call to this member: with firstCall 3 the first two leave 2 and 1 and
    // succeed, the third reaches 0 and fails, and so do all later ones.
    if (failure == failures.end() || --failure->second.firstCall > 0)
        return S_OK;
    return visa::Fail(failure->second.result, Widen(member) + L" failed");
}

std::string Sent(std::string_view command)
{
    // The line feed belongs to the expected text, and the final space lets expectations be joined
    // just as Record joins its entries.
    return "WriteString(" + std::string(command) + "\n) ";
}

std::string Asked(std::string_view query, long maxReply)
{
    return Sent(query) + "ReadString(" + std::to_string(maxReply) + ") ";
}

std::string WithTimeout(long timeout, const std::string& calls, long restored)
{
    // Expects the old timeout to be read, the new one set, the calls made and the old one put
    // back, in that order. The default for the last step equals the initial timeout of FakeVisa.
    return "get_Timeout() put_Timeout(" + std::to_string(timeout) + ") " + calls + "put_Timeout(" +
           std::to_string(restored) + ") ";
}

std::string Describe(const VARIANT& value)
{
    const auto show = [](VARIANT scalar) {
        Variant text;
        // The invariant locale keeps the decimal point, so 1.5 reads the same under any user
        // settings.
        VariantChangeTypeEx(&text, &scalar, LOCALE_INVARIANT, 0, VT_BSTR);
        return Narrow(View(text.bstrVal));
    };
    std::ostringstream text;
    text << std::hex << value.vt << ':';
    if (!(value.vt & VT_ARRAY))
        return text.str() + show(value);

    // Handles one dimension and counts from the start of the data, so the lower bound of the array
    // plays no part.
    for (ULONG i = 0; i < value.parray->rgsabound[0].cElements; ++i) {
        VARIANT element{};
        // Refers to the element in place, so nothing is copied or needs freeing. For doubles
        // 0x2005 loses its array bit and becomes 0x4005, and element 1 lies 8 bytes in.
        element.vt = (value.vt & VT_TYPEMASK) | VT_BYREF;
        element.byref = static_cast<BYTE*>(value.parray->pvData) + i * value.parray->cbElements;
        text << (i ? "," : "") << show(element);
    }
    return text.str();
}

} // namespace cvm::test
