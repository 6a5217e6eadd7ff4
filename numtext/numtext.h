#pragma once
// Number texts: the conversions between typed text and numbers and the general
// number format in which every window shows its values. Plain C++, no Qt, so the
// computations can build the exact texts of their list lines too.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numtext {

// Whole text a number in ordinary decimal syntax ("1.291", "-14.218e6", " 5 ");
// blanks around it are allowed, nothing else. Empty text, trailing junk or a value
// outside the double range give no value.
std::optional<double> parseDouble(std::string_view text);

// As parseDouble, then rounded to single precision; a value that overflows single
// precision gives no value.
std::optional<float> parseSingle(std::string_view text);

// As parseDouble, then rounded to the nearest integer with halves to even; a value
// outside the 16-bit range gives no value.
std::optional<int16_t> parseInt16(std::string_view text);

// As parseInt16, but only a whole number ("3", "3.0", "3e0") gives a value.
std::optional<int16_t> parseWholeInt16(std::string_view text);

// The leading number of a text: blanks skipped, then the longest prefix that is a
// decimal number; 0 when the text does not start with one.
double leadingNumber(std::string_view text);

// Nearest integer, halves to even; no value outside the 16-bit range or for NaN.
std::optional<int16_t> roundInt16(double value);

// General number format: up to 7 (single) or 15 (double) significant digits, no
// trailing zeros, exponent form ("2.5E-07", "1.234568E+07") only when the decimal
// exponent is below -4 or not below the digit count. With leadingBlank a value of
// zero or more gets a blank where a negative one has its minus sign.
std::string formatSingle(float value, bool leadingBlank = false);
std::string formatDouble(double value, bool leadingBlank = false);
// The same format with up to `digits` significant digits (1 to 17): figures shown for reading.
std::string formatDigits(double value, int digits);

}  // namespace numtext
