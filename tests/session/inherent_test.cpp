#include "tests/support/flags.h"

namespace cvm::test {
namespace {

class Inherent : public DriverTest
{
protected:
    using Utility = IIviDriverUtility;

    /// SelfTest or ErrorQuery, as "code: message".
    std::string Ask(decltype(&Utility::SelfTest) member, const Outcome& expected = Bare(S_OK))
    {
        // A value that no case expects, so an answer of 0 shows that the driver has written the
        // code itself, even where the call fails.
        long code = 99;
        Bstr message;
        *message.Put() = SysAllocString(L"passed in");
        // The message goes in and out, so the callee may free the string it gets and store
        // another. Detach gives up ownership before the call, and message takes over whatever
        // comes back, so neither string is freed twice or leaked.
        BSTR inOut = message.Detach();
        EXPECT_OUTCOME((As<Utility>().Get()->*member)(&code, &inOut), expected);
        *message.Put() = inOut;
        return std::to_string(code) + ": " + (inOut ? Utf8(message.View()) : "(null)");
    }
};

TEST_F(Inherent, IdentifiesTheDriverAndTheSimulatedInstrument)
{
    using I = IIviDriverIdentity;
    // These properties describe the driver and not an instrument, so they have to work before
    // Initialize. The group below needs a session.
    EXPECT_EQ(Read(driver, &I::get_Description), "IVI driver for the Corvane M7218A Digital Source/Multimeter Combo");
    EXPECT_EQ(Read(driver, &I::get_Revision), "1.0.5.0");
    EXPECT_EQ(Read(driver, &I::get_Vendor), "Corvane Technologies");
    EXPECT_EQ(Read(driver, &I::get_Identifier), "CvM7218x");
    EXPECT_EQ(Read(driver, &I::get_SupportedInstrumentModels), "M7218A");
    EXPECT_EQ(Read(driver, &I::get_SpecificationMajorVersion), 2);
    EXPECT_EQ(Read(driver, &I::get_SpecificationMinorVersion), 0);

    // Asks for the ID query and the reset too, both of which have to succeed in simulation without
    // an instrument.
    ASSERT_OK(Initialize("Simulate=true", "", VARIANT_TRUE, VARIANT_TRUE));
    EXPECT_EQ(Read(driver, &I::get_GroupCapabilities),
              "IviDCPwrBase,IviDCPwrTrigger,IviDmmBase,IviDmmSoftwareTrigger,IviDmmDeviceInfo");
    EXPECT_EQ(Read(driver, &I::get_InstrumentManufacturer), "Corvane Technologies");
    EXPECT_EQ(Read(driver, &I::get_InstrumentModel), "M7218A");
    EXPECT_EQ(Read(driver, &I::get_InstrumentFirmwareRevision), "Sim1.0.5.0");
    EXPECT_EQ(Ask(&Utility::SelfTest), "0: Selftest passed");
    EXPECT_EQ(Ask(&Utility::ErrorQuery), "0: No error.");
    // A session without a trace in its driver setup must not leave a file behind.
    EXPECT_TRUE(std::filesystem::is_empty(directory));
}

TEST_F(Inherent, SplitsTheIdentificationReply)
{
    // Fields are trimmed and empty ones are skipped: ",A,,,B" gives A as the manufacturer and B as
    // the model, not an empty manufacturer. Missing fields read as empty, and a fifth one is
    // dropped.
    const std::pair<const char*, Lines> cases[] = {
        {"Corvane,M7218A,MY123, 1.02\r", {"Corvane", "M7218A", "MY123", "1.02"}},
        {",A,,,B", {"A", "B", "", ""}},
        {"a,b,c,d,e", {"a", "b", "c", "d"}},
        {"", {"", "", "", ""}},
    };
    for (const auto& [reply, fields] : cases) {
        visa.Reply(reply);
        // The identification is read even without the ID query, and it beats the Model entry of
        // the driver setup. With an empty reply the model is empty, not Replaced.
        ASSERT_OK(Initialize("DriverSetup=Model=Replaced"));
        EXPECT_EQ((Lines{Read(driver, &IIviDriverIdentity::get_InstrumentManufacturer),
                         Read(driver, &IIviDriverIdentity::get_InstrumentModel),
                         Read(driver, &ICvM7218xSystem::get_SerialNumber),
                         Read(driver, &IIviDriverIdentity::get_InstrumentFirmwareRevision)}),
                  fields);
        EXPECT_OK(driver->Close());
        visa.TakeCalls();
    }
}

TEST_F(Inherent, RefusesASecondSessionAndKeepsTheFirst)
{
    // No session is open yet: a null resource is refused as an invalid argument, before any
    // question of state.
    EXPECT_OUTCOME(driver->Initialize(nullptr, VARIANT_FALSE, VARIANT_FALSE, nullptr),
                   InvalidValue<IIviDriver>("0", "Initialize", "bstrResourceDescriptor"));
    Simulate();
    // Tried through another interface, which shares the one session with driver. The Simulate=0 of
    // the refused call may not leak into the open session, as the flags show next.
    EXPECT_OUTCOME(As<IIviDmm>()->Initialize(Str("x"), VARIANT_FALSE, VARIANT_FALSE, Str("Simulate=0")),
                   Error<IIviDriver>(0x80047061, "The driver is already initialized."));
    EXPECT_EQ(ReadFlags(driver), "CRS");
    // Closing through one interface closes the session for all of them, so the Close that follows
    // finds nothing open.
    EXPECT_OK(As<IIviDCPwr>()->Close());
    EXPECT_OUTCOME(driver->Close(), NotInitialized<IIviDriver>());
}

TEST_F(Inherent, ForgetsSimulatedValuesWhenTheCacheIsInvalidated)
{
    Simulate();
    const auto operation = As<IIviDriverOperation>();
    // Each row has an action and whether it makes the simulated instrument forget what was written
    // to it. Any nonzero value switches the cache on, so the 5 changes nothing here. Disable keeps
    // the values although the row before it has left the cache off: it is the switching off that
    // clears them, not the state. The last row reopens with empty options and stays simulated,
    // because options outlive Close.
    const std::tuple<const char*, std::function<HRESULT()>, bool> cases[] = {
        {"Reset", [&] { return As<Utility>()->Reset(); }, true},
        {"ResetWithDefaults", [&] { return As<Utility>()->ResetWithDefaults(); }, true},
        {"InvalidateAllAttributes", [&] { return operation->InvalidateAllAttributes(); }, true},
        {"Cache on", [&] { return operation->put_Cache(5); }, false},
        {"Cache off", [&] { return operation->put_Cache(VARIANT_FALSE); }, true},
        {"Disable", [&] { return As<Utility>()->Disable(); }, false},
        {"Close", [&] { return driver->Close(), Initialize(""); }, true},
    };
    for (const auto& [name, action, forgets] : cases) {
        SCOPED_TRACE(name);
        // Written anew for each row, so that no row depends on what the one before it has left.
        EXPECT_OK(As<ICvM7218xDCVoltage>()->put_Range(3.0));
        EXPECT_OK(As<ICvM7218xCalibration>()->put_Message(Str("kept")));
        EXPECT_OK(action());
        // 1.0 and the empty string are the simulated defaults, which come back once the written
        // values are forgotten.
        EXPECT_EQ(Read(driver, &ICvM7218xDCVoltage::get_Range), forgets ? 1.0 : 3.0);
        EXPECT_EQ(Read(driver, &ICvM7218xCalibration::get_Message), forgets ? "" : "kept");
    }
}

TEST_F(Inherent, RefusesFlagsThatCannotChange)
{
    Simulate();
    const auto operation = As<IIviDriverOperation>();
    // A session that started in simulation has no instrument behind it to switch to. One that
    // started with an instrument may switch both ways, as a later test shows.
    EXPECT_OUTCOME(operation->put_Simulate(VARIANT_FALSE),
                   Error<IIviDriverOperation>(0x80047062, "The simulation state cannot be changed."));
    // Passes 1 rather than VARIANT_TRUE: any nonzero value counts as true, and the message names
    // it so.
    EXPECT_OUTCOME(operation->put_InterchangeCheck(1),
                   Error<IIviDriverOperation>(0x80047013, "Does not support this class-compliant feature:  "
                                                          "(enumeration) value VARIANT_TRUE passed as the value for "
                                                          "parameter bInterchangeCheck in method "
                                                          "put_InterchangeCheck."));
    EXPECT_OK(operation->put_RecordCoercions(2));
    EXPECT_OK(operation->put_RangeCheck(VARIANT_FALSE));
    EXPECT_OK(operation->put_QueryInstrumentStatus(VARIANT_TRUE));
    EXPECT_OK(operation->put_Cache(VARIANT_FALSE));
    EXPECT_EQ(ReadFlags(driver), "QOS");
    // Recording is on, but nothing has been coerced yet. That gives an empty record and not an
    // error.
    EXPECT_EQ(Read(driver, &IIviDriverOperation::GetNextCoercionRecord), "");
    // Puts the flags back to their defaults, so Q and O go off and C and R come on. Simulation is
    // not a default and stays as it was.
    EXPECT_OK(As<Utility>()->ResetWithDefaults());
    EXPECT_EQ(ReadFlags(driver), "CRS");
}

TEST_F(Inherent, SwitchesARealSessionIntoSimulationAndBack)
{
    Connect();
    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
    EXPECT_OK(As<ICvM7218xDCVoltage>()->put_Range(3.0));
    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_FALSE));
    // Neither the switching nor the range written in simulation may send anything to the
    // instrument.
    EXPECT_CALLS("");
    visa.Reply("10");
    // The instrument is asked, although 3.0 was written just before: simulated values and real
    // ones are kept apart.
    EXPECT_EQ(Read(driver, &ICvM7218xDCVoltage::get_Range), 10.0);
    EXPECT_CALLS(Asked("SENS:VOLT:RANG?"));

