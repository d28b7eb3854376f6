/*
 * Drives the driver from several threads at once. One test has eight threads share a session,
 * another closes and releases the driver while two threads keep calling an output, and the last
 * uses a driver that lives in another thread's single-threaded apartment. Atomic counters collect
 * what the worker threads see, and the checks run on the test's own thread once the scope holding
 * the workers has ended. The peers answer over a socket, so the first test can tell from the order
 * of the incoming lines whether two exchanges got mixed.
 */
#include "tests/support/harness.h"
#include "tests/support/socket_peer.h"

#include <algorithm>
#include <list>

namespace cvm::test {
namespace {

using Threads = ScratchTest;

TEST_F(Threads, EightShareOneSessionWithoutInterleaving)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 25;

    // A frequency measurement is two commands. The peer answers the second with the range from the first.
    std::atomic<int> interleaved = 0;
    // Set by CONF:AC and emptied by MEAS:FREQ?, so it is non-empty exactly while a configuration
    // waits for its measurement.
    std::string range;
    const SocketPeer peer([&](SocketPeer& self, const std::string& line) {
        // Counts a line that breaks the pairing: MEAS:FREQ? with no range pending, or another
        // command while one is. With an empty range and SOUR:VOLT:PROT? the comparison is true ==
        // false, which adds 0.
        interleaved += range.empty() == (line == "MEAS:FREQ?");
        if (line.starts_with("CONF:AC ")) {
            range = line.substr(8);
            return;
        }
        // The pause gives another thread time to send before this reply is out. Input already
        // waiting at that point means that the session did not hold its lock through the whole
        // query.
        Sleep(1);
        interleaved += self.HasMoreInput();
        // The exchange empties the range as it sends it, which makes the peer ready for the next
        // CONF:AC.
        self.Send(line == "MEAS:FREQ?" ? std::exchange(range, {}) + "\n" : "-1\n");
    });

    const auto driver = CreateDriver();
    ASSERT_OK(driver->Initialize(Str(peer.GetResource()), VARIANT_TRUE, VARIANT_FALSE,
                                 Str("DriverSetup=Trace=true,TraceName=trace")));
    const auto frequency = Query<ICvM7218xFrequencyVoltage>(driver);
    ComPtr<IIviDCPwrOutput> output;
    ASSERT_OK(Query<IIviDCPwrOutputs>(driver)->get_Item(nullptr, &output));

    std::atomic<int> ownReplies = 0;
    {
        std::list<Thread> threads;
        for (int number = 0; number < kThreads; ++number) {
            threads.emplace_back([&, number] {
                for (int round = 0; round < kRounds; ++round) {
                    // Unique to thread and round, since kRounds is below 1000: thread 3 in round 7
                    // measures with 3007 and must read 3007 back. A reply meant for another thread
                    // would differ.
                    const double mine = 1000 * number + round;
                    double value = 0;
                    ownReplies += frequency->Measure(mine, CvM7218xResolutionBest, &value) == S_OK && value == mine;
                    ownReplies += output->get_OVPLimit(&value) == S_OK && value == -1;
                }
            });
        }
    }
    EXPECT_OK(driver->Close());
    EXPECT_EQ(ownReplies, 2 * kThreads * kRounds);
    EXPECT_EQ(interleaved, 0);

