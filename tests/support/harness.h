#pragma once

#include "tests/support/client.h"
#include "tests/support/fake_visa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace cvm::test {

/// A result together with the error information that came with it, which it takes off the thread.
struct Outcome
{
    Outcome(HRESULT callResult);
    Outcome(unsigned long expected, std::string text, REFIID expectedIid)
        : result(expected), description(std::move(text)), iid(expectedIid)
    {}

    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& outcome, std::ostream* out);

    HRESULT result;
    std::string description;
    GUID iid{};
};

/// A result without error information.
inline Outcome Bare(unsigned long result)
{
    return {result, "", GUID_NULL};
}

/// The driver's own report through `Interface`; the text goes without its prefix.
template <class Interface>
Outcome Error(unsigned long result, const std::string& text)
{
    return {result, "CvM7218x: " + text, __uuidof(Interface)};
}

template <class Interface>
Outcome NotInitialized()
{
    return Error<Interface>(0x8004701D, "A connection to the instrument has not been established.");
}

template <class Interface>
Outcome UnexpectedResponse()
{
    return Error<Interface>(0x80047059, "Unexpected response from instrument.");
}

template <class Interface>
Outcome TimedOut()
{
    return Error<Interface>(0x80044215, "IO timeout error: No reply.");
}

template <class Interface>
Outcome InstrumentError()
{
    return Error<Interface>(0x80047001, "Instrument error detected.  Use ErrorQuery() to determine the error(s).");
}

template <class Interface>
Outcome InvalidValue(const std::string& value, const std::string& method, const std::string& parameter)
{
    return Error<Interface>(0x80047010,
                            "Invalid value (" + value + ") for method " + method + ", parameter " + parameter + ".");
}

#define EXPECT_OUTCOME(call, expected) EXPECT_EQ(::cvm::test::Outcome(call), expected)
#define EXPECT_OK(call) EXPECT_OUTCOME(call, ::cvm::test::Bare(S_OK))
#define ASSERT_OK(call) ASSERT_EQ(::cvm::test::Outcome(call), ::cvm::test::Bare(S_OK))

/// The value of a getter that has to succeed: a string as UTF-8, an interface in an owner.
template <class Object, class Interface, class T>
auto Read(const Object& object, HRESULT (STDMETHODCALLTYPE Interface::*getter)(T*))
{
    ComPtr<Interface> source;
    ThrowIfFailed(object.As(&source));
    if constexpr (std::is_same_v<T, BSTR>) {
        Bstr value;
        EXPECT_OK((source.Get()->*getter)(value.Put()));
        return Utf8(value.View());
    } else if constexpr (std::is_pointer_v<T>) {
        ComPtr<std::remove_pointer_t<T>> value;
        EXPECT_OK((source.Get()->*getter)(&value));
        return value;
    } else {
        T value{};
        EXPECT_OK((source.Get()->*getter)(&value));
        return value;
    }
}

using Lines = std::vector<std::string>;

/// The top-level records of a trace file, each in one line:
///     Interface.Member(>input=1, Nested.Call(), <output=2, <>both=3, >array=[dimensions|sizes|elements])
Lines ReadTrace(const std::filesystem::path& file);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// Runs each test in an empty current directory.
class ScratchTest : public testing::Test
{
protected:
    ScratchTest();
    ~ScratchTest() override;

    std::filesystem::path directory;
};

/// A driver from the built DLL, with the fake in place of VISA-COM. The test fails if it leaves traffic unchecked, a
/// reply unread, or a reference behind.
class DriverTest : public ScratchTest
{
protected:
    void TearDown() override;

    template <class Interface>
    ComPtr<Interface> As() const
    {
        return Query<Interface>(driver);
    }

    HRESULT Initialize(std::string_view options, std::string_view resource = "GPIB0::22::INSTR",
                       VARIANT_BOOL idQuery = VARIANT_FALSE, VARIANT_BOOL reset = VARIANT_FALSE) const
    {
        return driver->Initialize(Str(resource), idQuery, reset, Str(options));
    }

    void Simulate(const std::string& options = "") { ASSERT_OK(Initialize("Simulate=true," + options)); }
    /// Opens a session on the fake and forgets the calls that this took.
    void Connect(std::string_view options = "");
    /// Closes the session, which saves the trace, and reads the records before that of `Close`.
    Lines CloseAndReadTrace(const std::filesystem::path& file = "trace.xml");

    ComPtr<IIviDCPwrOutput> GetOutput(std::string_view name = "Output1") const;

    static constexpr const char* kIdentity = "Corvane,M7218A,MY123, 1.02";
    static constexpr const char* kTraced = "DriverSetup=Trace=true,TraceName=trace";

    FakeVisa visa;
    ComPtr<ICvM7218x> driver = CreateDriver();
};

#define EXPECT_CALLS(expected) EXPECT_EQ(visa.TakeCalls(), expected)

} // namespace cvm::test
