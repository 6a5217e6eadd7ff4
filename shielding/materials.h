#pragma once
// The shield metals of every calculator's material list: conductivity relative to
// copper and relative permeability, iron's permeability falling with frequency.
#include <cstdint>
#include <span>
#include <string_view>

namespace shielding {

// The unit in which a calculator takes its frequency: the solid shield MHz, the others kHz.
enum class FrequencyUnit { MHz, kHz };

// The aperture-array calculators give list position 4 other constants than the rest.
enum class MaterialTable { common, aperture };

// Material constants, single precision; both 0 when no metal is picked.
struct Material {
    float sigmaR = 0;  // conductivity relative to copper
    float muR = 0;     // relative permeability
};

// Picked list positions, in list order: copper, silver, gold, iron, brass, aluminium.
namespace metal {
constexpr int16_t none = -1;
constexpr int16_t copper = 0;
constexpr int16_t silver = 1;
constexpr int16_t gold = 2;
constexpr int16_t iron = 3;
constexpr int16_t brass = 4;
constexpr int16_t aluminium = 5;
}  // namespace metal

// The metals' names, in list order: an ASCII key, the metal's name and the list's entry.
struct MetalName {
    std::string_view key;
    std::string_view name;
    std::string_view entry;
};
std::span<const MetalName> metalNames();

// Relative permeability of iron at the given frequency (single precision, in the unit
// given); the bands are the same in hertz for every unit.
float ironmu(float frequency, FrequencyUnit unit);

// Constants of the metal at list position `position` (0..5; any other position, e.g. -1
// for no pick, gives σr = μr = 0). `frequency` (single precision, in `unit`) matters for
// iron only.
Material materialconst(int16_t position, float frequency, FrequencyUnit unit,
                       MaterialTable table = MaterialTable::common);

}  // namespace shielding
