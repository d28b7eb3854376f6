// The operations of the I/O manager and the provider that no COM member uses.

#include "platform/visa_status.h"
#include "tests/inside/inside_test.h"

namespace cvm::test {
namespace {

// Leaves the session's timeout as it is: no put_Timeout call is expected with it. It appears as -2
// in the trace records below.
constexpr long kSession = IO_TIMEOUT_UNCHANGED;

// Checks each operation from both sides: the calls that reach VISA-COM and the record left in the
// driver's trace. SetUp drops the records of opening, so the first operation of a test starts from
// an empty list.
class IO : public InsideTest
{
protected:
    void SetUp() override
    {
        Open(kTraced);
        TakeTrace();
    }

    /// One operation: its result, its VISA-COM calls and its trace record.
    void Expect(HRESULT result, const std::string& calls, const std::string& record)
    {
        EXPECT_OK(result) << record;
        EXPECT_CALLS(calls);
        // Exactly one record is allowed, so an operation built on another must not trace the inner
        // one as well. Calls and records are both used up here, and the next Expect sees just its
        // own.
        EXPECT_EQ(TakeTrace(), Lines{"CDriverIOManager." + record});
    }

    void CheckStatusFromNowOn()
    {
        // A status of 0 has no error bit set, so a status query made while checking is switched on
        // finds nothing wrong.
        visa.Reply("0");
        EXPECT_OK(driver.put_QueryInstrumentStatus(VARIANT_TRUE));
        visa.TakeCalls();
    }

    // The driver is its own I/O manager, seen here through that base. The provider is looked up
    // while the fixture is constructed, before SetUp opens a session, so the reference relies on
    // the driver keeping one provider object throughout.
    CDriverIOManager& io = driver;
    CVisaComIOProvider& provider = *driver.GetIOProvider();

