// What the line-results export names as each step's swept value: the length and the
// frequency the pipeline ran with, or a wizard quantity's factor on its entered value.
#include "sweptvalues.h"

#include <gtest/gtest.h>

#include <charconv>

#include "responsesweep.h"

namespace {

double number(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

TEST(LineRun, EachStepCarriesTheValueItWasRunWith) {
    LineTask task;
    task.LEN = 1.3f;
    task.F = 3e7f;
    SweepResult result;
    for (int k = 1; k <= 9; ++k) result.farPhase[k] = float(k);
    struct Case {
        int16_t dynamicSet;
        const char* suffix;
        const char* unit;
        double first, middle, last;
    };
    const Case cases[] = {
        {sweep::kLength, "( L )", "m", 1.04, 1.3, 1.56},  // the single-precision lengths' own decimals
        {sweep::kFrequency, "( f )", "Hz", 3e7 / 16, 3e7, 3e7 * 16},
        {sweep::kWizardSets, "(导线半径)", "", 0.8, 1.0, 1.2},
        {sweep::kWizardSets, "(导体间距)", "", 0.6, 1.0, 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        const exchange::LineRun run = lineRun(task, c.dynamicSet, c.suffix, result);
        ASSERT_EQ(run.steps.size(), 9u);
        EXPECT_EQ(run.unit, c.unit);
        EXPECT_DOUBLE_EQ(number(run.steps[0].value), c.first);
        EXPECT_DOUBLE_EQ(number(run.steps[4].value), c.middle);
        EXPECT_DOUBLE_EQ(number(run.steps[8].value), c.last);
        EXPECT_EQ(run.steps[8].farPhase, 9.0f);
    }
    // The length sweep's values are exactly the lengths the pipeline runs, written in their
    // own single precision: 1.3, not the widened 1.2999999523162842.
    const exchange::LineRun lengths = lineRun(task, sweep::kLength, "( L )", result);
    for (int k = 1; k <= 9; ++k) {
        const std::string& text = lengths.steps[k - 1].value;
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, stepLength(task, k)) << text;
        EXPECT_LE(text.size(), 10u) << text;
    }
    EXPECT_EQ(lengths.steps[4].value, "1.3");
    // A radius factor is the plain decimal, not the sum 0.8 + 1/20 = 0.8500000000000001.
    EXPECT_EQ(lineRun(task, sweep::kWizardSets, "(导线半径)", result).steps[1].value, "0.85");
}

}  // namespace
