/*
 * Covers the measuring functions of the driver: what Configure and Measure send, how long they may
 * wait, what they trace, and what they leave behind in simulation. A row of Function describes the
 * expectations for one measuring interface, and Measurement::Check runs it against a connected
 * driver, first with real traffic and then simulated. The later tests use tables of callables for
 * plain commands and queries, run once in each mode. Recorded calls are compared after each step,
 * so the order of the statements matters.
 */
#include "platform/visa_status.h"
#include "tests/support/harness.h"

#include <optional>

namespace cvm::test {
namespace {

struct Function
{
    std::string configure;
    std::string measure;
    long function;
    // Stays empty for an interface without a Resolution property.
    std::optional<double> simulatedResolution = {};
    std::string acFirst = {}; ///< The command that selects the input, for a function that has two.
    // What Measure returns in simulation, where no reply is read.
    double simulatedReading = 0;
    // The timeout Measure is expected to set around its query.
    long timeout = 10000;
};

class Measurement : public DriverTest
{
protected:
    // Needs a connected driver with simulation off, and leaves it that way, so that rows can
    // follow each other in one session.
    template <class Interface>
    void Check(const Function& row)
    {
        SCOPED_TRACE(row.configure + " " + row.acFirst);
        const auto target = As<Interface>();
        // Splits the expected traffic into what comes before the command and the command itself.
        // With an input to select, the arguments go to that selection: for "CONF:FREQ" on voltage
        // this gives "CONF:AC 0.5, MAX" followed by a bare "CONF:FREQ". Otherwise they follow the
        // command.
        const auto traffic = [&](const std::string& command, const std::string& arguments) {
            return row.acFirst.empty() ? std::pair{std::string(), command + arguments}
                                       : std::pair{Sent(row.acFirst + arguments), command};
        };

        EXPECT_OK(target->Configure(0.5, CvM7218xResolutionBest));
        const auto [beforeConfigure, configure] = traffic(row.configure, " 0.5, MAX");
        EXPECT_CALLS(beforeConfigure + Sent(configure));

        double reading = -1;
        visa.Reply("+4.25E+00");
        // The range is sent with a three-digit exponent, so 1e-6 becomes "1e-006". Least
        // resolution becomes MIN and best becomes MAX.
        EXPECT_OK(target->Measure(1e-6, CvM7218xResolutionLeast, &reading));
        EXPECT_EQ(reading, 4.25);
        const auto [beforeMeasure, measure] = traffic(row.measure, " 1e-006, MIN");
        // The input is selected before the timeout is raised; the longer timeout encloses just the
        // query.
        EXPECT_CALLS(beforeMeasure + WithTimeout(row.timeout, Asked(measure)));

        EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
        // Sets the simulated range to 7. Measure below is given 8, and the range must still read 7
        // afterwards.
        EXPECT_OK(target->Configure(7, CvM7218xResolutionBest));
        EXPECT_EQ(Read(driver, &ICvM7218x::get_Function), row.function);
        // Continuity, for example, has no Resolution, and this block must not be compiled for such
        // an interface.
        if constexpr (requires { &Interface::get_Resolution; }) {
            EXPECT_EQ(Read(driver, &Interface::get_Resolution), row.simulatedResolution);
        }
        EXPECT_OK(target->Measure(8, CvM7218xResolutionBest, &reading));
        EXPECT_EQ(reading, row.simulatedReading);
        EXPECT_EQ(Read(driver, &Interface::get_Range), 7);
        // In simulation Measure does not select its own function again. Where an input is selected
        // first, that nested step leaves its function behind: 2 for AC voltage, 4 for AC current.
        EXPECT_EQ(Read(driver, &ICvM7218x::get_Function), row.acFirst.empty()        ? row.function
                                                          : row.acFirst == "CONF:AC" ? 2
                                                                                     : 4);
        EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_FALSE));
    }

    double reading = -1;
};

