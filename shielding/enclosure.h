#pragma once
// Effectiveness of a closed rectangular box of conducting sheet, taken as a sphere of
// equal volume, against a magnetic or electric near-field source.
#include <optional>

#include "materials.h"
#include "source.h"

namespace shielding {

// Shielding effectiveness in dB, single precision; all inputs single precision.
//   f: frequency in kHz; t: wall thickness in cm; a, b, h: length, width, height in cm.
//   source: magnetic or electric (a plane wave gives no value).
// No value when an input is not positive, the wall is not thinner than the equal-volume
// sphere's radius, or the result is not a finite number.
std::optional<float> enclosurese(float f, float t, float a, float b, float h, Material material,
                                 Source source);

}  // namespace shielding
