/*
 * Converts between the texts of the input window and the values of a line task, one section at a
 * time. Each store function parses and checks its texts first and changes the task only when all
 * of them pass. The general data comes first, because it sets the conductor count that
 * storeConductor checks against. Elements of L and C can instead be read from the matrix file
 * pair, shown as presets and stored without passing through text.
 */
#include "taskentry.h"

#include <cmath>

#include "numtext.h"
#include "recordfile.h"

namespace taskentry {
namespace {
// Presets of a new conductor: the DC resistance and corner frequency of a typical wire.
constexpr const char* kPresetRDC = "1.291";
constexpr const char* kPresetRFREQ = "14.218e6";
// Source and load impedance preset on the diagonal, ohm.
constexpr const char* kPresetMatchedOhms = "50";

// All texts complete single-precision numbers, into out.
template <size_t K>
bool parseAll(const std::array<std::string, K>& texts, std::array<float, K>& out) {
    // Parsing stops at the first bad text with earlier entries of out already written. Callers
    // therefore parse into a local array and use it only on success.
    for (size_t k = 0; k < K; ++k) {
        auto v = numtext::parseSingle(texts[k]);
        if (!v) return false;
        out[k] = *v;
    }
    return true;
}

template <size_t K>
bool allComplete(const std::array<std::string, K>& texts) {
    std::array<float, K> v{};
    return parseAll(texts, v);
}
}  // namespace

LineTask newLineTask() {
    LineTask task;
    // storeGeneral computes OMEGA from this value, so a task should start here.
    task.PI = static_cast<float>(4 * std::atan(1.0));
    return task;
}

bool storeGeneral(LineTask& task, const GeneralTexts& t) {
    const auto np1 = numtext::parseWholeInt16(t.NP1);
    const auto nout = numtext::parseWholeInt16(t.NOUT);
    const auto len = numtext::parseSingle(t.LEN);
    const auto r0 = numtext::parseSingle(t.R0);
    const auto r0freq = numtext::parseSingle(t.R0FREQ);
    const auto f = numtext::parseSingle(t.F);
    if (!np1 || !nout || !len || !r0 || !r0freq || !f) return false;
    // The reference conductor counts in NP1 but cannot be the output: with NP1 = 4, NOUT may be 1
    // to 3.
    if (*np1 < 2 || *np1 > kMaxConductors || *nout < 1 || *nout > *np1 - 1) return false;
    // The product is formed in double so that overflow shows before narrowing: F = 1e38 fits
    // single precision, but 2π times it, about 6.3e38, does not.
    const double omega = static_cast<double>(task.PI) * 2 * static_cast<double>(*f);
    if (!records::holdsSingle(omega)) return false;
    task.NP1 = *np1;
    task.N = static_cast<int16_t>(*np1 - 1);
    task.N2 = static_cast<int16_t>(2 * task.N);
    task.LEN = *len;
    task.NOUT = *nout;
    task.R0 = *r0;
    task.R0FREQ = *r0freq;
    task.F = *f;
    task.OMEGA = static_cast<float>(omega);
    return true;
}

ConductorTexts conductorPreset() { return {kPresetRDC, kPresetRFREQ, "", "0", "0", "0"}; }

bool conductorComplete(const ConductorTexts& texts) { return allComplete(texts); }

bool storeConductor(LineTask& task, int16_t c, const ConductorTexts& texts) {
    std::array<float, 6> v{};
    // N is 0 in a new task, so every conductor is refused until storeGeneral has succeeded.
    if (c < 1 || c > task.N || !parseAll(texts, v)) return false;
    task.RDC[c] = v[0];
    task.RFREQ[c] = v[1];
    task.VS[c] = {v[2], v[3]};
    task.VL[c] = {v[4], v[5]};
    return true;
}

// The order of the texts must match the indices storeConductor reads. The index c is not checked
// here.
ConductorTexts conductorTexts(const LineTask& task, int16_t c) {
    using numtext::formatSingle;
    return {formatSingle(task.RDC[c]),   formatSingle(task.RFREQ[c]), formatSingle(task.VS[c][0]),
            formatSingle(task.VS[c][1]), formatSingle(task.VL[c][0]), formatSingle(task.VL[c][1])};
}

bool conductorEntered(const LineTask& task, int16_t c) { return task.RDC[c] != 0; }

ConductorTexts arrivingConductorTexts(const LineTask& task, int16_t c) {
    return conductorEntered(task, c) ? conductorTexts(task, c) : conductorPreset();
}

bool elementComplete(const ElementTexts& texts) { return allComplete(texts); }

bool storeElement(LineTask& task, Element e, const ElementTexts& texts, bool withLC) {
    std::array<float, 6> v{};
    // The L and C texts must be complete numbers even when withLC is false and they are not
    // stored.
    if (!parseAll(texts, v)) return false;
    task.ZS[e.i][e.j] = {v[0], v[1]};
    task.ZL[e.i][e.j] = {v[2], v[3]};
    if (withLC) {
        task.L[e.i][e.j] = v[4];
        task.C[e.i][e.j] = v[5];
    }
    return true;
}

ElementTexts elementTexts(const LineTask& task, Element e) {
    using numtext::formatSingle;
    const auto& zs = task.ZS[e.i][e.j];
    const auto& zl = task.ZL[e.i][e.j];
    return {formatSingle(zs[0]),
            formatSingle(zs[1]),
            formatSingle(zl[0]),
            formatSingle(zl[1]),
            formatSingle(task.L[e.i][e.j]),
            formatSingle(task.C[e.i][e.j])};
}

bool elementVisited(const LineTask& task, Element e) { return task.L[e.i][e.j] != 0; }

ElementTexts elementPreset(Element e, MatrixValues read) {
    const std::string real = e.i == e.j ? kPresetMatchedOhms : "0";
    return {real, "0", real, "0", numtext::formatDouble(read.L), numtext::formatDouble(read.C)};
}

void storeMatrixValues(LineTask& task, Element e, MatrixValues read) {
    task.L[e.i][e.j] = static_cast<float>(read.L);
    task.C[e.i][e.j] = static_cast<float>(read.C);
}

std::optional<MatrixRead> readMatrixElements(const std::string& pathL, const std::string& pathC,
                                             std::span<const Element> es, int16_t n) {
    if (pathL.empty() || pathC.empty()) return std::nullopt;
    const records::PairPaths pair{pathL, pathC};
    // The lock lasts until the function returns, so the generation and both files' values come
    // from the same write.
    const records::PairLock lock(pair, records::PairLock::Mode::shared);
    MatrixRead read;
    if (!records::readGeneration(pair, read.generation)) return std::nullopt;
    read.values.resize(es.size());
    // One open per file: all of L, then all of C.
    for (bool inductance : {true, false}) {
        records::RecordFile file(inductance ? pathL : pathC);
        for (size_t k = 0; k < es.size(); ++k) {
            const double v = file.read(records::setRecord(0, es[k].i, es[k].j, n));
            // One unusable record discards the whole read; a partly filled result never reaches
            // the caller. On success values[k] belongs to es[k].
            if (!records::holdsSingle(v)) return std::nullopt;
            (inductance ? read.values[k].L : read.values[k].C) = v;
        }
        if (!file.close()) return std::nullopt;
    }
    return read;
}

}  // namespace taskentry
