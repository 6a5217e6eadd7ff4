#pragma once
// The inverse of the ground-plane wizard: the land width or gap that gives a target Z0 (one
// land) or Zdiff (a pair), the other sizes as given. The impedance falls as the lands widen
// and Zdiff rises as they part, so the quantity is bracketed over a range of sizes that boards
// take and found by regula falsi on its logarithm.
#include <string>

#include "characteristic.h"
#include "planesolver.h"

namespace plane {

enum class Target { z0, zdiff };
enum class SolveFor { width, gap };

// Within this of the target the forward solve confirms the result, ohm.
constexpr double kSynthesisTolerance = 1e-3;
// The bracket, as multiples of the substrate or plane spacing.
constexpr double kNarrowest = 0.02, kWidest = 20.0;

struct Synthesis {
    enum class Outcome {
        ok,
        needsOneLand,  // Z0 is the target of a single land
        needsPair,     // Zdiff is the target of two lands
        gapOfOneLand,  // a single land has no gap to solve for
        unreachable,   // the target lies outside [low, high]
        failed,        // a solve on the way failed
    } outcome = Outcome::ok;
    Geometry geometry;    // with the solved width or gap
    double achieved = 0;  // ohm, the forward solve's impedance of geometry
    double low = 0, high = 0;          // ohm, the impedances the bracket reaches
    double narrowest = 0, widest = 0;  // mm, the bracket of the solved quantity
};

Synthesis synthesize(const Geometry& g, Target target, double ohms, SolveFor what);

// Why a synthesis found nothing: one out of reach names the impedances the bracket reaches.
// `say` gives each marked Chinese text in the language wanted (the default keeps it Chinese).
std::string refusal(const Synthesis& s, SolveFor what, const characteristic::Say& say = characteristic::kChinese);

}  // namespace plane
