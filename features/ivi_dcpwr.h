/*
 * Presents the instrument through the IVI power supply interfaces, as tables of rows that pair a
 * member with its body. The collection and trigger rows work on the driver itself, while the rows
 * of a single output work on a COutputNode, which leads back to its driver. Enabled, CurrentLimit
 * and OVPLimit pass from there to the driver's own Output settings, so both interfaces read and
 * write the same instrument state. The remaining output members, and the trigger methods, are
 * refused.
 */
#pragma once

// The IVI DC power supply class.

#include "features/output.h"
#include "features/output_node.h"

namespace cvm {

// Asks for the item by the interface ID that IID_PPV_ARGS derives from the type of val, so the two
// cannot disagree.
HRESULT IIviDCPwrOutputs_get_Item_Impl(CDriver& driver, BSTR outputName, IIviDCPwrOutput** val);
HRESULT IIviDCPwrOutputs_get_Count_Impl(CDriver& driver, long* val);
HRESULT IIviDCPwrOutputs_get_Name_Impl(CDriver& driver, long index, BSTR* val);

// A method whose body receives the output node in place of the driver.
template <class... Args>
using OutputMethod = BasicMethod<COutputNode, Args...>;

// What the output object does support are the driver object's own settings, reached by a nested call. The output's
// frame has found the driver attached, and holds its lock.

template <const auto& Setting, class T>
HRESULT GetFromDriver(COutputNode& output, T* val)
{
    // The driver pointer is used without a test, so this must be reached through the output's
    // frame. For CurrentLimit the call becomes Get(driver, Output::CurrentLimit, val), and its
    // HRESULT is returned unchanged.
    return Get(*output.GetDriver(), Setting, val);
}

// The setting is a template argument rather than a parameter, which leaves a plain function of
// node and value that a row can hold as its body.
template <const auto& Setting, class T>
HRESULT PutOnDriver(COutputNode& output, T val)
{
    return Put(*output.GetDriver(), Setting, val);
}

// Naming both template arguments picks one instantiation, whose address is stored here. T has to
// match the value type of the row that uses it: VARIANT_BOOL for Enabled, double for the two
// limits.
constexpr auto IIviDCPwrOutput_get_Enabled_Impl = GetFromDriver<Output::Enabled, VARIANT_BOOL>;
constexpr auto IIviDCPwrOutput_put_Enabled_Impl = PutOnDriver<Output::Enabled, VARIANT_BOOL>;
constexpr auto IIviDCPwrOutput_get_CurrentLimit_Impl = GetFromDriver<Output::CurrentLimit, double>;
constexpr auto IIviDCPwrOutput_put_CurrentLimit_Impl = PutOnDriver<Output::CurrentLimit, double>;
constexpr auto IIviDCPwrOutput_get_OVPLimit_Impl = GetFromDriver<Output::OVPLimit, double>;
constexpr auto IIviDCPwrOutput_put_OVPLimit_Impl = PutOnDriver<Output::OVPLimit, double>;

struct IviDCPwr
{
    static constexpr auto Info = INTERFACE_INFO(IIviDCPwr);
    static constexpr Child<IIviDCPwrOutputs> Outputs{Info, "Outputs"};
    static constexpr Child<IIviDCPwrTrigger> Trigger{Info, "Trigger"};
};

// The collection through which a client finds an output by name. Count gives the number of
// entries, and Name turns an index into the name that Item takes.
struct IviDCPwrOutputs
{
    static constexpr auto Info = INTERFACE_INFO(IIviDCPwrOutputs);
    // Opts out of the session test, unlike Count and Name, so a client can fetch an output object
    // before the driver is initialized.
    static constexpr Method<BSTR, IIviDCPwrOutput**> Item{
        Info, "get_Item", {"OutputName", "val"}, IIviDCPwrOutputs_get_Item_Impl, SessionTest::Unchecked};
    static constexpr Getter<long> Count{Info, "Count", IIviDCPwrOutputs_get_Count_Impl};
    static constexpr Method<long, BSTR*> Name{Info, "get_Name", {"Index", "val"}, IIviDCPwrOutputs_get_Name_Impl};
};

// Its bodies take the driver, not an output node, because this object hangs off the root of the
// class.
struct IviDCPwrTrigger
{
    static constexpr auto Info = INTERFACE_INFO(IIviDCPwrTrigger);
    static constexpr Method<> Abort{Info, "Abort", {}, MethodNotSupported};
    static constexpr Method<> Initiate{Info, "Initiate", {}, MethodNotSupported};
    static constexpr Method<> SendSoftwareTrigger{Info, "SendSoftwareTrigger", {}, MethodNotSupported};
};

struct IviDCPwrOutput
{
    static constexpr auto Info = INTERFACE_INFO(IIviDCPwrOutput);
    // Refused as a whole, since it sets a behavior together with the limit and
    // CurrentLimitBehavior has no support either. The limit alone can be set through CurrentLimit.
    static constexpr OutputMethod<IviDCPwrCurrentLimitBehaviorEnum, double> ConfigureCurrentLimit{
        Info, "ConfigureCurrentLimit", {"Behavior", "Limit"}, MethodNotSupported};
    static constexpr OutputMethod<IviDCPwrRangeTypeEnum, double> ConfigureRange{
        Info, "ConfigureRange", {"RangeType", "Range"}, MethodNotSupported};
    // Refused although OVPLimit works, because it would also have to switch the protection on or
    // off, and OVPEnabled is unsupported.
    static constexpr OutputMethod<VARIANT_BOOL, double> ConfigureOVP{
        Info, "ConfigureOVP", {"Enabled", "Limit"}, MethodNotSupported};
    static constexpr OutputMethod<IviDCPwrMeasurementTypeEnum, double*> Measure{
        Info, "Measure", {"MeasurementType", "val"}, MethodNotSupported};
    static constexpr OutputMethod<double, double*> QueryCurrentLimitMax{
        Info, "QueryCurrentLimitMax", {"VoltageLevel", "val"}, MethodNotSupported};
    static constexpr OutputMethod<IviDCPwrOutputStateEnum, VARIANT_BOOL*> QueryState{
        Info, "QueryState", {"OutputState", "val"}, MethodNotSupported};
    static constexpr OutputMethod<double, double*> QueryVoltageLevelMax{
        Info, "QueryVoltageLevelMax", {"CurrentLimit", "val"}, MethodNotSupported};
    static constexpr OutputMethod<> ResetOutputProtection{Info, "ResetOutputProtection", {}, MethodNotSupported};
    // COutputNode as the second argument makes the bodies receive the node, which is the type
    // GetFromDriver and PutOnDriver expect.
    static constexpr Accessors<VARIANT_BOOL, COutputNode> Enabled{Info, "Enabled", IIviDCPwrOutput_get_Enabled_Impl,
                                                                  IIviDCPwrOutput_put_Enabled_Impl};
    static constexpr Unsupported<IviDCPwrTriggerSourceEnum, COutputNode> TriggerSource{Info, "TriggerSource"};
    static constexpr Unsupported<double, COutputNode> TriggeredCurrentLimit{Info, "TriggeredCurrentLimit"};
    static constexpr Unsupported<double, COutputNode> TriggeredVoltageLevel{Info, "TriggeredVoltageLevel"};
    static constexpr Unsupported<double, COutputNode> VoltageLevel{Info, "VoltageLevel"};
    static constexpr Accessors<double, COutputNode> CurrentLimit{
        Info, "CurrentLimit", IIviDCPwrOutput_get_CurrentLimit_Impl, IIviDCPwrOutput_put_CurrentLimit_Impl};
    static constexpr Unsupported<IviDCPwrCurrentLimitBehaviorEnum, COutputNode> CurrentLimitBehavior{
        Info, "CurrentLimitBehavior"};
    // Reads and writes the same setting as Output::OVPLimit on the driver's own interface, so a
    // change made through either one shows in the other.
    static constexpr Accessors<double, COutputNode> OVPLimit{Info, "OVPLimit", IIviDCPwrOutput_get_OVPLimit_Impl,
                                                             IIviDCPwrOutput_put_OVPLimit_Impl};
    static constexpr Unsupported<VARIANT_BOOL, COutputNode> OVPEnabled{Info, "OVPEnabled"};
};

} // namespace cvm
