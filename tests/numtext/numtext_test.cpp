/*
 * Fixes how numbers become text and how text is read back as numbers, through tables of inputs and
 * expected results. The formatters are tested for digit count, the switch to exponent form and the
 * sign column. The parsers fall into two kinds: those that want the text to be one complete number
 * and otherwise give no value, and a lenient one that reads a number off the front and falls back
 * to 0. The tests share no state, so their order does not matter.
 */
#include "numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FormatTest, SingleAndDoubleGeneralFormat) {
    struct Case {
        double value;
        bool single;
        bool blank;
        const char* expected;
    };
    // Singles carry up to 7 significant digits and doubles up to 15. A value with more digits
    // before the point goes to exponent form: 12345678 as a single is rounded to 1.234568E+07,
    // while 1234567 still fits. On the small side 0.0001 stays plain and 0.00001 turns into 1E-05.
    // With blank set, a value without a minus sign gets a space in the sign's place; negative zero
    // counts as such a value.
    const Case cases[] = {
        {121.0925, true, true, " 121.0925"},
        {0.0625, true, false, "0.0625"},
        {1.0, true, false, "1"},
        {-2.5e-7, true, false, "-2.5E-07"},
        {2.5e-7, false, true, " 2.5E-07"},
        {1234567.0, true, false, "1234567"},
        {12345678.0, true, false, "1.234568E+07"},
        {0.0001, true, false, "0.0001"},
        {0.00001, true, false, "1E-05"},
        {0.1, true, false, "0.1"},           // the single nearest 0.1 shows as 0.1
        {1.0 / 3.0, false, false, "0.333333333333333"},
        {1.0 / 3.0, true, false, "0.3333333"},
        {123456789012345.0, false, false, "123456789012345"},
        {1234567890123456.0, false, false, "1.23456789012346E+15"},
        {0.0, true, true, " 0"},
        {-0.0, false, true, " 0"},
        {-3.0, false, true, "-3"},
        {1e100, false, false, "1E+100"},
    };
    for (const Case& c : cases) {
        // The cast to float comes first, so the single rows test the digits of the nearest float,
        // not those of the double in the table.
        std::string got = c.single ? numtext::formatSingle(static_cast<float>(c.value), c.blank)
                                   : numtext::formatDouble(c.value, c.blank);
        EXPECT_EQ(got, c.expected) << c.value;
    }
}

// Figures shown for reading: the same format with fewer digits, rounded, not cut.
TEST(FormatTest, FewerDigitsForReading) {
    struct Case {
        double value;
        int digits;
        const char* expected;
    };
    const Case cases[] = {
        {0.500000000000002, 6, "0.5"},
        {299792500.0, 6, "2.99792E+08"},  // more digits before the point than shown: exponent form; a
                                          // half exactly goes to the even digit
        {3.33564095198152, 6, "3.33564"},
        {49.99999951, 6, "50"},
        {2.99793, 6, "2.99793"},
        {-1.0 / 3.0, 6, "-0.333333"},
        {1.0 / 3.0, 15, "0.333333333333333"},    // as formatDouble
        {1.0 / 3.0, 0, "0.3"},                   // at least one digit
        {1.0 / 3.0, 40, "0.33333333333333331"},  // at most seventeen
    };
    for (const Case& c : cases) EXPECT_EQ(numtext::formatDigits(c.value, c.digits), c.expected) << c.value;
}

TEST(ParseTest, CompleteNumbers) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // A number may have blanks around it, a leading plus, or a bare point on one side of its
    // digits. An exponent without digits, hexadecimal, inf, nan and a value too large for a double
    // (1e400) all give no value rather than a partial or infinite one.
    const Case cases[] = {
        {"1.291", 1.291},   {"14.218e6", 14.218e6}, {" -5 ", -5.0}, {"+.5", 0.5},  {"5.", 5.0},
        {"1E-3", 1e-3},     {"", std::nullopt},     {"  ", std::nullopt}, {"abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"12abc", std::nullopt}, {"1e", std::nullopt}, {".", std::nullopt},
        {"1e400", std::nullopt}, {"-", std::nullopt}, {"0x10", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(numtext::parseDouble(c.text), c.expected) << c.text;
}

TEST(ParseTest, SingleOverflowIsNoValue) {
    // 1e39 is a normal double but lies above the largest float, about 3.4e38, so the range has to
    // be judged for the single type.
    EXPECT_FALSE(numtext::parseSingle("1e39"));
    EXPECT_EQ(numtext::parseSingle("0.1"), 0.1f);
}

TEST(ParseTest, Int16RoundsHalvesToEvenAndRefusesOverflow) {
    struct Case {
        const char* text;
        std::optional<int16_t> expected;
    };
    // The range is judged after rounding: 32767.4 rounds to 32767 and fits, 32767.5 is a half that
    // goes to the even 32768 and is refused, and -32768.6 goes to -32769 and is refused too.
    const Case cases[] = {
        {"2.5", 2},        {"3.5", 4},         {"-2.5", -2},  {"2.6", 3},          {"7", 7},
        {"32767", 32767},  {"32767.4", 32767}, {"32767.5", std::nullopt}, {"-32768", -32768},
        {"-32768.6", std::nullopt}, {"40000", std::nullopt}, {"x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(numtext::parseInt16(c.text), c.expected) << c.text;
}

TEST(ParseTest, WholeInt16TakesOnlyWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int16_t> expected;
    };
    // Wholeness is a matter of value, not spelling: 3.0 and 3e0 pass, while 2.6, which parseInt16
    // would round to 3, gives no value.
    const Case cases[] = {
        {"3", 3}, {"3.0", 3}, {"3e0", 3}, {"-2", -2}, {"2.6", std::nullopt}, {"2.5", std::nullopt},
        {"40000", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(numtext::parseWholeInt16(c.text), c.expected) << c.text;
}

TEST(ParseTest, LeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // An exponent counts when digits follow it: "-2e3x" reads as -2000, but "1e" reads as 1 with
    // the e left over. The strict parser refuses that same text.
    const Case cases[] = {
        {"12abc", 12}, {"  3.5mm", 3.5}, {"", 0}, {"abc", 0}, {"-2e3x", -2000}, {"1e", 1}, {"4.", 4},
        {"1.5e+2 ", 150},
    };
    for (const Case& c : cases) EXPECT_EQ(numtext::leadingNumber(c.text), c.expected) << c.text;
}

}  // namespace
