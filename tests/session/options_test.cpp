/*
 * Checks how Initialize reads its option string: which flags come out of it, which strings are
 * refused with which error, what becomes part of the driver setup, and what a later session
 * inherits. Options stay with a driver object after Close, so the tests that run through many
 * strings create a new driver for each. Flags are compared in the letter form of ReadFlags, where
 * C and R are on by default.
 */
#include "tests/support/flags.h"

namespace cvm::test {
namespace {

using Options = DriverTest;

Outcome UnknownValue(const std::string& value)
{
    return Error<IIviDriver>(0x8004704C, "The " + value + " value in the option string is unknown.");
}

TEST_F(Options, SetTheFlags)
{
    // A value ends at the next comma or equals sign, so "a=b=Simulate=1=x" holds the pairs a=b and
    // Simulate=1 and a leftover x. Unknown names, junk and missing values are ignored, and of two
    // values for one name the last counts, even after a bad one. DriverSetup takes the rest of the
    // string, so the Cache=false in it is no option and C stays on.
    const std::pair<std::string, const char*> cases[] = {
        {"simulate=1", "CRS"},
        {" SIMULATE\t= vi_true ,RangeCheck=FALSE,\r\ncache=VI_FALSE", "S"},
        {"Simulate=true, QueryInstrStatus=true, RecordCoercions=1, Cache=0, InterchangeCheck=0", "QROS"},
        {"Simulate=true, Foo=bar, Größe=grün, 日本=語, junk,,=,==, =", "CRS"},
        {"Simulate=true, Cache=, RangeCheck", "CRS"},
        {"Simulate=bad, Simulate=1", "CRS"},
        {"a=b=Simulate=1=x", "CRS"},
        {"Simulate=1, driversetup=Cache=false", "CRS"},
        {std::string(300'000, 'x') + "=1," + std::string(300'000, ',') + "Simulate=1", "CRS"},
    };
    for (const auto& [options, flags] : cases) {
        // Cut to 80 characters, because the last row is more than 600,000 long.
        SCOPED_TRACE(options.substr(0, 80));
        driver = CreateDriver();
        ASSERT_OK(Initialize(options));
        EXPECT_EQ(ReadFlags(driver), flags);
        EXPECT_OK(driver->Close());
    }
}

TEST_F(Options, AreRefusedWithTheirOwnErrors)
{
    // The value appears in the message as it was given, so percent signs may not act as
    // placeholders. Characters outside the code page turn into question marks, and an overlong
    // value is cut to 32,000. A semicolon is no separator: the value in the fourth row runs on to
    // the next equals sign.
    const std::pair<std::string, Outcome> cases[] = {
        {"Simulate=yes", UnknownValue("yes")},
        {"Simulate=100%1%s%n", UnknownValue("100%1%s%n")},
        {"Simulate=wahr ä 日", UnknownValue("wahr ä ?")},
        {"Cache=false;Simulate=true", UnknownValue("false;Simulate")},
        {"Simulate=1,DriverSetup=Trace=maybe", UnknownValue("maybe")},
        {"Simulate=1,DriverSetup=TraceArray= ", UnknownValue("")},
        {"Simulate=" + std::string(200'000, 'y'), UnknownValue(std::string(32'000, 'y'))},
        {" =true", InvalidValue<IIviDriver>("0", "ProcessInitOption", "strNameIn")},
        {"Simulate= ", InvalidValue<IIviDriver>("0", "ProcessInitOption", "strValueIn")},
        {"Simulate=1,InterchangeCheck=1",
         Error<IIviDriver>(0x8004704C, "The true value in the option string is unknown.\r\n"
                                       "Interchange check is not supported by the driver.")},
        {"Simulate=1,DriverSetup=Model=X1",
         Error<IIviDriver>(0x8004705E, "Instrument ID query failed.\r\nUnrecognized model: X1.")},
    };
    for (const auto& [options, expected] : cases) {
        SCOPED_TRACE(options.substr(0, 80));
        driver = CreateDriver();
        // VARIANT_TRUE asks for the ID query, which the X1 row needs in order to fail. Without it
        // an unknown model is accepted, as EndInTheDriverSetup shows.
        EXPECT_OUTCOME(Initialize(options, "", VARIANT_TRUE), expected);
        EXPECT_EQ(Read(driver, &IIviDriver::get_Initialized), VARIANT_FALSE);
    }
}

TEST_F(Options, MayBeEmptyOrNull)
{
    visa.Reply(kIdentity);
    ASSERT_OK(driver->Initialize(Str("GPIB0::1"), VARIANT_TRUE, VARIANT_FALSE, nullptr));
    EXPECT_EQ(ReadFlags(driver), "CR");
    EXPECT_OK(driver->Close());
    Connect("");
    EXPECT_EQ(ReadFlags(driver), "CR");
}

TEST_F(Options, MayBeTheHeadersDefaultWhichIsNoBstr)
{
    // Whatever lies before the literal would be taken for its length.
    struct
    {
        // A BSTR keeps its length in bytes in the four bytes before its text. This member lies
        // exactly there, so code that trusts it would read almost 2 GB past an empty string.
        DWORD before = 0x7FFFFFF0;
        wchar_t text[1] = L"";
    } literal;
    visa.Reply(kIdentity);
    EXPECT_OK(driver->Initialize(Str("GPIB0::1"), VARIANT_TRUE, VARIANT_FALSE, literal.text));
    visa.TakeCalls();
}

TEST_F(Options, EndInTheDriverSetup)
{
    ASSERT_OK(Initialize("Simulate=true, dRiverSetup= MODEL = X1 , Unknown=1", "any"));
    // Everything after the equals sign is kept as it is, with its blanks and commas, and Unknown=1
    // belongs to it too.
    EXPECT_EQ(Read(driver, &IIviDriverOperation::get_DriverSetup), " MODEL = X1 , Unknown=1");
    EXPECT_EQ(Read(driver, &IIviDriverIdentity::get_InstrumentModel), "X1");
    EXPECT_EQ(Read(driver, &ICvM7218xACVoltage::get_Range), 0.1) << "an unknown model gets the defaults";
    EXPECT_EQ(Read(driver, &IIviDriverOperation::get_IoResourceDescriptor), "any");
    EXPECT_EQ(Read(driver, &IIviDriverOperation::get_LogicalName), "");
}

TEST_F(Options, OutliveClose)
{
    Simulate("RangeCheck=false, DriverSetup=Model=M7218A");
    EXPECT_OK(driver->Close());
    ASSERT_OK(Initialize(""));
    // The empty option string changes nothing: RangeCheck is still off and simulation still on
    // from the session before.
    EXPECT_EQ(ReadFlags(driver), "CS");
    EXPECT_EQ(Read(driver, &IIviDriverOperation::get_DriverSetup), "Model=M7218A");
}

} // namespace
} // namespace cvm::test
