/*
 * Reads JSON text into a tree of Value nodes and writes such a tree back as text. Reading is a
 * recursive descent over one shared position: value() picks the branch by the first character,
 * array() and object() call it again for their contents, and the first error stops the whole
 * descent. Numbers are checked for form but kept as their literal text, so no digits are lost
 * between reading and writing. Writing renders a value on one line first and breaks it over
 * several only when that line would be too wide.
 */
#include "jsontext.h"

#include <cstdint>

namespace jsontext {

Value Value::number(std::string literal) {
    Value v;
    v.kind = Kind::number;
    v.text = std::move(literal);
    return v;
}

Value Value::string(std::string content) {
    Value v;
    v.kind = Kind::string;
    v.text = std::move(content);
    return v;
}

Value Value::array(std::vector<Value> items) {
    Value v;
    v.kind = Kind::array;
    v.items = std::move(items);
    return v;
}

Value Value::object() {
    Value v;
    v.kind = Kind::object;
    return v;
}

// A linear scan in member order. The pointer leads into the members vector, so a later add() may
// leave it dangling.
const Value* Value::find(std::string_view key) const {
    for (const auto& [k, v] : members)
        if (k == key) return &v;
    return nullptr;
}

// Does not look for an existing member of the same key; the parser does that itself before
// calling. The returned reference holds only until the next add(), which may move the members.
Value& Value::add(std::string key, Value value) {
    members.emplace_back(std::move(key), std::move(value));
    return members.back().second;
}

namespace {

// Deep enough for any task; a crafted file of nested brackets must not exhaust the stack.
constexpr int kMaxDepth = 64;
// Compared with std::string sizes, so it counts bytes: a Chinese character of three UTF-8 bytes
// takes three columns.
constexpr std::size_t kLineWidth = 100;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the JSON number literal at the start of text, 0 when there is none.
std::size_t numberLength(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    // A leading zero ends the integer part. For "012" the length is 1, so isNumberLiteral refuses
    // it and the parser stops at the "12" left over.
    if (i < t.size() && t[i] == '0') ++i;
    else if (i < t.size() && isDigit(t[i]))
        while (i < t.size() && isDigit(t[i])) ++i;
    else return 0;
    if (i < t.size() && t[i] == '.') {
        const std::size_t start = ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
        // A point needs a digit after it: "1." has length 0 as a whole, rather than counting as
        // "1" with a point left over.
        if (i == start) return 0;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < t.size() && isDigit(t[i])) ++i;
        if (i == start) return 0;
    }
    // Whatever follows the literal is left to the caller: "-1.5e3," gives 6, up to the comma.
    return i;
}

// Writes the code point in the shortest UTF-8 form, six bits to each continuation byte: U+20AC
// becomes E2 82 AC. Surrogates must be combined or refused before the call, as nothing here checks
// for them.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at the start of t (no overlongs, no
// surrogates, nothing above U+10FFFF); 0 when it is not one.
std::size_t utf8Length(std::string_view t) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(0);
    // The leading bits of the first byte give the length; a continuation byte in first place
    // matches none and gives 0. The caller must pass at least one byte, since b(0) is read before
    // any size check.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || n > t.size()) return 0;
    std::uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) >> 6) != 2) return 0;
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below the 0x80 due for two bytes, and is refused as overlong.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Serves for one text. pos_ is the next unread byte, and a method that returns false has either
// recorded the error through fail() or, like literal() and hex4(), leaves that to its caller.
class Parser {
  public:
    Parser(std::string_view text, ParseError& error) : t_(text), error_(error) {}

