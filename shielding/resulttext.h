#pragma once
// The text the result window shows for an effectiveness value.
#include <string>

namespace shielding {

// The value in the general number format with its leading blank (15 significant digits
// for a double-precision value, 7 for single), cut to its first seven characters, not
// rounded. When the cut would drop digits before the decimal point or an exponent, it
// would show a different number, so the whole text is kept. The value must be finite.
std::string resulttext(double value);
std::string resulttext(float value);

}  // namespace shielding
