/*
 * Turns a task file into a line task ready to compute, in two stages. readTaskFile reads the
 * document and finds its L and C, which may stand in the file, come from a named CSV or be solved
 * by a wizard, and leaves a TaskFile of texts and matrices. enterTask then passes these through
 * the storing functions in the order of entry: general values, conductors, elements. loadTask runs
 * both, and whichever stage fails first sets the message and returns false.
 */
#include "taskjson.h"

#include "cliio.h"
#include "elementorder.h"
#include "language.h"
#include "linemessages.h"
#include "linetypes.h"
#include "numtext.h"
#include "responsesweep.h"
#include "taskcsv.h"
#include "taskdocument.h"
#include "taskentry.h"
#include "taskinputs.h"
#include "wizardmessages.h"

namespace cli {

namespace {

using taskdocument::Problem;

// What a field that is out of range or of the wrong kind must be.
std::string expected(const std::string& field) {
    // The phrases complete "FIELD must be ...". Those for L and C are whole sentences instead, and
    // describe prints them without that lead.
    if (field == "version") return "a whole number from 1";
    if (field == "line") return taskdocument::lineKeys();
    if (field == "sweep")
        return "length, frequency or wizard, and wizard exactly when the matrices hold nine sets";
    if (field == "L" || field == "C")
        return "L and C must be (NP1 - 1) x (NP1 - 1) arrays of numbers (or nine of them, with \"swept\"), "
               "or \"matrices\" must name a wizard's CSV";
    if (field == "swept" || field == "wizard.sweep") return "the key of one of the line's wizard quantities";
    if (field == "matrices.set") return "a set from 1 to 9";
    if (field == "matrices.csv") return "the name of a wizard's matrix CSV";
    if (field == "wizard.layout") return "one of the wizard's layouts";
    // rfind with position 0 is a test for a prefix, so an entry such as "wizard.inputs.x" matches
    // whatever its last part is.
    if (field.rfind("wizard.inputs.", 0) == 0 || field.rfind("wizard.items", 0) == 0)
        return "left out: the wizard has no such entry";
    return "an object of the wizard's inputs";
}

// The command's words for a refusal: the window's own message where the window refuses.
std::string describe(const std::string& path, const taskdocument::Refusal& r) {
    // Comes before the file's own problems: with a window code the text is the window's message
    // alone, without the path.
    if (r.windowCode) return std::string(linemessages::text(*r.windowCode));
    const std::string file = "emcalc-cli: " + path;
    switch (r.problem) {
    case Problem::none: break;
    case Problem::unreadable: return "emcalc-cli: cannot read " + path;
    case Problem::notRegularFile: return file + " is not a regular file";
    case Problem::tooLarge: return file + " is larger than 16 MiB";
    case Problem::notJson:
        return file + " is not a JSON object: line " + std::to_string(r.line) + ", column " +
               std::to_string(r.column) + ": " + r.detail;
    case Problem::notObject: return file + " is not a JSON object";
    case Problem::otherFormat: return file + " is a \"" + r.detail + "\" file, not an emcalc task";
    case Problem::newerVersion:
        return file + " is a task of version " + std::to_string(r.version) + "; this emcalc reads version " +
               std::to_string(taskdocument::kVersion) + " and earlier";
    case Problem::fieldMissing: return file + ": " + r.field + " is missing";
    case Problem::fieldWrong:
        if (r.field == "L" || r.field == "C") return file + ": " + expected(r.field);
        return file + ": " + r.field + " must be " + expected(r.field);
    // Such a value normally carries a window code and has been answered above. Without one it gets
    // the plain line below, with the path and the field.
    case Problem::refusedValue: break;
    }
    return file + ": " + r.field;
}

// The command's words for a matrix CSV that gives the task no matrices.
std::string describe(const std::string& csv, int set, const taskdocument::CsvRefusal& r) {
    using Fit = taskdocument::CsvRefusal::Fit;
    switch (r.fit) {
    // The matrices would fit, so the trouble lies in reading the file, and r.file tells which it
    // was.
    case Fit::fits: break;
    case Fit::wrongOrder: return "emcalc-cli: the matrices of " + csv + " are not of order NP1 - 1";
    case Fit::noSuchSet: return "emcalc-cli: " + csv + " has no set " + std::to_string(set);
    case Fit::notNineSets: return "emcalc-cli: " + csv + " holds no sweep of nine sets";
    }
    return matrixCsvMessage(csv, r.file);
}

}  // namespace

// Fills file from the task at path. Without withTerminations the terminations are replaced by
// zeros; allSets asks for the nine sets of a sweep, otherwise one set is kept. On false, message
// is set and file may be partly filled.
bool readTaskFile(const std::string& path, bool withTerminations, bool allSets, TaskFile& file,
                  std::string& message) {
    taskdocument::Document d;
    // A Refusal tests true when there is something to refuse, so the body is the failure path. The
    // same holds for the CSV and wizard refusals below.
    if (const taskdocument::Refusal r = taskdocument::read(path, d)) {
        message = describe(path, r);
        return false;
    }
    const taskentry::GeneralTexts& g = d.general;
    file.np1 = g.NP1, file.len = g.LEN, file.nout = g.NOUT, file.r0 = g.R0, file.r0freq = g.R0FREQ, file.f = g.F;
    for (taskentry::ConductorTexts c : d.conductors) {
        // Entries 0 and 1 stay as they are. The others become "0" rather than empty, so that
        // enterTask still finds a number to store. The loop works on a copy, and the document is
        // left unchanged.
        if (!withTerminations) c[2] = c[3] = c[4] = c[5] = "0";
        file.conductors.push_back(c);
    }
    for (std::array<std::string, 4> z : d.elements) {
        if (!withTerminations) z = {"0", "0", "0", "0"};
        file.elements.push_back(z);
    }
    if (d.conductors.empty()) return true;  // NP1 is no count: the general check refuses it
    // The number of conductors without the reference, NP1 - 1, which is also the order the
    // matrices must have.
    const int n = int(d.conductors.size());
    const taskdocument::Matrices& m = d.matrices;
    switch (m.source) {
    case taskdocument::Matrices::Source::csv: {
        std::string csv;
        taskdocument::MatrixCsvSets sets;
        // The task's own path goes along with the CSV's name; csv returns the name that the
        // message should show.
        if (const taskdocument::CsvRefusal r = taskdocument::csvMatrices(path, m, n, allSets, csv, sets)) {
            message = describe(csv, m.csvSet, r);
            return false;
        }
        file.matrices = sets.sets;
        // The swept quantity is passed on just for a run over all sets. For a single set these
        // fields keep their initial values.
        if (allSets) file.swept = sets.swept, file.sweptKey = sets.sweptKey, file.quantity = sets.quantity;
        return true;
    }
    case taskdocument::Matrices::Source::given: {
        const bool nine = m.sets.L.size() == taskdocument::kSweepSets;
        // A file with one set is enough for an ordinary run, but a sweep has nothing to step
        // through without nine.
        if (allSets && !nine) {
            message = "emcalc-cli: a sweep of the wizard's quantity needs nine sets of L and C, or "
                      "\"matrices\": {\"csv\": FILE}";
            return false;
        }
        file.matrices = m.sets;
        // When the task holds nine sets and one is wanted, the first is used.
        if (!allSets) file.matrices.L.resize(1), file.matrices.C.resize(1);
        // A key that isn't known gives a null pointer, and the sweep then goes on without a name
        // or a quantity.
        if (const linetypes::SweptQuantity* q = linetypes::sweptByKey(m.swept); q && allSets) {
            file.swept = std::string(q->exportName);
            file.quantity = q;
        }
        return true;
    }
    case taskdocument::Matrices::Source::wizard: {
        // The wizard computes the matrices from its inputs, as its window does when the task is opened.
        const wizard::Description& w = wizard::description(linetypes::byKey(d.line)->wizard);
        wizard::Inputs inputs;
        if (const taskdocument::Refusal r = wizard::inputsOfTask(w, m.wizard, inputs)) {
            message = describe(path, r);
            return false;
        }
        const wizard::Solution solution = w.solve(inputs, nullptr);
        // The solution's matrices are looked at after this test, since a failed solve has none to
        // offer. The wizard's own message is passed on without the path.
        if (solution.code != wizard::Code::ok) {
            message = wizardmessages::message(solution.code).text;
            return false;
        }
        // The wizard derives its order from its inputs, while NP1 is written separately in the
        // task. enterTask indexes the matrices up to n, so the two must agree.
        if (solution.sets.n != n) {
            message = "emcalc-cli: " + path + ": the wizard's matrices are not of order NP1 - 1";
            return false;
        }
        file.matrices = solution.sets;
        if (!allSets) file.matrices.L.resize(1), file.matrices.C.resize(1);
        else if (file.matrices.L.size() != taskdocument::kSweepSets) {
            message = "emcalc-cli: " + path + ": the wizard sweeps none of its quantities";
            return false;
        }
        if (allSets && inputs.sweep) {
            file.swept = std::string(inputs.sweep->exportName);
            file.quantity = linetypes::sweptByKey(inputs.sweep->key);
        }
        return true;
    }
    case taskdocument::Matrices::Source::none: break;
    }
    // Reached for a document without a source of matrices, as the other cases return by
    // themselves.
    message = "emcalc-cli: " + path + ": L and C are missing";
    return false;
}

// Words a CSV problem for the commands that read one. The value none shares the "cannot read"
// text, so the function returns a message for whatever it is given.
std::string matrixCsvMessage(const std::string& path, exchange::MatrixCsvProblem problem) {
    using exchange::MatrixCsvProblem;
    switch (problem) {
    case MatrixCsvProblem::none:
    case MatrixCsvProblem::unreadable: break;
    case MatrixCsvProblem::notRegularFile: return "emcalc-cli: " + path + " is not a regular file";
    case MatrixCsvProblem::tooLarge: return "emcalc-cli: " + path + " is larger than 16 MiB";
    case MatrixCsvProblem::notMatrices: return "emcalc-cli: " + path + " is not a matrix CSV of whole L and C matrices";
    case MatrixCsvProblem::beyondSingle:
        return "emcalc-cli: " + path + ": L and C must be numbers within single precision";
    }
    return "emcalc-cli: cannot read " + path;
}

// Enters the texts of file into a fresh task and returns the matrices of all sets in sets. The
// steps follow the window's order, so the first bad entry decides the message. On false the task
// is left partly filled.
bool enterTask(const TaskFile& file, LineTask& task, std::vector<StepMatrices>& sets, std::string& message) {
    using linemessages::Code;
    const auto say = [&](Code code) {
        message = language::translated("linemessages", linemessages::text(code)).toStdString();
        return false;
    };
    task = taskentry::newLineTask();
    // This must come before file.conductors is indexed: readTaskFile also succeeds with an
    // unusable NP1 and then leaves the conductors empty. It also settles task.N, which bounds the
    // loops below.
    if (!taskentry::storeGeneral(task, {file.np1, file.len, file.nout, file.r0, file.r0freq, file.f}))
        return say(Code::enterParameters);
    const int16_t n = task.N;
    for (int16_t c = 1; c <= n; ++c) {
        // The last conductor is closed by "确 定", which asks for data.
        if (!taskentry::storeConductor(task, c, file.conductors[c - 1]))
            return say(c == n ? Code::enterData : Code::enterParameters);
    }
    // A value the window's files could hold but its single-precision task could not is
    // refused as the window refuses such a file.
    const std::optional<std::vector<StepMatrices>> all = stepsets(file.matrices);
    // stepsets gives no value when a number doesn't fit, so the result is tested before it is
    // copied out.
    if (!all) return say(Code::fileError);
    sets = *all;
    std::vector<Element> elements;
    // Lists the elements first, because the last one gets a different message and must be known as
    // such. file.elements follows this same walk, so position k means the same element in both.
    for (Element e{1, 1};; e = nextElement(e, n)) {
        elements.push_back(e);
        if (e == Element{n, n}) break;
    }
    for (size_t k = 0; k < elements.size(); ++k) {
        const Element e = elements[k];
        const auto& z = file.elements[k];
        // The task itself carries the first set. The others are handed over in sets, for the
        // caller to step through.
        const taskentry::MatrixValues lc{file.matrices.L[0](e.i, e.j), file.matrices.C[0](e.i, e.j)};
        // The order is fixed: four termination texts, then L and C, which are numbers in the
        // file's matrices and have to be written out as text for storeElement.
        const taskentry::ElementTexts texts{z[0], z[1], z[2], z[3], numtext::formatDouble(lc.L),
                                            numtext::formatDouble(lc.C)};
        // The last element is closed by the final "确定", which asks for data.
        if (!taskentry::storeElement(task, e, texts, false))
            return say(k + 1 == elements.size() ? Code::enterData : Code::enterParameters);
        // Gives the task the same L and C as numbers, once the element's texts have been accepted.
        taskentry::storeMatrixValues(task, e, lc);
    }
    // Leaves the task's current element at the last one, where entering them one after another
    // would have ended.
    task.elementI = task.elementJ = n;
    // Has to wait until the walk is complete, since it works on the whole task and not on a single
    // element.
    mirrortriangles(task);
    return true;
}

// Stops at the first stage that fails. loaded.file is filled before loaded.task and loaded.sets,
// which are derived from it.
bool loadTask(const std::string& path, bool withTerminations, bool allSets, LoadedTask& loaded,
              std::string& message) {
    if (!readTaskFile(path, withTerminations, allSets, loaded.file, message)) return false;
    return enterTask(loaded.file, loaded.task, loaded.sets, message);
}

// A check for the commands to make on a loaded task; command is the name put into the message.
// Zero is accepted, and a NaN fails because its comparison with 0 is false.
bool notNegative(const LineTask& task, const std::string& command, std::string& message) {
    bool ok = task.LEN >= 0 && task.R0 >= 0;
    // RDC is indexed by conductor number, from 1 to N. One negative entry turns ok false for good,
    // and the message is the same whichever value caused it.
    for (int k = 1; k <= task.N; ++k) ok = ok && task.RDC[k] >= 0;
    if (!ok) message = "emcalc-cli " + command + ": LEN, R0 and RDC must not be negative";
    return ok;
}

}  // namespace cli
