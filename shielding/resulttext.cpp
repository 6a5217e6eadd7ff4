#include "resulttext.h"

#include <algorithm>

#include "numtext.h"

namespace shielding {
namespace {

constexpr std::size_t shownCharacters = 7;

// The first seven characters, unless that would drop an exponent or a digit before the
// decimal point.
std::string cut(std::string text) {
    if (text.size() <= shownCharacters) return text;
    const bool exponent = text.find('E') != std::string::npos;
    const std::size_t wholeDigitsEnd = std::min(text.find('.'), text.size());
    if (exponent || wholeDigitsEnd > shownCharacters) return text;
    return text.substr(0, shownCharacters);
}

}  // namespace

std::string resulttext(double value) { return cut(numtext::formatDouble(value, true)); }

std::string resulttext(float value) { return cut(numtext::formatSingle(value, true)); }

}  // namespace shielding
