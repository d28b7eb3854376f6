/*
 * Runs whole driver sessions while an allocation probe makes chosen allocations fail, and checks
 * that the driver then reports E_OUTOFMEMORY or carries on, leaking nothing. A session is repeated
 * with the failure moved one allocation further each time, until a run ends before reaching it.
 * The fixture's driver and scripted instrument are shared state, so each pass has to release its
 * objects and drop unused replies before the next begins. The last two tests check a thread's
 * first failure and calls that must not allocate.
 */
#include "standins/config_store/config_server.h"
#include "tests/support/allocation_probe.h"
#include "tests/support/harness.h"
#include "tests/support/thread.h"

namespace cvm::test {
namespace {

class Memory : public DriverTest
{
protected:
    /// A whole session. Returns what went wrong with it, other than running out of memory.
    std::string RunSession(const std::string& resource, const std::string& options, bool simulated)
    {
        std::string faults;
        // Records a result that is neither the expected one nor E_OUTOFMEMORY. It returns true
        // only for the expected result, so a step that ran out of memory adds no fault but skips
        // what depends on it.
        const auto step = [&](const char* name, HRESULT result, HRESULT expected = S_OK) {
            if (result != expected && result != E_OUTOFMEMORY)
                faults += std::string(name) + " gave " + std::to_string(static_cast<ULONG>(result)) + "; ";
            // A step that failed early may not have read its reply, which the next query would
            // otherwise take as its own.
            visa.replies.clear();
            return result == expected;
        };

        ComPtr<ICvM7218x> object;
        if (!step("create", CoCreateInstance(CLSID_CvM7218x, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object))))
            return faults;
        visa.Reply(kIdentity);
        if (step("Initialize", object->Initialize(Str(resource), VARIANT_TRUE, VARIANT_FALSE, Str(options)))) {
            double reading = 0;
            visa.Reply("+1.234000000000E+04");
            if (step("Measure",
                     Query<ICvM7218xFrequencyVoltage>(object)->Measure(1, CvM7218xResolutionBest, &reading)) &&
                reading != 12340)
                faults += "wrong reading; ";
            const auto calibration = Query<ICvM7218xCalibration>(object);
            step("put_Message", calibration->put_Message(Str(std::string(120, '"'))));
            step("put_Code", calibration->put_Code(Str(std::string(40, '7'))));
            visa.Reply("\"A message from the instrument\"");
            step("get_Message", calibration->get_Message(Bstr().Put()));
            // No reply is queued here, so a real session must time out, while a simulated one
            // answers by itself.
            step("get_Range", Query<ICvM7218xDCVoltage>(object)->get_Range(&reading), simulated ? S_OK : 0x80044215);
            if (ComPtr<IIviDCPwrOutput> output;
                step("get_Item", Query<IIviDCPwrOutputs>(object)->get_Item(Str("Output1"), &output))) {
                step("put_Enabled", output->put_Enabled(VARIANT_TRUE));
                step("put_VoltageLevel", output->put_VoltageLevel(1), 0x80047012);
                // On another thread, which would block on a lock that was left held.
                const Thread other([&] { step("other thread", output->put_Enabled(VARIANT_FALSE)); });
            }
            // Compared with S_OK directly, not through step, so even E_OUTOFMEMORY counts as a
            // fault: closing has to work with no memory left.
            const Thread other([&] { faults += object->Close() == S_OK ? "" : "Close needs memory; "; });
        } else {
            // Starts as true, so a get_Initialized that writes nothing is also reported as half
            // open.
            VARIANT_BOOL initialized = VARIANT_TRUE;
            const Thread other(
                [&] { object->get_Initialized(&initialized), faults += initialized ? "half open; " : ""; });
        }
        visa.TakeCalls();
        return faults;
    }

