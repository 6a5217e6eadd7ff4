/*
 * Inverts the forward solver: the target is checked against the number of lands, the unknown size
 * is bounded, and the impedance is evaluated at both bounds and then at points between them until
 * it meets the target. Each trial overwrites the result's geometry and achieved impedance, so a
 * return straight after a trial hands back that trial. A request that can't be met comes back as
 * an outcome, which is then put into words with the bracket's numbers.
 */
#include "planesynthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "planelines.h"
#include "trmark.h"

namespace plane {

Synthesis synthesize(const Geometry& g, Target target, double ohms, SolveFor what) {
    using O = Synthesis::Outcome;
    Synthesis out;
    out.geometry = g;
    if (target == Target::z0 && g.lands != 1) return out.outcome = O::needsOneLand, out;
    if (target == Target::zdiff && g.lands != 2) return out.outcome = O::needsPair, out;
    if (what == SolveFor::gap && g.lands == 1) return out.outcome = O::gapOfOneLand, out;
    // The bracket within what the wizard accepts: the entry's own limit, and no size more than
    // kLargestRatio from another.
    std::vector<double> others{g.height};
    if (what == SolveFor::gap) others.push_back(g.width);
    else if (g.lands > 1) others.push_back(g.gap);
    if (g.thickness > 0) others.push_back(g.thickness);
    const auto [least, most] = std::minmax_element(others.begin(), others.end());
    const std::string_view key = what == SolveFor::width ? "width" : "gap";
    double limit = 0;
    for (const wizard::Parameter& p : parameters(g.kind))
        if (p.key == key) limit = p.max;
    // With a height of 0.2 mm the multiples alone give 0.004 to 4 mm; the ratios to the other
    // sizes and the entry's maximum can only narrow that. A key missing from the table would leave
    // limit at 0 and so the bracket empty.
    out.narrowest = std::max(kNarrowest * g.height, *most / kLargestRatio);
    out.widest = std::min({kWidest * g.height, limit, kLargestRatio * *least});
    if (!(out.narrowest < out.widest)) return out.outcome = O::failed, out;
    // The impedance at exp(u) mm of the solved quantity, less the target; false when a solve fails.
    const auto impedance = [&](double u, double& z) {
        Geometry s = g;
        (what == SolveFor::width ? s.width : s.gap) = std::exp(u);
        Matrices m;
        if (solve(s, m) != Status::ok) return false;
        z = target == Target::z0 ? z0(m) : zdiff(m);
        out.geometry = s;
        out.achieved = z;
        return std::isfinite(z);
    };
    double a = std::log(out.narrowest), b = std::log(out.widest), za = 0, zb = 0;
    if (!impedance(a, za) || !impedance(b, zb)) return out.outcome = O::failed, out;
    out.low = std::min(za, zb);
    out.high = std::max(za, zb);
    // Written as a negation so that a NaN target is refused too.
    if (!(ohms >= out.low && ohms <= out.high)) return out.outcome = O::unreachable, out;
    double fa = za - ohms, fb = zb - ohms;
    if (std::abs(fb) <= kSynthesisTolerance) return out;
    // The trial at b came last and overwrote the result, so a is solved again to put its geometry
    // and impedance back.
    if (std::abs(fa) <= kSynthesisTolerance) return impedance(a, za), out;
    // Regula falsi, halving the weight of an end that stays (the Illinois variant).
    for (int k = 0; k < 100; ++k) {
        // The residuals at the two ends have opposite signs, so the divisor isn't zero. With fa =
        // 10 and fb = -5, c lies a third of the way from b back to a.
        const double c = b - fb * (b - a) / (fb - fa);
        double zc = 0;
        if (!impedance(c, zc)) return out.outcome = O::failed, out;
        const double fc = zc - ohms;
        if (std::abs(fc) <= kSynthesisTolerance) return out;
        if ((fc < 0) != (fb < 0)) {
            a = b;
            fa = fb;
        } else {
            // With fa = 10 and fc = -1, halving fa to 5 makes the next step (b - a)/6 instead of
            // (b - a)/11, so b doesn't creep towards the root while a stays put.
            fa /= 2;
        }
        b = c;
        fb = fc;
    }
    out.outcome = O::failed;
    return out;
}

std::string refusal(const Synthesis& s, SolveFor what, const characteristic::Say& say) {
    using O = Synthesis::Outcome;
    const auto shown = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", v);
        return std::string(text);
    };
    switch (s.outcome) {
        case O::needsOneLand:
            return say(EMCALC_TR("plane", "目标特性阻抗 Z0 只用于单根导体(导体数目 1)"));
        case O::needsPair:
            return say(EMCALC_TR("plane", "目标差分阻抗 Zdiff 只用于一对导体(导体数目 2)"));
        case O::gapOfOneLand:
            return say(EMCALC_TR("plane", "单根导体没有线间距可求"));
        case O::unreachable:
        {
            std::string text = say(what == SolveFor::width
                                       ? EMCALC_TR("plane", "目标阻抗无法达到: 线宽在 %1 mm 至 %2 mm 之间时, 阻抗只在 %3 Ω 至 %4 Ω 之间")
                                       : EMCALC_TR("plane", "目标阻抗无法达到: 线间距在 %1 mm 至 %2 mm 之间时, 阻抗只在 %3 Ω 至 %4 Ω 之间"));
            const double values[] = {s.narrowest, s.widest, s.low, s.high};
            for (int k = 0; k < 4; ++k) {
                const std::string mark = "%" + std::to_string(k + 1);
                // A translation may reorder the marks or drop one; the inserted numbers hold no %,
                // so they can't be taken for a later mark.
                if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), shown(values[k]));
            }
            return text;
        }
        case O::ok:
        case O::failed:
            break;
    }
    return {};
}

}  // namespace plane
