#include "platform/scope.h"
#include "standins/config_store/config_server.h"
#include "tests/support/flags.h"

#include <climits>

namespace cvm::test {
namespace {

// The same wrapper serves the software module and the session, which keep their default settings
// and their own settings under one component name.
store::Component InitialSettings(std::vector<store::Component> settings)
{
    return {L"Configurable Initial Settings", L"Structure", {}, std::move(settings)};
}

/// Against both shapes that the server's type library may have.
class ConfigStore : public DriverTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        // The model is different in each source, so the end of Summary shows which one won. From
        // strongest to weakest the tests expect FromOption, FromSetting, FromSetup and FromModule.
        // The module named Other comes first, so the driver has to search by name.
        server.modules = {{L"Other"}, {L"CvM7218x", {InitialSettings({{L"Model", L"String", L"FromModule"}})}}};
        // Rail covers 5 to 6 and starts at 1 on the physical side, so Rail5 stands for Output1 and
        // Rail6 for Output2. The blanks around Model show that the name of a setting is trimmed
        // before it is compared.
        server.sessions = {{.name = L"Bench",
                            .resource = L"GPIB0::7::INSTR",
                            .rangeCheck = true,
                            .recordCoercions = true,
                            .simulate = true,
                            .driverSetup = L"Model=FromSetup, Note=1",
                            .virtualNames = {{L"Supply", L"OUTPUT1"}, {L"Rail", L"Output", {{5, 6, 1}}}},
                            .components = {InitialSettings({{L" Model ", L"String", L"FromSetting"}})}}};
    }

    void TearDown() override
    {
        // Checked before the base class cleans up, because some tests leave their session open:
        // even an open session may not hold on to objects of the store.
        EXPECT_EQ(server.liveObjects, 0);
        DriverTest::TearDown();
    }

    // Joins logical name, resource, flags, driver setup and model with bars. A flag has its letter
    // only while it is on, so "ROS" means range check, coercion recording and simulation without
    // the cache.
    std::string Summary() const
    {
        return Read(driver, &IIviDriverOperation::get_LogicalName) + "|" +
               Read(driver, &IIviDriverOperation::get_IoResourceDescriptor) + "|" + ReadFlags(driver) + "|" +
               Read(driver, &IIviDriverOperation::get_DriverSetup) + "|" +
               Read(driver, &IIviDriverIdentity::get_InstrumentModel);
    }

    // Asks for output 1 by index, so the answer is its virtual name if the session maps one to it,
    // and Output1 otherwise.
    std::string OutputName() const
    {
        Bstr name;
        EXPECT_OK(As<IIviDCPwrOutputs>()->get_Name(1, name.Put()));
        return Utf8(name.View());
    }

    store::ConfigServer server{BuildPath(L"standins\\" + Wide(GetParam()) + L".tlb")};
};

INSTANTIATE_TEST_SUITE_P(Shapes, ConfigStore, testing::Values("ConfigServer", "ConfigServerDual"));

TEST_P(ConfigStore, ResolvesALogicalNameAndTheOptionStringOverridesIt)
{
    ASSERT_OK(Initialize("", "Bench"));
    // The stored flags replace the driver's defaults as well: the cache is on by default, but this
    // session has it off, so there is no C.
    EXPECT_EQ(Summary(), "Bench|GPIB0::7::INSTR|ROS|Model=FromSetup, Note=1|FromSetting");
    EXPECT_EQ(server.loadedFrom, L"master.xml");
    EXPECT_EQ(OutputName(), "Rail5");
    // Case does not matter, and the physical name stays valid beside the virtual ones. Comparing
    // pointers proves that each name leads to the same output object.
    for (const char* name : {"supply", "RAIL5", "Output1"})
        EXPECT_EQ(GetOutput(name).Get(), GetOutput("").Get()) << name;
    ComPtr<IIviDCPwrOutput> output;
    EXPECT_EQ(As<IIviDCPwrOutputs>()->get_Item(Str("Rail6"), &output), HRESULT(0x80047067));
    EXPECT_OK(driver->Close());

    // A location set for the process goes before the master file, which was loaded above.
    server.processDefaultLocation = L"process.xml";
    // Flags are overridden one by one: the option string adds C and removes R, while O and S still
    // come from the session. The driver setup is replaced as a whole, so Note=1 is gone.
    ASSERT_OK(Initialize("Cache=true, RangeCheck=false, DriverSetup=Model=FromOption", "Bench"));
    EXPECT_EQ(Summary(), "Bench|GPIB0::7::INSTR|COS|Model=FromOption|FromOption");
    EXPECT_EQ(server.loadedFrom, L"process.xml");
    EXPECT_OK(driver->Close());

    // The names belong to that session alone.
    ASSERT_OK(Initialize("", "GPIB0::9"));
    EXPECT_EQ(Read(driver, &IIviDriverOperation::get_LogicalName), "");
    EXPECT_EQ(OutputName(), "Output1");
    EXPECT_EQ(Outcome(As<IIviDCPwrOutputs>()->get_Item(Str("Supply"), &output)).result, HRESULT(0x80047067));
}

