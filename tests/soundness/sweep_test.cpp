// Every slot of both objects, called from its description in the type libraries.

#include "tests/support/harness.h"
#include "tests/support/type_info.h"

#include <algorithm>
#include <cstring>
#include <regex>
#include <set>

namespace cvm::test {
namespace {

// Fills output cells before a call. A cell that still holds it afterwards was not written by the
// driver.
constexpr ULONGLONG kUntouched = 0x5A5A5A5A5A5A5A5A;

// Tests the whole of "Owner.name", not a part of it. Compiled patterns are kept by the pointer,
// not the text, so callers must pass string literals or other strings that live as long as the
// program.
bool Matches(const Slot& slot, const char* pattern)
{
    static std::map<const char*, std::regex> compiled;
    return std::regex_match(slot.owner + "." + slot.name, compiled.try_emplace(pattern, pattern).first->second);
}

bool ReturnsInterface(const Slot& slot)
{
    return !slot.parameters.empty() && slot.parameters.back().type == VT_UNKNOWN;
}

bool HasOutput(const Slot& slot)
{
    return std::ranges::any_of(slot.parameters, &ParameterInfo::IsOutput);
}

// Members that return an interface work without a session unless listed as exceptions; for the
// others it is the reverse, and only the listed ones work.
bool WorksWithoutSession(const Slot& slot)
{
    return ReturnsInterface(slot)
               ? !Matches(slot, R"(ICvM7218x\.get_(Trigger|Measurement)|.*DirectIO)")
               : Matches(slot, R"(IIviDriver\.(Initialize|get_Initialized)|IIviComponentIdentity\..*|)"
                               R"(IIviDriverIdentity\.get_(Identifier|Supported.*|Specification.*))");
}

// The first pattern takes in any interface whose name begins with IIviDriver. The second treats
// the class interfaces as unsupported by default, so a newly supported member has to be added to
// the exceptions here.
bool IsUnsupported(const Slot& slot)
{
    if (Matches(slot, R"(IIviDriver.*\.(Lock|Unlock|ClearInterchange|GetNextInterchange|ResetInterchange).*)"))
        return true;
    return Matches(slot, "IIvi(Dmm|DCPwr).*") && !ReturnsInterface(slot) &&
           !Matches(slot, R"(IIviDmm\..*Function|IIviDmmTrigger\..*Source|IIviDCPwrOutputs\..*|)"
                          R"(IIviDmmMeasurement\.(Initiate|Abort|Fetch|Read|SendSoftwareTrigger)|)"
                          R"(IIviDCPwrOutput\.(get|put)_(Enabled|CurrentLimit|OVPLimit))");
}

Outcome Report(const Slot& slot, unsigned long result, const std::string& text)
{
    return {result, "CvM7218x: " + text, slot.ownerId};
}

Outcome NotSupported(const Slot& slot)
{
    // The type library's spelling differs from the one in the driver's message. The two message
    // forms below differ too: only the one for properties ends in a full stop.
    const std::string name = std::regex_replace(slot.name, std::regex("Powerline"), "PowerLine");
    const std::string text = "Does not support this class-compliant feature: ";
    return name.starts_with("get_") || name.starts_with("put_")
               ? Report(slot, 0x80047012, text + "property " + name + ".")
               : Report(slot, 0x80047011, text + "method " + name);
}

/// One call, with plain inputs: its position for a double, the first value of an enumeration, 0, false, and "".
class Invocation : Pinned
{
public:
    // Calls the member by its position in the object's function table: slot 7 lies 56 bytes in
    // with 8-byte pointers. The slot is kept by reference and must outlive this object. It may
    // have at most four parameters, one for each cell.
    Invocation(IUnknown* object, const Slot& slot, bool nullOutputs = false) : m_slot(slot)
    {
        const size_t count = slot.parameters.size();
        std::vector<Variant> arguments(count);
        std::vector<VARTYPE> types(count);
        std::vector<VARIANT*> pointers(count);
        for (size_t i = 0; i < count; ++i) {
            const ParameterInfo& parameter = slot.parameters[i];
            // A parameter that is also an input must start with a readable value, so it gets 0; a
            // pure output gets the pattern.
            m_cells[i] = parameter.flags & PARAMFLAG_FIN ? 0 : kUntouched;
            if (parameter.IsOutput()) {
                // Only the address is passed on, so VT_I4 serves for outputs of every type.
                arguments[i].vt = VT_BYREF | VT_I4;
                arguments[i].byref = nullOutputs ? nullptr : &m_cells[i];
            } else if (parameter.type == VT_BSTR) {
                arguments[i] = Variant(L"");
            } else if (parameter.type == VT_R8) {
                // Gives each double a different value, the third parameter 3 for example, so that
                // swapped arguments show up in the trace.
                arguments[i] = Variant(i + 1.0);
            } else {
                arguments[i] = parameter.type == VT_BOOL ? Variant(VARIANT_FALSE) : Variant(parameter.firstValue);
            }
            types[i] = arguments[i].vt;
            pointers[i] = &arguments[i];
        }
        VARIANT returned{};
        // Throws only if the call could not be made. The member's own HRESULT arrives in
        // returned.scode and becomes the outcome.
        ThrowIfFailed(DispCallFunc(object, slot.index * sizeof(void*), CC_STDCALL, VT_ERROR, static_cast<UINT>(count),
                                   types.data(), pointers.data(), &returned));
        outcome = Outcome(returned.scode);
    }

