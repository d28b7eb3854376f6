#include "features/accessors.h"
#include "standins/config_store/config_server.h"
#include "tests/inside/inside_test.h"

namespace cvm::test {
namespace {

using Nodes = InsideTest;

std::string Answers(CObjectModelNode& node)
{
    std::ostringstream text;
    text << node.GetModel() << '|' << node.IsInitialized() << node.IsModelSupported() << node.IsCurrentModel("M7218A")
         << node.IsCurrentModelInFamily("Default") << node.IsCurrentModel("m7218a") << node.IsCurrentModelInFamily("X")
         << '|' << node.GetCache() << node.GetRangeCheck() << node.GetSimulate() << '|' << node.GetInitOption("FOO")
         << '|' << node.GetDriverSetupOption("bar") << '|' << node.GetPhysicalName("Name") << '|'
         << node.GetIoResourceDescriptor() << '|' << node.GetHostExecutableName() << '|' << node.GetIOLibraryName();
    return text.str();
}

TEST_F(Nodes, AnswerFromTheRootsSessionOnlyWhileAttached)
{
    EXPECT_EQ(Answers(driver), "|000000|110|||Name||inside_tests.exe|visa32.dll");
    EXPECT_FALSE(driver.IsRoot());

    Open("Simulate=1, Cache=0, Foo=One, DriverSetup=BAR=Two", "here");
    const auto output = GetOutput();
    EXPECT_EQ(Answers(driver), "M7218A|111100|011|One|Two|Name|here|inside_tests.exe|visa32.dll");
    EXPECT_EQ(Answers(*output.Get()), Answers(driver));
    EXPECT_TRUE(driver.IsRoot());
    EXPECT_FALSE(output->IsRoot());
    EXPECT_EQ(output->GetParent(), &driver);
    EXPECT_EQ(driver.GetName(), "CvM7218x");
    EXPECT_EQ(output->GetFullName(), "CvM7218xOutput[Output1]");
    EXPECT_EQ(output->GetTracer(), driver.GetTracer());
    EXPECT_EQ(output->GetRootCacheManager(), &driver);
    object->AddRef();
    EXPECT_EQ(object->Release(), 3u) << "the test's reference and the output's two";

    EXPECT_OK(driver.Close());
    EXPECT_EQ(Answers(*output.Get()), "|000000|000||||||");
    EXPECT_EQ(output->GetTracer(), nullptr);
    EXPECT_EQ(output->GetCoercionLog(), nullptr);
    EXPECT_EQ(GetOutput().Get(), nullptr);
    object->AddRef();
    EXPECT_EQ(object->Release(), 1u);

    Open("Simulate=1");
    EXPECT_EQ(driver.GetDriverSetupOption("bar"), "") << "left over from the session before";
}

TEST_F(Nodes, PassResetsAndInvalidationDownToEveryChild)
{
    object->extraOutputs = {"Spare"};
    Open("Simulate=1");
    EXPECT_EQ(GetOutput(-1).Get(), nullptr);
    EXPECT_EQ(GetOutput(2).Get(), nullptr);
    const auto spare = GetOutput(1);
    EXPECT_EQ(spare->GetOwnPhysicalName(), "Spare");
    EXPECT_EQ(spare->GetIndex(), 1);

    spare->GetEntry<int>("I.Key").SetValue(-1);
    short value = 0;
    EXPECT_TRUE(spare->GetEntry<short>("I.Key").GetValue(&value));
    EXPECT_EQ(value, -1);

    EXPECT_OK(driver.Reset());
    EXPECT_EQ(spare->resets, 2) << "once when it was created";
    EXPECT_FALSE(spare->GetEntry<short>("I.Key").IsValid());
}

// A row's key finds its entry by name once. Close removes the entries, so the next session must search again, even
// when an entry of another key now stands where the old one was.
TEST_F(Nodes, FindTheEntryOfARowsKeyAgainInTheNextSession)
{
    static constexpr CacheKey kKey{"I", ".", "Key"};
    Open("Simulate=1");
    driver.GetEntry<long>(kKey).SetValue(5);
    EXPECT_EQ(&driver.GetEntry<long>(kKey), &driver.GetEntry<long>("I.Key"));
    EXPECT_OK(driver.Close());

    Open("Simulate=1");
    driver.GetEntry<long>("J.Key").SetValue(9);
    EXPECT_EQ(&driver.GetEntry<long>(kKey), &driver.GetEntry<long>("I.Key"));
    EXPECT_FALSE(driver.GetEntry<long>(kKey).IsValid());
}

TEST_F(Nodes, ReadTheStoresInitialSettingsAndNames)
{
    store::ConfigServer server(BuildPath(L"standins\\ConfigServer.tlb"));
    server.sessions = {{.name = L"Bench",
                        .virtualNames = {{L"Out", L"output", {{1, 2, 1}, {9, 8, 1}}}, {L"Other", L"OUTPUT2"}},
                        .components = {{L"Configurable Initial Settings",
                                        L"Structure",
                                        {},
                                        {{L"Text", L"String", L"12"},
                                         {L"Word", L"String", L"abc"},
                                         {L"Count", L"Integer", 1L},
                                         {L" COUNT ", L"Integer", 7L},
                                         {L"Level", L"Real", 2.5},
                                         {L"Flag", L"Boolean", true},
                                         {L"Group", L"Structure"},
                                         {L"Link", L"APIReference"}}}}}};
    Open("Simulate=1", "Bench");

    const auto setting = [&](const char* name) {
        Variant value;
        return GetOutput()->GetInitialSetting(name, value) ? Describe(value) : "absent";
    };
    EXPECT_EQ((Lines{setting("TEXT"), setting("count"), setting("Level"), setting("Flag"), setting("Group"),
                     setting("Link")}),
              (Lines{"8:12", "3:7", "5:2.5", "2:-1", "absent", "absent"}));

    long integer = 0;
    double real = 0;
    bool flag = false;
    std::string text;
    EXPECT_TRUE(driver.GetInitialSettingLong("Text", integer) && !driver.GetInitialSettingLong("Word", integer));
    EXPECT_TRUE(driver.GetInitialSettingDouble("Count", real) && !driver.GetInitialSettingDouble("None", real));
    EXPECT_TRUE(driver.GetInitialSettingBool("Flag", flag) && !driver.GetInitialSettingBool("Word", flag));
    EXPECT_TRUE(driver.GetInitialSettingString("Word", text) && !driver.GetInitialSettingString("Count", text));
    EXPECT_EQ(std::tuple(integer, real, flag, text), std::tuple(12L, 7.0, true, "abc"));

    const std::pair<const char*, const char*> physical[] = {{"OUT1", "output1"}, {"out2", "OUTPUT2"}, {"out", "output"},
                                                            {"Out3", "Out3"},    {"Out01", "Out01"},  {"Out9", "Out9"}};
    for (const auto& [name, expected] : physical)
        EXPECT_EQ(driver.GetPhysicalName(name), expected);
    EXPECT_EQ(driver.GetVirtualName("Output2"), "Other");
    EXPECT_EQ(GetOutput()->GetFullName(), "CvM7218xOutput[Out1]");

    EXPECT_OK(driver.Close());
    server.modules = {{L"CvM7218x"}};
    Open("Simulate=1");
    EXPECT_EQ(setting("Text"), "absent") << "left over from the session before";
}

TEST_F(Nodes, OfferTheCoercionLogAndIdleEventObjects)
{
    Open("Simulate=1");
    GetOutput()->AddCoercionRecord("coerced");
    Bstr record;
    for (const auto& [recording, expected] : {std::pair{false, L""}, {true, L"coerced"}, {true, L""}}) {
        driver.put_RecordCoercions(recording);
        EXPECT_OK(driver.GetNextCoercionRecord(record.Put()));
        EXPECT_EQ(record.View(), expected);
    }

    EXPECT_EQ(&driver.CreateEventSource()->GetOwner(), &driver);
    EXPECT_EQ(driver.CreateEventSink()->GetCookie(), -1);
    EXPECT_EQ(driver.GetEventServerInfo()->name, L"CvM7218x");
    EXPECT_EQ(GetOutput()->CreateEventSource(), nullptr);

    long handle = 1;
    EXPECT_EQ(driver.AttachToExistingCSession(), HRESULT(0x80047011));
    EXPECT_EQ(driver.get_NativeCHandle(&handle), HRESULT(0x80047012));
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(Outcome(driver.get_Cache(nullptr)).description,
              "CvM7218x: Null pointer passed for method get_Cache, parameter pbCache.");
}

Lines g_seen;

void Look(CDriver& driver)
{
    const CCallContext* const context = driver.GetCurrentCallContext();
    g_seen.push_back(std::string(context ? context->GetMemberName() : "none") + " " +
                     std::string(driver.GetCurrentCommand()));
}

HRESULT InnerBody(CDriver& driver, long*)
{
    Look(driver);
    throw std::bad_alloc();
}

constexpr Method<long*> kInner{INTERFACE_INFO(IIviDmm), "Inner", {"val"}, "INNER?", InnerBody};

HRESULT OuterBody(CDriver& driver, long value)
{
    EXPECT_EQ(Call(driver, kInner, &value), E_OUTOFMEMORY);
    Look(driver);
    EXPECT_EQ(Call(driver, kInner, nullptr), HRESULT(0x80047058));
    Look(driver);
    return driver.ReportError(IDS_E_IVI_UNEXPECTED_RESPONSE);
}

constexpr Method<long> kOuter{INTERFACE_INFO(ICvM7218x), "Outer", {"val"}, "OUTER %d", OuterBody};

TEST_F(Nodes, HaveTheirStacksBackAfterANestedRefusedOrThrowingCall)
{
    EXPECT_OUTCOME(Call(driver, kOuter, 5), NotInitialized<ICvM7218x>());
    Look(driver);
    Open("Simulate=1");
    EXPECT_OUTCOME(Call(driver, kOuter, 5), UnexpectedResponse<ICvM7218x>());
    Look(driver);
    EXPECT_EQ(std::exchange(g_seen, {}), (Lines{"none ", "Inner INNER?", "Outer OUTER 5", "Outer OUTER 5", "none "}));
}

} // namespace
} // namespace cvm::test
