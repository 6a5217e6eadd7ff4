// What the line-results export names as each step's swept value: the length and the
// frequency the pipeline ran with, or a wizard quantity's factor on its entered value,
// all from the one step rule the pipeline and the results window use.
#include "sweptvalues.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

namespace {

double number(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

SweepRun runOf(const LineTask& task, int16_t dynamicSet, const linetypes::SweptQuantity* quantity) {
    SweepRun run;
    run.task = task;
    run.sweep = {dynamicSet, nullptr, quantity, {}};
    for (int k = 1; k <= 9; ++k) run.result.farPhase[k] = float(k);
    return run;
}

TEST(LineRun, EachStepCarriesTheValueItWasRunWith) {
    LineTask task;
    task.LEN = 1.3f;
    task.F = 3e7f;
    struct Case {
        const char* name;
        int16_t dynamicSet;
        const linetypes::SweptQuantity* quantity;
        const char* unit;
        const char* key;
        double first, middle, last;
    };
    const Case cases[] = {
        {"length", sweep::kLength, nullptr, "m", "length", 1.04, 1.3, 1.56},  // the lengths' own decimals
        {"frequency", sweep::kFrequency, nullptr, "Hz", "frequency", 3e7 / 16, 3e7, 3e7 * 16},
        {"wire radius", sweep::kWizardSets, &linetypes::swept::wireRadius, "", "wire.radius", 0.8, 1.0, 1.2},
        {"pcb spacing", sweep::kWizardSets, &linetypes::swept::pcbSpacing, "", "pcb.spacing", 0.6, 1.0, 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const exchange::LineRun run = lineRun(runOf(task, c.dynamicSet, c.quantity));
        ASSERT_EQ(run.steps.size(), 9u);
        EXPECT_EQ(run.unit, c.unit);
        EXPECT_EQ(run.sweptKey, c.key);
        EXPECT_DOUBLE_EQ(number(run.steps[0].value), c.first);
        EXPECT_DOUBLE_EQ(number(run.steps[4].value), c.middle);
        EXPECT_DOUBLE_EQ(number(run.steps[8].value), c.last);
        EXPECT_EQ(run.steps[8].farPhase, 9.0f);
    }
    // The length sweep's values are exactly the lengths the pipeline runs, written in their
    // own single precision: 1.3, not the widened 1.2999999523162842.
    const exchange::LineRun lengths = lineRun(runOf(task, sweep::kLength, nullptr));
    for (int k = 1; k <= 9; ++k) {
        const std::string& text = lengths.steps[k - 1].value;
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, static_cast<float>(double(task.LEN) * (15 + k) / 20)) << text;
        EXPECT_LE(text.size(), 10u) << text;
    }
    EXPECT_EQ(lengths.steps[4].value, "1.3");
    // A radius factor is the plain decimal, not the sum 0.8 + 1/20 = 0.8500000000000001.
    EXPECT_EQ(lineRun(runOf(task, sweep::kWizardSets, &linetypes::swept::wireRadius)).steps[1].value, "0.85");
    // A wizard quantity nobody named gets no made-up factors.
    const exchange::LineRun unnamed = lineRun(runOf(task, sweep::kWizardSets, nullptr));
    EXPECT_EQ(unnamed.sweptKey, "");
    for (const exchange::LineStep& s : unnamed.steps) EXPECT_EQ(s.value, "");
}

// The step rule, against the arithmetic each sweep is specified by: LEN·(15 + k)/20,
// OMEGA·2^(k − 5) and (d − 4 + k − 1)/d, bit for bit.
TEST(StepRule, IsTheSweepsOwnArithmetic) {
    for (double x : {1.3, 0.0254, 3e7, 6.283185307179586e9})
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(stepValue(plainSweep(sweep::kLength), x, k), x * (15 + k) / 20) << x << ' ' << k;
            EXPECT_EQ(stepValue(plainSweep(sweep::kFrequency), x, k), std::ldexp(x, k - 5)) << x << ' ' << k;
            for (const auto* q : {&linetypes::swept::pcbThickness, &linetypes::swept::wireRadius})
                EXPECT_EQ(stepValue({sweep::kWizardSets, nullptr, q, {}}, 1, k),
                          (q->divisor - 4.0 + (k - 1)) / q->divisor)
                    << q->key << ' ' << k;
        }
}

}  // namespace
