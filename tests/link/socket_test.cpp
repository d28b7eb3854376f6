// The driver on the VISA-COM stand-in, against a peer on a loopback socket.

#include "tests/support/harness.h"
#include "tests/support/import_hook.h"
#include "tests/support/socket_peer.h"

namespace cvm::test {
namespace {

class Socket : public ScratchTest
{
protected:
    using Volts = ICvM7218xDCVoltage;

    // Runs after the test body, so a peer declared there is already gone when the driver closes.
    void TearDown() override { driver->Close(); }

    HRESULT Open(const std::string& resource)
    {
        // The ID query is on and the reset off. The handlers in these tests hold no identity
        // reply, so the peer itself has to answer *IDN?.
        return driver->Initialize(Str(resource), VARIANT_TRUE, VARIANT_FALSE, nullptr);
    }

    ComPtr<ICvM7218x> driver = CreateDriver();
    // Initialised from driver, so it must stay declared after it.
    ComPtr<Volts> volts = Query<Volts>(driver);
    double value = 0;
};

TEST_F(Socket, ReadsAReplySplitAcrossPacketsWhole)
{
    const SocketPeer peer([](SocketPeer& self, const std::string&) {
        // The pieces join to "+1.25E+01" and a line feed, which is 12.5. A read that stopped at
        // the first packet would return 1.2.
        for (const char* piece : {"+1.2", "5E", "+01", "\n"}) {
            self.Send(piece);
            Sleep(20);
        }
    });
    ASSERT_OK(Open(peer.GetResource()));
    EXPECT_EQ(Read(driver, &Volts::get_Range), 12.5);
}

TEST_F(Socket, TimesOutOnASilentPeerAndDropsItsLateReply)
{
    // Only the resolution query is answered, so a range query runs into the timeout.
    const SocketPeer peer([](SocketPeer& self, const std::string& line) {
        if (line == "SENS:VOLT:RES?")
            self.Send("2\n");
    });
    ASSERT_OK(Open(peer.GetResource()));
    ASSERT_OK(Query<ICvM7218xSystem>(driver)->put_TimeoutMilliseconds(300));
    const Outcome timedOut =
        Error<Volts>(0x80044215, "IO timeout error: The timeout expired before the operation completed.");

    const ULONGLONG start = GetTickCount64();
    EXPECT_OUTCOME(volts->get_Range(&value), timedOut);
    // The tick count advances in steps of several milliseconds, hence a lower bound somewhat below
    // the 300 that was set.
    EXPECT_GE(GetTickCount64() - start, 250u);
    EXPECT_LT(GetTickCount64() - start, 1900u) << "the session's earlier timeout was 2000";

    // Between the timeout and the clear the driver takes the pending error information. The reply arrives just then.
    static const SocketPeer* latePeer;
    // A member function of a local class cannot use the test's automatic variables, so the peer is
    // handed over in a static pointer.
    latePeer = &peer;
    struct Late
    {
        static HRESULT WINAPI GetErrorInfo(ULONG reserved, IErrorInfo** info)
        {
            // Exchanging the pointer for null sends the late reply once, however often the hook
            // runs. The pause gives it time to arrive before the driver clears.
            if (const SocketPeer* const sender = std::exchange(latePeer, nullptr)) {
                sender->Send("1\n");
                Sleep(100);
            }
            // The leading :: selects the global function. The bare name would find this member and
            // recurse.
            return ::GetErrorInfo(reserved, info);
        }
    };
    const ImportHook late(L"oleaut32.dll", "GetErrorInfo", Late::GetErrorInfo);
    EXPECT_OUTCOME(volts->get_Range(&value), timedOut);
    // Null proves that the hook ran and the late reply really went out.
    EXPECT_EQ(latePeer, nullptr);
    ASSERT_OK(Query<ICvM7218xSystem>(driver)->put_TimeoutMilliseconds(10000));
    // A leftover "1" from the late reply would be read here in place of the 2.
    EXPECT_EQ(Read(driver, &Volts::get_Resolution), 2);
}

TEST_F(Socket, ReportsADroppedConnectionAndOpensAgain)
{
    const SocketPeer peer(
        [](SocketPeer& self, const std::string& line) { line == "SENS:VOLT:RANG?" ? self.Drop() : self.Send("3\n"); });
    ASSERT_OK(Open(peer.GetResource()));
    EXPECT_OUTCOME(volts->get_Range(&value), Error<Volts>(0x80044214, "IO error: The connection was lost."));
    // Close has to succeed although the connection is already lost, and the driver must then open
    // again on the same peer.
    EXPECT_OK(driver->Close());
    ASSERT_OK(Open(peer.GetResource()));
    EXPECT_EQ(Read(driver, &Volts::get_Resolution), 3);
}

TEST_F(Socket, ReportsAResourceThatCannotBeOpened)
{
    // The temporary peer is destroyed at the end of this statement, so the resource string
    // outlives its listener.
    const std::string refused = SocketPeer(nullptr).GetResource();
    for (const std::string& resource : Lines{refused, "", "GPIB0::22::INSTR", "TCPIP0::127.0.0.1::x::SOCKET"})
        EXPECT_OUTCOME(Open(resource), Error<IIviDriver>(0x80047060, "Unknown resource.")) << resource;
}

TEST_F(Socket, GivesTheClientDirectIOUntilClose)
{
    const SocketPeer peer([](SocketPeer& self, const std::string& line) { self.Send("got " + line + "\n"); });
    ASSERT_OK(Open(peer.GetResource()));
    const auto io = Read(driver, &ICvM7218xSystem::get_DirectIO);
    // The first write is not flushed. It stays buffered until the second one, and the peer sees
    // the single line "one two".
    EXPECT_OK(io->WriteString(Str("one "), VARIANT_FALSE));
    EXPECT_OK(io->WriteString(Str("two"), VARIANT_TRUE));
    EXPECT_EQ(Read(io, &IFormattedIO488::ReadString), "got one two\n");
    EXPECT_EQ(io->SetBufferSize(IO_IN_BUF, 1), HRESULT(0x80040067));

    EXPECT_OK(driver->Close());
    // The client's own reference keeps io usable as an object after Close, but a write now gets an
    // error instead of reaching the peer.
    EXPECT_EQ(io->WriteString(Str("*RST"), VARIANT_TRUE), HRESULT(0x8004000E));
}

TEST_F(Socket, RunsTheExampleWhichSwitchesOffAlsoAfterAFailure)
{
    for (const bool faulty : {false, true}) {
        Lines commands;
        // Neither expected exit code is 99, so a status that was not fetched cannot pass.
        DWORD status = 99;
        {
            // The inner block ends the peer's life before the commands its handler collects are
            // compared.
            const SocketPeer peer([&](SocketPeer& self, const std::string& line) {
                // Status queries are answered without being recorded. In the faulty run the answer
                // is 16 directly after "OUTP 1" and 0 otherwise.
                if (line == "*ESR?")
                    return self.Send(faulty && !commands.empty() && commands.back() == "OUTP 1" ? "16\n" : "0\n");
                commands.push_back(line);
                if (line.find('?') != line.npos)
                    self.Send("1\n");
            });
            // CreateProcessW may write to its command line, so it gets a mutable buffer. The
            // quotes keep a path with spaces in one piece.
            std::wstring command = L'"' + BuildPath(L"examples\\example.exe") + L"\" " + Wide(peer.GetResource());
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            PROCESS_INFORMATION process{};
            ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                                       nullptr, &startup, &process));
            const FileHandle processHandle(process.hProcess), threadHandle(process.hThread);
            // If the example hangs for two minutes, the exit code reads STILL_ACTIVE (259) and the
            // comparison below fails.
            WaitForSingleObject(process.hProcess, 120'000);
            GetExitCodeProcess(process.hProcess, &status);
        }
        Lines expected{"*RST;*OPC?", "SOUR:CURR:LIM 0.01", "SOUR:VOLT 1", "OUTP 1", "MEAS? 10, MAX", "OUTP 0"};
        // After the fault the measurement is skipped, but "OUTP 0" must still be the last command.
        if (faulty)
            std::erase(expected, "MEAS? 10, MAX");
        EXPECT_EQ(commands, expected);
        EXPECT_EQ(status, faulty ? 1u : 0u);
    }
}

} // namespace
} // namespace cvm::test