    std::optional<Value> document() {
        // The mark is skipped but still counted by fail(), so on the first line it shifts error
        // columns by three.
        if (t_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        Value v;
        if (!value(v, 0)) return std::nullopt;
        blanks();
        if (pos_ != t_.size()) return fail("text after the end of the JSON value");
        return v;
    }

  private:
    // Line and column are counted afresh from the start of the text up to pos_, which spares the
    // parser any bookkeeping while it succeeds. pos_ must therefore stand at the offending place
    // when this is called. A second call keeps the first error.
    std::nullopt_t fail(const char* what) {
        if (failed_) return std::nullopt;
        failed_ = true;
        error_ = {1, 1, what};
        for (std::size_t k = 0; k < pos_ && k < t_.size(); ++k) {
            if (t_[k] == '\n') ++error_.line, error_.column = 1;
            else ++error_.column;
        }
        return std::nullopt;
    }

    void blanks() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == '\n' || t_[pos_] == '\r'))
            ++pos_;
    }

    // Moves on only when the whole word matches, and does not look at what follows: "trueish"
    // passes here and fails at "ish" in the caller.
    bool literal(std::string_view word) {
        if (t_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool value(Value& v, int depth) {
        blanks();
        if (pos_ >= t_.size()) return fail("the text ends where a value should be"), false;
        const char c = t_[pos_];
        if (c == '{' || c == '[') {
            // Checked before descending, with the outermost value at depth 0: 64 nested containers
            // are accepted and the 65th is refused.
            if (depth >= kMaxDepth) return fail("arrays and objects nested too deeply"), false;
            return c == '{' ? object(v, depth + 1) : array(v, depth + 1);
        }
        if (c == '"') {
            v.kind = Value::Kind::string;
            return string(v.text);
        }
        if (literal("true") || literal("false")) {
            v.kind = Value::Kind::boolean;
            v.flag = t_[pos_ - 2] == 'u';  // tr(u)e, fal(s)e
            return true;
        }
        if (literal("null")) return v.kind = Value::Kind::null, true;
        const std::size_t n = numberLength(t_.substr(pos_));
        if (n == 0) return fail("not a JSON value"), false;
        v = Value::number(std::string(t_.substr(pos_, n)));
        pos_ += n;
        return true;
    }

    bool array(Value& v, int depth) {
        v = Value::array();
        ++pos_;
        blanks();
        // The empty array is settled here, before the loop, so that a comma must be followed by a
        // value: "[1,]" fails in value() at the bracket.
        if (pos_ < t_.size() && t_[pos_] == ']') return ++pos_, true;
        for (;;) {
            Value item;
            if (!value(item, depth)) return false;
            v.items.push_back(std::move(item));
            blanks();
            if (pos_ < t_.size() && t_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < t_.size() && t_[pos_] == ']') return ++pos_, true;
            return fail("expected ',' or ']' in an array"), false;
        }
    }

    bool object(Value& v, int depth) {
        v = Value::object();
        ++pos_;
        blanks();
        if (pos_ < t_.size() && t_[pos_] == '}') return ++pos_, true;
        for (;;) {
            blanks();
            std::string key;
            if (pos_ >= t_.size() || t_[pos_] != '"') return fail("expected a key in quotes"), false;
            if (!string(key)) return false;
            // Checked before the value is read, so the error stands just after the repeated key.
            // Each check scans the members so far, making the cost quadratic in the size of one
            // object.
            if (v.find(key)) return fail("a key given twice in one object"), false;
            blanks();
            if (pos_ >= t_.size() || t_[pos_] != ':') return fail("expected ':' after a key"), false;
            ++pos_;
            Value member;
            if (!value(member, depth)) return false;
            v.add(std::move(key), std::move(member));
            blanks();
            if (pos_ < t_.size() && t_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < t_.size() && t_[pos_] == '}') return ++pos_, true;
            return fail("expected ',' or '}' in an object"), false;
        }
    }

    // Reads most significant digit first: "20AC" gives ((2·16 + 0)·16 + 10)·16 + 12 = 8364. The
    // length is tested once up front, so the loop can read without further checks.
    bool hex4(std::uint32_t& cp) {
        if (pos_ + 4 > t_.size()) return false;
        cp = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = t_[pos_++];
            const int d = isDigit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            cp = cp * 16 + std::uint32_t(d);
        }
        return true;
    }

    // Called with pos_ on the opening quote and leaves it after the closing one. The decoded
    // content is appended to out, so callers pass an empty string.
    bool string(std::string& out) {
        ++pos_;
        for (;;) {
            if (pos_ >= t_.size()) return fail("a string without its closing quote"), false;
            const char c = t_[pos_];
            if (c == '"') return ++pos_, true;
            // The cast matters where char is signed: bytes from 0x80 up would be negative there
            // and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) return fail("a control character inside a string"), false;
            if (c != '\\') {
                // Whole sequences are checked and copied at once, so the content stays valid UTF-8
                // and no continuation byte is examined as a character of its own.
                const std::size_t n = utf8Length(t_.substr(pos_));
                if (n == 0) return fail("a string that is not UTF-8"), false;
                out += t_.substr(pos_, n);
                pos_ += n;
                continue;
            }
            if (++pos_ >= t_.size()) return fail("a string without its closing quote"), false;
            const char e = t_[pos_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp = 0, low = 0;
                if (!hex4(cp)) return fail("a \\u escape without four hexadecimal digits"), false;
                if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("a lone surrogate in a \\u escape"), false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // A high surrogate counts only with a second escape right behind it. D83D then
                    // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                    if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return fail("a lone surrogate in a \\u escape"), false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, cp);
                break;
            }
            // The letter was already consumed, so one step back makes the reported column point at
            // it.
            default: --pos_; return fail("an unknown escape in a string"), false;
            }
        }
    }

    // A view, not a copy: the text must outlive the parser, as must the error it refers to.
    std::string_view t_;
    ParseError& error_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Escapes just what JSON demands, the quote, the backslash and control characters; other bytes,
