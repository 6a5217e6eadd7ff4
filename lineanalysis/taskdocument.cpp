/*
 * Turns JSON text into a Document and back, and finds the first entry the input window would
 * refuse. Reading runs from read, which bounds what it takes from disk, through parse to
 * parseObject and parseMatrices; a step that fails returns a Refusal, which tests true, and its
 * caller passes it on at once. Structure and values are judged apart: parsing keeps the typed
 * entries as texts, even empty ones, and check later stores them in a scratch LineTask to find a
 * bad one. write mirrors the reader, so a key or shape changed on one side has to change on the
 * other.
 */
#include "taskdocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "elementorder.h"
#include "jsontext.h"
#include "linemessages.h"
#include "linetypes.h"
#include "numtext.h"
#include "shortest.h"
#include "stagedfile.h"

namespace taskdocument {
namespace {

using jsontext::Value;

Refusal refusal(Problem problem, std::string field = {}) {
    Refusal r;
    r.problem = problem;
    r.field = std::move(field);
    return r;
}

// The index is printed as given, so callers pass it already counted from 1.
std::string indexed(std::string_view name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }
std::string indexed(std::string_view name, int i, int j) { return indexed(name, i) + "[" + std::to_string(j) + "]"; }

// Element k of an array; none beyond its end or for anything but an array.
const Value* at(const Value* v, std::size_t k) {
    // A null v gives null again, so calls can be nested over fields that may be missing:
    // at(at(o.find("ZS"), 0), 2) is null when ZS is absent, when it is no array, or when its first
    // row is short.
    return v && v->isArray() && k < v->items.size() ? &v->items[k] : nullptr;
}

// A number as the literal it was written as, a string as it stands; anything else is an
// empty entry, which the window's checks refuse as one.
std::string text(const Value* v) { return v && (v->isNumber() || v->isString()) ? v->text : std::string(); }

// A complex quantity: [re, im], or a lone number with no imaginary part.
ComplexTexts complexText(const Value* v) {
    // A pair is taken half by half, so one bad half leaves only that half empty. Anything else
    // goes through text: 5 becomes "5" and "0", while a missing entry or an array of three becomes
    // two empty texts.
    if (v && v->isArray() && v->items.size() == 2) return {text(&v->items[0]), text(&v->items[1])};
    const std::string re = text(v);
    return {re, re.empty() ? "" : "0"};
}

// A whole number literal from lo to hi.
bool wholeNumber(const Value* v, int lo, int hi, int& out) {
    // out is written only on success, so a default set by the caller survives a refusal.
    if (!v || !v->isNumber()) return false;
    const auto n = numtext::parseWholeInt16(v->text);
    if (!n || *n < lo || *n > hi) return false;
    out = *n;
    return true;
}

// An n × n matrix of numbers that single precision holds, as L and C are kept.
bool realMatrix(const Value* v, int n, RealMatrix<double>& m) {
    if (!v || !v->isArray() || int(v->items.size()) != n) return false;
    // m is replaced before its entries are checked, so after a false result it may be partly
    // filled and must not be used.
    m = RealMatrix<double>(n, n);
    for (int i = 0; i < n; ++i) {
        const Value& row = v->items[i];
        if (!row.isArray() || int(row.items.size()) != n) return false;
        for (int j = 0; j < n; ++j) {
            if (!row.items[j].isNumber()) return false;
            const auto x = numtext::parseDouble(row.items[j].text);
            // The value is kept in double precision, but one that overflows as a float is refused:
            // 1e39 is beyond the single precision limit of about 3.4e38.
            if (!x || !std::isfinite(float(*x))) return false;
            m(i + 1, j + 1) = *x;
        }
    }
    return true;
}

// A matrix (an array of arrays) or nine of them (an array of matrices).
bool holdsSets(const Value& v) { return v.isArray() && !v.items.empty() && at(at(&v, 0), 0) && at(at(&v, 0), 0)->isArray(); }

KeyTexts keyTexts(const Value& object) {
    KeyTexts out;
    for (const auto& [key, v] : object.members) out.emplace_back(key, text(&v));
    return out;
}

// Only inputs is required; layout, items and sweep may be absent and then stay empty. A refusal
// can leave out partly filled, but parse then drops the whole Document.
Refusal parseWizard(const Value& w, WizardInputs& out) {
    if (!w.isObject()) return refusal(Problem::fieldWrong, "wizard");
    if (const Value* layout = w.find("layout")) {
        if (!layout->isString()) return refusal(Problem::fieldWrong, "wizard.layout");
        out.layout = layout->text;
    }
    const Value* inputs = w.find("inputs");
    if (!inputs) return refusal(Problem::fieldMissing, "wizard.inputs");
    if (!inputs->isObject()) return refusal(Problem::fieldWrong, "wizard.inputs");
    out.values = keyTexts(*inputs);
    if (const Value* items = w.find("items")) {
        if (!items->isArray()) return refusal(Problem::fieldWrong, "wizard.items");
        for (std::size_t k = 0; k < items->items.size(); ++k) {
            if (!items->items[k].isObject()) return refusal(Problem::fieldWrong, indexed("wizard.items", int(k) + 1));
            out.items.push_back(keyTexts(items->items[k]));
        }
    }
    if (const Value* sweep = w.find("sweep")) {
        if (!sweep->isString() || !linetypes::sweptByKey(sweep->text)) return refusal(Problem::fieldWrong, "wizard.sweep");
        out.sweep = sweep->text;
    }
    return {};
}

Refusal parseMatrices(const Value& o, int n, Document& d) {
    // The sources are tried in a fixed order, wizard, then matrices, then L with C; the first key
    // found decides and the others are not looked at. line and sweep must already be stored in d,
    // because the checks here compare against both.
    Matrices& m = d.matrices;
    if (const Value* w = o.find("wizard")) {
        // The line's key is the prefix a swept quantity must have: with line "pcb", wizard.sweep
        // has to begin with "pcb.".
        if (d.line.empty()) return refusal(Problem::fieldMissing, "line");
        m.source = Matrices::Source::wizard;
        if (Refusal r = parseWizard(*w, m.wizard)) return r;
        // A wizard sweeps its own quantities only.
        if (!m.wizard.sweep.empty() && m.wizard.sweep.rfind(d.line + ".", 0) != 0)
            return refusal(Problem::fieldWrong, "wizard.sweep");
        // The two entries have to agree: a wizard sweep needs the key of its quantity, and a key
        // without that sweep is refused as well.
        if ((d.sweep == Sweep::wizard) != !m.wizard.sweep.empty()) return refusal(Problem::fieldWrong, "sweep");
        return {};
    }
    if (const Value* csv = o.find("matrices")) {
        m.source = Matrices::Source::csv;
        const Value* file = csv->find("csv");
        if (!csv->isObject() || !file) return refusal(Problem::fieldMissing, "matrices.csv");
        if (!file->isString() || file->text.empty()) return refusal(Problem::fieldWrong, "matrices.csv");
        m.csv = file->text;
        if (const Value* set = csv->find("set"); set && !wholeNumber(set, 1, int(kSweepSets), m.csvSet))
            return refusal(Problem::fieldWrong, "matrices.set");
        return {};
    }
    const Value* L = o.find("L");
    const Value* C = o.find("C");
    if (!L || !C) return refusal(Problem::fieldMissing, L ? "C" : "L");
    m.source = Matrices::Source::given;
    m.sets = {n, {}, {}};
    // A third level of arrays marks nine sets: in [[5]] the first entry of the first row is a
    // number, in [[[5]], ...] it is an array. L alone decides, and C has to follow.
    const bool nine = holdsSets(*L);
    const std::size_t sets = nine ? kSweepSets : 1;
    if (nine && (L->items.size() != kSweepSets || !C->isArray() || C->items.size() != kSweepSets))
        return refusal(Problem::fieldWrong, "L");
    for (std::size_t s = 0; s < sets; ++s) {
        RealMatrix<double> l, c;
        if (!realMatrix(nine ? at(L, s) : L, n, l)) return refusal(Problem::fieldWrong, "L");
        if (!realMatrix(nine ? at(C, s) : C, n, c)) return refusal(Problem::fieldWrong, "C");
        m.sets.L.push_back(l);
        m.sets.C.push_back(c);
    }
    // With a single set this field is ignored, and m.swept stays empty.
    const Value* swept = o.find("swept");
    if (nine) {
        if (!swept) return refusal(Problem::fieldMissing, "swept");
        if (!swept->isString() || !linetypes::sweptByKey(swept->text)) return refusal(Problem::fieldWrong, "swept");
        m.swept = swept->text;
    }
    // A file without a sweep field counts as a length sweep, so nine sets also need "sweep" to say
    // "wizard".
    if ((d.sweep == Sweep::wizard) != nine) return refusal(Problem::fieldWrong, "sweep");
    return {};
}

Refusal parseObject(const Value& o, Document& d) {
    // A file without a format key skips this whole block, version included; with the key, version
    // is required.
    if (const Value* format = o.find("format")) {
        if (!format->isString() || format->text != kFormat) {
            Refusal r = refusal(Problem::otherFormat, "format");
            r.detail = text(format);
            return r;
        }
        const Value* version = o.find("version");
        if (!version) return refusal(Problem::fieldMissing, "version");
        int v = 0;
        if (!version->isNumber() || !wholeNumber(version, 1, 32767, v)) {
            // A version beyond 16 bits is newer still.
            const auto big = version->isNumber() ? numtext::parseDouble(version->text) : std::nullopt;
            // 40000 does not fit 16 bits but is whole and at least 1, so v is held at 32767 and
            // the file is refused below as newer. 0 and 1.5 are refused here as wrong.
            if (!big || *big < 1 || *big != std::trunc(*big)) return refusal(Problem::fieldWrong, "version");
            v = 32767;
        }
        if (v > kVersion) {
            Refusal r = refusal(Problem::newerVersion, "version");
            r.version = v;
            return r;
        }
    }
    if (const Value* line = o.find("line")) {
        if (!line->isString() || !linetypes::byKey(line->text)) return refusal(Problem::fieldWrong, "line");
        d.line = line->text;
    }
    if (const Value* sweep = o.find("sweep")) {
        const std::string s = text(sweep);
        if (!sweep->isString() || (s != "length" && s != "frequency" && s != "wizard"))
            return refusal(Problem::fieldWrong, "sweep");
        d.sweep = s == "length" ? Sweep::length : s == "frequency" ? Sweep::frequency : Sweep::wizard;
    }
    // Absent fields give empty texts and no refusal at this point; check names them later.
    d.general = {text(o.find("NP1")), text(o.find("LEN")), text(o.find("NOUT")),
                 text(o.find("R0")),  text(o.find("R0FREQ")), text(o.find("F"))};
    const auto np1 = numtext::parseWholeInt16(d.general.NP1);
    // The general check refuses such a count; nothing else can be read without it.
    if (!np1 || *np1 < 2 || *np1 > taskentry::kMaxConductors) return {};
    // NP1 counts the reference too: "4" leaves n = 3 conductors, 3 × 3 matrices and 6 elements in
    // an upper triangle.
    const int n = *np1 - 1;
    for (int c = 0; c < n; ++c) {
        const ComplexTexts vs = complexText(at(o.find("VS"), c)), vl = complexText(at(o.find("VL"), c));
        d.conductors.push_back(
            {text(at(o.find("RDC"), c)), text(at(o.find("RFREQ"), c)), vs[0], vs[1], vl[0], vl[1]});
    }
    const auto last = static_cast<int16_t>(n);
    // Whatever the file holds below the diagonal is not read. For n = 3 the order is (1,1), (1,2),
    // (1,3), (2,2), (2,3), (3,3), and the loop ends at the last element before nextElement is
    // asked to go past it.
    for (Element e{1, 1};; e = nextElement(e, last)) {
        const ComplexTexts zs = complexText(at(at(o.find("ZS"), e.i - 1), e.j - 1));
        const ComplexTexts zl = complexText(at(at(o.find("ZL"), e.i - 1), e.j - 1));
        d.elements.push_back({zs[0], zs[1], zl[0], zl[1]});
        if (e == Element{last, last}) break;
    }
    return parseMatrices(o, n, d);
}

// The first of the texts that is no complete number; k of K when all are.
template <std::size_t K>
std::size_t firstRefused(const std::array<std::string, K>& texts) {
    for (std::size_t k = 0; k < K; ++k)
        if (!numtext::parseSingle(texts[k])) return k;
    return K;
}

Refusal refused(const std::string& text, std::string field, linemessages::Code code) {
    // A text of nothing but blanks counts as missing, any other as a refused value. That includes
    // numbers out of range, such as "1" for NP1.
    Refusal r = refusal(text.find_first_not_of(" \t\r\n") == std::string::npos ? Problem::fieldMissing
                                                                                 : Problem::refusedValue,
                        std::move(field));
    r.windowCode = code;
    return r;
}

// A number literal is written bare, any other text, an empty one included, as a string. The
// reader's text function turns both forms back into the same characters, so a typed 1e3 stays 1e3
// and does not become 1000.
Value quantity(const std::string& t) { return jsontext::isNumberLiteral(t) ? Value::number(t) : Value::string(t); }

// A lone number in the file comes out as a pair: 5 is read as "5" and "0" and written as [5, 0].
Value complexValue(const std::string& re, const std::string& im) { return Value::array({quantity(re), quantity(im)}); }

Value matrixValue(const RealMatrix<double>& m) {
    Value rows = Value::array();
    for (int i = 1; i <= m.rows; ++i) {
        Value row = Value::array();
        for (int j = 1; j <= m.cols; ++j) row.items.push_back(Value::number(exchange::shortest(m(i, j))));
        rows.items.push_back(std::move(row));
    }
    return rows;
}

Value setsValue(const std::vector<RealMatrix<double>>& sets) {
    // One set is written as a bare matrix and several as an array of matrices, the two forms
    // holdsSets tells apart.
    if (sets.size() == 1) return matrixValue(sets[0]);
    Value all = Value::array();
    for (const RealMatrix<double>& m : sets) all.items.push_back(matrixValue(m));
    return all;
}

Value keyTextsValue(const KeyTexts& texts) {
    Value o = Value::object();
    for (const auto& [key, t] : texts) o.add(key, quantity(t));
    return o;
}

}  // namespace

Refusal parse(std::string_view bytes, Document& document) {
    jsontext::ParseError error;
    const std::optional<Value> v = jsontext::parse(bytes, error);
    if (!v) {
        Refusal r = refusal(Problem::notJson);
        r.line = error.line;
        r.column = error.column;
        r.detail = error.what;
        return r;
    }
    if (!v->isObject()) return refusal(Problem::notObject);
    // The result is built in a local and moved out last, so a refused file leaves the caller's
    // document as it was.
    Document d;
    if (Refusal r = parseObject(*v, d)) return r;
    document = std::move(d);
    return {};
}

Refusal read(const std::string& path, Document& document) {
    // Judged before it is opened (a device is not opened at all), and again once open without
    // blocking: a fifo put in its place must not hang the window.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return refusal(Problem::unreadable);
    if (!S_ISREG(st.st_mode)) return refusal(Problem::notRegularFile);
    if (st.st_size > kMaxBytes) return refusal(Problem::tooLarge);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refusal(Problem::unreadable);
    // From here on a failure is kept in r and not returned at once, so that the descriptor is
    // closed on each path.
    Refusal r;
    std::string bytes;
    if (::fstat(fd, &st) != 0) r = refusal(Problem::unreadable);
    else if (!S_ISREG(st.st_mode)) r = refusal(Problem::notRegularFile);
    // A file that grows while it is read is read no further than the limit.
    for (char buffer[65536]; !r;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt the call before any data arrives; the read is then repeated. A
        // result of 0 is the end of the file and leaves r without a problem.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) r = refusal(Problem::unreadable);
        if (got <= 0) break;
        bytes.append(buffer, std::size_t(got));
        // Tested after each block, so bytes passes the limit by at most one buffer before the
        // reading stops.
        if ((long long)bytes.size() > kMaxBytes) r = refusal(Problem::tooLarge);
    }
    ::close(fd);
    return r ? r : parse(bytes, document);
}

Refusal check(const Document& d) {
    using taskentry::kMaxConductors;
    // This task serves the check only: storeGeneral sets the N that the loops below run to, and
    // the task is dropped on return.
    LineTask task = taskentry::newLineTask();
    const linemessages::Code parameters = linemessages::Code::enterParameters;
    if (!taskentry::storeGeneral(task, d.general)) {
        const std::pair<const std::string*, const char*> general[] = {
            {&d.general.NP1, "NP1"}, {&d.general.LEN, "LEN"},       {&d.general.NOUT, "NOUT"},
            {&d.general.R0, "R0"},   {&d.general.R0FREQ, "R0FREQ"}, {&d.general.F, "F"}};
        for (const auto& [t, name] : general)
            if (!numtext::parseSingle(*t)) return refused(*t, name, parameters);
        // Every text a number: a count or a conductor out of its range, or an angular
        // frequency beyond single precision.
        const auto np1 = numtext::parseWholeInt16(d.general.NP1);
        // With NP1 "4", NOUT may be 1 to 3, so "4" is refused. When both counts hold, only the
        // angular frequency is left to blame and F is named: 3e38 fits single precision, 2π times
        // it does not.
        const auto nout = numtext::parseWholeInt16(d.general.NOUT);
        Refusal r = !np1 || *np1 < 2 || *np1 > kMaxConductors ? refused(d.general.NP1, "NP1", parameters)
                    : !nout || *nout < 1 || *nout >= *np1     ? refused(d.general.NOUT, "NOUT", parameters)
                                                              : refused(d.general.F, "F", parameters);
        return r;
    }
    // The loops below index both lists by task.N, so a Document that was not filled by parse must
    // match it too: N = 3 needs 3 conductors and 6 elements.
    if (d.conductors.size() != std::size_t(task.N) || d.elements.size() != std::size_t(task.N * (task.N + 1) / 2))
        return refusal(Problem::fieldWrong, "NP1");
    // One name for each text of a conductor, in the order of ConductorTexts. Real and imaginary
    // part share a name because the file holds them as one pair.
    const char* conductorFields[] = {"RDC", "RFREQ", "VS", "VS", "VL", "VL"};
    for (int16_t c = 1; c <= task.N; ++c) {
        const auto& texts = d.conductors[c - 1];
        if (!taskentry::storeConductor(task, c, texts)) {
            // k must stay below 6 to index the names, which holds as long as storeConductor
            // refuses nothing but texts that are no complete number.
            const std::size_t k = firstRefused(texts);
            // The last conductor is closed by "确 定", which asks for data.
            return refused(texts[k], indexed(conductorFields[k], c),
                           c == task.N ? linemessages::Code::enterData : linemessages::Code::enterParameters);
        }
    }
    // k walks d.elements in step with e; this relies on the elements having been appended in the
    // same nextElement order.
    std::size_t k = 0;
    for (Element e{1, 1};; e = nextElement(e, task.N), ++k) {
        const auto& z = d.elements[k];
        const bool last = e == Element{task.N, task.N};
        const std::array<std::string, 4> texts{z[0], z[1], z[2], z[3]};
        if (const std::size_t bad = firstRefused(texts); bad < 4)
            // The last element is closed by the final "确定", which asks for data.
            return refused(texts[bad], indexed(bad < 2 ? "ZS" : "ZL", e.i, e.j),
                           last ? linemessages::Code::enterData : linemessages::Code::enterParameters);
        if (last) break;
    }
    return {};
}

std::string write(const Document& d) {
    // Keys are added in a fixed order, and the optional ones are left out when empty.
    Value o = Value::object();
    o.add("format", Value::string(std::string(kFormat)));
    o.add("version", Value::number(std::to_string(kVersion)));
    if (!d.line.empty()) o.add("line", Value::string(d.line));
    o.add("NP1", quantity(d.general.NP1));
    o.add("LEN", quantity(d.general.LEN));
    o.add("NOUT", quantity(d.general.NOUT));
    o.add("R0", quantity(d.general.R0));
    o.add("R0FREQ", quantity(d.general.R0FREQ));
    o.add("F", quantity(d.general.F));
    o.add("sweep", Value::string(d.sweep == Sweep::length ? "length" : d.sweep == Sweep::frequency ? "frequency" : "wizard"));
    Value rdc = Value::array(), rfreq = Value::array(), vs = Value::array(), vl = Value::array();
    for (const taskentry::ConductorTexts& c : d.conductors) {
        rdc.items.push_back(quantity(c[0]));
        rfreq.items.push_back(quantity(c[1]));
        vs.items.push_back(complexValue(c[2], c[3]));
        vl.items.push_back(complexValue(c[4], c[5]));
    }
    o.add("RDC", std::move(rdc));
    o.add("RFREQ", std::move(rfreq));
    o.add("VS", std::move(vs));
    o.add("VL", std::move(vl));
    // Both impedance matrices whole: the lower triangle mirrors the upper one the window holds.
    const auto n = static_cast<int16_t>(d.conductors.size());
    // Maps each cell of the full matrix to its entry in d.elements; SIZE_MAX marks a cell that has
    // none.
    std::vector<std::vector<std::size_t>> index(n, std::vector<std::size_t>(n, SIZE_MAX));
    // A Document may hold fewer elements than its conductors call for, so the walk stops at the
    // smaller number. Without conductors the count is 0 and the matrices come out as empty arrays.
    const std::size_t count = std::min(d.elements.size(), std::size_t(n) * (n + 1) / 2);
    std::size_t k = 0;
    for (Element e{1, 1}; k < count; e = nextElement(e, n), ++k)
        index[e.i - 1][e.j - 1] = index[e.j - 1][e.i - 1] = k;
    // The position in an element's four texts where the pair starts: 0 for ZS, 2 for ZL.
    for (const int column : {0, 2}) {
        Value z = Value::array();
        for (int i = 0; i < n; ++i) {
            Value row = Value::array();
            for (int j = 0; j < n; ++j) {
                static const std::array<std::string, 4> none{};
                // A cell without an element becomes a pair of empty strings, which keeps the
                // matrix n × n.
                const auto& e = index[i][j] < d.elements.size() ? d.elements[index[i][j]] : none;
                row.items.push_back(complexValue(e[column], e[column + 1]));
            }
            z.items.push_back(std::move(row));
        }
        o.add(column == 0 ? "ZS" : "ZL", std::move(z));
    }
    const Matrices& m = d.matrices;
    switch (m.source) {
    case Matrices::Source::none: break;
    case Matrices::Source::given:
        o.add("L", setsValue(m.sets.L));
        o.add("C", setsValue(m.sets.C));
        if (!m.swept.empty()) o.add("swept", Value::string(m.swept));
        break;
    case Matrices::Source::csv: {
        Value csv = Value::object();
        csv.add("csv", Value::string(m.csv));
        csv.add("set", Value::number(std::to_string(m.csvSet)));
        o.add("matrices", std::move(csv));
        break;
    }
    case Matrices::Source::wizard: {
        Value w = Value::object();
        if (!m.wizard.layout.empty()) w.add("layout", Value::string(m.wizard.layout));
        // Written even when empty, because parseWizard refuses a wizard without inputs.
        w.add("inputs", keyTextsValue(m.wizard.values));
        if (!m.wizard.items.empty()) {
            Value items = Value::array();
            for (const KeyTexts& item : m.wizard.items) items.items.push_back(keyTextsValue(item));
            w.add("items", std::move(items));
        }
        if (!m.wizard.sweep.empty()) w.add("sweep", Value::string(m.wizard.sweep));
        o.add("wizard", std::move(w));
        break;
    }
    }
    return jsontext::write(o);
}

bool save(const std::string& path, const Document& document) { return fileio::replaceFile(path, write(document)); }

std::string quantityText(float value) { return exchange::shortest(value); }

std::string lineKeys() {
    const auto types = linetypes::lineTypes();
    std::string keys;
    // The first key is tested before the last, so a single key stands without an " or ".
    for (std::size_t k = 0; k < types.size(); ++k)
        keys += (k == 0 ? "" : k + 1 == types.size() ? " or " : ", ") + std::string(types[k].key);
    return keys;
}

}  // namespace taskdocument
