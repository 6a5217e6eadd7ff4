// The ground-plane wizard's entries, runs and synthesis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characteristic.h"
#include "planelines.h"
#include "planesynthesis.h"
#include "shortest.h"

namespace {

using namespace plane;

// The result follows the order of the parameter table, which is also the order check reads, so an
// index into it is a row of the wizard: 0 lands, 1 width, 2 gap, 3 thickness, 4 height, 5
// permittivity. Tests overwrite one row and leave the others at accepted values.
std::vector<std::string> initialTexts(Kind kind) {
    std::vector<std::string> texts;
    for (const wizard::Parameter& p : parameters(kind)) texts.emplace_back(p.initial);
    return texts;
}

TEST(PlaneEntries, InitialTextsGiveTheDefaultGeometry) {
    for (Kind kind : {Kind::microstrip, Kind::stripline}) {
        const Checked c = check(kind, initialTexts(kind));
        ASSERT_EQ(c.outcome, Outcome::ok);
        EXPECT_EQ(c.geometry.kind, kind);
        EXPECT_EQ(c.geometry.lands, 2);
        // Exact comparison: the text must come through as the same double as the literal, without
        // a detour through single precision or another unit.
        EXPECT_EQ(c.geometry.thickness, 0.035);
    }
}

// Each refusal names the entry it refuses, checked in the order of the boxes.
TEST(PlaneEntries, RefusalsNameTheEntry) {
    // row is the box that gets overwritten, parameter the one the refusal must point at. They
    // agree when an entry is refused on its own; a refusal that arises from several entries
    // together gives -1.
    struct Case {
        const char* name;
        Kind kind;
        int row;
        const char* text;
        Outcome outcome;
        int parameter;
    };
    const Case cases[] = {
        {"empty width", Kind::microstrip, 1, "", Outcome::incomplete, 1},
        {"blank gap", Kind::microstrip, 2, "  ", Outcome::incomplete, 2},
        {"lands not whole", Kind::microstrip, 0, "2.5", Outcome::notANumber, 0},
        {"ten lands", Kind::microstrip, 0, "10", Outcome::outOfRange, 0},
        {"no lands", Kind::stripline, 0, "0", Outcome::outOfRange, 0},
        {"width zero", Kind::microstrip, 1, "0", Outcome::outOfRange, 1},
        {"negative thickness", Kind::stripline, 3, "-0.01", Outcome::outOfRange, 3},
        {"permittivity below 1", Kind::microstrip, 5, "0.9", Outcome::outOfRange, 5},
        {"text for a height", Kind::microstrip, 4, "1.6mm", Outcome::notANumber, 4},
        {"infinite height", Kind::microstrip, 4, "1e999", Outcome::notANumber, 4},
        {"cover permittivity below 1", Kind::microstrip, 7, "0", Outcome::outOfRange, 7},
        {"stripline lands through the top plane", Kind::stripline, 6, "0.25", Outcome::outsidePlanes, -1},
        {"width ten thousand times the gap", Kind::microstrip, 2, "0.00001", Outcome::unreasonable, -1},
    };
    for (const Case& c : cases) {
        // Fresh texts for each case, so that a single entry departs from the defaults and the
        // outcome can only come from that one.
        std::vector<std::string> texts = initialTexts(c.kind);
        texts[c.row] = c.text;
        const Checked checked = check(c.kind, texts);
        EXPECT_EQ(checked.outcome, c.outcome) << c.name;
        EXPECT_EQ(checked.parameter, c.parameter) << c.name;
    }
}

// A sweep is checked at the values it reaches, not only at the entered ones.
TEST(PlaneEntries, SweepsAreCheckedAtTheirExtremes) {
    std::vector<std::string> texts = initialTexts(Kind::stripline);
    texts[4] = "0.05";  // b: lands 0.035 thick fit, but not between planes 0.03 apart
    EXPECT_EQ(check(Kind::stripline, texts).outcome, Outcome::ok);
    EXPECT_EQ(check(Kind::stripline, texts, &linetypes::swept::planeHeight).outcome, Outcome::outsidePlanes);
    // With one land there is no second land to keep a distance from, so a gap sweep has nothing to
    // vary and is refused although each entry is acceptable.
    texts = initialTexts(Kind::microstrip);
    texts[0] = "1";
    EXPECT_EQ(check(Kind::microstrip, texts, &linetypes::swept::planeGap).outcome, Outcome::noGapToSweep);
    // Regression: the command line finds the quantity in the table of line types, a copy of the
    // constant; a gap sweep of one land was computed nine times over when the check compared addresses.
    EXPECT_EQ(check(Kind::microstrip, texts, linetypes::sweptByKey("plane.gap")).outcome, Outcome::noGapToSweep);
}

TEST(PlaneRun, ASweepHasNineSetsAndItsFifthIsTheEnteredGeometry) {
    const Checked c = check(Kind::microstrip, initialTexts(Kind::microstrip));
    // The plane:: is needed: inside a TEST body the bare name Run finds the member function of
    // testing::Test before the type.
    const plane::Run swept = run(c.geometry, &linetypes::swept::planeWidth);
    ASSERT_EQ(swept.outcome, Outcome::ok);
    ASSERT_EQ(swept.sets.size(), 9u);
    const plane::Run single = run(c.geometry, nullptr);
    ASSERT_EQ(single.sets.size(), 1u);
    // Compared bit for bit, so the middle pass must work on the entered width itself; a factor
    // that only rounds to 1 would show here.
    EXPECT_EQ(swept.sets[4].C, single.sets[0].C);
    // Wider lands: more capacitance, less inductance.
    for (int k = 1; k < 9; ++k) {
        EXPECT_GT(swept.sets[k].C(0, 0), swept.sets[k - 1].C(0, 0));
        EXPECT_LT(swept.sets[k].L(0, 0), swept.sets[k - 1].L(0, 0));
    }
    const exchange::MatrixRun exported = matrixRun(c.geometry, &linetypes::swept::planeWidth, swept.sets);
    EXPECT_EQ(exported.n, 2);
    EXPECT_EQ(exported.swept, "线宽");
    // The sweep runs from 0.6 to 1.4 of the entered width in steps of 0.1: 0.6 × 0.3 = 0.18 in the
    // first set, 1.4 × 0.3 = 0.42 in the ninth.
    EXPECT_EQ(exported.sets[0].sweptValue, "0.18");
    EXPECT_EQ(exported.sets[8].sweptValue, "0.42");
    const Lines lines = listLines(single.sets);
    EXPECT_EQ(lines.inductance.size(), 4u);
    EXPECT_EQ(lines.capacitance.size(), 4u);
    EXPECT_EQ(lines.freeSpace.size(), 3u);
}

TEST(PlaneRun, ACancelledRunReturnsNoSet) {
    const Checked c = check(Kind::stripline, initialTexts(Kind::stripline));
    Progress progress;
    // Cancelled before the run starts, so the outcome does not depend on timing.
    progress.cancel();
    const plane::Run r = run(c.geometry, &linetypes::swept::planeGap, &progress);
    EXPECT_EQ(r.outcome, Outcome::cancelled);
    EXPECT_TRUE(r.sets.empty());
}

// Lengths in mm. Fields not set here, kind among them, keep the initial values of Geometry, so a
// stripline case has to set kind itself.
Geometry board(int lands) {
    Geometry g;
    g.lands = lands;
    g.width = 0.3;
    g.gap = 0.2;
    g.thickness = 0.035;
    g.height = 1.6;
    g.er = 4.5;
    return g;
}

// The forward solve of what the synthesis found gives the target.
TEST(PlaneSynthesis, FoundSizesAreConfirmedByTheForwardSolve) {
    struct Case {
        const char* name;
        Geometry g;
        Target target;
        double ohms;
        SolveFor what;
    };
    // Serves two cases: the width is sought from a gap of 0.2, then the gap from a width of 0.3.
    Geometry pairOnThinCore = board(2);
    pairOnThinCore.height = 0.2;
    Geometry strip = board(2);
    strip.kind = Kind::stripline;
    strip.height = 0.6;
    strip.width = 0.15;
    const Case cases[] = {
        {"50 ohm on 1.6 mm of er 4.5", board(1), Target::z0, 50, SolveFor::width},
        {"100 ohm differential, width", pairOnThinCore, Target::zdiff, 100, SolveFor::width},
        {"100 ohm differential, gap", pairOnThinCore, Target::zdiff, 100, SolveFor::gap},
        {"100 ohm differential stripline, gap", strip, Target::zdiff, 100, SolveFor::gap},
    };
    for (const Case& c : cases) {
        const Synthesis s = synthesize(c.g, c.target, c.ohms, c.what);
        ASSERT_EQ(s.outcome, Synthesis::Outcome::ok) << c.name;
        Matrices m;
        ASSERT_EQ(solve(s.geometry, m), Status::ok);
        const double z = c.target == Target::z0 ? z0(m) : zdiff(m);
        EXPECT_NEAR(z, c.ohms, 0.01) << c.name;
        // Exact on purpose: achieved must be the impedance of the very geometry returned, not of a
        // neighbouring trial. This relies on solve giving the same bits for the same input.
        EXPECT_EQ(z, s.achieved) << c.name;
        // The figures the summary shows say the same.
        characteristic::Figures f;
        // A second route from the same L and C to the impedance, so that z0 and zdiff cannot drift
        // away from the figures shown to the user.
        ASSERT_EQ(characteristic::figures(m.L, m.C, f), characteristic::Status::ok);
        EXPECT_NEAR(c.target == Target::z0 ? f.ownImpedance[0] : f.pair.Zdiff, c.ohms, 0.01) << c.name;
        std::printf("%s: width %.5f mm, gap %.5f mm\n", c.name, s.geometry.width, s.geometry.gap);
    }
    // A 50 ohm microstrip on 1.6 mm FR-4 is close to 3 mm wide.
    EXPECT_NEAR(synthesize(board(1), Target::z0, 50, SolveFor::width).geometry.width, 2.9, 0.2);
}

TEST(PlaneSynthesis, TargetsOutOfReachAndMismatchedLandsAreRefused) {
    const Synthesis far = synthesize(board(1), Target::z0, 500, SolveFor::width);
    EXPECT_EQ(far.outcome, Synthesis::Outcome::unreachable);
    // An unreachable target still reports the impedances that the tried sizes span; the target
    // must lie outside low to high.
    EXPECT_LT(far.low, 50);
    EXPECT_GT(far.high, 100);
    EXPECT_LT(far.high, 500);
    EXPECT_EQ(synthesize(board(1), Target::z0, 1, SolveFor::width).outcome, Synthesis::Outcome::unreachable);
    // From here on the ohms are ordinary values, so the refusal comes from the number of lands: z0
    // wants one, zdiff a pair, and a gap cannot be sought with a single land.
    EXPECT_EQ(synthesize(board(2), Target::z0, 50, SolveFor::width).outcome, Synthesis::Outcome::needsOneLand);
    EXPECT_EQ(synthesize(board(1), Target::zdiff, 100, SolveFor::width).outcome, Synthesis::Outcome::needsPair);
    EXPECT_EQ(synthesize(board(1), Target::z0, 50, SolveFor::gap).outcome, Synthesis::Outcome::gapOfOneLand);
}


// The sizes a synthesis tries, and so the one it finds and puts into the wizard's box, are
// sizes the wizard itself accepts: within the entry's limit and the ratio of sizes.
TEST(PlaneSynthesis, TheBracketStaysWithinWhatTheWizardAccepts) {
    struct Case {
        const char* name;
        Geometry g;
        Target target;
        SolveFor what;
        double widest;  // mm
    };
    // Zero thickness takes the copper out of the ratio check, leaving the entry limit of 1000 mm
    // to decide; against the gap of 0.2 that is a ratio of 5000, still accepted.
    Geometry tall = board(1);  // 20 times 100 mm would be wider than the entry takes
    tall.height = 100;
    tall.thickness = 0;
    Geometry thinCopper = board(1);  // 20 times 5 mm would be 100000 times the copper
    // The ratio of 10000 decides here: 0.001 × 10000 = 10 mm, well below 20 × 5 = 100.
    thinCopper.height = 5;
    thinCopper.thickness = 0.001;
    Geometry thinPair = board(2);
    thinPair.width = 1;
    thinPair.height = 10;
    // Likewise for the gap: 0.01 × 10000 = 100 mm, below 20 × 10 = 200.
    thinPair.thickness = 0.01;
    const Case cases[] = {
        {"width on 100 mm", tall, Target::z0, SolveFor::width, 1000},
        {"width over 1 um copper", thinCopper, Target::z0, SolveFor::width, 10},
        {"gap over 10 um copper", thinPair, Target::zdiff, SolveFor::gap, 100},
    };
    for (const Case& c : cases) {
        // A million ohms is out of reach by design: the search gives up and reports the end of its
        // bracket in widest.
        const Synthesis s = synthesize(c.g, c.target, 1e6, c.what);
        ASSERT_EQ(s.outcome, Synthesis::Outcome::unreachable) << c.name;
        EXPECT_DOUBLE_EQ(s.widest, c.widest) << c.name;
        // The conditional below yields a reference, so the assignment lands in whichever size was
        // sought; the other keeps its value from the case.
        Geometry widest = c.g;
        (c.what == SolveFor::width ? widest.width : widest.gap) = s.widest;
        std::vector<std::string> texts;
        // Must follow the row order of the microstrip parameters. The last two values fill rows 6
        // and 7, and row 7, the cover permittivity, may not be below 1. The cast on lands gives
        // the braced list a single element type.
        for (double v : {double(widest.lands), widest.width, widest.gap, widest.thickness, widest.height, widest.er, 0.0,
                         3.5})
            texts.push_back(exchange::shortest(v));
        EXPECT_EQ(check(c.g.kind, texts).outcome, Outcome::ok) << c.name;
    }
}

}  // namespace
