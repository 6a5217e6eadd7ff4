#pragma once
// A line task as a file: everything the input window holds, as the texts a user types,
// with the line's L and C given, taken from a wizard's matrix CSV, or left to the
// wizard's own inputs. One reader takes every task file emcalc has read, the versioned
// documents and the earlier files without a format key alike; one writer gives each
// document one text, so that a file it wrote is read and written again to the same bytes.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "linemessages.h"
#include "matrixpair.h"
#include "taskentry.h"

namespace taskdocument {

inline constexpr std::string_view kFormat = "emcalc-task";
inline constexpr int kVersion = 1;
// A task of nine conductors with nine sets is some hundred kilobytes; a device or an
// endless file must not exhaust the memory.
inline constexpr long long kMaxBytes = 16LL << 20;
// The sets of a sweep of a wizard quantity, one per step.
inline constexpr std::size_t kSweepSets = 9;

enum class Sweep { length, frequency, wizard };

// Keys and texts as typed, in the order the wizard lists them.
using KeyTexts = std::vector<std::pair<std::string, std::string>>;

// A wizard's entries, from which it computes the line's matrices when the task is opened.
struct WizardInputs {
    std::string layout;               // the layout's key; "" for a wizard of one layout
    KeyTexts values;                  // each parameter's key and text
    std::vector<KeyTexts> items;      // each repeated item's (a wire's) keys and texts
    std::string sweep;                // the key of the quantity the wizard sweeps; "" for none
};

struct Matrices {
    enum class Source { none, given, csv, wizard };
    Source source = Source::none;
    records::MatrixSets sets;  // given: set 0, or the nine sets of a sweep
    std::string swept;         // given nine sets: the key of the wizard quantity they sweep
    std::string csv;           // csv: the matrix CSV, a relative name taken from the task's folder
    int csvSet = 1;            // csv: the set taken, 1 to 9, unless the sweep takes all
    WizardInputs wizard;
};

// One complex quantity as typed: real part, imaginary part.
using ComplexTexts = std::array<std::string, 2>;

struct Document {
    std::string line;  // the line type's key ("pcb"); "" when the task names none
    taskentry::GeneralTexts general;
    Sweep sweep = Sweep::length;
    // Conductors 1..N (N = NP1 - 1; none while NP1 is no count of 2 to 10): RDC, RFREQ,
    // VSR, VSI, VLR, VLI.
    std::vector<taskentry::ConductorTexts> conductors;
    // ZSR, ZSI, ZLR, ZLI of the upper triangle's elements, row by row.
    std::vector<std::array<std::string, 4>> elements;
    Matrices matrices;
};

// Why a file is not a task, or which entry of it the input window would refuse.
enum class Problem {
    none,
    unreadable,      // it cannot be opened or read
    notRegularFile,  // a folder, a device, a pipe
    tooLarge,        // more than kMaxBytes
    notJson,         // not JSON text: line and column say where
    notObject,       // JSON, but not an object
    otherFormat,     // "format" names another kind of file
    newerVersion,    // a version this program does not know yet
    fieldMissing,    // a field that must be there is not (an empty text included)
    fieldWrong,      // a field of the wrong kind or shape, or out of its range
    refusedValue,    // a value the input window refuses: windowCode says how
};

struct Refusal {
    Problem problem = Problem::none;
    // The field, as the file names it; conductors and elements numbered from 1 as the
    // window numbers them: "NP1", "RDC[2]", "ZS[1][3]", "wizard.layout".
    std::string field;
    // The input window's own message for this entry ("请输入参数"); none when the window
    // would not be asked.
    std::optional<linemessages::Code> windowCode;
    std::size_t line = 0, column = 0;  // notJson: where the text stops being JSON
    std::string detail;                // notJson: what is wrong there; otherFormat: the format named
    int version = 0;                   // newerVersion: the version named
    explicit operator bool() const { return problem != Problem::none; }
};

// The document of a file's bytes: its structure, not yet its values (see check).
Refusal parse(std::string_view bytes, Document& document);
// The document of a file: a regular file of at most kMaxBytes, then parse.
Refusal read(const std::string& path, Document& document);

// The first entry the input window would refuse, in the order the window enters them:
// the general data, each conductor, each element. L and C take set 0 of given matrices.
Refusal check(const Document& document);

// The document as its canonical text.
std::string write(const Document& document);
// Writes the document to path, whole or not at all.
bool save(const std::string& path, const Document& document);

// The keys "line" takes, as an English list: "pcb, ribbon, wire or plane".
std::string lineKeys();

// The text of a quantity of single precision that reads back as the same value.
std::string quantityText(float value);

}  // namespace taskdocument
