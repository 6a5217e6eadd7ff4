#pragma once
// JSON text as the task documents use it: a strict reader that keeps every number as the
// literal it was written as (so a quantity reaches the checks as the text a user typed),
// and one writer whose layout depends on the value alone, so that what it wrote reads
// back and writes again to the same bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jsontext {

struct Value {
    enum class Kind { null, boolean, number, string, array, object };
    Kind kind = Kind::null;
    bool flag = false;  // a boolean's value
    std::string text;   // a number's literal as written, or a string's content in UTF-8
    std::vector<Value> items;                            // an array's elements
    std::vector<std::pair<std::string, Value>> members;  // an object's members, in file order

    static Value number(std::string literal);
    static Value string(std::string content);
    static Value array(std::vector<Value> items = {});
    static Value object();

    bool isNumber() const { return kind == Kind::number; }
    bool isString() const { return kind == Kind::string; }
    bool isArray() const { return kind == Kind::array; }
    bool isObject() const { return kind == Kind::object; }
    // An object's member of that key; none when absent or not an object.
    const Value* find(std::string_view key) const;
    // Appends a member to an object.
    Value& add(std::string key, Value value);
};

// Where and why a text is not JSON: line and column count from 1, columns in bytes.
struct ParseError {
    std::size_t line = 0, column = 0;
    std::string what;
};

// The value of a whole JSON text (RFC 8259, UTF-8, an optional byte-order mark); none with
// the error for anything else: trailing text, a key given twice, nesting deeper than 64.
std::optional<Value> parse(std::string_view text, ParseError& error);

// Whether a text is a JSON number literal, so that it can be written bare.
bool isNumberLiteral(std::string_view text);

// The value as JSON: an array or object on one line when that line stays within 100
// columns, else one element or member a line, indented by two blanks a level; a final
// newline.
std::string write(const Value& value);

}  // namespace jsontext
