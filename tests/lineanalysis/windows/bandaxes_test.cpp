// The band plot's grid: few enough value lines and frequency labels to read, whatever the
// band, and labels on a band that lies inside one decade.
#include "bandaxes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(BandAxes, ValueAxisSpansTheRangeInAtMostEightLinesOfOneTwoOrFive) {
    struct Case {
        double lo, hi;
        double step;  // the step expected
    };
    const Case cases[] = {
        {-7.4, 0.5, 2},  // a factor of ten above the first guess is not yet enough
        {-40, -10, 5},           {-400, 20, 100},   {0, 1, 0.2},         {-3.2, -3.2, 0.5},
        {-0.013, 0.0021, 0.005}, {-400, -400, 0.5}, {-120.5, 35.25, 50}, {1e-3, 1e-3 + 1e-7, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << " .. " << c.hi);
        const bandaxes::ValueAxis a = bandaxes::valueAxis(c.lo, c.hi);
        EXPECT_DOUBLE_EQ(a.step, c.step);
        EXPECT_LE(a.lo, c.lo);
        EXPECT_GE(a.hi, c.hi);
        const double lines = std::round((a.hi - a.lo) / a.step) + 1;
        EXPECT_LE(lines, bandaxes::kMostValueLines);
        EXPECT_GE(lines, 2);
        // The ends lie on the grid.
        EXPECT_NEAR(a.lo / a.step, std::round(a.lo / a.step), 1e-9);
        EXPECT_NEAR(a.hi / a.step, std::round(a.hi / a.step), 1e-9);
    }
}

TEST(BandAxes, FrequencyTicksLabelDecadesThinnedOrOneTwoFiveWithinADecade) {
    struct Case {
        const char* what;
        double start, stop;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"the default band, four decades", 3e5, 3e9, {"1e6", "1e7", "1e8", "1e9"}},
        {"exactly two decades", 1e6, 1e8, {"1e6", "1e7", "1e8"}},
        {"one decade mark, ends off the grid", 2e6, 3e7, {"2e6", "5e6", "1e7", "2e7"}},
        {"inside one decade", 1e7, 1e8 * 0.99, {"1e7", "2e7", "5e7"}},
        {"between grid values", 1.1e6, 1.9e6, {"1.1e+06", "1.9e+06"}},
        {"one 1-2-5 value only", 1.5e6, 2.5e6, {"1.5e+06", "2.5e+06"}},
        {"a single frequency", 3e7, 3e7, {"3e+07"}},
        {"twelve decades, every other", 1e-3, 1e9, {"1e-2", "1e0", "1e2", "1e4", "1e6", "1e8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ticks = bandaxes::frequencyTicks(c.start, c.stop);
        std::vector<std::string> labels;
        for (const auto& t : ticks) {
            labels.push_back(t.label);
            EXPECT_GE(t.f, c.start * (1 - 1e-12));
            EXPECT_LE(t.f, c.stop * (1 + 1e-12));
        }
        EXPECT_EQ(labels, c.labels);
    }

    // 308 decades: about ten labels, evenly spaced, all inside the band.
    const auto wide = bandaxes::frequencyTicks(1e-300, 1e7);
    EXPECT_LE(wide.size(), size_t(bandaxes::kMostFrequencyLabels));
    EXPECT_GE(wide.size(), 5u);
    for (size_t k = 1; k < wide.size(); ++k)
        EXPECT_NEAR(std::log10(wide[k].f) - std::log10(wide[k - 1].f),
                    std::log10(wide[1].f) - std::log10(wide[0].f), 1e-9);
}

}  // namespace