TEST_F(Measurement, EachFunctionConfiguresAndMeasures)
{
    // One session serves all rows.
    Connect();
    Check<ICvM7218xDCVoltage>({"CONF", "MEAS?", 1, 0.0001});
    Check<ICvM7218xACVoltage>({"CONF:AC", "MEAS:AC?", 2, 0.00001});
    Check<ICvM7218xDCCurrent>({"CONF:CURR", "MEAS:CURR?", 3, 0.000001});
    Check<ICvM7218xACCurrent>({"CONF:CURR:AC", "MEAS:CURR:AC?", 4, 0.000001});
    Check<ICvM7218xACDCCurrent>({"CONF:CURR:ACDC", "MEAS:CURR:ACDC?", 5, 0.000001});
    Check<ICvM7218xACDCVoltage>({"CONF:ACDC", "MEAS:ACDC?", 6, 0.0001});
    Check<ICvM7218xResistance>({"CONF:RES", "MEAS:RES?", 14, 0.01});
    Check<ICvM7218xLowResistance>({"CONF:LRES", "MEAS:LRES?", 15, 0.001});
    Check<ICvM7218xContinuity>({"CONF:CONT", "MEAS:CONT?", 8});
    // Designated initialisers let this row skip the fields in between and set a longer timeout.
    Check<ICvM7218xCapacitance>({.configure = "CONF:CAP", .measure = "MEAS:CAP?", .function = 7, .timeout = 15000});
    // The empty braces stand for no resolution. The next field names the input, which is all that
    // tells the two "CONF:PWID" rows apart on the wire.
    Check<ICvM7218xPulseWidthCurrent>({"CONF:PWID", "MEAS:PWID?", 10, {}, "CONF:CURR:AC", 0.01234});
    Check<ICvM7218xPulseWidthVoltage>({"CONF:PWID", "MEAS:PWID?", 11, {}, "CONF:AC", 0.01234});
    Check<ICvM7218xDutyCycleCurrent>({"CONF:DCYC", "MEAS:DCYC?", 12, {}, "CONF:CURR:AC", 50});
    Check<ICvM7218xDutyCycleVoltage>({"CONF:DCYC", "MEAS:DCYC?", 13, {}, "CONF:AC", 50});
    Check<ICvM7218xFrequencyCurrent>({"CONF:FREQ", "MEAS:FREQ?", 16, {}, "CONF:CURR:AC", 12340});
    Check<ICvM7218xFrequencyVoltage>({"CONF:FREQ", "MEAS:FREQ?", 17, {}, "CONF:AC", 12340});
}

TEST_F(Measurement, NeverShortensATimeout)
{
    Connect();
    // Resistance needs 10000. An equal value, a longer one and -1, VISA's infinite timeout, must
    // all be left as they are. A plain numeric comparison would take -1 for the shortest.
    for (const long timeout : {10000, 60000, -1}) {
        visa.timeout = timeout;
        visa.Reply("1");
        // Resolution 1 is neither best nor least, so nothing follows the comma in the command.
        EXPECT_OK(As<ICvM7218xResistance>()->Measure(100, static_cast<CvM7218xResolutionEnum>(1), &reading));
        // No raising call appears between the read and the query, yet the old value is written
        // back.
        EXPECT_CALLS("get_Timeout() " + Asked("MEAS:RES? 100, ") + "put_Timeout(" + std::to_string(timeout) + ") ");
    }
}

TEST_F(Measurement, StopsWhenItsInputCannotBeSelected)
{
    Connect();
    // Remains in force for both calls below.
    visa.Fail("WriteString", E_VISA_IO);
    // The error names the AC voltage interface, since the nested call that selects the input is
    // the one that fails.
    const Outcome failed = Error<ICvM7218xACVoltage>(0x80044214, "IO error: WriteString failed.");
    EXPECT_OUTCOME(As<ICvM7218xFrequencyVoltage>()->Measure(1, CvM7218xResolutionBest, &reading), failed);
    EXPECT_OUTCOME(As<ICvM7218xDutyCycleVoltage>()->Configure(1, CvM7218xResolutionBest), failed);
    // Neither the frequency nor the duty cycle command follows the failed selection, and each
    // failure is followed by a Clear.
    EXPECT_CALLS(Sent("CONF:AC 1, MAX") + "Clear() " + Sent("CONF:AC 1, MAX") + "Clear() ");
}

