#pragma once
// Effectiveness of two parallel metal plates: absorption and reflection of each plate
// and one interaction term for the gap between them.
#include <optional>

#include "materials.h"
#include "source.h"

namespace shielding {

// Shielding effectiveness in dB, single precision; all inputs single precision.
//   f: frequency in kHz; l1, l2: plate thicknesses in cm; r1: first plate's distance
//   from the source in cm (unused for the plane wave, pass 0); r2: distance of the
//   second plate behind the first in cm (0 allowed); first, second: the plates' metals.
// No value when f, l1, l2, σ or μ is not positive, r2 is negative, r1 is not positive
// for a near-field source, or the result is not a finite number.
std::optional<float> doubleshieldse(float f, float l1, float r1, float l2, float r2, Material first,
                                    Material second, Source source);

}  // namespace shielding
