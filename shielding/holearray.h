#pragma once
// Effectiveness of a metal sheet perforated by a regular array of rectangular or
// circular holes: each hole a waveguide below cut-off, plus reflection, multiple
// reflection, number-of-holes, skin-effect and coupling corrections.
#include <optional>

#include "materials.h"
#include "source.h"

namespace shielding {

enum class HoleShape { rectangular, circular };

// The geometry of the array; all single precision, lengths in cm, frequency in kHz.
struct HoleArray {
    HoleShape shape = HoleShape::rectangular;
    float l = 0;  // hole depth
    float f = 0;  // frequency, kHz
    float w = 0;  // rectangular: wide side w; circular: diameter D
    float k = 0;  // rectangular: narrow side k; unused for circular holes
    float b = 0;  // conductor width between holes
    float n = 0;  // holes per square centimetre
    float r = 0;  // source-to-shield distance; unused for the plane wave (pass 0)
};

// Truncated-series hyperbolic cotangent: the ratio of the first four terms of the cosh
// and sinh series, in double precision. It falls well below 1 for large x (about 0.62
// at 10); the coupling correction uses it so.
double coth(float x);

// Shielding effectiveness in dB, double precision. `material` from the aperture table
// (materialconst with MaterialTable::aperture, frequency in kHz). No value when an input
// the formulas need is not positive (l, f, sizes, b, n, σr, μr; r for the near fields)
// or the result is not a finite number.
std::optional<double> holearrayse(const HoleArray& holes, Material material, Source source);

}  // namespace shielding
