#include "tests/inside/inside_test.h"

namespace cvm::test {
namespace {

class TraceParameters : public InsideTest
{
protected:
    using P = CTraceParameter;

    void SetUp() override { Open("Simulate=1," + std::string(kTraced)); }

    std::string Written(const P& parameter)
    {
        {
            const CMethodTrace trace(driver, "I", "M", {&parameter, 1});
        }
        const std::string record = TakeTrace().at(0);
        return record.substr(record.find('=') + 1, record.size() - record.find('=') - 2);
    }

    std::string Shown(const auto& value) { return Written(P::In("p", value)); }
};

TEST_F(TraceParameters, ShowEveryScalarType)
{
    EXPECT_EQ((Lines{Shown(true), Shown(VARIANT_TRUE), Shown(BYTE{200}), Shown(USHORT{65535}), Shown(ULONG{4000000000}),
                     Shown(-7L), Shown(0.1f), Shown(1e20), Shown(BSTR{}), Shown(std::string("text"))}),
              (Lines{"true", "-1", "200", "65535", "4000000000", "-7", "0.100000001490116", "1e+020", "", "text"}));

    const std::pair<VARTYPE, const char*> contents[] = {
        {VT_EMPTY, "<empty>"},
        {VT_NULL, "<null>"},
        {VT_I1, "-2"},
        {VT_INT, "-2"},
        {VT_I8, "-2"},
        {VT_UI8, "18446744073709551614"},
        {VT_BOOL, "true"},
        {VT_UNKNOWN, "<interface>"},
        {VT_DISPATCH, "<interface>"},
        {VT_VARIANT, "<variant>"},
        {VT_ERROR, "<unknown>"},
        {VT_CY, "<unknown>"},
    };
    for (const auto& [type, text] : contents) {
        VARIANT value{}, reference{};
        value.vt = type;
        value.llVal = -2;
        reference.vt = type | VT_BYREF;
        reference.byref = &value.llVal;
        EXPECT_EQ(Shown(value), text);
        EXPECT_EQ(Written(P::Out("p", &reference)), text);
    }
}

TEST_F(TraceParameters, ShowArraysUpToTheLimit)
{
    const double values[] = {0.5, 1.5, 2.5, 3.5};
    EXPECT_EQ(Written(P::InArray("p", values, 4)), "[1|4|0.5, 1.5, 2.5]");
    EXPECT_EQ(Shown(MakeArray<long>(VT_I4, {7, 8}, 1)), "[1|2|7, 8]");
    EXPECT_EQ(Shown(MakeArray(VT_BSTR, {SysAllocString(L"a")}).parray), "[1|1|a]");
    EXPECT_EQ(Shown(static_cast<SAFEARRAY*>(nullptr)), "[0||]");

    SAFEARRAYBOUND bounds[] = {{2, 0}, {3, 0}};
    EXPECT_EQ(Shown(SafeArray(SafeArrayCreate(VT_R8, 2, bounds)).get()), "[2|3,2|]");

    driver.GetTracer()->SetTraceArray(false);
    EXPECT_EQ(Written(P::InArray("p", values, 4)), "[1|4|]");
}

} // namespace
} // namespace cvm::test