TEST_P(ConfigStore, HasItsFlagsAndDriverSetupTakenAndCheckedLikeTheOptionString)
{
    server.sessions = {{.name = L"Flags", .cache = true, .queryInstrStatus = true, .simulate = true},
                       {.name = L"Interchange", .interchangeCheck = true, .simulate = true},
                       {.name = L"Setup", .simulate = true, .driverSetup = L"Trace=maybe"}};
    ASSERT_OK(Initialize("", "Flags"));
    EXPECT_EQ(ReadFlags(driver), "CQS");
    EXPECT_OK(driver->Close());
    // The option string is empty here, yet the stored flag fails with the option string's error,
    // because both go through the same check.
    EXPECT_OUTCOME(Initialize("", "Interchange"),
                   Error<IIviDriver>(0x8004704C, "The true value in the option string is unknown.\r\n"
                                                 "Interchange check is not supported by the driver."));
    EXPECT_OUTCOME(Initialize("", "Setup"),
                   Error<IIviDriver>(0x8004704C, "The maybe value in the option string is unknown."));
}

TEST_P(ConfigStore, LetsAClassClientMeasureAndSwitchByLogicalName)
{
    server.sessions[0].simulate = false;
    const auto dmm = As<IIviDmm>();
    visa.Reply(kIdentity);
    ASSERT_OK(dmm->Initialize(Str("Bench"), VARIANT_TRUE, VARIANT_FALSE, nullptr));
    // TakeCalls also empties the log, which leaves only the measurement and the switching for the
    // check at the end.
    EXPECT_NE(visa.TakeCalls().find("Open(GPIB0::7::INSTR,"), std::string::npos);

    double reading = 0;
    visa.Reply("1.25");
    EXPECT_OK(GetOutput("Supply")->put_Enabled(VARIANT_TRUE));
    EXPECT_OK(Read(dmm, &IIviDmm::get_Measurement)->Read(1000, &reading));
    EXPECT_EQ(reading, 1.25);
    EXPECT_CALLS(Sent("OUTP 1") + Asked("READ?"));
}

TEST_P(ConfigStore, TakesAnyOtherNameAsTheResourceAndNeedsTheSoftwareModule)
{
    ASSERT_OK(Initialize("Simulate=1", "GPIB0::9"));
    // No session has this name, so it becomes the resource, the logical name stays empty and the
    // model comes from the module's default.
    EXPECT_EQ(Summary(), "|GPIB0::9|CRS||FromModule");
    EXPECT_EQ(OutputName(), "Output1");
    EXPECT_OK(driver->Close());

    // Drops the driver's own module and leaves Other. A store that loads but lacks the module is
    // an error, even for a plain resource in simulation.
    server.modules.pop_back();
    EXPECT_OUTCOME(Initialize("Simulate=1", "GPIB0::9"),
                   Error<IIviDriver>(0x80047000, "Failure cannot recover.\r\nSoftware module could not be loaded from "
                                                 "the IVI Configuration Store."));
}

