/*
 * Exercises the calibration interface: running a calibration, storing the message, and passing the
 * security code. Calls go through the driver to the scripted visa object, whose recorded traffic
 * shows what the instrument would receive. The same calls are then made with simulation switched
 * on, where values are kept by the driver and the checks on text still apply. A security code may
 * appear in the traffic, but not in error texts or the trace.
 */
#include "tests/support/harness.h"

namespace cvm::test {
namespace {

using namespace std::string_literals;

class Calibration : public DriverTest
{
protected:
    using I = ICvM7218xCalibration;
};

TEST_F(Calibration, RunsUnderALongTimeoutAndNeedsANumber)
{
    Connect();
    // Any non-zero number counts as true. 65536 is there because its low 16 bits are all zero, so
    // narrowing it to a VARIANT_BOOL before the test would turn it into false.
    const std::tuple<const char*, VARIANT_BOOL, Outcome> cases[] = {
        {"+0", VARIANT_FALSE, Bare(S_OK)},
        {"1", VARIANT_TRUE, Bare(S_OK)},
        {"65536", VARIANT_TRUE, Bare(S_OK)},
        {"ERR", VARIANT_FALSE, UnexpectedResponse<I>()},
        {"", VARIANT_FALSE, UnexpectedResponse<I>()},
    };
    // The 5 shows that the call writes the result; a reply that is no number must leave it false.
    VARIANT_BOOL status = 5;
    for (const auto& [reply, expected, outcome] : cases) {
        visa.Reply(reply);
        EXPECT_OUTCOME(As<I>()->PerformCalibration(&status), outcome);
        EXPECT_EQ(status, expected) << reply;
        EXPECT_CALLS(WithTimeout(200000, Asked("CAL?")));
    }
    // No reply is queued, so the query times out. The Clear happens before the old timeout is
    // restored.
    EXPECT_OUTCOME(As<I>()->PerformCalibration(&status), TimedOut<I>());
    EXPECT_CALLS(WithTimeout(200000, Asked("CAL?") + "Clear() "));

    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
    EXPECT_EQ(Read(driver, &I::PerformCalibration), VARIANT_FALSE);
}

TEST_F(Calibration, MessageCannotEndItsOwnString)
{
    Connect();
    // Quotes are doubled to stay inside the SCPI string. U+FF02, the fullwidth quotation mark,
    // must also arrive as a doubled plain quote, so the doubling has to cover the text as
    // converted for sending. "%d" passes unformatted.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"100%d; it's ok", "100%d; it's ok"},
        {R"(x";OUTP 1;")", R"(x"";OUTP 1;"")"},
        {"\uFF02", R"("")"},
        {std::string(200, 'm'), std::string(200, 'm')},
    };
    for (const auto& [message, sent] : cases) {
        EXPECT_OK(As<I>()->put_Message(Str(message)));
        EXPECT_CALLS(Sent("CAL:STR \"" + sent + "\""));
    }

    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
    // Simulation returns the text as it was set, without doubled quotes and with its non-ASCII
    // characters.
    EXPECT_OK(As<I>()->put_Message(Str("\"日本\"")));
    EXPECT_EQ(Read(driver, &I::get_Message), "\"日本\"");
    EXPECT_OK(As<I>()->put_Message(nullptr));
    EXPECT_EQ(Read(driver, &I::get_Message), "");
}

TEST_F(Calibration, TextThatWouldRunAnotherCommandIsRefusedInSimulationToo)
{
    Connect();
    for (const bool simulating : {false, true}) {
        EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(simulating));
        // The s suffix builds strings by length, which the cases with an embedded null character
        // below depend on.
        for (const std::string& message : {"a\nOUTP 1"s, "a\tb"s, "a\x7F"s})
            EXPECT_OUTCOME(As<I>()->put_Message(Str(message)), InvalidValue<I>(message, "put_Message", "val"));
        EXPECT_EQ(As<I>()->put_Message(Str("a\0b"s)), HRESULT(0x80047010));

        // U+FF1B is the fullwidth semicolon and is refused like the plain one. Unlike a message, a
        // refused code is masked in the error text.
        for (const std::string& code : {"1;OUTP 1"s, "1\uFF1BOUTP 1"s, "1\nOUTP 1"s, "1\0"s}) {
            EXPECT_OUTCOME(As<I>()->put_Code(Str(code)), InvalidValue<I>("********", "put_Code", "val"));
            EXPECT_OUTCOME(As<I>()->SecurityEnable(VARIANT_TRUE, Str(code)),
                           InvalidValue<I>("********", "SecurityEnable", "Code"));
        }
    }
    // Simulation is still on from the last round, so an empty message shows that no refused text
    // was stored.
    EXPECT_EQ(Read(driver, &I::get_Message), "");
}

TEST_F(Calibration, SecurityCodeReachesTheInstrumentButNotTheTrace)
{
    Connect(kTraced);
    const std::string longCode = "SECRET" + std::string(150, '7');
    // Enable is 2 here: the command carries a normalised 1, while the trace below records the
    // argument as given.
    EXPECT_OK(As<I>()->SecurityEnable(2, Str("SECRET \"%s")));
    EXPECT_OK(As<I>()->SecurityEnable(VARIANT_FALSE, nullptr));
    EXPECT_OK(As<I>()->put_Code(Str(longCode)));
    EXPECT_CALLS(Sent("CAL:SEC:STAT 1, SECRET \"%s") + Sent("CAL:SEC:STAT 0, ") + Sent("CAL:SEC:CODE " + longCode));
    EXPECT_TRUE(FAILED(As<I>()->put_Code(Str("SECRET;"))));

    Lines records = CloseAndReadTrace();
    // Drops the record that precedes the calls under test.
    records.erase(records.begin());
    EXPECT_EQ(records, (Lines{"ICvM7218xCalibration.SecurityEnable(>Enable=2, >Code=********, "
                              "CDriverIOManager.InstrPrintCommand(>strCommand=CAL:SEC:STAT 1, ********))",
                              "ICvM7218xCalibration.SecurityEnable(>Enable=0, >Code=********, "
                              "CDriverIOManager.InstrPrintCommand(>strCommand=CAL:SEC:STAT 0, ********))",
                              "ICvM7218xCalibration.put_Code(>val=********, "
                              "CDriverIOManager.InstrPrintCommand(>strCommand=CAL:SEC:CODE ********))",
                              "ICvM7218xCalibration.put_Code(>val=********)"}));
    // Searches the whole file, so a code outside the parsed records would be found too.
    EXPECT_EQ(ReadFile("trace.xml").find("SECRET"), std::string::npos);
}

} // namespace
} // namespace cvm::test
