#include "materials.h"

#include <array>
#include <cstddef>

#include "trmark.h"

namespace shielding {
namespace {

constexpr MetalName kMetalNames[] = {{"copper", "铜", EMCALC_TR("shielding", "---铜---")},
                                     {"silver", "银", EMCALC_TR("shielding", "---银---")},
                                     {"gold", "金", EMCALC_TR("shielding", "---金---")},
                                     {"iron", "铁", EMCALC_TR("shielding", "---铁---")},
                                     {"brass", "黄铜", EMCALC_TR("shielding", "--黄铜--")},
                                     {"aluminium", "铝", EMCALC_TR("shielding", "---铝---")}};

// Iron's permeability bands: upper limit of each band in MHz (solid shield) and in kHz
// (the other calculators), the same frequencies in hertz; above the last band μr is 1.
struct IronBand {
    double belowMHz;
    double belowkHz;
    float muR;
};
constexpr std::array<IronBand, 5> ironBands{{
    {0.5, 500, 1000},
    {10, 10'000, 700},
    {80, 80'000, 400},
    {1000, 1'000'000, 100},
    {5000, 5'000'000, 10},
}};
constexpr float ironMuAboveBands = 1;

// σr and μr by list position; iron's μr comes from its bands.
constexpr std::array<Material, 6> commonTable{{
    {1.0f, 1},   // copper
    {1.05f, 1},  // silver
    {0.7f, 1},   // gold
    {0.17f, 0},  // iron
    {0.26f, 1},  // brass
    {0.61f, 1},  // aluminium
}};
// The aperture calculators' entry at the brass position.
constexpr Material apertureBrass{0.1f, 400};

}  // namespace

std::span<const MetalName> metalNames() { return kMetalNames; }

float ironmu(float frequency, FrequencyUnit unit) {
    for (const IronBand& band : ironBands)
        if (frequency < (unit == FrequencyUnit::MHz ? band.belowMHz : band.belowkHz)) return band.muR;
    return ironMuAboveBands;
}

Material materialconst(int16_t position, float frequency, FrequencyUnit unit, MaterialTable table) {
    if (position < 0 || position >= static_cast<int16_t>(commonTable.size())) return {};
    if (position == metal::brass && table == MaterialTable::aperture) return apertureBrass;
    Material m = commonTable[static_cast<std::size_t>(position)];
    if (position == metal::iron) m.muR = ironmu(frequency, unit);
    return m;
}

}  // namespace shielding
