/*
 * Takes typed board dimensions to matrices and list lines in stages. checkPcbTexts converts the
 * texts to a PcbInputs in mils, and pcbRun expects inputs that passed it, since it sizes its work
 * from n and ns without testing them. pcbRun derives each pass from the same entered values, tests
 * all passes before computing one, then gives each its own result slot. pcbMatrixSets and
 * pcbListLines only read the finished sets, so either may be called first.
 */
#include "pcbwizard.h"

#include <cmath>
#include <optional>

#include "linetypes.h"
#include "numtext.h"
#include "pcbconstants.h"
#include "recordfile.h"
#include "threadpool.h"

namespace {

bool positiveFinite(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

PcbChecked checkPcbTexts(const PcbTexts& texts) {
    using numtext::leadingNumber;
    PcbChecked r;
    // r.inputs is filled only after the last check, so a failed result still holds zeros and must
    // not be run.
    auto fail = [&](PcbOutcome o) {
        r.outcome = o;
        return r;
    };

    const std::optional<int16_t> lands = numtext::roundInt16(leadingNumber(texts.lands));
    if (lands && *lands <= 1) return fail(PcbOutcome::fewLands);
    // Kept as a double so that a reference too large for 16 bits still compares: 40000 against N =
    // 4 gives refBeyondN. With N = 2, an entry of 2.5 rounds to 2 and passes.
    const double refRounded = std::nearbyint(leadingNumber(texts.reference));  // halves to even
    if (lands && refRounded > *lands) return fail(PcbOutcome::refBeyondN);
    for (const std::string* t : {&texts.lands, &texts.segments, &texts.reference, &texts.width,
                                 &texts.spacing, &texts.thickness, &texts.permittivity})
        if (t->empty()) return fail(PcbOutcome::incomplete);
    // The spacing is the one entry converted as a complete number.
    const std::optional<double> spacing = numtext::parseDouble(texts.spacing);
    if (!spacing) return fail(PcbOutcome::unreasonable);
    if (*spacing <= 0) return fail(PcbOutcome::spacingNotPositive);

    // An N that does not fit 16 bits is refused only here, so a missing entry or a bad spacing is
    // reported first.
    if (!lands) return fail(PcbOutcome::unreasonable);
    const double segments = leadingNumber(texts.segments);
    if (!std::isfinite(segments) || segments < 1 || segments != std::floor(segments))
        return fail(PcbOutcome::unreasonable);
    // The product is formed in double, so a huge count cannot overflow before the comparison. The
    // cast to int below and n·ns in pcbRun rely on this bound.
    if (segments * *lands > pcbconst::maxSegments) return fail(PcbOutcome::tooLarge);
    const std::optional<int16_t> ref = numtext::roundInt16(leadingNumber(texts.reference));
    if (!ref || *ref < 1) return fail(PcbOutcome::unreasonable);
    const double w = leadingNumber(texts.width);
    const double t = leadingNumber(texts.thickness);
    const double er = leadingNumber(texts.permittivity);
    // Infinity and NaN both get past the spacing's <= 0 comparison above, hence its separate test
    // here.
    if (!positiveFinite(w) || !positiveFinite(t) || !positiveFinite(er) || !std::isfinite(*spacing))
        return fail(PcbOutcome::unreasonable);

    r.inputs.n = *lands;
    r.inputs.ns = static_cast<int>(segments);
    r.inputs.ref = *ref;
    r.inputs.w = w / pcbconst::mmPerMil;
    r.inputs.s = *spacing / pcbconst::mmPerMil;
    r.inputs.t = t / pcbconst::mmPerMil;
    r.inputs.er = er;
    return r;
}

double sweepValue(double entered, int step) { return linetypes::sweepStep(entered, step, linetypes::swept::pcbSpacing); }

const linetypes::SweptQuantity& sweptQuantity(PcbSweep sweep) {
    if (sweep == PcbSweep::thickness) return linetypes::swept::pcbThickness;
    if (sweep == PcbSweep::permittivity) return linetypes::swept::pcbPermittivity;
    return linetypes::swept::pcbSpacing;
}

namespace {

// Scales from the entered value each time, so steps do not compound: a spacing of 10 gives 6 at
// step 0, 10 at step 4 and 14 at step 8. With none the copy is unchanged.
PcbInputs passInputs(const PcbInputs& inputs, PcbSweep sweep, int step) {
    PcbInputs in = inputs;
    if (sweep == PcbSweep::spacing) in.s = sweepValue(inputs.s, step);
    if (sweep == PcbSweep::thickness) in.t = sweepValue(inputs.t, step);
    if (sweep == PcbSweep::permittivity) in.er = sweepValue(inputs.er, step);
    return in;
}

PcbOutcome outcomeOf(PcbStatus status) {
    switch (status) {
        case PcbStatus::ok:
            return PcbOutcome::ok;
        case PcbStatus::singular:
            return PcbOutcome::singular;
        case PcbStatus::stopped:
            return PcbOutcome::cancelled;
        case PcbStatus::notFinite:
            break;
    }
    return PcbOutcome::unreasonable;
}

}  // namespace

PcbRun pcbRun(const PcbInputs& inputs, PcbSweep sweep, Progress* progress) {
    PcbRun run;
    const int passes = sweep == PcbSweep::none ? 1 : 9;
    for (int step = 0; step < passes; ++step) {
        const PcbInputs in = passInputs(inputs, sweep, step);
        if (!boardSeriesEnd(in.n, in.ns, in.w, in.s, in.t, in.er)) {
            run.outcome = PcbOutcome::unreasonable;
            return run;
        }
    }
    const int order = inputs.n * inputs.ns;
    // Each pass counts the same steps: n = 3 and ns = 10 give 2·30 + 2 = 62.
    if (progress) progress->begin(passes, 2 * int64_t(order) + inputs.n - 1);
    // The passes are independent: they run side by side, each on one thread.
    std::vector<PcbSet> sets(passes);
    std::vector<PcbStatus> status(passes, PcbStatus::ok);
    workers::forEachPart(passes, [&](int step) {
        const PcbInputs in = passInputs(inputs, sweep, step);
        status[step] = pcbMatrices(in.n, in.ns, in.ref, in.w, in.s, in.t, in.er, sets[step], progress);
        if (progress) progress->passDone();
    });
    // The run comes to what its first failing pass came to.
    for (int step = 0; step < passes; ++step)
        if (status[step] != PcbStatus::ok) {
            // Once a stop was asked for, a failing pass counts as stopped whatever it returned. If
            // every pass ended ok, this is not reached and the sets are kept.
            if (stopRequested(progress)) status[step] = PcbStatus::stopped;
            run.outcome = outcomeOf(status[step]);
            return run;
        }
    run.sets = std::move(sets);
    return run;
}

records::MatrixSets pcbMatrixSets(const std::vector<PcbSet>& sets) {
    records::MatrixSets out;
    out.n = sets.empty() ? 0 : sets.front().L.rows;
    for (const PcbSet& set : sets) {
        out.L.push_back(set.L);
        out.C.push_back(set.C);
    }
    return out;
}

PcbLines pcbListLines(const std::vector<PcbSet>& sets) {
    using numtext::formatDouble;
    using std::to_string;
    PcbLines lines;
    for (const PcbSet& set : sets) {
        const int n = set.L.rows;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                lines.inductance.push_back("L(" + to_string(i) + ", " + to_string(j) +
                                           ")= " + formatDouble(set.L(i, j)));
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                lines.capacitance.push_back("C(" + to_string(i) + "," + to_string(j) +
                                            ")= " + formatDouble(set.C(i, j), true));
        // Starting at j = i skips the lower triangle: for n = 2 a set adds four L, four C and
        // three C0 lines.
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j)
                lines.freeSpace.push_back("C0(" + to_string(i) + "," + to_string(j) +
                                          ")= " + formatDouble(set.C0(i, j), true));
    }
    return lines;
}
