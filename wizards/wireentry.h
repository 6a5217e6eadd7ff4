#pragma once
// The wire wizard's entry as typed: the medium, then the wires one by one, each checked
// against those before it as it is entered.
#include <optional>
#include <string>

#include "wirechecks.h"

enum class WireEntry { ok, missing, unreasonable, overlap, outsideShield };

// The medium's texts: the wire count, ER, MUR and R0 (no R0 above a plane).
struct WireMediumTexts {
    std::string N, ER, MUR, R0;
};

// Missing for an empty ER, MUR or R0; unreasonable for a text that is no number, a count
// outside 1..9 (the analysis takes nine signal conductors) or an R0 not above 0.
WireEntry readWireMedium(WireKind kind, const WireMediumTexts& texts, int16_t& n, WireMedium& medium);

// Wire cur as typed (R, X, Y), stored in the table and checked against the wires before it
// and the reference conductor. Missing for an empty text, unreasonable for one that is no
// number (nothing stored then).
WireEntry enterWire(WireKind kind, int cur, const std::string& R, const std::string& X, const std::string& Y,
                    WireTable& wires, double R0);

// Stores wire cur when all three texts are numbers; false and nothing stored otherwise.
bool storeWireTexts(int cur, const std::string& R, const std::string& X, const std::string& Y,
                    WireTable& wires);
