#include "platform/handles.h"
#include "platform/scope.h"
#include "tests/support/harness.h"
#include "tests/support/import_hook.h"
#include "tests/support/ivi_root.h"
#include "tests/support/recording_document.h"

#include <ctime>
#include <regex>
#include <sstream>

namespace cvm::test {
namespace {

constexpr CLSID kMsxml4 = {0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
constexpr CLSID kMsxml6 = {0x88D96A05, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
// The 64-bit DLL takes MSXML 6.0: as far as we know, 4.0 has no 64-bit build.
constexpr CLSID kMsxml = sizeof(void*) == 8 ? kMsxml6 : kMsxml4;
// Never the driver's, so a stand-in can build on it.
constexpr CLSID kMsxml3 = {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};

// SetRange is the small call that most tests trace, and Record is the line expected for it. In
// such a line > marks an input, < an output and <> a parameter that is both, and nested calls
// stand inside the parentheses of their caller.
class Trace : public DriverTest
{
protected:
    void SetRange(double range) { EXPECT_OK(As<ICvM7218xDCVoltage>()->put_Range(range)); }
    HRESULT Enable(VARIANT_BOOL enabled) { return As<ICvM7218xSystem>()->put_TraceEnabled(enabled); }

    static std::string Record(const std::string& range) { return "ICvM7218xDCVoltage.put_Range(>val=" + range + ")"; }

    Lines ListFiles() const
    {
        Lines names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(Trace, NestsTheCallsWithInputsBeforeAndOutputsAfter)
{
    // The trace settings come last in the options, inside the driver setup, which is why other
    // tests can append further settings after a comma. This session is not simulated, so the
    // identification query is the first record.
    Connect(kTraced);
    SetRange(1e-9);
    // One reply each for the range query, the trigger source and the self-test. SetRange only
    // sends.
    visa.replies = {"1\n", "BUS\n", "0\n"};
    Read(driver, &ICvM7218xDCVoltage::get_AutoRange);
    Read(driver, &ICvM7218xTrigger::get_Source);
    // The 7 has to appear as the value going in, before the nested query, and 0 as the value
    // coming out after it.
    long code = 7;
    Bstr message;
    EXPECT_OK(As<IIviDriverUtility>()->SelfTest(&code, message.Put()));
    EXPECT_OK(GetOutput()->put_Enabled(VARIANT_TRUE));
    // The outputs are the converted values: the reply 1 is traced as -1, which is VARIANT_TRUE,
    // and BUS as 2. The Close made here has no line in the result.
    EXPECT_EQ(CloseAndReadTrace(),
              (Lines{"CDriverIOManager.InstrQuery(>strCommand=*IDN?, >cchDesired=1024, "
                     "<&bstrResult=Corvane,M7218A,MY123, 1.02)",
                     "ICvM7218xDCVoltage.put_Range(>val=1e-009, "
                     "CDriverIOManager.InstrPrintCommand(>strCommand=SENS:VOLT:RANG 1e-009))",
                     "ICvM7218xDCVoltage.get_AutoRange(CDriverIOManager.InstrQueryCommandBool(>lTimeout=-2, "
                     "CDriverIOManager.InstrQueryCommand(>strCommand=SENS:VOLT:RANG:AUTO?, >cchDesired=1024, "
                     ">lTimeout=-2), <plResult=-1), <val=-1)",
                     "ICvM7218xTrigger.get_Source(CDriverIOManager.InstrQueryCommandEnum(>lTimeout=-2, "
                     "CDriverIOManager.InstrQueryCommand(>strCommand=TRIG:SOUR?, >cchDesired=1024, "
                     ">lTimeout=-2), <peResult=2), <val=2)",
                     "IIviDriverUtility.SelfTest(<>TestResult=7, <>TestMessage=, "
                     "CDriverIOManager.InstrQuery(>strCommand=*TST?, <plResult=0), "
                     "<>TestResult=0, <>TestMessage=Selftest passed)",
                     "IIviDCPwrOutputs.get_Item(>OutputName=Output1, <val=<interface>)",
                     "IIviDCPwrOutput.put_Enabled(>val=-1, ICvM7218xOutput.put_Enabled(>val=-1, "
                     "CDriverIOManager.InstrPrintCommand(>strCommand=OUTP 1)))"}));
}

TEST_F(Trace, NamesItsFileAndItsRecordsAfterTheClock)
{
    // Static because the hooks are plain function pointers, which cannot capture local variables.
    static __time64_t now;
    static ULONGLONG ticks;
    // In the order of std::tm: 14:07:09 on 5 March 2009, with months counted from 0 and years from
    // 1900. The -1 leaves daylight saving to the runtime, so the local time comes out the same in
    // any time zone.
    std::tm start{9, 7, 14, 5, 2, 109, 0, 0, -1};
    now = _mktime64(&start);
    ticks = 0;
    const ImportHook clock(
        L"msvcrt.dll", "_time64", +[](__time64_t*) { return now; });
    struct Ticks
    {
        // Each reading is 75.9 seconds after the last, so a call seems to take that long between
        // its start and its end.
        static ULONGLONG WINAPI Next() { return ticks += 75'900; }
    };

    Simulate("DriverSetup=Trace=true");
    // Without a TraceName the name is built from the local time, and the file is there as soon as
    // Initialize returns.
    ASSERT_EQ(ListFiles(), Lines{"CvM7218x_2009-03-05_14-07-09.xml"});
    EXPECT_TRUE(
        std::regex_match(ReadFile(ListFiles()[0]), std::regex(R"(<\?xml version="1.0"\?>\s*<TraceRecords/>\s*)")));

    // A second driver in the same frozen second would get the same name, so it has to move on to
    // one ending in _2. Removing that file leaves a single one for ListFiles()[0] below.
    const auto other = CreateDriver();
    ASSERT_OK(other->Initialize(Str(""), VARIANT_FALSE, VARIANT_FALSE, Str("Simulate=1,DriverSetup=Trace=1")));
    EXPECT_OK(other->Close());
    EXPECT_TRUE(std::filesystem::remove("CvM7218x_2009-03-05_14-07-09_2.xml")) << "a file of its own";

    SetRange(1);
    {
        // Hooked for this one call only, so that the call before it keeps its real duration of
        // less than a second.
        const ImportHook slow(L"kernel32.dll", "GetTickCount64", Ticks::Next);
        SetRange(2);
    }
    EXPECT_OK(driver->Close());
    const std::string file = ReadFile(ListFiles()[0]);
    const std::string method =
        R"(<Method Name="put_Range" Interface="ICvM7218xDCVoltage" StartTime="14:07:09" Thread=")" +
        std::to_string(GetCurrentThreadId()) + R"(" EndTime="14:07:09" ExecutionTime=")";
    // Both calls start and end at the frozen time. Only the tick counter gives the duration, in
    // whole seconds cut off and not rounded: 75.9 becomes 75.
    EXPECT_NE(file.find(method + R"(00"><Parameter Name="val" Direction="In" Value="1"/>)"), file.npos) << file;
    EXPECT_NE(file.find(method + R"(75">)"), file.npos) << file;
}

TEST_F(Trace, GivesEachOfSeveralProcessesThatStartInOneSecondAFileOfItsOwn)
{
    constexpr int kProcesses = 4;
    // The process ID keeps the names apart if the tests run more than once at the same time.
    const std::string ready = "CvM7218x-tests-ready-" + std::to_string(GetCurrentProcessId());
    const std::string go = "CvM7218x-tests-go-" + std::to_string(GetCurrentProcessId());
    // Not const, because CreateProcessW may write into the command line it is given.
    std::wstring command = L'"' + BuildPath(L"tests\\start_trace.exe") + L"\" " + Wide(ready + ' ' + go);
    // Repeated because a race may well go right by chance.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Starts at 0, and each copy adds one when it is ready. Semaphore and event have to exist
        // before the copies start, as these only open them by name.
        const FileHandle readiness(CreateSemaphoreA(nullptr, 0, kProcesses, ready.c_str()));
        // A manual-reset event, so that one SetEvent releases all the copies. An auto-reset event
        // would let only one through.
        const FileHandle start(CreateEventA(nullptr, TRUE, FALSE, go.c_str()));
        std::vector<FileHandle> processes;
        for (int i = 0; i < kProcesses; ++i) {
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            PROCESS_INFORMATION process{};
            // No working directory is given, so the copies inherit this process's own and put
            // their default trace files there.
            ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                                       nullptr, &startup, &process));
            CloseHandle(process.hThread);
            processes.emplace_back(process.hProcess);
        }
        // Each has loaded the driver before any of them starts, so that they start together.
        for (int i = 0; i < kProcesses; ++i)
            ASSERT_EQ(WaitForSingleObject(readiness.get(), 120'000), WAIT_OBJECT_0);
        SetEvent(start.get());

        Lines results;
        for (const FileHandle& process : processes) {
            // A copy that hangs is terminated with this value as its exit code, so it shows up as
            // 103 among the results, which are in hexadecimal to make an HRESULT readable.
            DWORD result = STILL_ACTIVE;
            if (WaitForSingleObject(process.get(), 120'000) != WAIT_OBJECT_0)
                TerminateProcess(process.get(), result);
            GetExitCodeProcess(process.get(), &result);
            results.push_back((std::ostringstream() << std::hex << result).str());
        }
        EXPECT_EQ(results, Lines(kProcesses, "0"));
        const Lines files = ListFiles();
        // As many files as processes means that no two of them chose the same name.
        EXPECT_EQ(files.size(), kProcesses);
        for (const std::string& file : files) {
            // A single record per file shows that no other process has written into it.
            EXPECT_EQ(ReadTrace(file), Lines{"IIviDriver.Close()"}) << file;
            // The next round counts the files again, so it has to start with none.
            std::filesystem::remove(file);
        }
    }
}

TEST_F(Trace, IsSavedAfterTheFirstCallAndThenByInterval)
{
    static __time64_t now;
    now = 1'700'000'000;
    const ImportHook clock(
        L"msvcrt.dll", "_time64", +[](__time64_t*) { return now; });
    // The interval is in minutes, so 5 stands for 300 seconds of the hooked clock.
    Simulate(kTraced + std::string(",TraceSaveInterval=5"));

    // Seconds to move on, then the records in the file after one more call. The first call is
    // saved at once. At 299 seconds the second call is only held back, and at 300 the third is
    // saved together with it. After 60 more seconds the fourth waits, and the fifth brings it
    // along.
    const std::pair<long, size_t> steps[] = {{0, 1}, {299, 1}, {1, 3}, {60, 3}, {3600, 5}};
    for (const auto& [seconds, saved] : steps) {
        now += seconds;
        SetRange(1);
        // Read while the session is open, since Close would save whatever is still waiting.
        EXPECT_EQ(ReadTrace("trace.xml").size(), saved) << seconds;
    }
}

TEST_F(Trace, TakesItsPathFromTheTraceName)
{
    std::filesystem::create_directory("sub.d");
    // A name without an extension gets .xml. The dot in the folder sub.d does not count as one,
    // and an extension that is there is kept, whatever its case. Percent signs and # stay as they
    // are, so the path may not be treated as a URL: %20 is no blank.
    const std::pair<std::string, const char*> cases[] = {
        {"a", "a.xml"},
        {"b.log", "b.log"},
        {"sub.d\\c", "sub.d/c.xml"},
        {(directory / "d.XML").string(), "d.XML"},
        {"50% #1 & more", "50% #1 & more.xml"},
        {"e%20f", "e%20f.xml"},
    };
    for (const auto& [name, file] : cases) {
        // The second run finds the file of the first and adds to it: the first call, its Close and
        // the new call make three.
        for (const size_t records : {1, 3}) {
            driver = CreateDriver();
            Simulate("DriverSetup=Trace=1,TraceName=" + name);
            SetRange(1);
            EXPECT_EQ(CloseAndReadTrace(file).size(), records) << name;
        }
    }
}

TEST_F(Trace, ExtendsAnExistingFile)
{
    // The records go under whatever root element the file has, after what is already in it.
    WriteFile("trace.xml", "<Log><Earlier/></Log>");
    Simulate(kTraced);
    SetRange(2);
    EXPECT_EQ(CloseAndReadTrace(), (Lines{"Earlier", Record("2")}));
}

TEST_F(Trace, StaysLoadableWhateverAStringHolds)
{
    Simulate(kTraced);
    const auto outputs = As<IIviDCPwrOutputs>();
    ComPtr<IIviDCPwrOutput> output;
    using namespace std::string_view_literals;
    // XML 1.0 allows none of the three control characters, not even escaped, so each has to become
    // U+FFFD, while the tab may stay. The sv suffix keeps the part after the null character, where
    // a plain literal would end.
    EXPECT_EQ(outputs->get_Item(Str("a\x01\0\x1B<&\">ü\tz"sv), &output), HRESULT(0x80047067));
    {
        // Wine converts the text of a thread locale without an ANSI code page as UTF-8, which lets the noncharacters
        // through, as a UTF-8 ANSI code page would.
        const Rollback restore([locale = GetThreadLocale()] { SetThreadLocale(locale); });
        SetThreadLocale(MAKELCID(MAKELANGID(LANG_HINDI, SUBLANG_DEFAULT), SORT_DEFAULT));
        // These two are noncharacters that XML 1.0 does not allow either.
        EXPECT_EQ(outputs->get_Item(Str("b\uFFFE\uFFFFc"), &output), HRESULT(0x80047067));
    }
    const Lines records{"IIviDCPwrOutputs.get_Item(>OutputName=a\uFFFD\uFFFD\uFFFD<&\">ü\tz, <val=<interface>)",
                        "IIviDCPwrOutputs.get_Item(>OutputName=b\uFFFD\uFFFDc, <val=<interface>)"};
    EXPECT_EQ(CloseAndReadTrace(), records);

    // A new session has to load the file before it can add to it, which proves that the strings
    // above have not spoiled it.
    driver = CreateDriver();
    Simulate(kTraced);
    EXPECT_EQ(CloseAndReadTrace().at(0), records[0]);
}

TEST_F(Trace, AsksMsxmlToReadNoOtherFileAndNoDtdBeforeItLoadsOne)
{
    Simulate(kTraced);
    SetRange(1);
    EXPECT_OK(driver->Close());
    // A file the driver has written itself, with the records of SetRange and Close, as the
    // starting point for each case.
    const std::string own = ReadFile("trace.xml");

    using Behaviour = RecordingDocument::Behaviour;
    // The order matters: a setting made after the load would come too late for the file being
    // loaded.
    const Lines asked{"resolveExternals=0", "validateOnParse=0", "ProhibitDTD=-1", "load"};
    // A document that refuses ProhibitDTD or has no properties at all is still used. One that
    // refuses resolveExternals is given up before the load. S_FALSE from the load means that the
    // file was not accepted and becomes E_FAIL, while a real failure code is passed on.
    const struct
    {
        const char* msxml;
        Behaviour behaviour;
        HRESULT result;
        Lines calls;
    } cases[] = {
        {"that knows every property", {}, S_OK, asked},
        {"that knows no ProhibitDTD", {.setPropertyResult = E_FAIL}, S_OK, asked},
        {"without IXMLDOMDocument2",
         {.hasProperties = false},
         S_OK,
         {"resolveExternals=0", "validateOnParse=0", "load"}},
        {"that would resolve all the same", {.resolveExternalsResult = E_NOTIMPL}, E_NOTIMPL, {"resolveExternals=0"}},
        {"that refuses the file", {.loadResult = S_FALSE}, E_FAIL, asked},
        {"whose load fails", {.loadResult = E_OUTOFMEMORY}, E_OUTOFMEMORY, asked},
    };
    for (const auto& [msxml, setUp, result, calls] : cases) {
        SCOPED_TRACE(std::string("an MSXML ") + msxml);
        WriteFile("trace.xml", own);
        // Shared between the test and the documents, so that the calls and the count of live
        // documents can be read after the documents are gone.
        const auto behaviour = std::make_shared<Behaviour>(setUp);
        driver = CreateDriver();
        HRESULT initialized;
        {
            const ClassOverride stand_in(kMsxml, [&](REFIID iid, void** object) {
                return RecordingDocument::Create(kMsxml3, behaviour, iid, object);
            });
            initialized = Initialize("Simulate=1," + std::string(kTraced));
            EXPECT_OUTCOME(initialized, Bare(result));
        }
        EXPECT_EQ(behaviour->calls, calls);
        if (SUCCEEDED(initialized)) {
            SetRange(2);
            EXPECT_EQ(CloseAndReadTrace(), (Lines{Record("1"), "IIviDriver.Close()", Record("2")}));
        } else {
            // A refused file may not be touched, since it may hold an earlier trace.
            EXPECT_EQ(ReadFile("trace.xml"), own);
        }
        // The driver may keep its document after Close, so the count is only checked once the
        // driver itself is gone.
        driver.Reset();
        EXPECT_EQ(behaviour->liveDocuments, 0);
    }
}

// Wine's MSXML expands no entity, whatever it is asked, so here this holds whatever the driver asks; with MSXML 4.0's
// defaults on Windows it would not.
TEST_F(Trace, NeverReadsAnotherFileIntoItsOwn)
{
    WriteFile("secret.txt", "not for the trace");
    const std::string secret = (directory / "secret.txt").string();
    WriteFile("entities.dtd", R"(<!ENTITY secret SYSTEM ")" + secret + R"(">)");
    const std::string entities = (directory / "entities.dtd").string();
    // An entity by plain path, the same as a file URL, one that comes from an external DTD, and
    // one that reaches this DTD through a parameter entity.
    const std::string planted[] = {
        R"(<!DOCTYPE TraceRecords [<!ENTITY secret SYSTEM ")" + secret + R"(">]>)",
        R"(<!DOCTYPE TraceRecords [<!ENTITY secret SYSTEM "file:///)" + secret + R"(">]>)",
        R"(<!DOCTYPE TraceRecords SYSTEM ")" + entities + R"(">)",
        R"(<!DOCTYPE TraceRecords [<!ENTITY % entities SYSTEM ")" + entities + R"("> %entities;]>)",
    };
    for (const std::string& doctype : planted) {
        SCOPED_TRACE(doctype);
        const std::string content = doctype + "<TraceRecords><Earlier>&secret;</Earlier></TraceRecords>";
        WriteFile("trace.xml", content);
        driver = CreateDriver();
        // Either outcome will do: the driver refuses the file and leaves it unchanged, or it goes
        // on without expanding the entity.
        if (const HRESULT result = Initialize("Simulate=1," + std::string(kTraced)); FAILED(result)) {
            EXPECT_EQ(result, E_FAIL);
            EXPECT_EQ(ReadFile("trace.xml"), content);
            continue;
        }
        SetRange(1);
        EXPECT_OK(driver->Close());
        const std::string trace = ReadFile("trace.xml");
        EXPECT_EQ(trace.find("not for the trace"), trace.npos) << trace;
        // Makes sure that the trace was really written, as an empty file would pass the check
        // before this one.
        EXPECT_NE(trace.find("Value=\"1\""), trace.npos) << trace;
    }
}

TEST_F(Trace, FailsInitializeOnADamagedOrUnwritableFileAndLeavesItAlone)
{
    WriteFile("damaged.xml", "<TraceRecords><Method");
    WriteFile("readonly.xml", "<TraceRecords/>");
    WriteFile("locked.xml", "<TraceRecords/>");
    SetFileAttributesW(L"readonly.xml", FILE_ATTRIBUTE_READONLY);
    // Shares reading but not writing, so the driver can load the file but cannot save it.
    const HANDLE lock = CreateFileW(L"locked.xml", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);

    for (const std::string name : {"damaged.xml", "readonly.xml", "locked.xml", "missing\\folder.xml"}) {
        const std::string before = ReadFile(name);
        const HRESULT result = Initialize("Simulate=1,DriverSetup=Trace=1,TraceName=" + name);
        // Only the damaged file has a fixed result. For the others it is enough that Initialize
        // fails, whatever the code.
        EXPECT_TRUE(name == "damaged.xml" ? result == E_FAIL : FAILED(result)) << name;
        EXPECT_EQ(Read(driver, &IIviDriver::get_Initialized), VARIANT_FALSE);
        EXPECT_EQ(ReadFile(name), before);
    }
    CloseHandle(lock);
    // Windows does not delete a read-only file, so the attribute has to go before the folder can
    // be cleaned up.
    SetFileAttributesW(L"readonly.xml", FILE_ATTRIBUTE_NORMAL);

    // The same driver object has to work after four failed attempts, with nothing of them left in
    // its state.
    Simulate(kTraced);
    SetRange(1);
    EXPECT_EQ(CloseAndReadTrace(), Lines{Record("1")});
}

TEST_F(Trace, StopsAtItsSizeLimit)
{
    // The second record still goes in and the third does not. With an interval of 0 the test does
    // not depend on the clock.
    Simulate(kTraced + std::string(",TraceSizeMax=300,TraceSaveInterval=0"));
    for (const double range : {1, 2, 3})
        SetRange(range);
    // Switching it on again succeeds as a call but has no effect, as the property shows next.
    EXPECT_OK(Enable(VARIANT_TRUE));
    EXPECT_EQ(Read(driver, &ICvM7218xSystem::get_TraceEnabled), VARIANT_FALSE);
    EXPECT_EQ(CloseAndReadTrace(), (Lines{Record("1"), Record("2")}));

    driver = CreateDriver();
    // With -1 the same file no longer stops the trace: it is still on after another call.
    Simulate(kTraced + std::string(",TraceSizeMax=-1"));
    SetRange(4);
    EXPECT_EQ(Read(driver, &ICvM7218xSystem::get_TraceEnabled), VARIANT_TRUE);
}

TEST_F(Trace, PausesAndResumes)
{
    // Naming a file does not start the trace, so the first call leaves no record.
    Simulate("DriverSetup=TraceName=trace");
    SetRange(1);
    EXPECT_OK(Enable(VARIANT_TRUE));
    SetRange(2);
    EXPECT_OK(Enable(VARIANT_FALSE));
    SetRange(3);
    EXPECT_EQ(Read(driver, &ICvM7218xSystem::get_TraceEnabled), VARIANT_FALSE);
    EXPECT_OK(Enable(VARIANT_TRUE));
    SetRange(4);
    EXPECT_OK(Enable(VARIANT_FALSE));
    // Switching off is recorded, because the trace is still on when that call begins. Switching on
    // is not, because it is off then.
    const std::string pause = "ICvM7218xSystem.put_TraceEnabled(>val=0)";
    EXPECT_EQ(CloseAndReadTrace(), (Lines{Record("2"), pause, Record("4"), pause}));

    // The last session ended paused and this setup has no Trace entry, yet the new session traces
    // from its first call, into the new file.
    Simulate("DriverSetup=TraceName=second");
    SetRange(5);
    EXPECT_EQ(CloseAndReadTrace("second.xml"), Lines{Record("5")});
}

TEST_F(Trace, CannotBeSwitchedOnUntilThereIsSomewhereToWrite)
{
    Simulate("DriverSetup=TraceName=later\\trace");
    {
        // Makes MSXML look unregistered. Both ways of starting a trace have to pass on that error.
        const ClassOverride noMsxml(kMsxml, [](REFIID, void**) { return REGDB_E_CLASSNOTREG; });
        EXPECT_EQ(Enable(VARIANT_TRUE), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(CreateDriver()->Initialize(Str(""), VARIANT_FALSE, VARIANT_FALSE, Str(kTraced)), REGDB_E_CLASSNOTREG);
    }
    EXPECT_TRUE(FAILED(Enable(VARIANT_TRUE)));
    // Tried twice, because a failed attempt may not leave the trace half open, where the next one
    // would take it for running.
    EXPECT_TRUE(FAILED(Enable(VARIANT_TRUE)));
    EXPECT_EQ(Read(driver, &ICvM7218xSystem::get_TraceEnabled), VARIANT_FALSE);

    std::filesystem::create_directory("later");
    // Works in the same session once the folder exists, so the path is tried anew each time.
    EXPECT_OK(Enable(VARIANT_TRUE));
    SetRange(1);
    EXPECT_EQ(CloseAndReadTrace("later/trace.xml"), Lines{Record("1")});
}

TEST_F(Trace, CreatesTheMsxmlOfItsBitness)
{
    const CLSID other = sizeof(void*) == 8 ? kMsxml4 : kMsxml6;
    // Both classes fail, each with a code of its own, so the result of Initialize tells which one
    // the driver has tried to create.
    const ClassOverride own(kMsxml, [](REFIID, void**) { return HRESULT(0x8004D00A); });
    const ClassOverride notOwn(other, [](REFIID, void**) { return HRESULT(0x8004D00B); });
    EXPECT_OUTCOME(Initialize("Simulate=true,DriverSetup=Trace=true"), Bare(0x8004D00A));
}

TEST_F(Trace, RefusesAnotherInitializeUnlessThatSwitchesItOff)
{
    Simulate(kTraced);
    EXPECT_OK(driver->Close());
    // The trace was still on at Close, and the empty options leave it on, so this object refuses
    // another session.
    EXPECT_OUTCOME(Initialize(""), Bare(E_UNEXPECTED));
    const std::string saved = ReadFile("trace.xml");

    // With Trace=false the session opens, and the old file stays as it was, even with an interval
    // of 0.
    ASSERT_OK(Initialize("DriverSetup=Trace=false,TraceSaveInterval=0"));
    SetRange(1);
    EXPECT_OK(driver->Close());
    EXPECT_EQ(ReadFile("trace.xml"), saved);

    Simulate(kTraced);
    SetRange(2);
    // The first line is the Close of the first session. The session without a trace has left
    // nothing in between.
    EXPECT_EQ(CloseAndReadTrace(), (Lines{"IIviDriver.Close()", Record("2")}));
}

TEST_F(Trace, RefersToAStylesheetOnlyWhenThereIsOne)
{
    // Makes the test's folder the IVI root, below which the driver looks for its Components
    // folder.
    const IviRoot root(directory);
    // Runs a short session on a new file and returns the path that its stylesheet line refers to.
    // Without such a line the match is empty, and so is the result.
    const auto stylesheetOf = [&](const std::string& setup) {
        driver = CreateDriver();
        Simulate(kTraced + setup);
        EXPECT_OK(driver->Close());
        const std::string file = ReadFile("trace.xml");
        std::filesystem::remove("trace.xml");
        std::smatch match;
        std::regex_search(file, match, std::regex(R"x(<\?xml-stylesheet type="text/xsl" href="file:\\\\(.*)"\?>)x"));
        return match.str(1);
    };
    const auto install = [&](const std::string& relative) {
        std::filesystem::create_directories((directory / relative).parent_path());
        WriteFile(relative, "");
        return (directory / relative).string();
    };

    EXPECT_EQ(stylesheetOf(""), "");
    std::string expected = install("Components\\Tarnwell\\trace.xslt");
    EXPECT_EQ(stylesheetOf(""), expected);
    expected = install("Components\\Corvane Technologies\\mine.xslt");
    EXPECT_EQ(stylesheetOf(",TraceTransform=mine"), expected);
    // The default stylesheet is still in the first folder but is no longer found, now that the
    // vendor's own folder exists beside it.
    EXPECT_EQ(stylesheetOf(""), "");
    // A full path is taken as it is, with no folder put before it and no extension added.
    expected = install("elsewhere\\plain");
    EXPECT_EQ(stylesheetOf(",TraceTransform=" + expected), expected);
}

} // namespace
} // namespace cvm::test
