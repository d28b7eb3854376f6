#include "platform/visa_status.h"
#include "tests/support/flags.h"

namespace cvm::test {
namespace {

class Status : public DriverTest
{
protected:
    using I = ICvM7218xStatus;

    HRESULT Request(long reason)
    {
        return As<I>()->ConfigureServiceRequest(static_cast<CvM7218xStatusSRQReasonEnum>(reason));
    }
    HRESULT Get(long which, long part, long* value)
    {
        return As<I>()->get_Register(CvM7218xStatusRegisterEnum(which), CvM7218xStatusSubRegisterEnum(part), value);
    }
    HRESULT Put(long which, long part, long value)
    {
        return As<I>()->put_Register(CvM7218xStatusRegisterEnum(which), CvM7218xStatusSubRegisterEnum(part), value);
    }
};

TEST_F(Status, ServiceRequestsEnableExactlyTheirEvents)
{
    Connect();
    const auto expectMasks = [&](long reason, long sre, long ese, long ques, long oper) {
        EXPECT_OK(Request(reason));
        EXPECT_CALLS(Sent("STAT:PRES; *CLS; *SRE " + std::to_string(sre) + "; *ESE " + std::to_string(ese) +
                          "; :STAT:QUES:ENAB " + std::to_string(ques) + "; :STAT:OPER:ENAB " + std::to_string(oper)));
    };
    int bit = 0;
    for (const long mask : {16, 4})
        expectMasks(1 << bit++, mask, 0, 0, 0);
    for (const long mask : {1, 4, 8, 16, 32, 128})
        expectMasks(1 << bit++, 32, mask, 0, 0);
    for (const long mask : {1, 2, 4, 8, 32, 256, 512, 1024, 2048, 4096})
        expectMasks(1 << bit++, 8, 0, mask, 0);
    for (const long mask : {1, 16, 32, 256, 1024})
        expectMasks(1 << bit++, 128, 0, 0, mask);
    expectMasks(0x7FFFFF, 188, 189, 7983, 1329);

    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
    EXPECT_OK(Request(1));
    for (const long reason : {0, -1, 0x800000})
        EXPECT_OUTCOME(Request(reason), InvalidValue<I>(std::to_string(reason), "ConfigureServiceRequest", "Reason"));
}

TEST_F(Status, RegistersAreReadAndTheirEnablePartsWritten)
{
    Connect();
    const std::tuple<long, long, const char*> queries[] = {
        {0, 0, "*STB?"},           {0, 4, "*SRE?"},           {1, 3, "*ESR?"},           {1, 4, "*ESE?"},
        {2, 0, "STAT:OPER:COND?"}, {2, 3, "STAT:OPER:EVEN?"}, {2, 4, "STAT:OPER:ENAB?"}, {3, 0, "STAT:QUES:COND?"},
        {3, 3, "STAT:QUES:EVEN?"}, {3, 4, "STAT:QUES:ENAB?"},
    };
    for (const auto& [which, part, query] : queries) {
        long value = 0;
        visa.Reply("+48");
        EXPECT_OK(Get(which, part, &value));
        EXPECT_EQ(value, 48);
        EXPECT_CALLS(Asked(query));
    }
    for (const long which : {0, 1, 2, 3})
        EXPECT_OK(Put(which, 4, 0x30105));
    EXPECT_CALLS(Sent("*SRE 5") + Sent("*ESE 5") + Sent("STAT:OPER:ENAB 261") + Sent("STAT:QUES:ENAB 261"));
}

TEST_F(Status, UnknownRegistersAreRefusedBeforeAnythingIsSent)
{
    Connect();
    const std::tuple<long, long, const char*, const char*> cases[] = {
        {4, 4, "4", "Register"},
        {-1, 4, "-1", "Register"},
        {2, 1, "1", "SubRegister"},
        {0, 3, "CvM7218xStatusSubRegisterEvent", "SubRegister"},
        {1, 0, "CvM7218xStatusSubRegisterCondition", "SubRegister"},
    };
    for (const auto& [which, part, shown, parameter] : cases) {
        long value = 0;
        EXPECT_OUTCOME(Get(which, part, &value), InvalidValue<I>(shown, "get_Register", parameter));
        EXPECT_EQ(value, -1);
        EXPECT_OUTCOME(Put(which, part, 1), InvalidValue<I>(shown, "put_Register", parameter));
    }
    EXPECT_OUTCOME(Put(2, 0, 1), InvalidValue<I>("CvM7218xStatusSubRegisterCondition", "put_Register", "SubRegister"));
}

TEST_F(Status, AllRegistersShareOneSimulatedValue)
{
    Simulate();
    long value = -1;
    EXPECT_OK(Get(0, 0, &value));
    EXPECT_EQ(value, 0);
    EXPECT_OK(Put(9, 0, 0x12345));
    EXPECT_OK(Get(3, 3, &value));
    EXPECT_EQ(value, 0x12345);
}

using System = DriverTest;

TEST_F(System, TimeoutIsAtLeast100Milliseconds)
{
    Connect();
    for (const long timeout : {-1, 99, 101})
        EXPECT_OK(As<ICvM7218xSystem>()->put_TimeoutMilliseconds(timeout));
    EXPECT_EQ(Read(driver, &ICvM7218xSystem::get_TimeoutMilliseconds), 101);
    EXPECT_CALLS("put_Timeout(100) put_Timeout(100) put_Timeout(101) get_Timeout() ");

    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
    EXPECT_EQ(Read(driver, &ICvM7218xSystem::get_TimeoutMilliseconds), 2000);
    EXPECT_OK(As<ICvM7218xSystem>()->put_TimeoutMilliseconds(5));
    EXPECT_EQ(Read(driver, &ICvM7218xSystem::get_TimeoutMilliseconds), 5);
}

TEST_F(System, WaitsForOperationCompleteWithoutCheckingTheStatus)
{
    Connect(std::string("QueryInstrStatus=true,") + kTraced);
    visa.Reply("1");
    EXPECT_OK(As<ICvM7218xSystem>()->WaitForOperationComplete(30000));
    EXPECT_CALLS(WithTimeout(30000, Asked("*OPC?")));

    EXPECT_OUTCOME(As<ICvM7218xSystem>()->WaitForOperationComplete(0),
                   Error<ICvM7218xSystem>(0x80044217, "Maximum time for operation to complete exceeded."));
    EXPECT_CALLS(WithTimeout(100, Asked("*OPC?") + "Clear() "));
    EXPECT_EQ(ReadFlags(driver), "CQR");

    const Lines records = CloseAndReadTrace();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[1], "ICvM7218xSystem.WaitForOperationComplete(>MaxTimeMilliseconds=30000, "
                          "IIviDriverOperation.get_QueryInstrumentStatus(<val=-1), "
                          "CDriverIOManager.InstrQuery(>strCommand=*OPC?, <plResult=1))");
}

TEST_F(System, ReturnsAFailedPollOrTimeoutAccessAsTheLibraryGaveIt)
{
    Connect();
    long value = 0;
    for (const char* member : {"ReadSTB", "get_Timeout", "put_Timeout"})
        visa.Fail(member, E_VISA_IO);
    EXPECT_EQ(Outcome(As<ICvM7218xStatus>()->get_SerialPoll(&value)).result, E_VISA_IO);
    EXPECT_EQ(Outcome(As<ICvM7218xSystem>()->get_TimeoutMilliseconds(&value)).result, E_VISA_IO);
    EXPECT_EQ(Outcome(As<ICvM7218xSystem>()->put_TimeoutMilliseconds(500)).result, E_VISA_IO);
    EXPECT_CALLS("ReadSTB() get_Timeout() put_Timeout(500) ");
}

TEST_F(System, HasNoDirectIOWhileSimulating)
{
    Simulate();
    ComPtr<IFormattedIO488> io;
    EXPECT_OUTCOME(As<ICvM7218xSystem>()->get_DirectIO(&io),
                   Error<ICvM7218xSystem>(0x80044214, "IO error: Direct I/O not available while Simulating."));
    EXPECT_EQ(io.Get(), nullptr);
}

} // namespace
} // namespace cvm::test
