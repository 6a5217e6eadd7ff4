// The task files' JSON: what is JSON reads and writes back stably, Python's json module
// reads what the writer writes as the same values, and what is not JSON says where.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "jsontext.h"

namespace {

using jsontext::Value;

// The parse error is dropped here, so a test that checks the reported position calls
// jsontext::parse itself.
std::optional<Value> parsed(std::string_view text) {
    jsontext::ParseError e;
    return jsontext::parse(text, e);
}

TEST(JsonText, NumbersKeepTheLiteralTheyWereWrittenAs) {
    // Comparing text shows that no literal passes through a double: -0.50 would lose its last zero
    // and 3.0 its point.
    const auto v = parsed(R"({"F": 14.218e6, "LEN": -0.50, "NP1": 3.0, "Z": 0, "E": 1E+400})");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->find("F")->text, "14.218e6");
    EXPECT_EQ(v->find("LEN")->text, "-0.50");
    EXPECT_EQ(v->find("NP1")->text, "3.0");
    EXPECT_EQ(v->find("Z")->text, "0");
    EXPECT_EQ(v->find("E")->text, "1E+400");  // out of range: the checks refuse it, not the reader
    // A missing key gives a null pointer, so the chained find(...)->text reads above rely on their
    // keys being present.
    EXPECT_EQ(v->find("missing"), nullptr);
}

TEST(JsonText, StringsDecodeEscapesAndUtf8) {
    // The doubled backslashes leave the escapes for the parser to decode, while the second string
    // arrives as raw UTF-8; both must give the same bytes.
    const auto v = parsed("[\"\\u5BFC\\u7EBF\", \"导线\", \"\\ud834\\udd1e\", \"a\\\"b\\\\c\\/d\\n\\t\"]");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->items[0].text, "导线");
    EXPECT_EQ(v->items[1].text, "导线");
    // Worked out: 0x10000 + (0xD834 − 0xD800)·0x400 + (0xDD1E − 0xDC00) = 0x1D11E, which takes
    // four bytes in UTF-8.
    EXPECT_EQ(v->items[2].text, "\xF0\x9D\x84\x9E");  // U+1D11E from its surrogate pair
    EXPECT_EQ(v->items[3].text, "a\"b\\c/d\n\t");
}

TEST(JsonText, WhatItWritesReadsBackAndWritesToTheSameBytes) {
    const char* cases[] = {
        R"({})",
        R"([])",
        R"({"a": [1, 2.5e-7, -0], "b": {"c": "导线 \"x\"\n"}, "d": [true, false, null]})",
        R"({"long": [[1.2345678901234567e-07, 2.2345678901234567e-07, 3.2345678901234567e-07],
                     [4.2345678901234567e-07, 5.2345678901234567e-07, 6.2345678901234567e-07]],
            "nested": {"deeper": {"list": ["aaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbbbbbb",
                                           "cccccccccccccccccccccccccc", "dddddddddddddddddddddd"]}}})",
        "\xEF\xBB\xBF{\"bom\": 1}",
        "{\"ctl\": \"\\u0001\\u001f\"}",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const auto v = parsed(text);
        ASSERT_TRUE(v);
        const std::string once = jsontext::write(*v);
        const auto again = parsed(once);
        ASSERT_TRUE(again) << once;
        // Stability is asked of the written text, not of the input, whose spacing or byte order
        // mark may differ from the writer's.
        EXPECT_EQ(jsontext::write(*again), once);
        // Only the first line is measured, in bytes; without a newline, find gives npos and substr
        // takes the whole text.
        for (const std::string& line : {once.substr(0, once.find('\n'))}) EXPECT_LE(line.size(), 100u);
    }
}

TEST(JsonText, LongArraysBreakOneElementALine) {
    Value row = Value::array();
    // Thirty literals of nine characters come to 270, so the array can't fit on one line of 100.
    for (int k = 0; k < 30; ++k) row.items.push_back(Value::number("1.0000001"));
    Value o = Value::object();
    o.add("RDC", row);
    const std::string text = jsontext::write(o);
    EXPECT_EQ(text.substr(0, 15), "{\n  \"RDC\": [\n  ");
    // Each pass measures up to the next newline and restarts just past it; text after the last
    // newline is not counted.
    std::size_t start = 0, longest = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        longest = std::max(longest, end - start);
    EXPECT_LE(longest, 100u);
}

