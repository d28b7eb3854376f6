#include "platform/visa_status.h"
#include "tests/support/harness.h"
#include "tests/support/ivi_root.h"

#include <clocale>
#include <cmath>

namespace cvm::test {
namespace {

class Exchange : public DriverTest
{
protected:
    using Ramp = ICvM7218xOutputVoltageRamp;

    template <class T>
    T Answer(HRESULT (STDMETHODCALLTYPE Ramp::*getter)(T*), const std::string& reply)
    {
        visa.Reply(reply);
        const T value = Read(driver, getter);
        visa.TakeCalls();
        return value;
    }
};

TEST_F(Exchange, FormatsAndParsesNumbersWhateverTheHostsLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "German"), nullptr);
    Connect();
    const std::pair<double, const char*> written[] = {
        {0.5, "0.5"},
        {-0.0, "-0"},
        {100, "100"},
        {0.0001, "0.0001"},
        {0.00001, "1e-005"},
        {-1.5e20, "-1.5e+020"},
        {1e14, "100000000000000"},
        {1e15, "1e+015"},
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {999999999999999.9, "1e+015"},
        {-1.23456789012345678e-300, "-1.23456789012346e-300"},
        {5e-324, "4.94065645841247e-324"},
    };
    for (const auto& [value, text] : written) {
        EXPECT_OK(As<Ramp>()->put_Amplitude(value));
        EXPECT_CALLS(Sent("SOUR:VOLT:RAMP " + std::string(text)));
    }

    const std::tuple<const char*, double, long> replies[] = {
        {"+1.0E+00", 1, 1},
        {" \t-2.7\r", -2.7, -2},
        {"1.5,2", 1.5, 1},
        {".5e1x", 5, 5},
        {"3e", 3, 3},
        {"4294967297", 4294967297.0, 1},
        {"9.9E37", 9.9e37, 0},
        {"1e999", HUGE_VAL, 0},
        {"-0.001e999", -HUGE_VAL, 0},
        {"1000e-999", 0, 0},
    };
    for (const auto& [reply, real, integer] : replies) {
        EXPECT_EQ(Answer(&Ramp::get_Amplitude, reply), real) << reply;
        EXPECT_EQ(Answer(&Ramp::get_Step, reply), integer) << reply;
    }
    std::setlocale(LC_ALL, "C");
}

TEST_F(Exchange, ReadsAReplyWithoutANumberAsNaNOrZero)
{
    Connect();
    std::string noise;
    for (int i = 0; i < 5000; ++i)
        noise += static_cast<char>(i * 131 + 200);

    for (const std::string& reply :
         Lines{"", "abc", "+", "+-1", "E5", ".", "INFO: busy", "inf", "-Infinity", "+nan", noise}) {
        EXPECT_TRUE(std::isnan(Answer(&Ramp::get_Amplitude, reply))) << reply;
        EXPECT_EQ(Answer(&Ramp::get_Step, reply), 0);

        VARIANT_BOOL enabled = VARIANT_TRUE;
        visa.Reply(reply);
        EXPECT_OUTCOME(As<ICvM7218xOutput>()->get_Enabled(&enabled), UnexpectedResponse<ICvM7218xOutput>());
        EXPECT_EQ(enabled, VARIANT_FALSE);
    }
    visa.Reply(noise);
    EXPECT_EQ(Wide(Read(driver, &ICvM7218xSystem::get_SCPIVersion)).size(), 1024u);
    visa.TakeCalls();
}

TEST_F(Exchange, TakesIviFloatFromTheIviFolderButNeverFromTheCurrentOne)
{
    Connect();
    std::filesystem::copy(BuildPath(L"tests\\ivi\\Bin"), "Bin");
    std::filesystem::copy("Bin\\IviFloat.dll", "IviFloat.dll");
    EXPECT_TRUE(std::isnan(Answer(&Ramp::get_Amplitude, "abc")));
    const IviRoot root(BuildPath(L"tests\\ivi"));
    for (const char* reply : {"abc", "NaN", "-nan(1)"})
        EXPECT_EQ(Answer(&Ramp::get_Amplitude, reply), -12345.0) << reply;
}

TEST_F(Exchange, PollsTheStatusAfterEachSuccess)
{
    Connect("QueryInstrStatus=true");
    for (const int status : {0, 1, 2, 4, 8, 16, 32, 64, 128}) {
        visa.replies = {"2.5\n", "+" + std::to_string(status) + "\n"};
        double value = 0;
        EXPECT_OUTCOME(As<Ramp>()->get_Amplitude(&value),
                       status >= 4 && status <= 32 ? InstrumentError<Ramp>() : Bare(S_OK));
        EXPECT_EQ(value, 2.5);
        EXPECT_CALLS(Asked("SOUR:VOLT:RAMP?") + Asked("*ESR?"));
    }

    VARIANT_BOOL enabled = VARIANT_FALSE;
    visa.replies = {"1\n", "16\n"};
    EXPECT_OUTCOME(As<ICvM7218xOutput>()->get_Enabled(&enabled), InstrumentError<ICvM7218xOutput>());
    EXPECT_CALLS(Asked("OUTP?", 1024) + Asked("*ESR?"));

    EXPECT_OUTCOME(As<Ramp>()->put_Step(1), InstrumentError<Ramp>());
    EXPECT_CALLS(Sent("SOUR:VOLT:RAMP:STEP 1") + Asked("*ESR?") + "Clear() ");
}