    // A reset that gets no answer may still have happened, so the simulated value goes too.
    EXPECT_OUTCOME(As<Utility>()->Reset(), TimedOut<Utility>());
    visa.TakeCalls();
    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
    EXPECT_EQ(Read(driver, &ICvM7218xDCVoltage::get_Range), 1.0);
}

TEST_F(Inherent, ResetsAndDisablesTheInstrument)
{
    Connect("QueryInstrStatus=true");
    // The query after *RST makes the driver wait until the reset is complete, with a timeout of
    // 5000 for that exchange. *ESR? follows only because QueryInstrStatus is on.
    const std::string reset = WithTimeout(5000, Asked("*RST;*OPC?") + Asked("*ESR?"));
    for (const auto member : {&Utility::Reset, &Utility::Disable}) {
        // The first reply answers *OPC? and the second *ESR?. Disable sends exactly what Reset
        // does.
        visa.replies = {"1\n", "0\n"};
        EXPECT_OK((As<Utility>().Get()->*member)());
        EXPECT_CALLS(reset);
    }
    // One reply more than above, because *CLS is followed by a status check of its own.
    visa.replies = {"1\n", "0\n", "0\n"};
    EXPECT_OK(As<Utility>()->ResetWithDefaults());
    EXPECT_CALLS(reset + Sent("*CLS") + Asked("*ESR?"));
}