TEST(JsonText, WhatIsNotJsonSaysWhereAndWhy) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t line, column;
    };
    // Lines and columns count from 1. The column can be the offending character (the brace at 9
    // after a trailing comma), the start of a bad number (2 for 1.), just past a repeated key or
    // lone surrogate, or one past the end of unclosed text (6 after five characters).
    const Case cases[] = {
        {"empty", "", 1, 1},
        {"trailing comma", "{\"a\": 1,}", 1, 9},
        {"single quotes", "{'a': 1}", 1, 2},
        {"text after the value", "{} {}", 1, 4},
        {"a key twice", "{\"a\": 1,\n \"a\": 2}", 2, 5},
        {"leading plus", "[+1]", 1, 2},
        {"leading zero", "[01]", 1, 3},
        {"bare point", "[1.]", 1, 2},
        {"NaN", "[NaN]", 1, 2},
        {"unclosed string", "[\"abc", 1, 6},
        {"control character", "[\"a\tb\"]", 1, 4},
        {"lone surrogate", "[\"\\udc00\"]", 1, 9},
        {"unknown escape", "[\"\\x\"]", 1, 4},
        {"not UTF-8", "[\"\xC3\x28\"]", 1, 3},
        {"overlong UTF-8", "[\"\xC0\xAF\"]", 1, 3},
        {"nested too deeply", std::string(65, '[') + std::string(65, ']'), 1, 65},
        {"unclosed object", "{\"a\": 1", 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh error for each case keeps an earlier position from satisfying the checks.
        jsontext::ParseError e;
        EXPECT_FALSE(jsontext::parse(c.text, e));
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.column, c.column);
        EXPECT_FALSE(e.what.empty());
    }
    // Depth 64 is the deepest accepted; the 65th bracket is refused in the table above.
    EXPECT_TRUE(parsed(std::string(64, '[') + std::string(64, ']')));
}

TEST(JsonText, NumberLiteralsAreTheJsonGrammarsAlone) {
    for (const char* yes : {"0", "-0", "1.291", "14.218e6", "1E+400", "-2.5e-07"}) EXPECT_TRUE(jsontext::isNumberLiteral(yes)) << yes;
    // The whole text must be the number, so a space on either side refuses it.
    for (const char* no : {"", " 1", "1 ", "+1", "01", ".5", "1.", "1e", "inf", "0x10", "1,5"})
        EXPECT_FALSE(jsontext::isNumberLiteral(no)) << no;
}

// Python's own reader takes the writer's text as the same values.
TEST(JsonText, PythonsJsonModuleReadsTheWrittenText) {
    if (std::system("/usr/bin/python3 -c 'import json' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    const auto v = parsed(R"({"format": "emcalc-task", "F": 1e6, "s": "导线\u0001\"\\", "m": [[1.5, -2e-7], [3, 4]],
                              "o": {"k": [true, null]}})");
    ASSERT_TRUE(v);
    // The process id keeps test processes running at the same time from sharing a file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("jsontext_check_" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Python opens it.
    std::ofstream(file, std::ios::binary) << jsontext::write(*v);
    const std::string command =
        "/usr/bin/python3 -c 'import json,sys; d=json.load(open(sys.argv[1], encoding=\"utf-8\")); "
        "sys.exit(0 if d == {\"format\": \"emcalc-task\", \"F\": 1e6, \"s\": \"\\u5bfc\\u7ebf\\u0001\\\"\\\\\", "
        "\"m\": [[1.5, -2e-7], [3, 4]], \"o\": {\"k\": [True, None]}} else 1)' " +
        file.string();
    // An exception in Python also exits non-zero. EXPECT rather than ASSERT lets the removal below
    // run after a mismatch.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::filesystem::remove(file);
}

}  // namespace