TEST_F(Exchange, PassesOnTheReadsSuccessCode)
{
    // A success code other than S_OK, as a VISA library gives with a warning.
    constexpr HRESULT kWarning = 0x00040005;
    Connect("QueryInstrStatus=true");
    visa.replied = kWarning;
    const auto warned = [&]<class Interface, class T>(HRESULT (STDMETHODCALLTYPE Interface::*getter)(T*),
                                                      const char* reply) {
        visa.replies = {reply + std::string("\n"), "0\n"};
        T value{};
        EXPECT_OUTCOME((As<Interface>().Get()->*getter)(&value), Bare(kWarning)) << reply;
        return static_cast<long>(value);
    };
    const std::string polled = Asked("*ESR?");

    EXPECT_EQ(warned(&ICvM7218x::get_Function, " VOLT:AC "), CvM7218xFunctionACVolts);
    EXPECT_CALLS(Asked("SENS:FUNC?", 1024) + polled);
    EXPECT_EQ(warned(&IIviDmm::get_Function, "VOLT:DCAC"), IviDmmFunctionACPlusDCVolts);
    EXPECT_CALLS(Asked("SENS:FUNC?", 1024) + polled);
    EXPECT_EQ(warned(&IIviDmmTrigger::get_Source, "IMM"), IviDmmTriggerSourceImmediate);
    EXPECT_CALLS(Asked("TRIG:SOUR?", 1024) + polled);
    EXPECT_EQ(warned(&ICvM7218xOutput::get_VoltageRange, "30V"), CvM7218xOutputVoltageRange30V);
    EXPECT_CALLS(Asked("SOUR:VOLT:RANG?", 1024) + polled);
    EXPECT_EQ(warned(&ICvM7218xOutput::get_Enabled, "1"), VARIANT_TRUE);
    EXPECT_CALLS(Asked("OUTP?", 1024) + polled);
    EXPECT_EQ(warned(&ICvM7218xCalibration::PerformCalibration, "1"), VARIANT_TRUE);
    EXPECT_CALLS(WithTimeout(200000, Asked("CAL?") + polled));
    EXPECT_EQ(warned(&Ramp::get_Step, "7"), 7);
    EXPECT_CALLS(Asked("SOUR:VOLT:RAMP:STEP?") + polled);
}

TEST_F(Exchange, TakesAShortWriteForAFailure)
{
    Connect();
    visa.shortBy = 1;
    EXPECT_OUTCOME(As<Ramp>()->put_Step(1), Error<Ramp>(0x80044214, "IO error: ."));
    EXPECT_CALLS(Sent("SOUR:VOLT:RAMP:STEP 1") + "Clear() ");
}

TEST_F(Exchange, KeepsItsOwnReportWhateverFailsAfterwards)
{
    Connect("QueryInstrStatus=true," + std::string(kTraced) + ",TraceSaveInterval=0");
    const auto breakEverything = [&] {
        visa.Fail("Clear", E_VISA_IO);
        visa.Fail("WriteString", E_VISA_IO, 2);
        visa.Fail("put_Timeout", E_VISA_IO, 2);
        visa.timeout = 2000;
    };
    const std::string cleanUp = "Clear() " + Sent("*ESR?") + "Clear() ";

    breakEverything();
    EXPECT_OUTCOME(As<IIviDriverUtility>()->Reset(), TimedOut<IIviDriverUtility>());
    EXPECT_CALLS(WithTimeout(5000, Asked("*RST;*OPC?") + cleanUp));

    breakEverything();
    double reading = 1;
    EXPECT_OUTCOME(As<ICvM7218xDCVoltage>()->Measure(1, CvM7218xResolutionLeast, &reading),
                   TimedOut<ICvM7218xDCVoltage>());
    EXPECT_CALLS(WithTimeout(10000, Asked("MEAS? 1, MIN") + cleanUp));
    EXPECT_EQ(reading, 0);
}

TEST_F(Exchange, LeavesATimeoutAloneThatItCannotRead)
{
    Connect();
    visa.Fail("get_Timeout", E_VISA_IO);
    visa.replies = {"1\n", "2\n"};
    double reading = 0;
    EXPECT_OK(As<IIviDriverUtility>()->Reset());
    EXPECT_OK(As<ICvM7218xDCVoltage>()->Measure(1, CvM7218xResolutionLeast, &reading));
    EXPECT_CALLS("get_Timeout() " + Asked("*RST;*OPC?") + "get_Timeout() " + Asked("MEAS? 1, MIN"));
}

} // namespace
} // namespace cvm::test