// UTF-8 included, pass unchanged. One fixed spelling for each character keeps repeated writing
// stable.
void writeString(std::string& out, const std::string& s) {
    out += '"';
    for (const char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// The value on one line.
void writeInline(std::string& out, const Value& v) {
    switch (v.kind) {
    case Value::Kind::null: out += "null"; break;
    case Value::Kind::boolean: out += v.flag ? "true" : "false"; break;
    // Written bare and unchecked, so whoever builds a number must supply a valid literal, which
    // isNumberLiteral can confirm.
    case Value::Kind::number: out += v.text; break;
    case Value::Kind::string: writeString(out, v.text); break;
    case Value::Kind::array:
        out += '[';
        for (std::size_t k = 0; k < v.items.size(); ++k) {
            if (k) out += ", ";
            writeInline(out, v.items[k]);
        }
        out += ']';
        break;
    case Value::Kind::object:
        out += '{';
        for (std::size_t k = 0; k < v.members.size(); ++k) {
            if (k) out += ", ";
            writeString(out, v.members[k].first);
            out += ": ";
            writeInline(out, v.members[k].second);
        }
        out += '}';
        break;
    }
}

// The value starting at column `column` of a line indented by `indent` blanks, with
// `after` more characters (a comma) to follow it on its last line.
void writeValue(std::string& out, const Value& v, std::size_t indent, std::size_t column, std::size_t after) {
    // The one-line form is built even when it turns out too long, because its size decides the
    // layout. Nested containers are thus rendered again at each level that breaks.
    std::string one;
    writeInline(one, v);
    const bool container = v.isArray() || v.isObject();
    const bool empty = v.items.empty() && v.members.empty();
    // Scalars and empty containers cannot be broken and stay on one line at any width. Otherwise a
    // value of 20 bytes at column 79 with a comma after it just fits, 79 + 20 + 1 = 100.
    if (!container || empty || column + one.size() + after <= kLineWidth) {
        out += one;
        return;
    }
    const std::string inner(indent + 2, ' ');
    const std::size_t count = v.isArray() ? v.items.size() : v.members.size();
    out += v.isArray() ? "[\n" : "{\n";
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t comma = k + 1 < count ? 1 : 0;
        out += inner;
        if (v.isArray()) {
            writeValue(out, v.items[k], indent + 2, inner.size(), comma);
        } else {
            const std::size_t start = out.size();
            writeString(out, v.members[k].first);
            out += ": ";
            // The column is the indentation plus the bytes of key and colon just written: for key
            // "a" at the top level, 2 + 5 = 7. start is taken after the indentation went out, so
            // that is not counted twice.
            writeValue(out, v.members[k].second, indent + 2, inner.size() + out.size() - start, comma);
        }
        if (comma) out += ',';
        out += '\n';
    }
    // The closing bracket returns to the indentation of the line on which the value began; the
    // caller adds any comma.
    out += std::string(indent, ' ');
    out += v.isArray() ? ']' : '}';
}

}  // namespace

std::optional<Value> parse(std::string_view text, ParseError& error) { return Parser(text, error).document(); }

// numberLength returns 0 for no number, which would equal the size of an empty text, hence the
// separate test.
bool isNumberLiteral(std::string_view text) { return !text.empty() && numberLength(text) == text.size(); }

std::string write(const Value& value) {
    std::string out;
    writeValue(out, value, 0, 0, 0);
    out += '\n';
    return out;
}

}  // namespace jsontext
