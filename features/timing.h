/*
 * Describes the timing measurements as rows and supplies the two handlers that their Configure and
 * Measure members share. Each handler is a template over a row struct, from which it takes the AC
 * input to set up, the function to record and the reading to simulate. A call therefore runs first
 * through the Configure row of ACCurrent or ACVoltage and then through the timing command of the
 * struct itself. Range and AutoRange have no such handler and work by their own command strings.
 */
#pragma once

// Frequency, duty cycle and pulse width, each on the current input and on the voltage input.

#include "features/current.h"
#include "features/voltage.h"

namespace cvm {

// The instrument measures these on whichever AC input was configured last. So each member first configures the AC
// function of its own input, and stops if that fails: going on would measure the wrong input.

template <class Rows>
HRESULT ConfigureACFirst(CDriver& driver, double range, CvM7218xResolutionEnum resolution)
{
    // For FrequencyVoltage this runs ACVoltage::Configure with the caller's range and resolution.
    // It is the one place where the resolution is used, since the code below passes on the range
    // alone.
    RETURN_IF_FAILED(Call(driver, Rows::Input::Configure, range, resolution));
    // InstrPrintCommand gets no arguments, so the text to send, such as CONF:FREQ, has to come
    // from state in the driver. On this path the Function and Range properties are not written
    // here; the instrument changes them itself.
    if (!driver.GetSimulate())
        return driver.InstrPrintCommand();
    // With no instrument to change its own settings, the simulated ones are written through the
    // properties. This must follow the AC Configure, so that the timing function is the last one
    // set. A failure here leaves the range unwritten.
    RETURN_IF_FAILED(Put(driver, Instrument::Function, Rows::Function));
    return Put(driver, Rows::Range, range);
}

// Uses the same AC step as ConfigureACFirst, but ends in a reading and records neither function
// nor range itself. In simulation the result is fixed: DutyCycleCurrent gives 50.0 whatever the
// range and resolution.
template <class Rows>
HRESULT MeasureACFirst(CDriver& driver, double range, CvM7218xResolutionEnum resolution, double* val)
{
    // An early return here leaves *val unwritten, so a caller must check the HRESULT before using
    // the reading.
    RETURN_IF_FAILED(Call(driver, Rows::Input::Configure, range, resolution));
    if (!driver.GetSimulate())
        return MeasureByCurrentCommand(driver, range, resolution, val);
    *val = Rows::SimulatedReading;
    return S_OK;
}

// Has no commands of its own; it leads to one child for each input.
struct Frequency
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xFrequency);
    static constexpr Child<ICvM7218xFrequencyCurrent> Current{Info, "Current"};
    static constexpr Child<ICvM7218xFrequencyVoltage> Voltage{Info, "Voltage"};
};

// The handlers are named with this struct while it is still incomplete. That works because only
// their addresses are needed here; their bodies are instantiated after the struct ends, when
// Input, Function and SimulatedReading are known.
struct FrequencyCurrent
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xFrequencyCurrent);
    // CONF:FREQ has no placeholders, so range and resolution reach the instrument only through the
    // AC Configure that the handler runs first.
    static constexpr ConfigureMethod Configure{Info, "CONF:FREQ", ConfigureACFirst<FrequencyCurrent>};
    static constexpr MeasureMethod Measure{Info, "MEAS:FREQ?", MeasureACFirst<FrequencyCurrent>};
    // The command names the input itself, so this property needs no AC Configure before it.
    static constexpr Property<double> Range{Info, "Range", "SENS:FREQ:CURR:RANG?", "SENS:FREQ:CURR:RANG %.15g", 0.01};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:FREQ:CURR:RANG:AUTO?",
                                                      "SENS:FREQ:CURR:RANG:AUTO %s", VARIANT_TRUE};
    // ConfigureACFirst writes this value to Instrument::Function when simulating.
    static constexpr auto Function = CvM7218xFunctionFrequencyCurrent;
    static constexpr double SimulatedReading = 12340.0;
    using Input = ACCurrent;
};

// Sends the same CONF:FREQ and MEAS:FREQ? as FrequencyCurrent. Input is what makes the difference,
// so a wrong alias would compile and measure the other input.
struct FrequencyVoltage
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xFrequencyVoltage);
    static constexpr ConfigureMethod Configure{Info, "CONF:FREQ", ConfigureACFirst<FrequencyVoltage>};
    static constexpr MeasureMethod Measure{Info, "MEAS:FREQ?", MeasureACFirst<FrequencyVoltage>};
    // Fifteen digits send 0.1 as 0.1, where %.17g would write 0.10000000000000001.
    static constexpr Property<double> Range{Info, "Range", "SENS:FREQ:VOLT:RANG?", "SENS:FREQ:VOLT:RANG %.15g", 0.1};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:FREQ:VOLT:RANG:AUTO?",
                                                      "SENS:FREQ:VOLT:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr auto Function = CvM7218xFunctionFrequencyVoltage;
    static constexpr double SimulatedReading = 12340.0;
    using Input = ACVoltage;
};