TEST_F(Inherent, SelfTestPassesOnlyOnTheNumberZero)
{
    Connect();
    const Outcome unexpected = UnexpectedResponse<Utility>();
    // A failed self-test is a successful call: -3 comes back as the code, with S_OK. Only a reply
    // that is no finite number is an error, and that includes NaN and 1e999, which overflows a
    // double. The message is then null, so the string passed in is gone as well.
    const std::tuple<const char*, const char*, Outcome> cases[] = {
        {"+0", "0: Selftest passed", Bare(S_OK)},
        {"-3", "-3: Selftest failed", Bare(S_OK)},
        {"", "0: (null)", unexpected},
        {"FAIL", "0: (null)", unexpected},
        {"NaN", "0: (null)", unexpected},
        {"1e999", "0: (null)", unexpected},
    };
    for (const auto& [reply, answer, outcome] : cases) {
        visa.Reply(reply);
        EXPECT_EQ(Ask(&Utility::SelfTest, outcome), answer) << reply;
        EXPECT_CALLS(WithTimeout(50000, Asked("*TST?")));
    }
}

TEST_F(Inherent, ErrorQueryParsesTheReplyWithoutCheckingTheStatus)
{
    Connect("QueryInstrStatus=true");
    const Outcome unexpected = UnexpectedResponse<Utility>();
    // The number is kept even if the message cannot be parsed, hence the 5 beside a null message.
    // The text ends at the first quote of either kind, which cuts "Can't" to Can. It has to start
    // right after the comma, so the blank in the fifth row makes that reply invalid.
    const std::tuple<const char*, const char*, Outcome> cases[] = {
        {R"(-113,"Undefined header")", "-113: Undefined header", Bare(S_OK)},
        {R"( +0,"No error")", "0: No error", Bare(S_OK)},
        {R"(7,"Can't")", "7: Can", Bare(S_OK)},
        {R"(5,"")", "5: (null)", unexpected},
        {R"(5, "x")", "5: (null)", unexpected},
        {"5", "5: (null)", unexpected},
        {R"(,"x")", "0: (null)", unexpected},
    };
    for (const auto& [reply, answer, outcome] : cases) {
        visa.Reply(reply);
        EXPECT_EQ(Ask(&Utility::ErrorQuery, outcome), answer) << reply;
        // No *ESR? follows although QueryInstrStatus is on.
        EXPECT_CALLS(Asked("SYST:ERR?", 1023));
    }
    // No reply is queued, so the read times out, and the driver then clears the device.
    EXPECT_EQ(Ask(&Utility::ErrorQuery, TimedOut<Utility>()), "0: (null)");
    EXPECT_CALLS(Asked("SYST:ERR?", 1023) + "Clear() ");
    // Leaving out the status check may not switch off the flag itself.
    EXPECT_EQ(ReadFlags(driver), "CQR");

    long code = 0;
    EXPECT_OUTCOME(As<Utility>()->ErrorQuery(&code, nullptr),
                   Error<Utility>(0x80047058, "Null pointer passed for method ErrorQuery, parameter ErrorMessage."));
}

} // namespace
} // namespace cvm::test