    // The caller owns returned strings and interfaces, so they are freed here. Anything read
    // through Output must be used while this object lives, or be given its own reference.
    ~Invocation()
    {
        for (size_t i = 0; i < m_slot.parameters.size(); ++i) {
            // An unwritten cell holds the pattern, not a pointer, and must not be freed.
            if (!m_slot.parameters[i].IsOutput() || m_cells[i] == kUntouched)
                continue;
            if (m_slot.parameters[i].type == VT_BSTR)
                SysFreeString(As<BSTR>(i));
            else if (m_slot.parameters[i].type == VT_UNKNOWN && As<IUnknown*>(i))
                As<IUnknown*>(i)->Release();
        }
    }

    /// The last parameter, which is the output of every member that has just one.
    template <class T>
    T Output() const
    {
        // Needs a slot with at least one parameter, as the index would wrap around otherwise.
        return As<T>(m_slot.parameters.size() - 1);
    }

    // Checks the neutral value that an unsupported getter still stores although it fails: true,
    // 0.0, the first value of an enumeration, or null.
    bool HoldsPreset() const
    {
        switch (const ParameterInfo& output = m_slot.parameters.back(); output.type) {
        case VT_BOOL:
            return Output<VARIANT_BOOL>() == VARIANT_TRUE;
        case VT_R8:
            return Output<double>() == 0.0;
        case VT_I4:
            return Output<long>() == output.firstValue;
        default:
            return Output<void*>() == nullptr;
        }
    }

    Outcome outcome = Bare(S_OK);

private:
    template <class T>
    T As(size_t index) const
    {
        T value;
        // Copies only as many bytes as T has, from the start of the cell, where the callee wrote
        // them. A VARIANT_BOOL takes two of the eight, and the rest may still hold the pattern.
        std::memcpy(&value, &m_cells[index], sizeof value);
        return value;
    }

    const Slot& m_slot;
    // Eight bytes hold the widest output used here, a double or a 64-bit pointer.
    ULONGLONG m_cells[4] = {};
};

class Sweep : public DriverTest
{
protected:
    // Takes the interfaces of both classes from the built library's type information, asks the
    // live object for each and passes its slots to visit. The target and the slot are valid only
    // during that visit.
    void ForEachSlot(const ComPtr<IIviDCPwrOutput>& output, const std::function<void(IUnknown*, const Slot&)>& visit)
    {
        const auto library = LoadBuiltLibrary(L"CvM7218x.dll");
        int count = 0;
        for (const auto& [className, object] :
             {std::pair<const char*, IUnknown*>{"CvM7218x", driver.Get()}, {"CvM7218xOutput", output.Get()}}) {
            for (const TypeInfo& type : ImplementedBy(FindType(library, className))) {
                if (NameOf(type) == "IIviDriver" || NameOf(type) == "IIviComponentIdentity")
                    continue; // They share the slots of an interface that derives from them.
                ComPtr<IUnknown> target;
                ASSERT_OK(object->QueryInterface(AttributesOf(type).guid, &target));
                for (const Slot& slot : SlotsOf(type)) {
                    SCOPED_TRACE(NameOf(type) + "." + slot.name);
                    visit(target.Get(), slot);
                    ++count;
                }
            }
        }
        // Counts a slot even when visit returned early. It catches a walk that silently loses
        // interfaces, and must be adjusted when members are added or removed.
        EXPECT_EQ(count, 425);
    }