struct DutyCycle
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xDutyCycle);
    static constexpr Child<ICvM7218xDutyCycleCurrent> Current{Info, "Current"};
    static constexpr Child<ICvM7218xDutyCycleVoltage> Voltage{Info, "Voltage"};
};

// Follows the pattern of FrequencyCurrent; the handlers find Range, Function, SimulatedReading and
// Input by name, so these four must keep their names.
struct DutyCycleCurrent
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xDutyCycleCurrent);
    static constexpr ConfigureMethod Configure{Info, "CONF:DCYC", ConfigureACFirst<DutyCycleCurrent>};
    static constexpr MeasureMethod Measure{Info, "MEAS:DCYC?", MeasureACFirst<DutyCycleCurrent>};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:DCYC:CURR:RANG:AUTO?",
                                                      "SENS:DCYC:CURR:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:DCYC:CURR:RANG?", "SENS:DCYC:CURR:RANG %.15g", 0.01};
    static constexpr auto Function = CvM7218xFunctionDutyCycleCurrent;
    static constexpr double SimulatedReading = 50.0;
    using Input = ACCurrent;
};

struct DutyCycleVoltage
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xDutyCycleVoltage);
    static constexpr ConfigureMethod Configure{Info, "CONF:DCYC", ConfigureACFirst<DutyCycleVoltage>};
    static constexpr MeasureMethod Measure{Info, "MEAS:DCYC?", MeasureACFirst<DutyCycleVoltage>};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:DCYC:VOLT:RANG:AUTO?",
                                                      "SENS:DCYC:VOLT:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:DCYC:VOLT:RANG?", "SENS:DCYC:VOLT:RANG %.15g", 0.1};
    static constexpr auto Function = CvM7218xFunctionDutyCycleVoltage;
    static constexpr double SimulatedReading = 50.0;
    using Input = ACVoltage;
};

struct PulseWidth
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xPulseWidth);
    static constexpr Child<ICvM7218xPulseWidthCurrent> Current{Info, "Current"};
    static constexpr Child<ICvM7218xPulseWidthVoltage> Voltage{Info, "Voltage"};
};

// Its Range is separate from ACCurrent::Range: simulated Configure passes the range to the AC row
// first and then stores it here as well.
struct PulseWidthCurrent
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xPulseWidthCurrent);
    static constexpr ConfigureMethod Configure{Info, "CONF:PWID", ConfigureACFirst<PulseWidthCurrent>};
    static constexpr MeasureMethod Measure{Info, "MEAS:PWID?", MeasureACFirst<PulseWidthCurrent>};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:PWID:CURR:RANG:AUTO?",
                                                      "SENS:PWID:CURR:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:PWID:CURR:RANG?", "SENS:PWID:CURR:RANG %.15g", 0.01};
    static constexpr auto Function = CvM7218xFunctionPulseWidthCurrent;
    // Both pulse width structs simulate this same reading, so it does not show which input was
    // chosen.
    static constexpr double SimulatedReading = 0.01234;
    using Input = ACCurrent;
};

struct PulseWidthVoltage
{
    static constexpr auto Info = INTERFACE_INFO(ICvM7218xPulseWidthVoltage);
    static constexpr ConfigureMethod Configure{Info, "CONF:PWID", ConfigureACFirst<PulseWidthVoltage>};
    static constexpr MeasureMethod Measure{Info, "MEAS:PWID?", MeasureACFirst<PulseWidthVoltage>};
    static constexpr Property<VARIANT_BOOL> AutoRange{Info, "AutoRange", "SENS:PWID:VOLT:RANG:AUTO?",
                                                      "SENS:PWID:VOLT:RANG:AUTO %s", VARIANT_TRUE};
    static constexpr Property<double> Range{Info, "Range", "SENS:PWID:VOLT:RANG?", "SENS:PWID:VOLT:RANG %.15g", 0.1};
    static constexpr auto Function = CvM7218xFunctionPulseWidthVoltage;
    static constexpr double SimulatedReading = 0.01234;
    using Input = ACVoltage;
};

} // namespace cvm
