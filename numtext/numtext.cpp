/*
 * Converts between text and numbers. Parsing trims blanks, demands that the decimal grammar cover
 * all that remains, converts through double and then narrows, giving nullopt for whatever does not
 * fit. Only leadingNumber accepts trailing text, and it falls back to 0. Formatting of single and
 * double values shares one %G routine.
 */
#include "numtext.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace numtext {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Length of the longest prefix of text that is a decimal number: sign, digits with
// an optional point, an optional exponent. 0 when there is none.
size_t numberPrefix(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0;
    size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
        // An exponent mark without digits stays outside the number: "2e+" has length 1, so
        // parseDouble rejects it while leadingNumber reads 2.
        if (expDigits > 0) return j;
    }
    return mantissaEnd;
}

double toDouble(std::string_view number) {
    std::string s(number);
    // strtod sets errno on a range error but never clears it.
    errno = 0;
    double v = std::strtod(s.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(v)) return std::numeric_limits<double>::infinity();
    return v;
}

// %G turns to exponent form once the exponent is below -4 or reaches digits: with 7, 12345678
// gives "1.234568E+07".
std::string format(double value, int digits, bool leadingBlank) {
    if (value == 0) value = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, value);
    std::string s(buf);
    // %G keeps the exponent at two digits at least, as the general format does;
    // only the mantissa's trailing zeros after a point need to go.
    size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    std::string exponent = e == std::string::npos ? "" : s.substr(e);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    s = mantissa + exponent;
    // The blank stands where a minus sign would, so negative values get none.
    if (leadingBlank && !std::signbit(value)) s.insert(s.begin(), ' ');
    return s;
}

}  // namespace

std::optional<double> parseDouble(std::string_view text) {
    text = trimmed(text);
    // Forms that strtod itself would take, such as "inf", "nan" or "0x10", fail here because
    // numberPrefix knows decimal digits only.
    if (text.empty() || numberPrefix(text) != text.size()) return std::nullopt;
    double v = toDouble(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<float> parseSingle(std::string_view text) {
    auto v = parseDouble(text);
    if (!v) return std::nullopt;
    float f = static_cast<float>(*v);
    // 1e39 is finite as a double but overflows float, hence this second check.
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

std::optional<int16_t> parseInt16(std::string_view text) {
    auto v = parseDouble(text);
    if (!v) return std::nullopt;
    return roundInt16(*v);
}

std::optional<int16_t> parseWholeInt16(std::string_view text) {
    auto v = parseDouble(text);
    // Refuses 2.5, which parseInt16 would round to 2.
    if (!v || *v != std::trunc(*v)) return std::nullopt;
    return roundInt16(*v);
}

double leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    size_t n = numberPrefix(text);
    return n == 0 ? 0.0 : toDouble(text.substr(0, n));
}

std::optional<int16_t> roundInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double r = std::nearbyint(value);  // default rounding mode: halves to even
    // The range is tested after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
    // and fails.
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::string formatSingle(float value, bool leadingBlank) { return format(value, 7, leadingBlank); }

std::string formatDouble(double value, bool leadingBlank) { return format(value, 15, leadingBlank); }

// 17 significant digits are enough to tell any two doubles apart, and the cap keeps the text
// within format's buffer.
std::string formatDigits(double value, int digits) { return format(value, std::clamp(digits, 1, 17), false); }

}  // namespace numtext
