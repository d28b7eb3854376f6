/*
 * Checks the driver's readable and writable settings against one table that pairs each getter and
 * setter with its SCPI header and simulated default. One test walks the table with sample values
 * and scripted replies, another walks it in simulation to see that the settings do not share
 * storage. Settings that take keywords go through Settings::CheckKeywords instead. The measuring
 * function and remote sense have tests of their own, because what they send and what they accept
 * follow special rules.
 */
#include "tests/support/harness.h"

namespace cvm::test {
namespace {

/// One setting in a table. Setting is "<header> <value>", querying "<header>?".
struct Setting
{
    // Also labels failures, through SCOPED_TRACE or the message of an expectation.
    std::string header;
    // The value read in simulation before anything has been written.
    double simulated;

    // Each type of value travels through the table as a double.
    std::function<double(const ComPtr<ICvM7218x>&)> get;
    // Returns the raw result so that the caller can check it, while get delivers the value itself.
    std::function<HRESULT(const ComPtr<ICvM7218x>&, double)> put;
    // Chooses the samples that apply to the setting and the size expected in its query.
    VARTYPE type;
};

// Deduces the interface and the value type from the two member pointers. A getter and setter that
// disagree on either do not compile.
template <class Interface, class T>
Setting Describe(HRESULT (STDMETHODCALLTYPE Interface::*get)(T*), HRESULT (STDMETHODCALLTYPE Interface::*put)(T),
                 std::string header, double simulated)
{
    // The member pointers are captured by value, because these callables live on in the table
    // after this function has returned. The setter casts the double back to T, so a boolean
    // setting receives the number itself, not a normalised true.
    return {
        std::move(header), simulated, [=](const auto& driver) { return Read(driver, get); },
        [=](const auto& driver, double value) { return (Query<Interface>(driver).Get()->*put)(static_cast<T>(value)); },
        std::is_same_v<T, double> ? VT_R8
        : std::is_same_v<T, long> ? VT_I4
                                  : VT_BOOL};
}

// Pastes the names together so that getter and setter always belong to the same property. The
// remaining arguments are the header and the simulated default.
#define SETTING(interface_, name, ...)                                                                                 \
    Describe(&ICvM7218x##interface_::get_##name, &ICvM7218x##interface_::put_##name, __VA_ARGS__)

// A default of -1 is VARIANT_TRUE: auto range starts switched on. The simulation test writes to
// all rows in turn, so two rows for the same property would make it fail.
const Setting kSettings[] = {
    SETTING(DCVoltage, AutoRange, "SENS:VOLT:RANG:AUTO", -1),
    SETTING(DCVoltage, Range, "SENS:VOLT:RANG", 1),
    SETTING(DCVoltage, Resolution, "SENS:VOLT:RES", 0.00001),
    SETTING(ACVoltage, AutoRange, "SENS:VOLT:AC:RANG:AUTO", -1),
    SETTING(ACVoltage, Range, "SENS:VOLT:AC:RANG", 0.1),
    SETTING(ACVoltage, Resolution, "SENS:VOLT:AC:RES", 0.000001),
    SETTING(ACDCVoltage, AutoRange, "SENS:VOLT:ACDC:RANG:AUTO", -1),
    SETTING(ACDCVoltage, Range, "SENS:VOLT:ACDC:RANG", 1),
    SETTING(ACDCVoltage, Resolution, "SENS:VOLT:ACDC:RES", 0.00001),
    SETTING(DCCurrent, AutoRange, "SENS:CURR:RANG:AUTO", -1),
    SETTING(DCCurrent, Range, "SENS:CURR:RANG", 0.01),
    SETTING(DCCurrent, Resolution, "SENS:CURR:RES", 0.0000001),
    SETTING(ACCurrent, AutoRange, "SENS:CURR:AC:RANG:AUTO", -1),
    SETTING(ACCurrent, Range, "SENS:CURR:AC:RANG", 0.01),
    SETTING(ACCurrent, Resolution, "SENS:CURR:AC:RES", 0.0000001),
    SETTING(ACDCCurrent, AutoRange, "SENS:CURR:ACDC:RANG:AUTO", -1),
    SETTING(ACDCCurrent, Range, "SENS:CURR:ACDC:RANG", 0.01),
    SETTING(ACDCCurrent, Resolution, "SENS:CURR:ACDC:RES", 0.0000001),
    SETTING(Resistance, AutoRange, "SENS:RES:RANG:AUTO", -1),
    SETTING(Resistance, Range, "SENS:RES:RANG", 100),
    SETTING(Resistance, Resolution, "SENS:RES:RES", 0.001),
    SETTING(LowResistance, AutoRange, "SENS:LRES:RANG:AUTO", -1),
    SETTING(LowResistance, Range, "SENS:LRES:RANG", 10),
    SETTING(LowResistance, Resolution, "SENS:LRES:RES", 0.0001),
    SETTING(Continuity, AutoRange, "SENS:CONT:RANG:AUTO", -1),
    SETTING(Continuity, Range, "SENS:CONT:RANG", 100),
    SETTING(Capacitance, AutoRange, "SENS:CAP:RANG:AUTO", -1),
    SETTING(Capacitance, Range, "SENS:CAP:RANG", 0.000000001),
    SETTING(FrequencyCurrent, AutoRange, "SENS:FREQ:CURR:RANG:AUTO", -1),
    SETTING(FrequencyCurrent, Range, "SENS:FREQ:CURR:RANG", 0.01),
    SETTING(FrequencyVoltage, AutoRange, "SENS:FREQ:VOLT:RANG:AUTO", -1),
    SETTING(FrequencyVoltage, Range, "SENS:FREQ:VOLT:RANG", 0.1),
    SETTING(DutyCycleCurrent, AutoRange, "SENS:DCYC:CURR:RANG:AUTO", -1),
    SETTING(DutyCycleCurrent, Range, "SENS:DCYC:CURR:RANG", 0.01),
    SETTING(DutyCycleVoltage, AutoRange, "SENS:DCYC:VOLT:RANG:AUTO", -1),
    SETTING(DutyCycleVoltage, Range, "SENS:DCYC:VOLT:RANG", 0.1),
    SETTING(PulseWidthCurrent, AutoRange, "SENS:PWID:CURR:RANG:AUTO", -1),
    SETTING(PulseWidthCurrent, Range, "SENS:PWID:CURR:RANG", 0.01),
    SETTING(PulseWidthVoltage, AutoRange, "SENS:PWID:VOLT:RANG:AUTO", -1),
    SETTING(PulseWidthVoltage, Range, "SENS:PWID:VOLT:RANG", 0.1),
    SETTING(Math, Enabled, "CALC", 0),
    SETTING(Math, RelativeValue, "CALC:DB:REF", 0),
    SETTING(Math, ReferenceValue, "CALC:DBM:REF", 0),
    SETTING(Math, NullValue, "CALC:NULL:OFFS", 0),
    SETTING(Math, LimitLower, "CALC:LIM:LOW", 0),
    SETTING(Math, LimitUpper, "CALC:LIM:UPP", 0),
    SETTING(Math, HoldThreshold, "CALC:HOLD:THR", 0),
    SETTING(Math, HoldVariation, "CALC:HOLD:VAR", 0),
    SETTING(System, BeeperEnabled, "SYST:BEEP:STAT", 0),
    SETTING(Calibration, Value, "CAL:VAL", 0),
    SETTING(Output, Enabled, "OUTP", 0),
    SETTING(Output, CurrentLimit, "SOUR:CURR:LIM", 0),
    SETTING(Output, VoltageLimit, "SOUR:VOLT:LIM", 0),
    SETTING(Output, OVPLimit, "SOUR:VOLT:PROT", 0),
    SETTING(Output, OCPLimit, "SOUR:CURR:PROT", 0),
    SETTING(Output, CurrentAmplitude, "SOUR:CURR", 0),
    SETTING(Output, VoltageAmplitude, "SOUR:VOLT", 0),
    SETTING(OutputVoltageRamp, Amplitude, "SOUR:VOLT:RAMP", 0),
    SETTING(OutputVoltageRamp, Step, "SOUR:VOLT:RAMP:STEP", 0),
    SETTING(OutputCurrentRamp, Amplitude, "SOUR:CURR:RAMP", 0),
    SETTING(OutputCurrentRamp, Step, "SOUR:CURR:RAMP:STEP", 0),
    SETTING(OutputVoltageScan, Amplitude, "SOUR:VOLT:SCAN", 0),
    SETTING(OutputVoltageScan, Step, "SOUR:VOLT:SCAN:STEP", 0),
    SETTING(OutputVoltageScan, Dwell, "SOUR:VOLT:SCAN:DWEL", 0),
    SETTING(OutputCurrentScan, Amplitude, "SOUR:CURR:SCAN", 0),
    SETTING(OutputCurrentScan, Step, "SOUR:CURR:SCAN:STEP", 0),
    SETTING(OutputCurrentScan, Dwell, "SOUR:CURR:SCAN:DWEL", 0),
    SETTING(OutputSquareWave, Amplitude, "SOUR:SQU:AMPL", 0),
    SETTING(OutputSquareWave, DutyCycle, "SOUR:SQU:DCYC", 0),
    SETTING(OutputSquareWave, Frequency, "SOUR:SQU:FREQ", 0),
    SETTING(OutputSquareWave, PulseWidth, "SOUR:SQU:PWID", 0),
};

class Settings : public DriverTest
{
protected:
    /// The first keyword is that of the simulated default.
    template <class Interface, class Enum>
    void CheckKeywords(HRESULT (STDMETHODCALLTYPE Interface::*get)(Enum*),
                       HRESULT (STDMETHODCALLTYPE Interface::*put)(Enum), const std::string& header,
                       const std::vector<std::pair<long, std::string>>& keywords)
    {
        // Expects a connected driver with simulation off and restores that at the end, so calls
        // can follow one another.
        SCOPED_TRACE(header);
        const auto target = As<Interface>();
        for (const auto& [value, keyword] : keywords) {
            EXPECT_OK((target.Get()->*put)(static_cast<Enum>(value)));
            // The space and the carriage return around the keyword must be ignored when it is
            // matched.
            visa.Reply(" " + keyword + "\r");
            EXPECT_EQ(Read(driver, get), value);
            EXPECT_CALLS(Sent(header + " " + keyword) + Asked(header + "?", 1024));
        }

        // No table has a keyword for 7. The setter still succeeds and sends the header with
        // nothing after the space.
        Enum value = static_cast<Enum>(7);
        EXPECT_OK((target.Get()->*put)(value));
        visa.Reply("other");
        // An unknown reply is an error and replaces the 7 with 0.
        EXPECT_OUTCOME((target.Get()->*get)(&value), UnexpectedResponse<Interface>());
        EXPECT_EQ(value, 0);
        EXPECT_CALLS(Sent(header + " ") + Asked(header + "?", 1024));

        EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
        // The writes made above went to the instrument and must not have changed the simulated
        // default.
        EXPECT_EQ(Read(driver, get), keywords[0].first);
        // Simulation stores the number as it is, so even a value without a keyword comes back.
        EXPECT_OK((target.Get()->*put)(static_cast<Enum>(7)));
        EXPECT_EQ(Read(driver, get), 7);
        EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_FALSE));
    }
};

TEST_F(Settings, SendTheirCommandsAndParseTheirReplies)
{
    struct Sample
    {
        double written;
        const char* text;
        const char* reply;
        double read;
    };
    // A multimap, so that booleans can have two samples. The long reply "+1.59E+01" is 15.9 and
    // must read as 15, cut off and not rounded. A boolean written as 2 is sent as "1", and the
    // reply " 1" with a carriage return reads as -1.
    const std::multimap<VARTYPE, Sample> samples{{VT_R8, {-2.5, "-2.5", "+1.25E-01", 0.125}},
                                                 {VT_I4, {-5, "-5", "+1.59E+01", 15}},
                                                 {VT_BOOL, {2, "1", " 1\r", -1}},
                                                 {VT_BOOL, {0, "0", "0", 0}}};
    Connect();
    for (const Setting& setting : kSettings) {
        SCOPED_TRACE(setting.header);
        for (const auto& [type, sample] : samples) {
            // The table mixes types, so samples for other types are passed over.
            if (type != setting.type)
                continue;
            EXPECT_OK(setting.put(driver, sample.written));
            visa.Reply(sample.reply);
            EXPECT_EQ(setting.get(driver), sample.read);
            // A boolean reply is read as text with 1024, a number with 100.
            EXPECT_CALLS(Sent(setting.header + " " + sample.text) +
                         Asked(setting.header + "?", type == VT_BOOL ? 1024 : 100));
        }
    }
}

TEST_F(Settings, EachKeepTheirOwnValueInSimulation)
{
    Simulate("Cache=false");
    // Numbering starts above all defaults in the table, so a written number cannot be mistaken for
    // one.
    double value = 1000;
    for (const Setting& setting : kSettings) {
        // Reading the default before writing matters: if this setting shared storage with an
        // earlier row, it would show that row's number, such as 1001 from the first.
        EXPECT_EQ(setting.get(driver), setting.simulated) << setting.header;
        EXPECT_OK(setting.put(driver, ++value));
    }
    // Restarts the count so that the second pass expects the same numbers in the same order.
    // Boolean settings must return theirs unchanged too.
    value = 1000;
    for (const Setting& setting : kSettings)
        EXPECT_EQ(setting.get(driver), ++value) << setting.header;
}

TEST_F(Settings, TranslateKeywords)
{
    Connect();
    using Output = ICvM7218xOutput;
    // The number is the enumeration value, which need not be consecutive: "BUS" is 2.
    CheckKeywords(&ICvM7218xTrigger::get_Source, &ICvM7218xTrigger::put_Source, "TRIG:SOUR", {{0, "IMM"}, {2, "BUS"}});
    CheckKeywords(&ICvM7218xMath::get_Function, &ICvM7218xMath::put_Function, "CALC:FUNC",
                  {{0, "AVER"}, {1, "DB"}, {2, "DBM"}, {3, "LIM"}, {4, "NULL"}, {5, "HOLD"}});
    // The digits run opposite to the enumeration: value 0 is sent as "1" and value 1 as "0".
    CheckKeywords(&ICvM7218xSystem::get_PowerOnState, &ICvM7218xSystem::put_PowerOnState, "MEM:STAT:REC:AUTO",
                  {{0, "1"}, {1, "0"}});
    CheckKeywords(&Output::get_VoltageRange, &Output::put_VoltageRange, "SOUR:VOLT:RANG", {{0, "8V"}, {1, "30V"}});
    CheckKeywords(&Output::get_SquareRange, &Output::put_SquareRange, "SOUR:SQU:RANG", {{0, "8V"}, {1, "30V"}});
    CheckKeywords(&Output::get_CurrentRange, &Output::put_CurrentRange, "SOUR:CURR:RANG", {{0, "1A"}, {1, "3A"}});
}

TEST_F(Settings, FunctionIsSelectedWithoutItsInputAndReportedWithIt)
{
    Connect();
    // Position gives the enumeration value, the first entry being 1, so the order must not change.
    const Lines reported{"VOLT",      "VOLT:AC", "CURR", "CURR:AC",   "CURR:DCAC", "VOLT:DCAC",
                         "CAP",       "CONT",    "DIOD", "PWID:CURR", "PWID:VOLT", "DCYC:CURR",
                         "DCYC:VOLT", "RES",     "LRES", "FREQ:CURR", "FREQ:VOLT"};
    for (size_t i = 0; i < reported.size(); ++i) {
        const auto function = static_cast<CvM7218xFunctionEnum>(i + 1);
        EXPECT_OK(driver->put_Function(function));
        visa.Reply(reported[i]);
        EXPECT_EQ(Read(driver, &ICvM7218x::get_Function), function);
        // From value 10 on, the input is left out when selecting: "PWID:CURR" is selected as
        // "PWID" but reported in full. "RES" is shorter than four characters and substr returns it
        // whole. Values below 10, such as "VOLT:AC", are sent complete.
        const std::string selected = function >= 10 ? reported[i].substr(0, 4) : reported[i];
        EXPECT_CALLS(Sent("SENSe:FUNCtion \"" + selected + "\"") + Asked("SENS:FUNC?", 1024));
    }

    CvM7218xFunctionEnum function{};
    // Zero is no known function; the setter sends an empty name and still succeeds.
    EXPECT_OK(driver->put_Function(function));
    // Matching is case-sensitive, so the lower-case reply is refused and the output becomes 1.
    visa.Reply("volt:ac");
    EXPECT_OUTCOME(driver->get_Function(&function), UnexpectedResponse<ICvM7218x>());
    EXPECT_EQ(function, 1);
    EXPECT_CALLS(Sent("SENSe:FUNCtion \"\"") + Asked("SENS:FUNC?", 1024));
}

TEST_F(Settings, RemoteSenseTakesAnyTrueValueAndNoUnknownReply)
{
    Connect();
    const auto output = As<ICvM7218xOutput>();
    // Both -1 and 1 select EXT; zero selects INT.
    for (const VARIANT_BOOL value : {-1, 1, 0})
        EXPECT_OK(output->put_RemoteSenseEnabled(value));
    EXPECT_CALLS(Sent("SOURce:SENSe EXT") + Sent("SOURce:SENSe EXT") + Sent("SOURce:SENSe INT"));

    // White space around a reply is tolerated, but lower-case "int" is not taken for INT.
    visa.replies = {"EXT\n", " INT\r\n", "int\n"};
    EXPECT_EQ(Read(driver, &ICvM7218xOutput::get_RemoteSenseEnabled), VARIANT_TRUE);
    EXPECT_EQ(Read(driver, &ICvM7218xOutput::get_RemoteSenseEnabled), VARIANT_FALSE);
    VARIANT_BOOL value = 0;
    EXPECT_OUTCOME(output->get_RemoteSenseEnabled(&value), UnexpectedResponse<ICvM7218xOutput>());
    const std::string query = Asked("SOURce:SENSe?", 1024);
    EXPECT_CALLS(query + query + query);

    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
    EXPECT_EQ(Read(driver, &ICvM7218xOutput::get_RemoteSenseEnabled), VARIANT_FALSE);
    EXPECT_OK(output->put_RemoteSenseEnabled(1));
    // Simulation returns the 1 as written, whereas the reply "EXT" above reads as VARIANT_TRUE,
    // which is -1.
    EXPECT_EQ(Read(driver, &ICvM7218xOutput::get_RemoteSenseEnabled), 1);
}

} // namespace
} // namespace cvm::test
