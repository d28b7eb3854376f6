/*
 * Drives the driver's Initialize and Close through a scripted visa object and compares the exact
 * sequence of VISA calls, the error that comes back and the number of objects still alive. Replies
 * are queued before an open, and the recorded calls are taken after it. A test opens the same
 * driver several times, so injected failures have to be cleared between rounds. A failed open and
 * a finished Close must both bring the live object count back to zero.
 */
#include "platform/visa_status.h"
#include "tests/support/harness.h"

namespace cvm::test {
namespace {

using Open = DriverTest;

TEST_F(Open, SetsTheTerminationOnlyWhereThereIsNoEndSignal)
{
    // Character 10 is the line feed and -1 is VARIANT_TRUE.
    const std::string termination =
        "put_TerminationCharacter(10) put_TerminationCharacterEnabled(-1) put_SendEndEnabled(-1) ";
    // For hardware type 6, either sign of a socket is enough and case does not matter:
    // "host::5025::Socket" gets the termination although its session type says INSTR, and
    // "AnAlias" gets it from the session type alone. Type 4 gets it without a query for the
    // session type.
    const std::tuple<std::string, short, const wchar_t*, std::string> cases[] = {
        {"GPIB0::22::INSTR", 1, L"INSTR", ""},
        {"ASRL1::INSTR", 4, L"INSTR", termination},
        {"PXI0::1::INSTR", 5, L"INSTR", ""},
        {"USB0::1::2::3::INSTR", 7, L"INSTR", ""},
        {"TCPIP0::host::INSTR", 6, L"instr", "get_SessionType() "},
        {"TCPIP0::host::5025::Socket", 6, L"INSTR", "get_SessionType() " + termination},
        {"AnAlias", 6, L"SOCKET", "get_SessionType() " + termination},
    };
    for (const auto& [resource, hardware, sessionType, calls] : cases) {
        visa.hardwareType = hardware;
        visa.sessionType = sessionType;
        // The register flag flips from row to row while the expected calls take no account of it.
        visa.hasRegisters = !visa.hasRegisters;
        visa.Reply(kIdentity);
        ASSERT_OK(Initialize("", resource, VARIANT_TRUE));
        EXPECT_CALLS("CreateResourceManager() Open(" + resource +
                     ", 0, 2000, ) CreateFormattedIO() putref_IO() get_HardwareInterfaceType() " + calls +
                     Asked("*IDN?", 1024));
        EXPECT_EQ(visa.liveObjects, 2) << "the resource manager is not kept";
        EXPECT_OK(driver->Close());
        // Close reaches the session through the formatted I/O object's get_IO, then closes it.
        EXPECT_CALLS("get_IO() Close() ");
        EXPECT_EQ(visa.liveObjects, 0);
    }
}

TEST_F(Open, LeavesNothingBehindWhicheverStepFails)
{
    const auto missing = [](const std::string& component, REFIID iid) {
        return Outcome(0x80040154,
                       "Could not create instance of VISA-COM " + component +
                           " Component. Make sure it is installed properly.",
                       iid);
    };
    const auto passedOn = [](unsigned long result, const std::string& member) {
        return Outcome(result, member + " failed", IID_IVisaSession);
    };
    // Rows follow the order of the steps in Initialize. The same E_VISA_TMO ends as 0x80047060 at
    // Open, 0x80040604 at get_HardwareInterfaceType and 0x80044215 at ReadString, because the
    // error depends on the step that failed.
    const std::tuple<const char*, HRESULT, Outcome> cases[] = {
        {"CreateResourceManager", REGDB_E_CLASSNOTREG, missing("Global Resource Manager", IID_IResourceManager)},
        {"Open", E_VISA_TMO, Error<IIviDriver>(0x80047060, "Unknown resource.")},
        {"CreateFormattedIO", REGDB_E_CLASSNOTREG, missing("FormattedIO488", IID_IFormattedIO488)},
        {"putref_IO", E_VISA_INV_OBJECT, passedOn(0x8004000E, "putref_IO")},
        {"get_HardwareInterfaceType", E_VISA_TMO, passedOn(0x80040604, "get_HardwareInterfaceType")},
        {"get_SessionType", E_VISA_IO, passedOn(0x8004003E, "get_SessionType")},
        {"put_TerminationCharacter", E_VISA_IO, passedOn(0x8004003E, "put_TerminationCharacter")},
        {"put_TerminationCharacterEnabled", E_VISA_IO, passedOn(0x8004003E, "put_TerminationCharacterEnabled")},
        {"put_SendEndEnabled", E_VISA_TMO, passedOn(0x80040604, "put_SendEndEnabled")},
        {"WriteString", E_VISA_IO, Error<IIviDriver>(0x80044214, "IO error: WriteString failed.")},
        {"ReadString", E_VISA_TMO, Error<IIviDriver>(0x80044215, "IO timeout error: ReadString failed.")},
    };
    // A TCPIP socket is the combination that reaches all the steps in the table, the session type
    // query and the termination settings included.
    visa.hardwareType = INTF_TCPIP;
    visa.sessionType = L"SOCKET";
    for (const auto& [member, failure, expected] : cases) {
        SCOPED_TRACE(member);
        visa.Fail(member, failure);
        EXPECT_OUTCOME(Initialize(""), expected);
        EXPECT_EQ(visa.liveObjects, 0);
        EXPECT_EQ(Read(driver, &IIviDriver::get_Initialized), VARIANT_FALSE);
        // An injected failure persists, so without this an earlier step would fail again and hide
        // the next row's.
        visa.failures.clear();
    }

    visa.hasMessage = false;
    EXPECT_OUTCOME(Initialize(""), Bare(E_NOINTERFACE));
    EXPECT_EQ(visa.liveObjects, 0);
    visa.hasMessage = true;
    // The same driver object must still open normally after all those failures.
    Connect();
}

TEST_F(Open, ChecksTheModelAndResetsWhenAsked)
{
    visa.Reply("Other,X9,1,1");
    EXPECT_OUTCOME(Initialize("", "r", VARIANT_TRUE, VARIANT_TRUE),
                   Error<IIviDriver>(0x8004705E, "Instrument ID query failed.\r\nUnrecognized model: X9."));
    EXPECT_TRUE(visa.TakeCalls().ends_with(Asked("*IDN?", 1024))) << "a foreign instrument is not reset";

    // One reply is queued, and the identity query uses it up. The reset's *OPC? then finds no
    // answer, which makes the reset fail.
    visa.Reply(kIdentity);
    EXPECT_OUTCOME(Initialize("", "r", VARIANT_TRUE, VARIANT_TRUE),
                   Error<IIviDriver>(0x8004705F, "Instrument reset failed."));
    EXPECT_EQ(visa.liveObjects, 0);

    // With the ID query off, *IDN? is still sent but the foreign model X9 is accepted. The "1"
    // answers *OPC?.
    visa.replies = {"Other,X9\n", "1\n"};
    ASSERT_OK(Initialize("", "r", VARIANT_FALSE, VARIANT_TRUE));
    EXPECT_TRUE(visa.TakeCalls().ends_with(Asked("*IDN?", 1024) + WithTimeout(5000, Asked("*RST;*OPC?"))));
}

TEST_F(Open, EndsCleanlyAlsoWhenVisaFailsToClose)
{
    // Either call may fail inside Close, yet Close reports success and releases its objects.
    for (const char* member : {"get_IO", "Close"}) {
        Connect();
        visa.Fail(member, E_VISA_CONN_LOST);
        EXPECT_OK(driver->Close());
        EXPECT_EQ(visa.liveObjects, 0);
        visa.failures.clear();
        visa.TakeCalls();
    }
}

} // namespace
} // namespace cvm::test
