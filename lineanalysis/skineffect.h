#pragma once
// A conductor's series impedance per unit length from its DC resistance and corner frequency.
#include <array>
#include <cmath>

// Above its corner frequency a conductor's resistance and internal reactance grow as the
// square root of the frequency; below it the resistance is the DC value and the reactance
// grows linearly. A corner of 0 stands for 1 Hz. Real and imaginary part, ohm/m.
inline std::array<double, 2> skinimpedance(double rdc, double f, double corner) {
    if (corner == 0) corner = 1;
    if (f > corner) {
        const double s = std::sqrt(f / corner);
        return {rdc * s, rdc * s};
    }
    return {rdc, rdc * f / corner};
}
