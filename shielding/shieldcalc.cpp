/*
 * Turns typed texts into a shielding effectiveness or a refusal. shieldcompute checks the entry
 * against the calculator's form, parses the texts into single-precision numbers in field order,
 * fetches the metal constants and calls the matching formula, whose optional result answer() turns
 * into the two result texts. The first check that fails decides the refusal, so reordering the
 * checks changes what the user is told. The field tables and the indices used in the switch
 * describe the same order and must change together.
 */
#include "shieldcalc.h"

#include <array>
#include <charconv>

#include "doubleshield.h"
#include "enclosure.h"
#include "holearray.h"
#include "materials.h"
#include "numtext.h"
#include "resulttext.h"
#include "solidshield.h"

namespace shielding {

namespace {

constexpr ShieldField kSolid[] = {{"f", "frequency, MHz"}, {"l", "wall thickness, cm"},
                                  {"r", "distance from the source, cm"}};
constexpr ShieldField kRectangular[] = {{"l", "hole depth, cm"},
                                        {"f", "frequency, kHz"},
                                        {"w", "wide side of a hole, cm"},
                                        {"k", "narrow side of a hole, cm"},
                                        {"b", "conductor width between holes, cm"},
                                        {"n", "holes per square centimetre"},
                                        {"r", "distance from the source, cm"}};
constexpr ShieldField kCircular[] = {{"l", "hole depth, cm"},
                                     {"f", "frequency, kHz"},
                                     {"D", "hole diameter, cm"},
                                     {"b", "conductor width between holes, cm"},
                                     {"n", "holes per square centimetre"},
                                     {"r", "distance from the source, cm"}};
constexpr ShieldField kDouble[] = {{"f", "frequency, kHz"},
                                   {"l1", "thickness of plate 1, cm"},
                                   {"r1", "distance of plate 1 from the source, cm"},
                                   {"l2", "thickness of plate 2, cm"},
                                   {"r2", "distance of plate 2 behind plate 1, cm"}};
constexpr ShieldField kEnclosure[] = {{"f", "frequency, kHz"}, {"t", "wall thickness, cm"}, {"a", "length, cm"},
                                      {"b", "width, cm"},      {"h", "height, cm"}};

constexpr Source kAllSources[] = {Source::planeWave, Source::magnetic, Source::electric};
// enclosurese gives no value for a plane wave, so its form does not offer that source.
constexpr Source kNearSources[] = {Source::magnetic, Source::electric};

// Indexed by the numeric value of Calculator, so the rows must stay in the enum's order. The first
// number is an index into the row's own field table, such as 6 for r among the seven
// rectangular-hole fields; inserting a field before the distance means raising it.
constexpr std::array<CalculatorForm, 5> kForms{{
    {"solid", kSolid, 2, 1, kAllSources},
    {"rect-holes", kRectangular, 6, 1, kAllSources},
    {"round-holes", kCircular, 5, 1, kAllSources},
    {"double", kDouble, 2, 2, kAllSources},
    {"enclosure", kEnclosure, -1, 1, kNearSources},
}};

constexpr Calculator kCalculators[] = {Calculator::solid, Calculator::rectangularHoles, Calculator::circularHoles,
                                       Calculator::doubleLayer, Calculator::enclosure};

// With no format or precision given, to_chars writes the fewest digits that read back exactly for
// the type passed. A float must therefore stay a float: 0.1f widened to double would come out as
// 0.10000000149011612. No terminating zero is written, so r.ptr marks the end.
template <class T>
std::string shortest(T value) {
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

template <class T>
ShieldAnswer answer(const std::optional<T>& se) {
    if (!se) return {Refusal::unreasonable, {}, {}};
    return {std::nullopt, resulttext(*se), shortest(*se)};
}

}  // namespace

const CalculatorForm& calculatorForm(Calculator calculator) { return kForms[static_cast<size_t>(calculator)]; }

std::span<const Calculator> calculators() { return kCalculators; }

// entry.texts must hold a text for each field of the form and entry.metals a position for each of
// its material lists, because both are indexed directly.
ShieldAnswer shieldcompute(Calculator calculator, const ShieldEntry& entry) {
    const CalculatorForm& form = calculatorForm(calculator);
    const size_t count = form.fields.size();
    for (size_t k = 0; k < count; ++k)
        if (int(k) != form.distance && entry.texts[k].empty())
            return {Refusal::enterParameters, {}, {}};
    // Tested after the other fields, so an entry lacking both frequency and distance is refused
    // with enterParameters.
    if (form.distance >= 0 && entry.texts[form.distance].empty() && entry.source != Source::planeWave)
        return {Refusal::enterDistance, {}, {}};
    // An empty distance reads as 0: the plane wave does not use it.
    std::vector<float> v(count, 0.0f);
    // A distance that was typed is parsed for the plane wave too, so text there that is no number
    // still refuses the input.
    for (size_t k = 0; k < count; ++k) {
        if (entry.texts[k].empty()) continue;
        const std::optional<float> x = numtext::parseSingle(entry.texts[k]);
        if (!x) return {Refusal::unreasonable, {}, {}};
        v[k] = *x;
    }
    for (int m = 0; m < form.metals; ++m)
        if (entry.metals[m] < 0) return {Refusal::pickMaterial, {}, {}};

    switch (calculator) {
        case Calculator::solid: {
            // The unit must match the field: 1 typed in MHz falls in iron's band below 10 and
            // gives μr 700, while taken as kHz it would fall below 500 and give 1000.
            const Material metal = materialconst(entry.metals[0], v[0], FrequencyUnit::MHz);
            return answer(solidshieldse(v[0], v[1], v[2], metal, entry.source));
        }
        case Calculator::rectangularHoles:
        case Calculator::circularHoles: {
            const bool rectangular = calculator == Calculator::rectangularHoles;
            HoleArray holes{rectangular ? HoleShape::rectangular : HoleShape::circular};
            holes.l = v[0];
            holes.f = v[1];
            holes.w = v[2];
            // Circular holes have no narrow side, so the later fields shift by one: b, n and r are
            // at 4, 5 and 6 for rectangular holes, at 3, 4 and 5 for circular ones.
            size_t k = 3;
            if (rectangular) holes.k = v[k++];
            holes.b = v[k++];
            holes.n = v[k++];
            holes.r = v[k];
            const Material metal =
                materialconst(entry.metals[0], holes.f, FrequencyUnit::kHz, MaterialTable::aperture);
            return answer(holearrayse(holes, metal, entry.source));
        }
        case Calculator::doubleLayer: {
            const Material first = materialconst(entry.metals[0], v[0], FrequencyUnit::kHz);
            const Material second = materialconst(entry.metals[1], v[0], FrequencyUnit::kHz);
            return answer(doubleshieldse(v[0], v[1], v[2], v[3], v[4], first, second, entry.source));
        }
        case Calculator::enclosure: {
            const Material metal = materialconst(entry.metals[0], v[0], FrequencyUnit::kHz);
            return answer(enclosurese(v[0], v[1], v[2], v[3], v[4], metal, entry.source));
        }
    }
    return {Refusal::unreasonable, {}, {}};
}

}  // namespace shielding
