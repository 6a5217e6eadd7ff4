/*
 * Turns typed texts into the medium and the wire table. The count and medium, like a table entry,
 * are written only after their texts parse. enterWire stores through storeWireTexts, then
 * translates checkWire's verdict.
 */
#include "wireentry.h"

#include "numtext.h"

WireEntry readWireMedium(WireKind kind, const WireMediumTexts& t, int16_t& n, WireMedium& medium) {
    const bool hasR0 = kind != WireKind::abovePlane;
    if ((hasR0 && t.R0.empty()) || t.ER.empty() || t.MUR.empty()) return WireEntry::missing;
    const auto count = numtext::parseInt16(t.N);
    const auto er = numtext::parseDouble(t.ER);
    const auto mur = numtext::parseDouble(t.MUR);
    // Above a plane there is no R0 text, so 0 stands in and the test for a positive R0 is skipped.
    const auto r0 = hasR0 ? numtext::parseDouble(t.R0) : std::optional<double>(0.0);
    if (!count || *count < 1 || *count > 9 || !er || !mur || !r0 || (hasR0 && !(*r0 > 0)))
        return WireEntry::unreasonable;
    n = *count;
    medium = WireMedium{*er, *mur, *r0};
    return WireEntry::ok;
}

bool storeWireTexts(int cur, const std::string& R, const std::string& X, const std::string& Y,
                    WireTable& wires) {
    const auto r = numtext::parseDouble(R), x = numtext::parseDouble(X), y = numtext::parseDouble(Y);
    if (!r || !x || !y) return false;
    wires[cur] = Wire{*r, *x, *y};
    return true;
}

WireEntry enterWire(WireKind kind, int cur, const std::string& R, const std::string& X, const std::string& Y,
                    WireTable& wires, double R0) {
    if (R.empty() || X.empty() || Y.empty()) return WireEntry::missing;
    // checkWire reads the wire from the table, so it is stored first; a wire that then fails the
    // check stays in its slot.
    if (!storeWireTexts(cur, R, X, Y, wires)) return WireEntry::unreasonable;
    switch (checkWire(kind, cur, wires, R0)) {
        case WireFit::ok:
            return WireEntry::ok;
        case WireFit::overlap:
            return WireEntry::overlap;
        case WireFit::outsideShield:
            return WireEntry::outsideShield;
        case WireFit::unreasonable:
            break;
    }
    return WireEntry::unreasonable;
}