TEST_F(Measurement, TracesItsNestedCalls)
{
    Simulate(kTraced);
    EXPECT_OK(As<ICvM7218xDutyCycleCurrent>()->Configure(1, CvM7218xResolutionLeast));
    // Nested calls appear inside the parentheses of their caller. The function first becomes 4 for
    // the AC current input and then 12 for the duty cycle, so the order of the two writes decides
    // which one remains.
    EXPECT_EQ(CloseAndReadTrace(),
              Lines{"ICvM7218xDutyCycleCurrent.Configure(>Range=1, >Resolution=0, "
                    "ICvM7218xACCurrent.Configure(>Range=1, >Resolution=0, ICvM7218xACCurrent.put_Range(>val=1), "
                    "ICvM7218xACCurrent.put_Resolution(>val=1e-006), ICvM7218x.put_Function(>val=4)), "
                    "ICvM7218x.put_Function(>val=12), ICvM7218xDutyCycleCurrent.put_Range(>val=1))"});
}

TEST_F(Measurement, PlainCommandsAreSentUnlessSimulating)
{
    const auto control = As<ICvM7218xMeasurement>();
    const auto dmm = As<IIviDmmMeasurement>();
    const auto system = As<ICvM7218xSystem>();
    const auto calibration = As<ICvM7218xCalibration>();
    // Callables delay the calls until the loop below, so one table serves both modes. Several
    // interfaces were obtained before Connect and must work once the session is open. A state
    // number such as -5 goes out as given.
    const std::pair<const char*, std::function<HRESULT()>> commands[] = {
        {"*TRG", [&] { return control->SendSoftwareTrigger(); }},
        {"ABOR", [&] { return control->Abort(); }},
        {"INIT", [&] { return control->Initiate(); }},
        {"INIT:CONT 1", [&] { return control->SetInitiateContinuous(1); }},
        {"INIT:CONT 0", [&] { return control->SetInitiateContinuous(VARIANT_FALSE); }},
        {"*TRG", [&] { return dmm->SendSoftwareTrigger(); }},
        {"ABOR", [&] { return dmm->Abort(); }},
        {"INIT", [&] { return dmm->Initiate(); }},
        {"*CLS", [&] { return As<ICvM7218xStatus>()->Clear(); }},
        {"STAT:PRES", [&] { return As<ICvM7218xStatus>()->Preset(); }},
        {"SYST:RWL", [&] { return system->DisableLocalControls(); }},
        {"SYST:LOC", [&] { return system->EnableLocalControls(); }},
        {"SYST:BEEP", [&] { return system->Beep(); }},
        {"SYST:DEF", [&] { return system->FactoryDefault(); }},
        {"*RCL -5", [&] { return system->RecallState(-5); }},
        {"*SAV 2", [&] { return system->SaveState(2); }},
        {"CAL:LEV MAX", [&] { return calibration->put_Point(CvM7218xCalibrationPointMaximum); }},
        {"CAL:LEV MIN", [&] { return calibration->put_Point(CvM7218xCalibrationPointMinimum); }},
        {"CAL:LEV LOAD", [&] { return calibration->put_Point(CvM7218xCalibrationPointLoad); }},
        {"CONF:DIOD", [&] { return As<ICvM7218xDiode>()->Configure(); }},
    };
    const auto average = [&](long mode) {
        // The mode is captured by value because the returned callable outlives this call.
        return [this, mode] {
            return As<ICvM7218xMath>()->MeasureAverage(static_cast<CvM7218xMathMeasureAverageModeEnum>(mode), &reading);
        };
    };
    // The class interface's Read and Fetch take an extra first argument, which must leave no mark
    // on the traffic. Average mode 7 has no keyword, so its query is "CALC:AVER:?".
    const std::pair<const char*, std::function<HRESULT()>> queries[] = {
        {"READ?", [&] { return control->Read(&reading); }},
        {"FETC?", [&] { return control->Fetch(&reading); }},
        {"READ?", [&] { return dmm->Read(0, &reading); }},
        {"FETC?", [&] { return dmm->Fetch(-1, &reading); }},
        {"MEAS:DIOD?", [&] { return As<ICvM7218xDiode>()->Measure(&reading); }},
        {"CALC:AVER:AVER?", average(0)},
        {"CALC:AVER:MAX?", average(1)},
        {"CALC:AVER:MIN?", average(2)},
        {"CALC:AVER:PRES?", average(3)},
        {"CALC:AVER:COUN?", average(4)},
        {"CALC:AVER:?", average(7)},
    };

    Connect();
    for (const bool simulating : {false, true}) {
        EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(simulating));
        for (const auto& [command, call] : commands) {
            EXPECT_OK(call());
            EXPECT_CALLS(simulating ? "" : Sent(command));
        }
        for (const auto& [query, call] : queries) {
            // Simulation reads no reply, so none is queued for it.
            if (!simulating)
                visa.Reply("0.75");
            // Reset before each query, so that the simulated 0 must have been written by the call.
            reading = -1;
            EXPECT_OK(call());
            EXPECT_EQ(reading, simulating ? 0 : 0.75);
            EXPECT_CALLS(simulating ? "" : Asked(query));
        }
    }
    // Simulation is still on here, and the simulated diode Configure has set the function.
    EXPECT_EQ(Read(driver, &ICvM7218x::get_Function), CvM7218xFunctionDiode);
}

