#pragma once
// Effectiveness of a solid metal plate: absorption plus the source's reflection loss,
// with the multiple-reflection correction for thin plates.
#include <optional>

#include "materials.h"
#include "source.h"

namespace shielding {

// Shielding effectiveness in dB, double precision.
//   f: frequency in MHz, l: wall thickness in cm, r: source-to-shield distance in cm
//   (unused for the plane wave, pass 0), material: σr and μr; all single precision.
// No value when an input the formula needs is not positive (f, l, σr, μr; r for the near
// fields) or the result is not a finite number.
std::optional<double> solidshieldse(float f, float l, float r, Material material, Source source);

}  // namespace shielding
