/*
 * Runs the driver's classes in the test's own process against a fake VISA, so that tests can reach
 * members no COM interface offers. Open initializes the driver and throws away the calls that this
 * made; a test then compares the calls and trace records of each operation. TearDown expects all
 * calls to have been accounted for.
 */
#pragma once

#include "features/output_node.h"
#include "tests/support/harness.h"

namespace cvm::test {

/// The driver's objects without their COM interfaces, linked into the test program.
class InsideTest : public ScratchTest
{
protected:
    struct Output : CInterfaceMap<COutputNode, ISupportErrorInfoImpl<Output>>
    {
        using CInterfaceMap::CInterfaceMap;
        void OnReset() override { ++resets; }

        int resets = 0;
    };

    struct Root : CInterfaceMap<CDriver, ISupportErrorInfoImpl<Root>>
    {
        Root() : CInterfaceMap(kRepCaps) {}

        HRESULT GetAdditionalRepCapNames(std::string_view, std::vector<std::string>& names) override
        {
            // Appends to the names already there, so a test adds outputs by filling extraOutputs
            // before it opens the driver.
            names.insert(names.end(), extraOutputs.begin(), extraOutputs.end());
            return S_OK;
        }

        static constexpr RepCapCollection kRepCaps[] = {
            {kOutputCollection, GetOutputPhysicalNames(), CRepCap::Create<Output>}};
        Lines extraOutputs;
    };

    void TearDown() override
    {
        // Checked before Close, whose own calls would otherwise count as left over.
        EXPECT_CALLS("");
        driver.Close();
        EXPECT_EQ(visa.liveObjects, 0);
    }

    void Open(const std::string& options, const char* resource = "GPIB0::22::INSTR")
    {
        // Without simulation, opening reads an identification, so the reply must be queued first.
        if (options.find("Simulate") == options.npos)
            visa.Reply("Corvane,M7218A,MY123,1.02");
        ASSERT_OK(driver.Initialize(Str(resource), VARIANT_FALSE, VARIANT_FALSE, Str(options)));
        visa.TakeCalls();
    }

    ComPtr<CComObject<Output>> GetOutput(long index = 0)
    {
        return dynamic_cast<CComObject<Output>*>(driver.GetChildCacheManager("CvM7218xOutput", index));
    }

    /// The records since the last time. Needs a session that was opened with `kTraced`.
    Lines TakeTrace()
    {
        EXPECT_OK(driver.GetTracer()->SaveTraceFile());
        Lines records = ReadTrace("trace.xml");
        // The saved file holds the earlier records too; m_taken remembers how many to skip.
        records.erase(records.begin(), records.begin() + std::exchange(m_taken, records.size()));
        return records;
    }

    static constexpr const char* kTraced = "DriverSetup=Trace=true,TraceName=trace,TraceArray=1,TraceArraySizeMax=3";

    // Declared before the driver object and so destroyed after it.
    FakeVisa visa;
    ComPtr<CComObject<Root>> object = CreateObject<CComObject<Root>>();
    CDriver& driver = *object.Get();

private:
    size_t m_taken = 0;
};

template <class T>
Variant MakeArray(VARTYPE type, std::initializer_list<T> elements, long lowerBound = 0)
{
    Variant array;
    array.vt = VT_ARRAY | type;
    array.parray = SafeArrayCreateVector(type, lowerBound, static_cast<ULONG>(elements.size()));
    // Copies raw elements: the array takes over any BSTRs.
    std::ranges::copy(elements, static_cast<T*>(array.parray->pvData));
    return array;
}

} // namespace cvm::test
