#pragma once
// Entering a line task section by section: the texts of the input window turned into
// the task's values and back, the presets of each section, and the L and C elements
// read from the matrix files that a wizard wrote.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "elementorder.h"
#include "linetask.h"
#include "matrixpair.h"

namespace taskentry {

// Conductors a task can hold, the reference included.
constexpr int16_t kMaxConductors = 10;

// A task as the window starts it: everything 0 but PI.
LineTask newLineTask();

// The general data as typed.
struct GeneralTexts {
    std::string NP1, LEN, NOUT, R0, R0FREQ, F;
};

// Stores the general data with N, N2 and OMEGA when every text is a complete number,
// 2 <= NP1 <= 10, 1 <= NOUT <= NP1 - 1 and OMEGA is finite; otherwise the task stays
// as it was and the result is false.
bool storeGeneral(LineTask& task, const GeneralTexts& texts);

// One conductor as typed: RDC, RFREQ, VSR, VSI, VLR, VLI.
using ConductorTexts = std::array<std::string, 6>;

// What a conductor not yet entered shows: VSR is left for the user to type.
ConductorTexts conductorPreset();
// All six texts complete numbers.
bool conductorComplete(const ConductorTexts& texts);
// Stores conductor c when all six texts are complete numbers; otherwise stores nothing.
bool storeConductor(LineTask& task, int16_t c, const ConductorTexts& texts);
ConductorTexts conductorTexts(const LineTask& task, int16_t c);
// A conductor counts as entered once its DC resistance is not 0.
bool conductorEntered(const LineTask& task, int16_t c);
// What conductor c shows when the entry moves on to it: what it holds once entered,
// the presets before.
ConductorTexts arrivingConductorTexts(const LineTask& task, int16_t c);

// One matrix element as shown: ZSR, ZSI, ZLR, ZLI, L, C.
using ElementTexts = std::array<std::string, 6>;

// All six texts complete numbers.
bool elementComplete(const ElementTexts& texts);
// Stores ZS and ZL of e, and with withLC also L and C from their texts, when the
// element is complete; otherwise stores nothing.
bool storeElement(LineTask& task, Element e, const ElementTexts& texts, bool withLC);
ElementTexts elementTexts(const LineTask& task, Element e);
// An element counts as visited once its L is not 0.
bool elementVisited(const LineTask& task, Element e);

// L and C of one element as the matrix files hold them.
struct MatrixValues {
    double L = 0;
    double C = 0;
};

// An element not yet visited: 50 ohm on the diagonal and 0 off it, L and C as read.
ElementTexts elementPreset(Element e, MatrixValues read);
// L and C of e stored rounded to single precision.
void storeMatrixValues(LineTask& task, Element e, MatrixValues read);

// Elements read from the pair together with the write they come from.
struct MatrixRead {
    std::vector<MatrixValues> values;
    records::Generation generation;
};

// Set 0 of the elements es of order-n matrices, from the L file and the C file, each
// opened once for reading, with the pair locked against writers. No value when a path
// is empty, a file cannot be read, or a record holds no number that single precision
// can store.
std::optional<MatrixRead> readMatrixElements(const std::string& pathL, const std::string& pathC,
                                             std::span<const Element> es, int16_t n);

}  // namespace taskentry
