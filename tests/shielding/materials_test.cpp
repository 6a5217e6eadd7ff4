/*
 * Checks the constants that materialconst returns for a list position, frequency, unit and table,
 * and the iron permeability bands of ironmu on its own. Each test loops over rows or values and
 * compares exactly, with no tolerance, since the results are table entries and not computed
 * figures. Iron is tested at both sides of its band edges, the other metals for staying the same.
 */
#include "materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace shielding;

namespace {

// The next float towards zero, so for a positive band edge the largest value still in the band
// under it: below(10) is about 9.999999.
float below(float f) { return std::nextafter(f, 0.0f); }

TEST(Materials, ConstantsByListPosition) {
    struct Case {
        int16_t position;
        MaterialTable table;
        float sigmaR, muR;
    };
    const Case cases[] = {
        {metal::copper, MaterialTable::common, 1.0f, 1},
        {metal::silver, MaterialTable::common, 1.05f, 1},
        {metal::gold, MaterialTable::common, 0.7f, 1},
        {metal::iron, MaterialTable::common, 0.17f, 1000},  // at 1 kHz
        {metal::brass, MaterialTable::common, 0.26f, 1},
        {metal::aluminium, MaterialTable::common, 0.61f, 1},
        {metal::none, MaterialTable::common, 0, 0},
        {6, MaterialTable::common, 0, 0},
        // the aperture calculators' table differs at the brass position only
        {metal::copper, MaterialTable::aperture, 1.0f, 1},
        {metal::silver, MaterialTable::aperture, 1.05f, 1},
        {metal::gold, MaterialTable::aperture, 0.7f, 1},
        {metal::iron, MaterialTable::aperture, 0.17f, 1000},
        {metal::brass, MaterialTable::aperture, 0.1f, 400},
        {metal::aluminium, MaterialTable::aperture, 0.61f, 1},
        {metal::none, MaterialTable::aperture, 0, 0},
    };
    for (const Case& c : cases) {
        // At 1 kHz iron is in its lowest band, so muR 1000 is expected. Position 6 and metal::none
        // must give zeros and not the constants of some metal.
        const Material m = materialconst(c.position, 1, FrequencyUnit::kHz, c.table);
        EXPECT_EQ(m.sigmaR, c.sigmaR) << "position " << c.position;
        EXPECT_EQ(m.muR, c.muR) << "position " << c.position;
    }
}

// A band edge belongs to the band above it: 0.5 MHz already gives 700, the float just below it
// still 1000. The kHz edges are the MHz edges times 1000.
TEST(Materials, IronPermeabilityFallsWithFrequencyInEitherUnit) {
    struct Case {
        float frequency;
        FrequencyUnit unit;
        float muR;
    };
    const Case cases[] = {
        {0.001f, FrequencyUnit::MHz, 1000}, {below(0.5f), FrequencyUnit::MHz, 1000},
        {0.5f, FrequencyUnit::MHz, 700},    {below(10), FrequencyUnit::MHz, 700},
        {10, FrequencyUnit::MHz, 400},      {below(80), FrequencyUnit::MHz, 400},
        {80, FrequencyUnit::MHz, 100},      {below(1000), FrequencyUnit::MHz, 100},
        {1000, FrequencyUnit::MHz, 10},     {below(5000), FrequencyUnit::MHz, 10},
        {5000, FrequencyUnit::MHz, 1},      {1e9f, FrequencyUnit::MHz, 1},
        {1, FrequencyUnit::kHz, 1000},      {below(500), FrequencyUnit::kHz, 1000},
        {500, FrequencyUnit::kHz, 700},     {below(10'000), FrequencyUnit::kHz, 700},
        {10'000, FrequencyUnit::kHz, 400},  {below(80'000), FrequencyUnit::kHz, 400},
        {80'000, FrequencyUnit::kHz, 100},  {below(1e6f), FrequencyUnit::kHz, 100},
        {1e6f, FrequencyUnit::kHz, 10},     {below(5e6f), FrequencyUnit::kHz, 10},
        {5e6f, FrequencyUnit::kHz, 1},
    };
    for (const Case& c : cases) {
        const bool mhz = c.unit == FrequencyUnit::MHz;
        EXPECT_EQ(ironmu(c.frequency, c.unit), c.muR) << c.frequency << (mhz ? " MHz" : " kHz");
        // Iron reached through either table must agree with ironmu called directly, and its
        // conductivity must stay 0.17 in every band.
        for (MaterialTable table : {MaterialTable::common, MaterialTable::aperture}) {
            const Material iron = materialconst(metal::iron, c.frequency, c.unit, table);
            EXPECT_EQ(iron.muR, c.muR) << c.frequency << (mhz ? " MHz" : " kHz");
            EXPECT_EQ(iron.sigmaR, 0.17f);
        }
    }
}

// The table argument is left out, and brass must come out with muR 1; the aperture table would
// give 400. Over the same three frequencies iron would go 1000, 10, 1.
TEST(Materials, OnlyIronDependsOnFrequency) {
    for (int16_t position : {metal::copper, metal::silver, metal::gold, metal::brass, metal::aluminium})
        for (float f : {0.001f, 1e3f, 1e7f})
            EXPECT_EQ(materialconst(position, f, FrequencyUnit::MHz).muR, 1) << position << " at " << f;
}

}  // namespace