TEST_F(Measurement, ReadOnlyPropertiesAskTheInstrumentOrHaveADefault)
{
    // Flattens all properties to text so that one comparison covers them. The list order is also
    // the order of the queries.
    const auto readAll = [&] {
        return Lines{std::to_string(Read(driver, &ICvM7218xMeasurement::get_InitiateContinuousStatus)),
                     std::to_string(Read(driver, &ICvM7218xCalibration::get_Count)),
                     std::to_string(Read(driver, &ICvM7218xCalibration::get_SecureState)),
                     Read(driver, &ICvM7218xCalibration::get_Message),
                     Read(driver, &ICvM7218xSystem::get_SCPIVersion),
                     Read(driver, &ICvM7218xSystem::get_SerialNumber),
                     std::to_string(Read(driver, &ICvM7218xStatus::get_SerialPoll))};
    };
    Connect();
    // Five replies serve seven properties: the serial number comes from the identity and sends no
    // query, and the serial poll uses ReadSTB. Only the line feed is removed from the version, so
    // "1994.0" keeps its carriage return.
    visa.replies = {"1\n", "+12\n", "1\n", "\"CAL OK\"\n", "1994.0\r\n"};
    EXPECT_EQ(readAll(), (Lines{"-1", "12", "-1", "\"CAL OK\"", "1994.0\r", "MY123", "66"}));
    EXPECT_CALLS(Asked("INIT:CONT?", 1024) + Asked("CAL:COUN?") + Asked("CAL:SEC:STAT?", 1024) +
                 Asked("CAL:STR?", 1024) + Asked("SYST:VERS?", 1024) + "ReadSTB() ");

    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
    EXPECT_EQ(readAll(), (Lines{"0", "0", "0", "", "1999.0", "0123456789", "0"}));
    EXPECT_OK(As<ICvM7218xMeasurement>()->SetInitiateContinuous(1));
    // The simulated flag returns the 1 that was written, not the -1 that a reply of "1" gives
    // above.
    EXPECT_EQ(readAll()[0], "1");
}

} // namespace
} // namespace cvm::test
