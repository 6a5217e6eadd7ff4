// What the line-results export names as each step's swept value: the length and the
// frequency the pipeline ran with, or a wizard quantity's factor on its entered value.
#include "sweptvalues.h"

#include <gtest/gtest.h>

#include "responsesweep.h"

namespace {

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
        {sweep::kLength, "( L )", "m", double(float(1.3f * 16.0 / 20)), double(1.3f),
         double(float(1.3f * 24.0 / 20))},
        {sweep::kFrequency, "( f )", "Hz", 3e7 / 16, 3e7, 3e7 * 16},
        {sweep::kWizardSets, "(导线半径)", "", 0.8, 1.0, 1.2},
        {sweep::kWizardSets, "(导体间距)", "", 0.6, 1.0, 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        const exchange::LineRun run = lineRun(task, c.dynamicSet, c.suffix, result);
        ASSERT_EQ(run.steps.size(), 9u);
        EXPECT_EQ(run.unit, c.unit);
        EXPECT_DOUBLE_EQ(run.steps[0].value, c.first);
        EXPECT_DOUBLE_EQ(run.steps[4].value, c.middle);
        EXPECT_DOUBLE_EQ(run.steps[8].value, c.last);
        EXPECT_EQ(run.steps[8].farPhase, 9.0f);
    }
    // The length sweep's values are exactly the lengths the pipeline runs.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(lineRun(task, sweep::kLength, "( L )", result).steps[k - 1].value,
                  double(stepLength(task, k)));
}

}  // namespace
