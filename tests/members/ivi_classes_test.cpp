/*
 * Checks the IVI class interfaces for the multimeter and the power supply against the driver's own
 * interfaces. A value written through one side is read back through the other, which shows that
 * both work on the same settings. Enumeration values are translated on the way, and those with no
 * equal on the other side must give an error. Most checks run in simulation; the trigger and
 * output tests also compare the commands sent.
 */
#include "tests/support/harness.h"

namespace cvm::test {
namespace {

using IviClasses = DriverTest;

template <class Interface>
Outcome NoCounterpart(const std::string& enumeration, const std::string& method)
{
    // Expected error for an enumeration value that cannot be translated. The parameter is named
    // val for getters as well as setters.
    return Error<Interface>(0x80047013, "Does not support this class-compliant feature:  (enumeration) value " +
                                            enumeration + " passed as the value for parameter val in method " + method +
                                            ".");
}

TEST_F(IviClasses, TranslateTheFunction)
{
    Simulate();
    const auto dmm = As<IIviDmm>();
    // The last two pairs cross over: class value 106 is the driver's 6, and 107 is its 5.
    for (const auto& [ivi, own] : std::map<long, long>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {106, 6}, {107, 5}}) {
        EXPECT_OK(dmm->put_Function(static_cast<IviDmmFunctionEnum>(ivi)));
        EXPECT_EQ(Read(driver, &ICvM7218x::get_Function), own);
        EXPECT_EQ(Read(driver, &IIviDmm::get_Function), ivi);
    }

    // Resistance has no class value. The refused writes below must leave it selected, since the
    // final read fails for that reason and presets its output to 1.
    EXPECT_OK(driver->put_Function(CvM7218xFunctionResistance));
    for (const long ivi : {0, 5, 6, 101, 108})
        EXPECT_OUTCOME(dmm->put_Function(static_cast<IviDmmFunctionEnum>(ivi)),
                       NoCounterpart<IIviDmm>("IviDmmFunctionEnum", "put_Function"));
    IviDmmFunctionEnum function{};
    EXPECT_OUTCOME(dmm->get_Function(&function), NoCounterpart<IIviDmm>("IviDmmFunctionEnum", "get_Function"));
    EXPECT_EQ(function, 1);
}

TEST_F(IviClasses, KnowOnlyTheImmediateTrigger)
{
    Connect();
    const auto trigger = As<IIviDmmTrigger>();
    EXPECT_OK(trigger->put_Source(IviDmmTriggerSourceImmediate));
    EXPECT_OUTCOME(trigger->put_Source(IviDmmTriggerSourceSwTrigFunc),
                   NoCounterpart<IIviDmmTrigger>("IviDmmTriggerSourceEnum", "put_Source"));
    // "BUS" is a reply the class interface has no value for, so the second read fails although the
    // instrument answered.
    visa.replies = {"IMM\n", "BUS\n"};
    EXPECT_EQ(Read(driver, &IIviDmmTrigger::get_Source), 1);
    IviDmmTriggerSourceEnum source{};
    EXPECT_OUTCOME(trigger->get_Source(&source),
                   NoCounterpart<IIviDmmTrigger>("IviDmmTriggerSourceEnum", "get_Source"));
    EXPECT_EQ(source, 1) << "the preset";
    // One write in the list: the refused source sent nothing.
    EXPECT_CALLS(Sent("TRIG:SOUR IMM") + Asked("TRIG:SOUR?", 1024) + Asked("TRIG:SOUR?", 1024));
}

TEST_F(IviClasses, FindTheOneOutput)
{
    Simulate();
    const auto outputs = Read(driver, &IIviDCPwr::get_Outputs);
    EXPECT_EQ(Read(outputs, &IIviDCPwrOutputs::get_Count), 1);
    // Case and surrounding white space are ignored, and an empty selector finds the single output.
    // Comparing pointers shows that the same object comes back.
    for (const char* name : {"output1", " Output1\t", "", " "})
        EXPECT_EQ(GetOutput(name).Get(), GetOutput().Get()) << name;

    // A non-null start value proves that the failing get_Item writes null. A raw pointer is used
    // because a smart pointer would try to release the 1.
    auto* output = reinterpret_cast<IIviDCPwrOutput*>(1);
    EXPECT_OUTCOME(outputs->get_Item(Str("Output2"), &output),
                   Error<IIviDCPwrOutputs>(0x80047067, "Unknown physical repeated capability selector."));
    EXPECT_EQ(output, nullptr);

    Bstr name;
    EXPECT_OK(outputs->get_Name(1, name.Put()));
    EXPECT_EQ(name.View(), L"Output1");
    // Indexes start at 1, so with one output both neighbours, 0 and 2, are out of range.
    for (const long index : {0, 2})
        EXPECT_OUTCOME(outputs->get_Name(index, name.Put()),
                       InvalidValue<IIviDCPwrOutputs>(std::to_string(index), "get_Name", "Index"));
}

TEST_F(IviClasses, ShareTheOutputSettingsWithTheDriver)
{
    Connect();
    const auto output = GetOutput();
    // Runs twice: first with queued replies from the instrument, then in simulation, where the
    // values read must be the ones just written.
    const auto exercise = [&] {
        EXPECT_OK(output->put_Enabled(VARIANT_TRUE));
        EXPECT_OK(output->put_CurrentLimit(0.5));
        EXPECT_OK(output->put_OVPLimit(9));
        EXPECT_EQ(Read(output, &IIviDCPwrOutput::get_Enabled), VARIANT_TRUE);
        EXPECT_EQ(Read(output, &IIviDCPwrOutput::get_CurrentLimit), 0.5);
        EXPECT_EQ(Read(output, &IIviDCPwrOutput::get_OVPLimit), 9);
    };
    visa.replies = {"1\n", "0.5\n", "9\n"};
    exercise();
    EXPECT_CALLS(Sent("OUTP 1") + Sent("SOUR:CURR:LIM 0.5") + Sent("SOUR:VOLT:PROT 9") + Asked("OUTP?", 1024) +
                 Asked("SOUR:CURR:LIM?") + Asked("SOUR:VOLT:PROT?"));

    EXPECT_OK(As<IIviDriverOperation>()->put_Simulate(VARIANT_TRUE));
    exercise();
    // Written through the class interface, read through the driver's own.
    EXPECT_EQ(Read(driver, &ICvM7218xOutput::get_CurrentLimit), 0.5);
}

TEST_F(IviClasses, NeverReattachAnOutput)
{
    Simulate();
    // Holding this reference keeps the old object's address occupied, so the comparison below
    // cannot be confused by reuse of the memory.
    const auto first = GetOutput();
    EXPECT_OK(driver->Close());
    Simulate();
    EXPECT_NE(GetOutput().Get(), first.Get());
    EXPECT_OUTCOME(first->put_Enabled(VARIANT_TRUE), NotInitialized<IIviDCPwrOutput>());
    // The write through the old output must not have reached the new session.
    EXPECT_EQ(Read(driver, &ICvM7218xOutput::get_Enabled), VARIANT_FALSE);
}

} // namespace
} // namespace cvm::test
