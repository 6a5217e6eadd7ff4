// The table of line types the analysis and its wizards hand over through.
#include "linetypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace linetypes;

TEST(LineTypes, EachEntryFindsItsTypeAndEverySuffixOneQuantity) {
    std::set<std::string_view> suffixes;
    for (const LineType& t : lineTypes()) {
        EXPECT_EQ(byKey(t.key), &t);
        EXPECT_EQ(&lineType(t.wizard), &t);
        for (const SweptQuantity& q : t.sweeps) {
            EXPECT_TRUE(suffixes.insert(q.titleSuffix).second) << q.titleSuffix;
            EXPECT_EQ(sweptByKey(q.key), &q);
            EXPECT_TRUE(q.key.starts_with(t.key)) << q.key;
        }
    }
    EXPECT_EQ(byKey("PCB"), nullptr);  // keys are exact ASCII
    EXPECT_EQ(sweptByKey("(导体间距)"), nullptr);
}

// The step rule is the wizards' own arithmetic, to the last bit: 0.6·x + k·x/10 and
// 0.8·x + k·x/20; its factors are those the results window pages through.
TEST(LineTypes, StepsAndFactorsOfTheSweeps) {
    for (double x : {4.7, 0.2 / 0.0254, 1e-3, 123456.789})
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(sweepStep(x, k, swept::pcbPermittivity), 0.6 * x + k * x / 10) << x << " " << k;
            EXPECT_EQ(sweepStep(x, k, swept::wireRadius), 0.8 * x + k * x / 20) << x << " " << k;
        }
    EXPECT_EQ(sweepFactor(swept::wireRadius, 0), 0.8);
    EXPECT_EQ(sweepFactor(swept::wireRadius, 8), 1.2);
    EXPECT_EQ(sweepFactor(swept::pcbThickness, 0), 0.6);
    EXPECT_EQ(sweepFactor(swept::pcbThickness, 4), 1.0);
    EXPECT_EQ(sweepFactor(swept::ribbonInsulation, 8), 1.4);
}

TEST(LineTypes, TheAnalysisNamesTheFrequencyOnlyWhenItIsSwept) {
    EXPECT_EQ(analysisTitleSuffix(0), "( L )");
    EXPECT_EQ(analysisTitleSuffix(1), "( f )");
    EXPECT_EQ(analysisTitleSuffix(-10), "( L )");
}

}  // namespace
