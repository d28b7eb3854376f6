#include "runtime/properties/coercion_log.h"
#include "runtime/properties/compare_policy.h"
#include "runtime/properties/enum_commands.h"
#include "runtime/trace/tracer.h"
#include "tests/support/harness.h"

namespace cvm::test {
namespace {

TEST(ModelBasedMap, PrefersTheModelThenItsFamilyThenTheDefault)
{
    using Map = CModelBasedMap<CSimulationInfo<long>>;
    const std::tuple<Map, long, long> cases[] = {
        // the items, the value for "M7218A", the value for any other model
        {{{1, ""}}, 1, 1},
        {{{1, ""}, {2, "Default"}}, 2, 1},
        {{{2, "Default"}, {3, "M7218A"}}, 3, 0},
        {{{3, "M7218A"}, {2, "Default"}}, 3, 0},
        {{{3, "M7218A"}, {4, "M7218A"}}, 4, 0},
        {{{2, "Default"}, {5, "Default"}}, 2, 0},
        {{{1, ""}, {6, "X1"}, {7, "m7218a"}}, 1, 1},
    };
    for (const auto& [map, forModel, forOthers] : cases) {
        EXPECT_EQ(map.GetValue("M7218A"), forModel);
        for (const char* other : {"", "X1", "Default", "m7218a"})
            EXPECT_EQ(map.GetValue(other), forOthers) << other;
    }

    Bstr text;
    *text.Put() = CModelBasedMap<CSimulationInfo<BSTR>>{{L"x", "M7218A"}}.GetValue("X1");
    EXPECT_STREQ(text.Get(), L"");
}

TEST(ComparePolicies, CompareByType)
{
    const auto equal = []<class T>(T left, T right) {
        return GetDefaultComparePolicyMap<T>().Lookup("M7218A")->AreEqual(left, right);
    };
    EXPECT_TRUE(equal(1.000000000000001, 1.0));
    EXPECT_FALSE(equal(1.0000000001, 1.0));
    EXPECT_TRUE(equal(7, 7));
    EXPECT_FALSE(equal(7L, 8L));
    EXPECT_FALSE(equal(VARIANT_TRUE, short{1}));
    EXPECT_TRUE(equal(Bstr(L"abc").Get(), Bstr(L"abc").Get()));
    EXPECT_FALSE(equal(Bstr(L"abc").Get(), Bstr(L"ABC").Get()));
}

TEST(ComparePolicies, AreRegisteredUnderTheLastTwoNamesOfAKey)
{
    const CComparePolicyRegistry::Item items[] = {
        {"I.Range", CComparePolicyMap<double>{CSimpleComparePolicy<double>(1)}}};
    const CComparePolicyRegistry registry(items);
    for (const char* key : {"I.Range", "Root.Child..I.Range."}) {
        ASSERT_NE(registry.Find<double>(key), nullptr) << key;
        EXPECT_TRUE(registry.Find<double>(key)->Lookup("")->AreEqual(1.01, 1.02));
    }
    EXPECT_EQ(registry.Find<double>("Range"), nullptr);
    EXPECT_EQ(registry.Find<long>("I.Range"), nullptr);
    EXPECT_EQ(FindComparePolicyMap<double>("ICvM7218xDCVoltage.Range"), nullptr);
}

TEST(EnumCommandTable, KeepsEachModelsKeywordsApart)
{
    const CEnumCommandTable table{
        {1, "OLD"}, {1, "ALL"}, {1, "OWN", "M7218A"}, {1, "FAM", "Default"}, {2, "TWO", "Default"}, {3, "LOST", "X1"}};
    const auto keyword = [&](long value, std::string_view model) {
        std::string_view found = "none";
        table.FindCommand(value, model, found);
        return found;
    };
    EXPECT_EQ(keyword(1, ""), "ALL");
    EXPECT_EQ(keyword(1, "M7218A"), "OWN");
    EXPECT_EQ(keyword(2, "M7218A"), "TWO");
    EXPECT_EQ(keyword(2, ""), "none");
    EXPECT_EQ(keyword(3, "X1"), "none");

    long value = 0;
    EXPECT_FALSE(table.FindValue("TWO", "", value));
    EXPECT_TRUE(table.FindValue("TWO", "M7218A", value));
    EXPECT_EQ(value, 2);
}

TEST(Tracer, StartsWithTheDocumentedSettings)
{
    const CTraceOwner tracer;
    EXPECT_EQ(std::tuple(tracer.GetTraceSizeMax(), tracer.GetTraceArray(), tracer.GetTraceArraySizeMax(),
                         tracer.GetTraceSaveInterval()),
              std::tuple(1'000'000L, false, 10L, 1L));
}

TEST(CoercionLog, KeepsTheLatestThousandRecords)
{
    CCoercionLog log;
    for (int i = 0; i < 1002; ++i)
        log.AddRecord(std::to_string(i));
    for (int i = 2; i < 1002; ++i)
        ASSERT_EQ(log.GetNextRecord(), std::to_string(i));
    EXPECT_EQ(log.GetNextRecord(), "");
}

} // namespace
} // namespace cvm::test