TEST_P(ConfigStore, TakesTheNewestVersionOfTheServersLibraryOverAStaleOne)
{
    // A library left behind by an older server, at 1.0 beside the working 1.6, and without the store's interfaces.
    const std::wstring stale = L"TypeLib\\{4CCB407B-7FC0-4746-ACCD-00BB997CBD75}\\1.0";
    const std::wstring file = BuildPath(L"CvM7218x.dll");
    // Set up before the key is written, so that the registry is restored even if the assertion on
    // the write ends the test.
    const Rollback cleanUp([&] { RegDeleteTreeW(HKEY_CLASSES_ROOT, stale.c_str()); });
    // The subkey has to match the bitness of the process that loads the library. The size counts
    // the terminating null, as REG_SZ data requires.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, (stale + (sizeof(void*) == 8 ? L"\\0\\win64" : L"\\0\\win32")).c_str(),
                              nullptr, REG_SZ, file.c_str(), static_cast<DWORD>((file.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);

    ASSERT_OK(Initialize("", "Bench"));
    EXPECT_EQ(Summary(), "Bench|GPIB0::7::INSTR|ROS|Model=FromSetup, Note=1|FromSetting");
}

TEST_P(ConfigStore, IsPassedOverWhenItDoesNotLoad)
{
    // A store that cannot be read counts as no store: Bench is then an ordinary resource, and the
    // model is the driver's built-in one.
    server.failingMember = "Deserialize";
    ASSERT_OK(Initialize("Simulate=1", "Bench"));
    EXPECT_EQ(Summary(), "|Bench|CRS||M7218A");
}

TEST_P(ConfigStore, IsNotPassedOverWhenItRunsOutOfMemory)
{
    server.failingMember = "Deserialize";
    // The one failure of Deserialize here that must not be passed over. Initialize has to stop
    // before it makes a VISA call.
    server.failure = E_OUTOFMEMORY;
    EXPECT_EQ(Outcome(Initialize("", "Bench")).result, E_OUTOFMEMORY);
    EXPECT_CALLS("");
}

TEST_P(ConfigStore, MayLackTheAssetAndTheInitialSettings)
{
    server.sessions[0].resource.reset();
    // First no component at all, then one with the right name but of type String instead of
    // Structure. Both have to count as no settings, which leaves the model to the driver setup.
    for (const auto& components : {std::vector<store::Component>{}, {{L"Configurable Initial Settings", L"String"}}}) {
        server.sessions[0].components = components;
        ASSERT_OK(Initialize("", "Bench"));
        EXPECT_EQ(Summary(), "Bench||ROS|Model=FromSetup, Note=1|FromSetup");
        EXPECT_OK(driver->Close());
    }
}

TEST_P(ConfigStore, FailsInitializeWithItsOwnErrorWhenItBreaksMidway)
{
    // Deserialize succeeds here and a later step fails. By then the store is in use, so the driver
    // reports the error instead of going on without it.
    for (const char* member :
         {"get_VirtualNames", "get_Count", "get_Item", "get_MapTo", "get_Max", "get_HardwareAsset",
          "get_IOResourceDescriptor", "get_Simulate", "get_DriverSetup", "get_Type", "get_Value"}) {
        SCOPED_TRACE(member);
        server.failingMember = member;
        EXPECT_EQ(Initialize("Simulate=1", "Bench"), server.failure);
        ComPtr<IErrorInfo> error;
        // GetErrorInfo takes the error object away from the thread, so it has to come before any
        // other call that could set or clear it.
        ASSERT_EQ(GetErrorInfo(0, &error), S_OK);
        EXPECT_EQ(Read(error, &IErrorInfo::GetDescription), "The store failed");
        EXPECT_EQ(Read(error, &IErrorInfo::GetSource), "Store.Object");
        EXPECT_EQ(Read(driver, &IIviDriver::get_Initialized), VARIANT_FALSE);
        EXPECT_EQ(server.liveObjects, 0);
    }
}

TEST_P(ConfigStore, HandlesRangesThatEndAtTheLargestInteger)
{
    // Any spans the whole range of a long, so its count of names does not fit into one. Any1 is 1
    // - LONG_MIN steps after the start at LONG_MIN, which gives 1 again. Top maps LONG_MAX - 1 to
    // 0 and LONG_MAX to 1.
    server.sessions[0].virtualNames = {{L"Any", L"Output", {{LONG_MIN, LONG_MAX, LONG_MIN}}},
                                       {L"Top", L"Output", {{LONG_MAX - 1, LONG_MAX, 0}}}};
    ASSERT_OK(Initialize("", "Bench"));
    // Both entries reach output 1, and get_Name answers with the one listed last, just as Rail5
    // wins over Supply in the first test.
    EXPECT_EQ(OutputName(), "Top2147483647");
    EXPECT_EQ(GetOutput("Any1").Get(), GetOutput("Top2147483647").Get());
}

} // namespace
} // namespace cvm::test