    // The values show up a wrong element type: 200 does not fit a signed byte, and -70000 does not
    // fit 16 bits.
    const BYTE bytes[2] = {1, 200};
    const short shorts[2] = {1, -2};
    const long longs[2] = {1, -70000};
    const double doubles[2] = {0.5, 2};
    long count = -1;
    bool flag = false;
    std::string text;
};

TEST_F(IO, SessionSettings)
{
    BYTE character = 0;
    Expect(io.DeviceClear(), "Clear() ", "DeviceClear()");
    // Status checking is off in this fixture until CheckStatusFromNowOn, so a poll is traced but
    // makes no call.
    Expect(io.PollInstrumentErrors(), "", "PollInstrumentErrors()");
    Expect(io.IsTimeout(&flag), "", "IsTimeout(<pbTimeout=false)");
    Expect(io.SetIOTimeout(70), "put_Timeout(70) ", "SetIOTimeout(>lTimeout=70)");
    Expect(io.GetIOTimeout(&count), "get_Timeout() ", "GetIOTimeout(<plTimeout=70)");
    // A C++ true has to become VARIANT_TRUE, which is -1 and not 1.
    Expect(io.SetSendEndEnabled(true), "put_SendEndEnabled(-1) ", "SetSendEndEnabled(>bEnable=true)");
    Expect(io.GetSendEndEnabled(&flag), "get_SendEndEnabled() ", "GetSendEndEnabled(<pbEnable=true)");
    Expect(io.SetTerminationCharacter(10), "put_TerminationCharacter(10) ", "SetTerminationCharacter(>val=10)");
    // The fake answers 13 although 10 was just set, which shows that the getter returns what
    // VISA-COM says and not a remembered value.
    Expect(io.GetTerminationCharacter(&character), "get_TerminationCharacter() ", "GetTerminationCharacter(<pVal=13)");
    Expect(io.SetTerminationCharacterEnabled(false), "put_TerminationCharacterEnabled(0) ",
           "SetTerminationCharacterEnabled(>bEnable=false)");
    Expect(io.GetTerminationCharacterEnabled(&flag), "get_TerminationCharacterEnabled() ",
           "GetTerminationCharacterEnabled(<pbEnable=false)");
    Expect(io.FormattedSetBufferSize(32, 9), "SetBufferSize(32, 9) ", "FormattedSetBufferSize(>mask=32, >lSize=9)");
    // Mask 32 above went through unchanged, while mask 1 is translated to 48, which is 16 + 32.
    Expect(io.FormattedSetBufferSize(1, 9), "SetBufferSize(48, 9) ", "FormattedSetBufferSize(>mask=1, >lSize=9)");
    // Each pair is the number from VISA-COM and the number the driver reports. They agree for 2
    // and 3 but not for 5, which becomes 0, or 7, which becomes 8, so a plain copy would fail on
    // the last two.
    for (const auto& [hardware, type] : {std::pair{2, "2"}, {3, "3"}, {5, "0"}, {7, "8"}}) {
        visa.hardwareType = hardware;
        Expect(io.GetVisaInterfaceType(&count), "get_HardwareInterfaceType() ",
               "GetVisaInterfaceType(<peIntfType=" + std::string(type) + ")");
    }

    // Called on the provider directly, these pass the manager by, so no trace record is compared.
    // The fake answers true whatever was set.
    EXPECT_OK(provider.ioprvSetInstrumentBigEndian(false));
    EXPECT_OK(provider.ioprvGetInstrumentBigEndian(&flag));
    EXPECT_TRUE(flag);
    EXPECT_CALLS("put_InstrumentBigEndian(0) get_InstrumentBigEndian() ");
}

TEST_F(IO, Messages)
{
    // The arguments are formatted before the command is traced and sent, so both show the finished
    // text.
    Expect(io.InstrPrintfNoPoll("A %d,%.15g,%s", 1L, 0.5, "x"), Sent("A 1,0.5,x"),
           "InstrPrintfNoPoll(>strCmd=A 1,0.5,x)");
    // The command already ends in the terminator and gets no second one: the calls are the same as
    // for a plain B. The trace keeps the text as the caller passed it. A timeout of 0 is a real
    // value and is set around the call.
    Expect(io.InstrWriteNoPoll("B\n", 0), WithTimeout(0, Sent("B")), "InstrWriteNoPoll(>strCommand=B\n, >lTimeout=0)");
    // The fake shows an array as its VARTYPE in hex and its elements: 2011 is VT_ARRAY (2000) with
    // VT_UI1 (11). The trace writes dimensions, element count and values, so [1|2|1, 200] is one
    // dimension of two bytes. The timeout of -5 is traced but, like kSession, never set.
    Expect(io.InstrWrite(bytes, 2, &count, -5), "Write(2011:1,200, 2) ",
           "InstrWrite(>cbDesired=2, >lTimeout=-5, >pBuf=[1|2|1, 200], <pcbActual=2)");
    Expect(io.InstrWriteNoPoll(bytes, 1, &count, kSession), "Write(2011:1, 1) ",
           "InstrWriteNoPoll(>pBuf=[1|1|1], >cbDesired=1, >lTimeout=-2, <pcbActual=1)");

    // The lower bound of 5 catches code that indexes from 0 or takes the upper bound for the size.
    visa.value = MakeArray<BYTE>(VT_UI1, {7, 8}, 5);
    // A length of -1 stands for the whole array, here 2 bytes. A timeout of -1, unlike -2 or -5,
    // is set.
    Expect(io.InstrWrite(visa.value.parray, -1, -1), WithTimeout(-1, "Write(2011:7,8, 2) "),
           "InstrWrite(>psa=[1|2|7, 8], >cbDesired=-1, >lTimeout=-1)");
    // A shorter length does not cut the array: both elements are passed, with a count of 1.
    Expect(io.InstrWriteNoPoll(visa.value.parray, 1, kSession), "Write(2011:7,8, 1) ",
           "InstrWriteNoPoll(>psa=[1|2|7, 8], >cbDesired=1, >lTimeout=-2)");

    BYTE buffer[4] = {};
    SAFEARRAY* array = nullptr;
    // The trace shows just the first byte of a raw buffer, so the second is checked separately.
    Expect(io.InstrRead(buffer, 4, &count, kSession), "Read(4) ",
           "InstrRead(>cbDesired=4, >lTimeout=-2, <plActualLength=2, <pBuf=7)");
    EXPECT_EQ(buffer[1], 8);
    // The array belongs to the caller, who has to destroy it.
    Expect(io.InstrRead(&array, 4, kSession), "Read(4) ", "InstrRead(>cbDesired=4, >lTimeout=-2, <ppsa=[1|2|7, 8])");
    SafeArrayDestroy(array);
    visa.Reply("x");
    Expect(io.InstrRead(text, 9, kSession, false), "ReadString(9) ",
           "InstrRead(>cchDesired=9, >lTimeout=-2, >bRemoveTrailing=false, <&bstrResult=x\n)");

    // The reply contains the read terminator twice, once inside and once at the end. One is
    // removed from the end, and the inner one stays in the result: y!\n. The write terminator
    // replaces the usual line feed after the command.
    provider.SetWriteTerminator("\r\n");
    provider.SetReadTerminator("!\n");
    visa.Reply("y!\n!");
    Expect(io.InstrQueryf("Q%d?", text, 9, 3L), "WriteString(Q3?\r\n) ReadString(9) ",
           "InstrQueryf(>strCmd=Q3?, >cchDesired=9, <&bstrResult=y!\n)");
}

// Instruments answer in text, which is parsed as a wide number and then cut down to the caller's
// type without a range check. The tests pin that down, since callers see the cut value and no
// error.
TEST_F(IO, NarrowResultsKeepTheLowBits)
{
    short word = 1;
    float real = 1;
    // 256 is 0x100, whose low byte is 0, so it reads as false, while -1 has all bits set and reads
    // as true. 65537 is 0x10001, which leaves 1 in a short.
    visa.replies = {"256\n", "-1\n", "65537\n", "0.1\n", "2.5\n"};
    Expect(io.InstrQueryf("Q?", &flag), Asked("Q?"), "InstrQueryf(>strCmd=Q?, <pbResult=false)");
    // This overload traces the parsed long (-1), whereas InstrQueryf above traces the narrowed
    // bool.
    Expect(io.InstrQuery("Q?", &flag, kSession), Asked("Q?"), "InstrQuery(>strCommand=Q?, <plResult=-1)");
    EXPECT_TRUE(flag);
    Expect(io.InstrQueryf("Q?", &word), Asked("Q?"), "InstrQueryf(>strCmd=Q?, <psResult=1)");
    Expect(io.InstrQueryf("Q?", &real), Asked("Q?"), "InstrQueryf(>strCmd=Q?, <pfResult=0.100000001490116)");
    // With no command in scope, the command text is empty, but the query is still sent.
    Expect(io.InstrQueryCommand(&real, kSession), Asked(""),
           "InstrQueryCommand(>strCommand=, >lTimeout=-2, <pdResult=2.5)");
    EXPECT_EQ(real, 2.5f);

    { // Only these see a current command.
        double precise = 0;
        CInstrumentCommand command("C?", {});
        const CCommandScope current(driver, command);
        // -65535 is 0xFFFF0001 and leaves 1 in a short. 512.9 loses its fraction, and 512 has a
        // low byte of 0, so the bool is false. 70000 - 65536 leaves 4464. The last number ends at
        // the comma and gives -2500.
        visa.replies = {"-65535\n", "512.9\n", "70000\n", "-2.5e3,1\n"};
        // InstrQuery sends the text it is given, even while a current command exists; the
        // InstrQueryCommand calls use C? instead.
        Expect(io.InstrQuery("Q?", &word, kSession), Asked("Q?"), "InstrQuery(>strCommand=Q?, <plResult=-65535)");
        EXPECT_EQ(word, 1);
        Expect(io.InstrQueryCommand(&flag, kSession), Asked("C?"),
               "InstrQueryCommand(>strCommand=C?, >lTimeout=-2, <plResult=512)");
        EXPECT_FALSE(flag);
        Expect(io.InstrQueryCommand(&word, 40), WithTimeout(40, Asked("C?")),
               "InstrQueryCommand(>strCommand=C?, >lTimeout=40, <plResult=70000)");
        EXPECT_EQ(word, 4464);
        Expect(io.InstrQueryf("Q%d?", &precise, 2L), Asked("Q2?"), "InstrQueryf(>strCmd=Q2?, <pdResult=-2500)");
        EXPECT_EQ(precise, -2500);
    }

    // No reply is queued any more, so the read times out. The result is set to 0 even though the
    // call fails, and does not keep the earlier 2.5.
    EXPECT_EQ(io.InstrQuery("Q?", &real, kSession), HRESULT(0x80044215));
    EXPECT_EQ(real, 0.0f);
    EXPECT_TRUE(io.IsTimeout(&flag) == S_OK && flag);
    // The next successful operation resets the timeout flag. The scope above has ended, so the
    // command sent is empty again.
    io.InstrPrintCommandNoPoll();
    EXPECT_TRUE(io.IsTimeout(&flag) == S_OK && !flag);
    // The failed query is followed by a device clear before anything else is sent.
    EXPECT_CALLS(Asked("Q?") + "Clear() " + Sent(""));
}

TEST_F(IO, FormattedWrites)
{
    const std::string end = ">bFlushAndEnd=true, >lTimeout=-2)";
    const Variant list = MakeArray<short>(VT_I2, {3, 4});
    // Formatted text goes out exactly as given, with no terminator added. The second argument is
    // the flush flag as a VARIANT_BOOL.
    Expect(io.FormattedWriteString("a", true, kSession), "FormattedWriteString(a, -1) ",
           "FormattedWriteString(>strData=a, " + end);
    Expect(io.FormattedWriteNumber(Variant(L"9"), VT_BSTR, true, kSession), "WriteNumber(8:9, 8, -1) ",
           "FormattedWriteNumber(>data=9, >type=8, " + end);
    // The type in front of the colon is in hex and the argument after it in decimal, so 11 and 17
    // are both VT_UI1.
    Expect(io.FormattedWriteNumber(BYTE{7}, true, kSession), "WriteNumber(11:7, 17, -1) ",
           "FormattedWriteNumber(>val=7, " + end);
    Expect(io.FormattedWriteNumber(0.5, true, kSession), "WriteNumber(5:0.5, 5, -1) ",
           "FormattedWriteNumber(>val=0.5, " + end);
    // Type 6, VT_CY, is not passed on: VISA-COM receives 2, the element type of the list. The
    // trace keeps the 6 that was asked for. These two overloads do not trace the flush flag, so
    // the shared ending does not fit them.
    Expect(io.FormattedWriteList(list, VT_CY, ";", false, kSession), "WriteList(2002:3,4, 2, ;, 0) ",
           "FormattedWriteList(>data=[1|2|3, 4], >type=6, >strListSeparator=;, >lTimeout=-2)");
    Expect(io.FormattedWriteList(list.parray, VT_VARIANT, ";", true, kSession), "WriteList(2002:3,4, 12, ;, -1) ",
           "FormattedWriteList(>psa=[1|2|3, 4], >type=12, >strListSeparator=;, >lTimeout=-2)");
    // A plain C array is wrapped in a SAFEARRAY of the matching type, and the number type follows
    // from it: 3 for long.
    Expect(io.FormattedWriteList(longs, 2, ";", true, kSession), "WriteList(2003:1,-70000, 3, ;, -1) ",
           "FormattedWriteList(>pValues=[1|2|1, -70000], >lLength=2, >strListSeparator=;, " + end);
    Expect(io.FormattedWriteIEEEBlock("B ", list, true, kSession), "WriteIEEEBlock(B , 2002:3,4, -1) ",
           "FormattedWriteIEEEBlock(>strCommand=B , >data=[1|2|3, 4], " + end);
    Expect(io.FormattedWriteIEEEBlock("B ", list.parray, true, kSession), "WriteIEEEBlock(B , 2002:3,4, -1) ",
           "FormattedWriteIEEEBlock(>strCommand=B , >pData=[1|2|3, 4], " + end);
    // For shorts the trace shows just the first value; the overload for doubles below shows the
    // whole array. The data sent is complete in both cases.
    Expect(io.FormattedWriteIEEEBlock("B ", shorts, 2, true, kSession), "WriteIEEEBlock(B , 2002:1,-2, -1) ",
           "FormattedWriteIEEEBlock(>strCommand=B , >pValues=1, >lLength=2, " + end);
    Expect(io.FormattedWriteIEEEBlock("B ", doubles, 2, true, kSession), "WriteIEEEBlock(B , 2005:0.5,2, -1) ",
           "FormattedWriteIEEEBlock(>strCommand=B , >pValues=[1|2|0.5, 2], >lLength=2, " + end);
    Expect(io.FormattedFlushWrite(true, kSession), "FlushWrite(-1) ",
           "FormattedFlushWrite(>bSendEND=true, >lTimeout=-2)");
}

TEST_F(IO, FormattedReads)
{
    Bstr strings[2];
    Variant data;
    SAFEARRAY* array = nullptr;
    double reals[2] = {};
    visa.replies = {"a", "b"};
    Expect(io.FormattedReadString(strings[0].Put(), kSession), "FormattedReadString() ",
           "FormattedReadString(>lTimeout=-2, <pbstrResult=a)");
    Expect(io.FormattedReadString(text, kSession), "FormattedReadString() ",
           "FormattedReadString(>lTimeout=-2, <&bstrResult=b)");
    Expect(io.FormattedFlushRead(kSession), "FlushRead() ", "FormattedFlushRead(>lTimeout=-2)");

    visa.value = Variant(300.0);
    // The caller names the type here, so VT_R4 goes out as 4. The typed overload below derives it
    // from the pointer: 3 for a long.
    Expect(io.FormattedReadNumber(VT_R4, &data, true, kSession), "ReadNumber(4, -1) ",
           "FormattedReadNumber(>type=4, >bFlushToEnd=true, >lTimeout=-2, <pData=300)");
    Expect(io.FormattedReadNumber(&count, false, kSession), "ReadNumber(3, 0) ",
           "FormattedReadNumber(>bFlushToEnd=false, >lTimeout=-2, <pValue=300)");

    // The array takes over both strings. Its lower bound of 1 checks that copying starts at the
    // first element and not at index 0.
    visa.value = MakeArray(VT_BSTR, {SysAllocString(L"x"), SysAllocString(L"y")}, 1);
    // The address of the first Bstr is used as a C array of two BSTRs, which works only as long as
    // a Bstr holds nothing but its pointer. The trace shows the first string, so the second is
    // checked below.
    Expect(io.FormattedReadList(strings[0].Put(), 2, &count, ",", kSession), "ReadList(8, ,) ",
           "FormattedReadList(>lMaxLength=2, >strListSeparator=,, >lTimeout=-2, <pValues=x, <plActualLength=2)");
    EXPECT_EQ(strings[1].View(), L"y");

    visa.value = MakeArray(VT_R8, {1.5, 2.5});
    Expect(io.FormattedReadList(VT_R8, ",", &array, kSession), "ReadList(5, ,) ",
           "FormattedReadList(>type=5, >strListSeparator=,, >lTimeout=-2, <pData=[1|2|1.5, 2.5])");
    SafeArrayDestroy(array);
    Expect(
        io.FormattedReadIEEEBlock<VARIANT>(VT_BSTR, &data, true, false, kSession),
        "get_TerminationCharacterEnabled() ReadIEEEBlock(2, -1, 0) ",
        "FormattedReadIEEEBlock(>type=8, >bSeekToBlock=true, >bFlushToEnd=false, >lTimeout=-2, <pData=[1|2|1.5, 2.5])");
    Expect(io.FormattedReadIEEEBlock(reals, 2, &count, false, true, kSession),
           "get_TerminationCharacterEnabled() ReadIEEEBlock(5, 0, -1) ",
           "FormattedReadIEEEBlock(>lMaxLength=2, >bSeekToBlock=false, >bFlushToEnd=true, >lTimeout=-2, <pValues=1.5, "
           "<plActualLength=2)");
    EXPECT_EQ(reals[1], 2.5);

    // An array that the library hands out by reference stays the library's.
    Variant held = MakeArray(VT_R8, {0.5, -1.0});
    // Emptied first, so that the old array is freed before the type and pointer are overwritten by
    // hand.
    visa.value = Variant();
    visa.value.vt = VT_BYREF | VT_ARRAY | VT_R8;
    visa.value.pparray = &held.parray;
    Expect(io.FormattedReadIEEEBlock<SAFEARRAY*>(VT_R8, &array, false, false, kSession),
           "get_TerminationCharacterEnabled() ReadIEEEBlock(5, 0, 0) ",
           "FormattedReadIEEEBlock(>type=5, >bSeekToBlock=false, >bFlushToEnd=false, >lTimeout=-2, "
           "<pData=[1|2|0.5, -1])");
    // The caller destroys its result, so it must have been given a copy. Returning the array
    // itself would leave held with a dangling pointer for the reads that follow.
    EXPECT_NE(array, held.parray);
    SafeArrayDestroy(array);
    Expect(io.FormattedReadIEEEBlock(reals, 2, &count, true, true, kSession),
           "get_TerminationCharacterEnabled() ReadIEEEBlock(5, -1, -1) ",
           "FormattedReadIEEEBlock(>lMaxLength=2, >bSeekToBlock=true, >bFlushToEnd=true, >lTimeout=-2, <pValues=0.5, "
           "<plActualLength=2)");
    Expect(io.FormattedReadList(VT_R8, ";", &array, kSession), "ReadList(5, ;) ",
           "FormattedReadList(>type=5, >strListSeparator=;, >lTimeout=-2, <pData=[1|2|0.5, -1])");
    SafeArrayDestroy(array);
    Expect(io.FormattedReadList(reals, 2, &count, ",", kSession), "ReadList(5, ,) ",
           "FormattedReadList(>lMaxLength=2, >strListSeparator=,, >lTimeout=-2, <pValues=0.5, <plActualLength=2)");
    EXPECT_EQ(std::pair(reals[1], count), std::pair(-1.0, 2L));
    // The fake's value points into held, a local, so it is reset before held goes away.
    visa.value = Variant();
}

// Each failure comes back as a bare E_FAIL, and the caller's variables keep their values.
TEST_F(IO, AResultThatDoesNotFitIsNotCopied)
{
    BYTE byte = 9;
    double real = 9;
    // 300 is above 255, the largest BYTE. It is refused here, unlike replies parsed from text,
    // which are cut down to their low bits.
    visa.value = Variant(300.0);
    EXPECT_OUTCOME(io.FormattedReadNumber(&byte, true, kSession), Bare(E_FAIL));
    // A long is refused for a double although 3 would convert exactly.
    visa.value = Variant(3L);
    EXPECT_OUTCOME(io.FormattedReadNumber(&real, true, kSession), Bare(E_FAIL));
    visa.value = MakeArray(VT_R8, {1.5, 2.5});
    // Two elements do not fit into room for one, so nothing is copied. The count is still set to
    // 2, which tells the caller how much room is needed.
    EXPECT_OUTCOME(io.FormattedReadList(&real, 1, &count, ",", kSession), Bare(E_FAIL));
    EXPECT_EQ(count, 2);
    // The length fits here, but the elements are bytes and not doubles.
    visa.value = MakeArray<BYTE>(VT_UI1, {1});
    EXPECT_OUTCOME(io.FormattedReadIEEEBlock(&real, 1, nullptr, true, true, kSession), Bare(E_FAIL));
    EXPECT_EQ(std::pair(byte, real), std::pair(BYTE{9}, 9.0));
    // The calls are not what is tested here, and TearDown would object to any left over.
    visa.TakeCalls();
}

TEST_F(IO, Registers)
{
    BYTE small[2] = {};
    USHORT medium[2] = {};
    ULONG large[2] = {};
    const std::string at = "(>space=1, >offset=64, ";
    // 254, 65534 and 4294967294 are -2 seen as an unsigned number of 8, 16 and 32 bits, so the
    // bits must be taken over at each width without sign extension.
    Expect(io.RegisterIn8(1, 64, small), "In8(1, 64) ", "RegisterIn8" + at + "<val=254)");
    Expect(io.RegisterIn16(1, 64, medium), "In16(1, 64) ", "RegisterIn16" + at + "<val=65534)");
    Expect(io.RegisterIn32(1, 64, large), "In32(1, 64) ", "RegisterIn32" + at + "<val=4294967294)");
    Expect(io.RegisterOut8(1, 64, 255), "Out8(1, 64, 255) ", "RegisterOut8" + at + ">val=255)");
    // The 16-bit argument is signed in VISA-COM, so 65535 arrives as -1 with the same bits. The
    // trace shows the unsigned value.
    Expect(io.RegisterOut16(1, 64, 65535), "Out16(1, 64, -1) ", "RegisterOut16" + at + ">val=65535)");
    Expect(io.RegisterOut32(1, 64, 70000), "Out32(1, 64, 70000) ", "RegisterOut32" + at + ">val=70000)");

    // The trace of a block move shows just the first element. The buffers filled here are sent
    // back by the moves out below, whose calls list both elements and so prove that the second one
    // arrived.
    visa.value = MakeArray<BYTE>(VT_UI1, {1, 2});
    Expect(io.RegisterMoveIn8(1, 64, 2, small), "MoveIn8(1, 64, 2) ", "RegisterMoveIn8" + at + ">length=2, <buf=1)");
    visa.value = MakeArray<short>(VT_I2, {300, 400});
    Expect(io.RegisterMoveIn16(1, 64, 2, medium), "MoveIn16(1, 64, 2) ",
           "RegisterMoveIn16" + at + ">length=2, <buf=300)");
    visa.value = MakeArray<long>(VT_I4, {70000, 80000});
    Expect(io.RegisterMoveIn32(1, 64, 2, large), "MoveIn32(1, 64, 2) ",
           "RegisterMoveIn32" + at + ">length=2, <buf=70000)");
    Expect(io.RegisterMoveOut8(1, 64, 2, small), "MoveOut8(1, 64, 2, 2011:1,2) ",
           "RegisterMoveOut8" + at + ">length=2, >buf=1)");
    // Unsigned buffers travel as the signed types of the same width: 2002 is an array of VT_I2,
    // 2003 an array of VT_I4.
    Expect(io.RegisterMoveOut16(1, 64, 2, medium), "MoveOut16(1, 64, 2, 2002:300,400) ",
           "RegisterMoveOut16" + at + ">length=2, >buf=300)");
    Expect(io.RegisterMoveOut32(1, 64, 2, large), "MoveOut32(1, 64, 2, 2003:70000,80000) ",
           "RegisterMoveOut32" + at + ">length=2, >buf=70000)");

    driver.Close();
    driver.GetTracer()->SetEnabled(false);
    // Set while the driver is closed, so that the next session opens without a register interface.
    visa.hasRegisters = false;
    Open("DriverSetup=");
    // The operation fails as an I/O error with no detail, and the device is cleared as after other
    // link failures.
    EXPECT_EQ(Outcome(io.RegisterOut8(1, 64, 0)).description, "CvM7218x: IO error: .");
    EXPECT_CALLS("Clear() ");
}

// Arguments are checked by the driver before VISA-COM is asked, so the caller gets the plain code
// with no error information, and the instrument is left alone.
TEST_F(IO, ABadArgumentIsReturnedWithoutAReportOrAClear)
{
    // With checking on, an unwanted status query would show up among the calls.
    CheckStatusFromNowOn();
    BYTE buffer[2];
    // An array with too few elements and one with the wrong element type.
    const Variant twoBytes = MakeArray<BYTE>(VT_UI1, {1, 2}), words = MakeArray<short>(VT_I2, {1});
    const std::pair<std::function<HRESULT()>, HRESULT> cases[] = {
        {[&] { return io.InstrQuery("Q?", static_cast<double*>(nullptr), kSession); }, E_POINTER},
        {[&] { return io.InstrRead(static_cast<SAFEARRAY**>(nullptr), 1, kSession); }, E_POINTER},
        {[&] { return io.InstrRead(buffer, -1, &count, kSession); }, E_INVALIDARG},
        {[&] { return io.InstrRead(buffer, 1, nullptr, kSession); }, E_POINTER},
        {[&] { return io.InstrWrite(static_cast<BYTE*>(nullptr), 1, &count, kSession); }, E_POINTER},
        {[&] { return io.InstrWrite(twoBytes.parray, 3, kSession); }, E_INVALIDARG},
        {[&] { return io.InstrWrite(words.parray, 1, kSession); }, E_INVALIDARG},
        {[&] { return io.FormattedWriteList(doubles, -1, ",", true, kSession); }, E_INVALIDARG},
        {[&] { return io.FormattedReadString(nullptr, kSession); }, E_POINTER},
        {[&] { return io.FormattedReadNumber(VT_R8, nullptr, true, kSession); }, E_POINTER},
        {[&] { return io.FormattedReadList(buffer, 2, nullptr, ",", kSession); }, E_POINTER},
        {[&] { return io.RegisterIn8(0, 0, nullptr); }, E_POINTER},
        {[&] { return io.RegisterMoveOut16(0, 0, 1, nullptr); }, E_POINTER},
        {[&] { return io.GetIOTimeout(nullptr); }, E_POINTER},
    };
    // Runs every case before the calls are checked, so one comparison covers them all.
    for (const auto& [call, expected] : cases)
        EXPECT_OUTCOME(call(), Bare(expected));
    EXPECT_CALLS("");

    // With a real timeout, that timeout is set and restored around the failing call, since the
    // null pointer is noticed inside that span. Nothing is sent to the instrument.
    EXPECT_OUTCOME(io.InstrQuery("Q?", static_cast<long*>(nullptr), 7), Bare(E_POINTER));
    EXPECT_CALLS(WithTimeout(7, ""));

    // The same code from VISA-COM is a failure of the link.
    visa.Fail("Write", E_INVALIDARG);
    // Answers the status query that follows a failed call.
    visa.Reply("0");
    EXPECT_EQ(Outcome(io.InstrWriteNoPoll(bytes, 1, &count, kSession)).description,
              "CvM7218x: IO error: Write failed.");
    // After a failure the device is cleared and the status is read, even for an operation that
    // does not poll when it succeeds.
    EXPECT_CALLS("Write(2011:1, 1) Clear() " + Asked("*ESR?"));
}

// A status query is itself a command. Sent while output is still buffered or a block is half read,
// it would mix with the data, so the poll waits until the operation has flushed or read to the
// end.
TEST_F(IO, PollsOnlyOnceTheInstrumentHasSeenEverything)
{
    CheckStatusFromNowOn();
    visa.value = MakeArray(VT_R8, {1.5});
    Variant data;
    Bstr reply;
    // The flag says whether the operation polls. Reads put their own reply at the front of the
    // queue, so that the status stays behind it for the poll. The order matters in places: the
    // unflushed string is followed by the flush that completes it.
    const std::pair<std::function<HRESULT()>, bool> cases[] = {
        {[&] { return io.InstrPrintf("A"); }, true},
        {[&] { return io.InstrPrintfNoPoll("A"); }, false},
        {[&] { return io.InstrPrintCommandNoPoll(); }, false},
        {[&] { return io.InstrWrite(bytes, 1, &count, kSession); }, true},
        {[&] { return visa.replies.push_front("A"), io.InstrRead(text, 9, kSession, true); }, true},
        {[&] { return visa.replies.push_front("A"), io.FormattedReadString(text, kSession); }, true},
        {[&] { return visa.replies.push_front("A"), io.FormattedReadString(reply.Put(), kSession); }, true},
        {[&] { return io.FormattedFlushRead(kSession); }, true},
        {[&] { return io.InstrWriteNoPoll(bytes, 1, &count, kSession); }, false},
        {[&] { return io.FormattedWriteNumber(1L, true, kSession); }, true},
        {[&] { return io.FormattedWriteString("A", false, kSession); }, false},
        {[&] { return io.FormattedFlushWrite(false, kSession); }, true},
        {[&] { return io.FormattedReadIEEEBlock<VARIANT>(VT_R8, &(data = {}), true, false, kSession); }, false},
        {[&] { return io.RegisterOut8(0, 0, 0); }, true},
        {[&] { return io.FormattedReadIEEEBlock<VARIANT>(VT_R8, &(data = {}), true, true, kSession); }, true},
    };
    for (const auto& [call, polls] : cases) {
        // 32 is the command error bit of the event status register, so a poll turns a successful
        // operation into 0x80047001. Without a poll the reply stays unread, and the next round
        // replaces the queue.
        visa.replies = {"32\n"};
        EXPECT_EQ(call(), polls ? HRESULT(0x80047001) : S_OK) << visa.TakeCalls();
    }
    EXPECT_EQ(data.vt, VT_EMPTY) << "a failed poll takes the data back";
    // The string read was successful too, yet its result is withdrawn when the poll fails.
    EXPECT_EQ(reply.Get(), nullptr);

    visa.value = MakeArray<BYTE>(VT_UI1, {7});
    // One status reply for each of the two reads of bytes.
    visa.replies = {"32\n", "32\n"};
    BYTE buffer[1] = {};
    SAFEARRAY* array = nullptr;
    EXPECT_EQ(io.InstrRead(buffer, 1, &count, kSession), HRESULT(0x80047001));
    EXPECT_EQ(io.InstrRead(&array, 1, kSession), HRESULT(0x80047001));
    SafeArrayDestroy(array);
    visa.TakeCalls();
}

TEST_F(IO, AShortWriteOfBytesIsAFailure)
{
    // The fake now reports one byte less than it was asked to write, while the call itself
    // succeeds. The driver has to compare the counts.
    visa.shortBy = 1;
    EXPECT_EQ(Outcome(io.InstrWrite(bytes, 2, &count, kSession)).result, HRESULT(0x80044214));
    // The temporary array lives until the end of the full expression, so its pointer is good
    // during the call.
    EXPECT_EQ(Outcome(io.InstrWrite(MakeArray<BYTE>(VT_UI1, {7}).parray, 1, kSession)).result, HRESULT(0x80044214));
    EXPECT_CALLS("Write(2011:1,200, 2) Clear() Write(2011:7, 1) Clear() ");
}

TEST_F(IO, ABlockReadRestoresTheTerminationAndTheTimeout)
{
    // Binary data may contain the termination character by chance, which would end the read early.
    // It is therefore switched off around a block read and put back to what it was.
    visa.terminationEnabled = VARIANT_TRUE;
    visa.value = MakeArray(VT_R8, {1.5});
    const std::string read = "get_TerminationCharacterEnabled() put_TerminationCharacterEnabled(0) "
                             "ReadIEEEBlock(5, -1, -1) put_TerminationCharacterEnabled(-1) ";
    double value = 0;
    EXPECT_OK(io.FormattedReadIEEEBlock(&value, 1, nullptr, true, true, 50));
    // The whole sequence, including the query of the old setting, runs under the temporary
    // timeout.
    EXPECT_CALLS(WithTimeout(50, read));

    visa.Fail("ReadIEEEBlock", E_VISA_TMO);
    // The first put, which switches the character off, succeeds; the second, which restores it,
    // fails.
    visa.Fail("put_TerminationCharacterEnabled", E_VISA_IO, 2);
    // The first failure is the one reported: the read's timeout, not the restore's I/O error. The
    // restore is attempted all the same.
    EXPECT_EQ(Outcome(io.FormattedReadIEEEBlock(&value, 1, nullptr, true, true, 50)).description,
              "CvM7218x: IO timeout error: ReadIEEEBlock failed.");
    // The clear comes after the restore attempt and before the old timeout returns.
    EXPECT_CALLS(WithTimeout(50, read + "Clear() "));
}

TEST_F(IO, TheOutputHasItsOwnCommandsOnTheRootsSession)
{
    const auto output = GetOutput();
    CInstrumentCommand rootCommand("*CLS", {}), outputCommand("*TRG", {});
    const CCommandScope onRoot(driver, rootCommand);
    // An output without a command of its own sends an empty one and does not borrow the root's.
    Expect(output->InstrPrintCommand(), Sent(""), "InstrPrintCommand(>strCommand=)");
    const CCommandScope onOutput(*output.Get(), outputCommand);
    Expect(output->InstrPrintCommand(), Sent("*TRG"), "InstrPrintCommand(>strCommand=*TRG)");
    // The root still has its own command while the output's scope is open, so the two do not
    // disturb each other.
    Expect(io.InstrPrintCommand(), Sent("*CLS"), "InstrPrintCommand(>strCommand=*CLS)");

    // An error raised through the output must name the interface in scope on the output, not one
    // from the root.
    const CErrorInterfaceScope outputInterface(*output.Get(), IID_IIviDCPwrOutput);
    VARIANT_BOOL value = 0;
    // ON is not a number, so the reply is rejected as unexpected and not read as true.
    visa.Reply("ON");
    EXPECT_OUTCOME(output->InstrQueryCommandBool(&value, kSession), UnexpectedResponse<IIviDCPwrOutput>());
    EXPECT_CALLS(Asked("*TRG", 1024));

    // The ComPtr keeps the output alive beyond Close, but the session it shared is gone, so it has
    // to fail without touching VISA-COM.
    EXPECT_OK(driver.Close());
    EXPECT_OUTCOME(output->InstrPrintCommand(), Bare(E_FAIL));
}

TEST_F(IO, AProviderLetsGoOfItsSessionBeforeItOpensAnother)
{
    // Makes the reopening fail at its first step, which separates letting go of the old session
    // from getting a new one.
    visa.Fail("CreateResourceManager", E_FAIL);
    EXPECT_TRUE(FAILED(Outcome(provider.Initialize(&driver, &driver, &driver, Str("GPIB0::2"))).result));
    // Nothing is left alive although opening failed, so the old session must have been released
    // beforehand.
    EXPECT_EQ(visa.liveObjects, 0);
    visa.TakeCalls();
}

TEST_F(IO, AProviderAdoptsASessionAndIsHarmlessWithoutOne)
{
    ComPtr<IVisaSession> session;
    ComPtr<IMessage> message;
    ComPtr<IRegister> registers;
    ComPtr<IFormattedIO488> formatted;
    CVisaComIOProvider second;
    // Without a session, asking for the formatted I/O object gives S_FALSE but asking for the
    // message interface gives S_OK, so a caller cannot rely on the code alone and has to look at
    // the pointer.
    EXPECT_EQ(second.ioprvGetIFormattedIO488Pointer(&formatted), S_FALSE);
    EXPECT_EQ(second.ioprvGetIMessagePointer(&message), S_OK);
    EXPECT_OUTCOME(second.InstrWrite("A", 100), Bare(E_FAIL));
    EXPECT_EQ(second.GetVisaInterfaceType(&count), E_FAIL);
    // A missing first argument is rejected at once; no call to VISA-COM is left over for the check
    // at the end.
    EXPECT_EQ(second.Initialize(nullptr, &driver, &driver, Str("r")), E_INVALIDARG);

    provider.ioprvGetIVisaSessionPointer(&session);
    provider.ioprvGetIMessagePointer(&message);
    provider.ioprvGetIFormattedIO488Pointer(&formatted);
    // Attaching needs the message interface as well as the session; here it is null.
    EXPECT_EQ(second.ioprvAttachSession(&driver, &driver, &driver, session.Get(), nullptr, formatted.Get()),
              E_INVALIDARG);
    EXPECT_OK(second.ioprvAttachSession(&driver, &driver, &driver, session.Get(), message.Get(), formatted.Get()));
    // No register interface was handed over, so the provider has to obtain it from what it was
    // given.
    EXPECT_OK(second.ioprvGetIRegisterPointer(&registers));
    EXPECT_NE(registers.Get(), nullptr);
    EXPECT_OK(second.InstrWrite("A", kSession));

    visa.Fail("Clear", E_VISA_TMO);
    // Called directly, the provider returns this code and not the 0x80044215 that a timeout gives
    // through the manager.
    EXPECT_EQ(second.DeviceClear(), HRESULT(0x80040604));
    // A clear that fails is not followed by another clear, as a different failing operation would
    // be.
    EXPECT_CALLS(Sent("A") + "Clear() ");
}

} // namespace
} // namespace cvm::test