    // Fails allocation 0, then 1, and so on, first singly and then together with all later ones. A
    // session with 25 allocations, numbered 0 to 24, ends the loop at 25, where nothing failed.
    void FailEachAllocation(const std::string& resource, const std::string& options, bool simulated)
    {
        // The fixture's own driver would keep the library loaded and its objects alive, which the
        // checks below count.
        driver.Reset();
        // Runs without a probe, since tables built inside the first probed run would count as live
        // blocks there.
        ASSERT_EQ(RunSession(resource, options, simulated), "") << "also builds the tables that live until unloading";
        for (const bool forGood : {false, true}) {
            for (long failing = 0;; ++failing) {
                SCOPED_TRACE("allocation " + std::to_string(failing) + (forGood ? " and all after it" : ""));
                std::filesystem::remove("trace.xml");
                const AllocationProbe probe(failing, forGood ? MAXLONG : failing);
                ASSERT_EQ(RunSession(resource, options, simulated), "");
                ASSERT_EQ(DriverCanUnload(), S_OK);
                ASSERT_EQ(visa.liveObjects, 0);
                ASSERT_EQ(probe.GetLiveBlocks(), 0);
                if (probe.GetCount() <= failing) {
                    // A probe that counted nothing would end the loop at 0 and let the test pass
                    // without a single failure.
                    EXPECT_GT(failing, 20) << "the probe sees no allocations";
                    break;
                }
            }
        }
    }
};

TEST_F(Memory, RunsOutAtEachPointOfARealSession)
{
    FailEachAllocation("GPIB0::22::INSTR", "RangeCheck=false, DriverSetup=Model=M7218A", false);
}

TEST_F(Memory, RunsOutAtEachPointOfATracedSimulatedSessionFromTheStore)
{
    // Outlives all the passes, so the final count also covers store objects taken by sessions that
    // failed halfway.
    store::ConfigServer server(BuildPath(L"standins\\ConfigServer.tlb"));
    server.sessions = {{.name = L"Bench", .simulate = true, .virtualNames = {{L"Rail", L"Output", {{1, 1, 1}}}}}};
    FailEachAllocation("Bench", kTraced, true);
    EXPECT_EQ(server.liveObjects, 0);
}

TEST_F(Memory, LeavesNoEmptyFileWhenADefaultTraceCannotStart)
{
    for (const bool forGood : {false, true}) {
        for (long failing = 0;; ++failing) {
            SCOPED_TRACE("allocation " + std::to_string(failing) + (forGood ? " and all after it" : ""));
            // Created before the probe exists, so its allocations are neither counted nor failed.
            driver = CreateDriver();
            long count = 0;
            {
                const AllocationProbe probe(failing, forGood ? MAXLONG : failing);
                if (SUCCEEDED(Initialize("Simulate=true,DriverSetup=Trace=true")))
                    driver->Close();
                driver.Reset();
                // Copied out because the probe ends with this block, which leaves the directory
                // check below unaffected by failures.
                count = probe.GetCount();
            }
            for (const auto& entry : std::filesystem::directory_iterator(directory)) {
                EXPECT_GT(entry.file_size(), 0u) << entry.path();
                // Clears the directory so that the next pass judges only the files it made itself.
                std::filesystem::remove(entry.path());
            }
            if (count <= failing) {
                EXPECT_GT(failing, 20) << "the probe sees no allocations";
                break;
            }
        }
    }
}

TEST_F(Memory, RunsOutOnAThreadThatHasNeverThrown)
{
    const AllocationProbe probe(0);
    HRESULT result = S_OK;
    // The result is read right after this statement, so the temporary must wait for its function
    // when it is destroyed.
    Thread([&] { result = Initialize("Simulate=true"); });
    EXPECT_EQ(result, E_OUTOFMEMORY);
}

TEST_F(Memory, IsNotNeededByACallWithScalarArguments)
{
    Simulate();
    const auto volts = As<ICvM7218xFrequencyVoltage>();
    const auto output = GetOutput();
    const auto calls = [&] {
        double value = 0;
        EXPECT_OK(volts->Configure(-1.23456789012345e-100, CvM7218xResolutionBest));
        EXPECT_OK(volts->get_Range(&value));
        EXPECT_OK(output->put_CurrentLimit(value));
        EXPECT_OK(As<ICvM7218xSystem>()->SaveState(1));
    };
    // A first round outside the probe gets anything that is built once and kept out of the way;
    // only the second round must allocate nothing.
    calls();
    const AllocationProbe probe;
    calls();
    EXPECT_EQ(probe.GetCount(), 0);
}

} // namespace
} // namespace cvm::test