    const Lines records = ReadTrace("trace.xml");
    // The loops make 2 * 8 * 25 = 400 calls; Initialize, get_Item and Close are the other three.
    EXPECT_EQ(records.size(), 2u * kThreads * kRounds + 3) << "one top-level record for each call";
    // The whole nested text is compared, so a record that took in a call from another thread would
    // not be counted.
    EXPECT_EQ(std::ranges::count(records, "IIviDCPwrOutput.get_OVPLimit(ICvM7218xOutput.get_OVPLimit("
                                          "CDriverIOManager.InstrQueryCommand(>strCommand=SOUR:VOLT:PROT?, "
                                          ">lTimeout=-2, <pdResult=-1), <val=-1), <val=-1)"),
              kThreads * kRounds);
}

TEST_F(Threads, AnOutputCallRacesCloseAndTheLastRelease)
{
    for (int round = 0; round < 300; ++round) {
        ComPtr<ICvM7218x> driver = CreateDriver();
        ComPtr<IIviDCPwrOutput> output;
        ASSERT_OK(driver->Initialize(Str(""), VARIANT_FALSE, VARIANT_FALSE, Str("Simulate=1")));
        ASSERT_OK(Query<IIviDCPwrOutputs>(driver)->get_Item(nullptr, &output));

        std::atomic<int> running = 0, refused = 0;
        // Ends the loops after a minute, so a driver that never refuses a call fails the test
        // instead of hanging it.
        const ULONGLONG deadline = GetTickCount64() + 60'000;
        const auto switchUntilRefused = [&] {
            // The first call comes before the increment, so once running is 2 both threads have
            // been through the output and Close meets threads in full swing.
            HRESULT result = output->put_Enabled(VARIANT_TRUE);
            ++running;
            while (result == S_OK && GetTickCount64() < deadline)
                result = output->put_Enabled(VARIANT_TRUE);
            // Outcome takes the error info of the calling thread, so this has to run on the worker
            // and right after its last call.
            refused += Outcome(result) == NotInitialized<IIviDCPwrOutput>();
        };
        {
            const Thread first(switchUntilRefused), second(switchUntilRefused);
            while (running < 2 && GetTickCount64() < deadline)
                SwitchToThread();
            EXPECT_OK(driver->Close());
            // Drops the test's last reference to the driver while the workers may still be inside
            // the output, which is then all that the test holds.
            driver.Reset();
        }
        ASSERT_EQ(refused, 2) << "round " << round;
        // The output is the last object held, so the DLL can report that it is ready to unload
        // only after this release.
        output.Reset();
        ASSERT_EQ(DriverCanUnload(), S_OK);
    }
}

TEST_F(Threads, AClientInAnotherApartmentGoesThroughTheMarshaler)
{
    const SocketPeer peer([](SocketPeer& self, const std::string& line) {
        if (line.find('?') != std::string::npos)
            self.Send(line == "SENS:FUNC?" ? "LRES\n" : line == "*TST?" ? "0\n" : "2.5\n");
    });

    ComPtr<IStream> stream;
    // Doubles as the ready signal: it stays 0 until the stream is filled and the message queue
    // exists.
    std::atomic<DWORD> hostThread = 0;
    const void* direct = nullptr;
    const Thread host(
        [&] {
            const auto driver = CreateDriver();
            direct = driver.Get();
            CoMarshalInterThreadInterfaceInStream(IID_ICvM7218x, driver.Get(), &stream);
            MSG message;
            // Peeking creates the thread's message queue. Without it a WM_QUIT posted early could
            // fail, and the host would never stop.
            PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
            hostThread = GetCurrentThreadId();
            // Calls from other apartments reach this thread as messages, so the proxy's calls are
            // served only while this loop runs. WM_QUIT makes GetMessageW return 0 and ends it.
            while (GetMessageW(&message, nullptr, 0, 0) > 0)
                DispatchMessageW(&message);
        },
        COINIT_APARTMENTTHREADED);
    for (int waited = 0; !hostThread && waited < 6000; ++waited)
        Sleep(10);
    // Declared after host and before the proxies. Destruction runs in reverse, so the proxies are
    // released while the host still pumps, and the quit is posted before host is destroyed.
    const Rollback stopHost([&] { PostThreadMessageW(hostThread, WM_QUIT, 0, 0); });

    ComPtr<ICvM7218x> driver;
    // The call releases the stream itself, hence the Detach.
    ASSERT_OK(CoGetInterfaceAndReleaseStream(stream.Detach(), IID_PPV_ARGS(&driver)));
    // A different address shows that the client holds a proxy; with the same one, the calls below
    // would bypass marshaling.
    ASSERT_NE(driver.Get(), direct);

    EXPECT_EQ(driver->Close(), HRESULT(0x8004701D));
    // Discards the error info of the expected failure, so that a later check does not pick it up.
    SetErrorInfo(0, nullptr);
    ASSERT_OK(driver->Initialize(Str(peer.GetResource()), VARIANT_TRUE, VARIANT_FALSE, Str("")));
    EXPECT_EQ(Read(Read(driver, &IIviDriver::get_Identity), &IIviDriverIdentity::get_InstrumentModel), "M7218A");
    EXPECT_OK(driver->put_Function(CvM7218xFunctionLResistance));
    EXPECT_EQ(Read(driver, &ICvM7218x::get_Function), CvM7218xFunctionLResistance);

    double reading = 0;
    const auto volts = Read(Read(driver, &ICvM7218x::get_Voltage), &ICvM7218xVoltage::get_DC);
    EXPECT_OK(volts->Measure(10, CvM7218xResolutionBest, &reading));
    EXPECT_EQ(reading, 2.5);

    long code = 1;
    Bstr message;
    EXPECT_OK(Query<IIviDriverUtility>(driver)->SelfTest(&code, message.Put()));
    EXPECT_EQ(message.View(), L"Selftest passed");

    ComPtr<IIviDCPwrOutput> output;
    ASSERT_OK(Query<IIviDCPwrOutputs>(driver)->get_Item(Str("Output1"), &output));
    EXPECT_EQ(Read(output, &IIviDCPwrOutput::get_CurrentLimit), 2.5);
    EXPECT_EQ(output->put_TriggerSource(IviDCPwrTriggerSourceExternal), HRESULT(0x80047012));
    SetErrorInfo(0, nullptr);

    const auto io = Read(driver, &ICvM7218xSystem::get_DirectIO);
    EXPECT_OK(io->WriteString(Str("*IDN?"), VARIANT_TRUE));
    EXPECT_EQ(Read(io, &IFormattedIO488::ReadString), "Corvane,M7218A,MY123,1.02\n");
    EXPECT_OK(driver->Close());
}

} // namespace
} // namespace cvm::test
