#include "resulttext.h"

#include <gtest/gtest.h>

#include <string>

#include "materials.h"
#include "solidshield.h"

using namespace shielding;

namespace {

TEST(ResultText, DoubleValuesCutToSevenCharacters) {
    struct Case {
        double value;
        std::string text;
    };
    const Case cases[] = {
        {121.09999942779541, " 121.09"},  // three whole digits: two decimals, cut not rounded
        {12.3456789, " 12.345"},
        {-12.3456789, "-12.345"},  // the minus sign in the blank's place
        {-3.21, "-3.21"},          // short values in full
        {0, " 0"},
        {0.00012345678, " 0.0001"},
        {123456.78, " 123456"},
        // the cut would drop whole digits or the exponent: the whole text
        {1234567.891, " 1234567.891"},
        {-1234567.5, "-1234567.5"},
        {1.23456789e20, " 1.23456789E+20"},
        {1e20, " 1E+20"},
        {1.5e-5, " 1.5E-05"},
        {-2.5e-7, "-2.5E-07"},
    };
    for (const Case& c : cases) EXPECT_EQ(resulttext(c.value), c.text) << c.value;
}

TEST(ResultText, SingleValuesCutToSevenCharacters) {
    struct Case {
        float value;
        std::string text;
    };
    const Case cases[] = {
        {139.29268f, " 139.29"},        {-21.970747f, "-21.970"}, {-3.21f, "-3.21"},
        {99.99999f, " 99.999"},         {1234567.0f, " 1234567"}, {-1234567.0f, "-1234567"},
        {12345678.0f, " 1.234568E+07"}, {3.0e-6f, " 3E-06"},
    };
    for (const Case& c : cases) EXPECT_EQ(resulttext(c.value), c.text) << c.value;
}

TEST(ResultText, WorkedSolidShieldShows121Point09) {
    const auto S =
        solidshieldse(1, 0.01f, 0, materialconst(metal::copper, 1, FrequencyUnit::MHz), Source::planeWave);
    ASSERT_TRUE(S);
    EXPECT_EQ(resulttext(*S), " 121.09");
}

}  // namespace
