#pragma once
// The kind of field source in front of a shield, as picked on the source window.

namespace shielding {

enum class Source {
    planeWave,  // far-field plane wave
    magnetic,   // low-impedance magnetic source, near field
    electric,   // high-impedance electric source, near field
};

}  // namespace shielding