    // Shows that the sweep left the session usable: one query goes out, and its reply comes back
    // as the value.
    void ExpectWorkingSession()
    {
        visa.TakeCalls();
        visa.Reply("3");
        EXPECT_EQ(Read(driver, &ICvM7218xDCVoltage::get_Range), 3);
        EXPECT_CALLS(Asked("SENS:VOLT:RANG?"));
    }
};

TEST_F(Sweep, WithoutASession)
{
    Simulate();
    // Fetched while the session is open and held past Close, since the output's slots need an
    // object to be called on.
    const auto detached = GetOutput();
    EXPECT_OK(driver->Close());

    ForEachSlot(detached, [&](IUnknown* object, const Slot& slot) {
        if (slot.name == "Initialize") {
            EXPECT_OK(Invocation(object, slot).outcome);
            // Initialize has just opened a session, which would make the remaining slots succeed.
            EXPECT_OK(driver->Close());
            return;
        }
        const Invocation call(object, slot);
        if (!WorksWithoutSession(slot)) {
            const Outcome refused =
                Report(slot, 0x8004701D, "A connection to the instrument has not been established.");
            EXPECT_EQ(call.outcome, refused);
            EXPECT_EQ(Invocation(object, slot, true).outcome, refused) << "the session is tested before the pointers";
            if (HasOutput(slot)) {
                // A refused call must leave the cell as Invocation set it: 0 for a parameter that
                // is also an input, the pattern for a pure output.
                EXPECT_EQ(call.Output<ULONGLONG>(), slot.parameters.back().flags & PARAMFLAG_FIN ? 0 : kUntouched);
            }
        } else if (slot.name == "get_Item") {
            // It returns an interface and so passes WorksWithoutSession, but there is no open
            // session to take an item from.
            EXPECT_EQ(call.outcome, Bare(E_UNEXPECTED));
        } else {
            EXPECT_EQ(call.outcome, Bare(S_OK));
            if (ComPtr<IUnknown> expected; ReturnsInterface(slot)) {
                // The returned pointer must be the very one that the driver gives for that
                // interface, not merely some valid object.
                EXPECT_OK(driver->QueryInterface(slot.parameters.back().iid, &expected));
                EXPECT_EQ(call.Output<IUnknown*>(), expected.Get());
            }
        }
    });
    Connect("Simulate=false");
    ExpectWorkingSession();
}

TEST_F(Sweep, WithNullOutputs)
{
    Connect(kTraced);
    ForEachSlot(GetOutput(), [&](IUnknown* object, const Slot& slot) {
        if (!HasOutput(slot))
            return;
        // All outputs are null in this call, and the error has to name the first of them.
        const std::string& parameter = std::ranges::find_if(slot.parameters, &ParameterInfo::IsOutput)->name;
        EXPECT_EQ(
            Invocation(object, slot, true).outcome,
            Report(slot, 0x80047058, "Null pointer passed for method " + slot.name + ", parameter " + parameter + "."));
        EXPECT_CALLS("");
    });
    ExpectWorkingSession();
    EXPECT_EQ(CloseAndReadTrace().size(), 3u) << "only *IDN?, get_Item and get_Range: a refused call leaves no record";
}

// What a slot gives when writes go through and no reply ever comes.
Outcome ExpectedInSilence(const Slot& slot)
{
    // The order of the tests matters: unsupported members are settled here, so the broader
    // patterns below only meet supported ones.
    if (IsUnsupported(slot))
        return NotSupported(slot);
    if (slot.name == "Initialize")
        return Report(slot, 0x80047061, "The driver is already initialized.");
    if (slot.name == "WaitForOperationComplete")
        return Report(slot, 0x80044217, "Maximum time for operation to complete exceeded.");
    // Invocation passes the first value of the enumeration, which is the condition register, and
    // this member refuses it.
    if (slot.name == "put_Register")
        return InvalidValue<ICvM7218xStatus>("CvM7218xStatusSubRegisterCondition", "put_Register", "SubRegister");
    // The index passed is 0, which is refused before the instrument is involved.
    if (slot.name == "get_Name")
        return InvalidValue<IIviDCPwrOutputs>("0", "get_Name", "Index");

    // A class member fails inside the member that it calls.
    if (Matches(slot, R"(IIviDmm\.get_Function)"))
        return TimedOut<ICvM7218x>();
    if (Matches(slot, R"(IIviDmmTrigger\.get_Source)"))
        return TimedOut<ICvM7218xTrigger>();
    if (Matches(slot, R"(IIviDmmMeasurement\.(Read|Fetch))"))
        return TimedOut<ICvM7218xMeasurement>();
    // Of the property getters, only those that IsUnsupported lets through get this far, such as
    // get_Enabled.
    if (Matches(slot, R"(IIviDCPwrOutput\.get_.*)"))
        return TimedOut<ICvM7218xOutput>();

    // True for members that wait for an answer: the remaining utility members, and native ones
    // with an output that is not an interface. The four excluded names answer without asking the
    // instrument. Everything else only writes, which succeeds in silence.
    const bool asks = Matches(slot, R"(IIviDriverUtility\..*)") ||
                      (Matches(slot, "ICvM7218x.*") && HasOutput(slot) && !ReturnsInterface(slot) &&
                       !Matches(slot, ".*get_(SerialNumber|SerialPoll|TimeoutMilliseconds|TraceEnabled)"));
    return asks ? Report(slot, 0x80044215, "IO timeout error: No reply.") : Bare(S_OK);
}

TEST_F(Sweep, AgainstASilentInstrument)
{
    Connect();
    ForEachSlot(GetOutput(), [&](IUnknown* object, const Slot& slot) {
        if (slot.name == "Close")
            return; // It would detach the output. The other tests end with it.
        visa.TakeCalls();
        const Invocation call(object, slot);
        EXPECT_EQ(call.outcome, ExpectedInSilence(slot));
        if (IsUnsupported(slot)) {
            EXPECT_CALLS("");
            EXPECT_TRUE(!HasOutput(slot) || call.HoldsPreset());
        }
        // The one slot that sets the timeout passes 0, which ends up as 100. Any other slot that
        // changes it for a while has to put it back, even after its query has timed out.
        EXPECT_EQ(visa.timeout, slot.name == "put_TimeoutMilliseconds" ? 100 : 2000);
        // Undoes put_TimeoutMilliseconds, or the check would fail for the slots after it.
        visa.timeout = 2000;
    });
    ExpectWorkingSession();
}

// This is what catches a slot that leads to the row of another member, or passes its arguments in the wrong order.
TEST_F(Sweep, SimulatedAndTracedUnderItsOwnNames)
{
    Simulate(kTraced);
    // Fetching the output for the sweep is itself traced, so its record comes first.
    Lines expected{"IIviDCPwrOutputs.get_Item >OutputName <val"};
    ForEachSlot(GetOutput(), [&](IUnknown* object, const Slot& slot) {
        // Close would detach the output, and put_TraceEnabled is passed false, which would end the
        // trace being compared.
        if (slot.name == "Close" || slot.name == "put_TraceEnabled")
            return;
        const Invocation call(object, slot);
        if (IsUnsupported(slot)) {
            EXPECT_EQ(call.outcome, NotSupported(slot));
        } else if (!Matches(slot, R"(.*\.(Initialize|get_DirectIO|get_Name|put_Simulate))")) {
            EXPECT_EQ(call.outcome, Bare(S_OK));
        }

        std::string inputs, outputs;
        int position = 0;
        for (const ParameterInfo& parameter : slot.parameters) {
            const bool in = parameter.flags & PARAMFLAG_FIN;
            const std::string text = (!parameter.IsOutput() ? " >" : in ? " <>" : " <") + parameter.name;
            // Counts all parameters, not only doubles, to agree with the values Invocation passes:
            // a double in second place is expected as "=2".
            const std::string value = "=" + std::to_string(++position);
            // All inputs come before all outputs, and a parameter that is both appears in each
            // list.
            inputs += !in ? "" : parameter.type == VT_R8 ? text + value : text;
            outputs += parameter.IsOutput() ? text : "";
        }
        expected.push_back(slot.owner + "." + slot.name + inputs + outputs);
    });

    const Lines records = CloseAndReadTrace();
    // Has to stop the test on a mismatch, because the loop indexes both lists together.
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < records.size(); ++i) {
        // Keeps the record's name and the names of its own parameters, with a value where one is expected.
        const size_t open = records[i].find('(');
        std::string body = records[i].substr(open + 1);
        // Removes the records of inner calls, which would add their parameters to this one. The
        // pattern matches only calls without parentheses inside, so A.b(C.d()) loses C.d() first
        // and A.b() in the next round.
        for (const std::regex nested(R"(\w+\.\w+\([^()]*\))"); std::regex_search(body, nested);)
            body = std::regex_replace(body, nested, "");
        std::string names = records[i].substr(0, open);
        static const std::regex parameter(R"(([<>]+\w+)(=[^,)]*))");
        // Group 1 is the arrow and name, group 2 the value. The value is kept only where the
        // expected line has one for that name: ">Range=1" stays whole if a double was passed and
        // is otherwise cut to ">Range".
        for (std::sregex_iterator match(body.begin(), body.end(), parameter), end; match != end; ++match)
            names += " " + (expected[i].find(match->str(1) + "=") != std::string::npos ? match->str() : match->str(1));
        EXPECT_EQ(names, expected[i]);
    }
}

} // namespace
} // namespace cvm::test
