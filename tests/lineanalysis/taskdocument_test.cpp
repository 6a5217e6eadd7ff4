// Task documents: every kind of task is written, read back as the same document and written
// again to the same bytes; the files emcalc-cli took before the format key read as they
// did; and each bad file is refused with the problem and the field it lies in.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "linemessages.h"
#include "taskdocument.h"

namespace {

using taskdocument::Document;
using taskdocument::Matrices;
using taskdocument::Problem;
using taskdocument::Sweep;

RealMatrix<double> matrix(int n, double scale) {
    RealMatrix<double> m(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) m(i, j) = i == j ? scale * (1 + 0.1 * i) : scale * 0.2 / std::abs(i - j);
    return m;
}

// A task of n signal conductors with every field set, its matrices given as one set.
Document task(int n) {
    Document d;
    d.line = "pcb";
    // The texts stand in the order NP1, LEN, NOUT, R0, R0FREQ, F. NP1 is one more than the number
    // of signal conductors, so task(3) has "4" here.
    d.general = {std::to_string(n + 1), "0.5", "1", "1.291", "14.218e6", "1e6"};
    // Each conductor holds six texts: RDC, RFREQ, then VS and VL as real and imaginary part. Only
    // the first conductor has a source, 1 + 0j, while each has VL = 0 + 0.25j.
    for (int c = 1; c <= n; ++c)
        d.conductors.push_back({"1.291", "14.218e6", c == 1 ? "1" : "0", "0", "0", "0.25"});
    // Elements are the upper triangle row by row, diagonal included, n(n + 1)/2 in all: for n = 3
    // the order is 11, 12, 13, 22, 23, 33. Each holds ZS and then ZL, as real and imaginary part.
    // Tests that index elements rely on this order.
    for (int i = 1; i <= n; ++i)
        for (int j = i; j <= n; ++j) d.elements.push_back({i == j ? "50" : "0", "0", i == j ? "75" : "1.5", "-2"});
    d.matrices.source = Matrices::Source::given;
    // L and C are parallel lists with one matrix per set, so a task given as one set has one entry
    // in each.
    d.matrices.sets = {n, {matrix(n, 4.1e-7)}, {matrix(n, 9.3e-11)}};
    return d;
}

// Compares field by field, so that a failure names the field that changed, where comparing the
// written texts would only show that something did.
void expectSame(const Document& a, const Document& b) {
    EXPECT_EQ(a.line, b.line);
    EXPECT_EQ(a.general.NP1, b.general.NP1);
    EXPECT_EQ(a.general.LEN, b.general.LEN);
    EXPECT_EQ(a.general.F, b.general.F);
    EXPECT_EQ(a.sweep, b.sweep);
    EXPECT_EQ(a.conductors, b.conductors);
    EXPECT_EQ(a.elements, b.elements);
    EXPECT_EQ(a.matrices.source, b.matrices.source);
    // The loop below indexes both documents by this count, so a mismatch has to stop here. The
    // assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(a.matrices.sets.L.size(), b.matrices.sets.L.size());
    for (std::size_t s = 0; s < a.matrices.sets.L.size(); ++s) {
        EXPECT_EQ(a.matrices.sets.L[s].data, b.matrices.sets.L[s].data);  // to the bit: shortest round trip
        EXPECT_EQ(a.matrices.sets.C[s].data, b.matrices.sets.C[s].data);
    }
    // These are compared whatever the source is. Fields that a source does not use are empty in
    // the document written, so a reader that filled one of them by mistake fails here.
    EXPECT_EQ(a.matrices.swept, b.matrices.swept);
    EXPECT_EQ(a.matrices.csv, b.matrices.csv);
    EXPECT_EQ(a.matrices.csvSet, b.matrices.csvSet);
    EXPECT_EQ(a.matrices.wizard.layout, b.matrices.wizard.layout);
    EXPECT_EQ(a.matrices.wizard.values, b.matrices.wizard.values);
    EXPECT_EQ(a.matrices.wizard.items, b.matrices.wizard.items);
    EXPECT_EQ(a.matrices.wizard.sweep, b.matrices.wizard.sweep);
}

TEST(TaskDocument, EveryKindOfTaskReadsBackAndWritesToTheSameBytes) {
    struct Case {
        const char* name;
        Document document;
    };
    Document nine = task(3);
    nine.sweep = Sweep::wizard;
    nine.matrices.swept = "pcb.permittivity";
    // Adds sets 2 to 9 beside the one from task(3), scaled by 0.7 for s = 1 up to 1.4 for s = 8.
    // Neighbouring sets differ, so two of them swapped on reading would show. L and C must grow
    // together to stay parallel.
    for (int s = 1; s < 9; ++s) {
        nine.matrices.sets.L.push_back(matrix(3, 4.1e-7 * (0.6 + s / 10.0)));
        nine.matrices.sets.C.push_back(matrix(3, 9.3e-11 * (0.6 + s / 10.0)));
    }
    Document csv = task(2);
    csv.sweep = Sweep::frequency;
    // Drops the sets that task(2) filled in, so the document names a CSV file and carries no
    // matrices of its own.
    csv.matrices = {};
    csv.matrices.source = Matrices::Source::csv;
    // The path is relative and has a blank and a character outside ASCII, and must come back
    // unchanged.
    csv.matrices.csv = "../pcb 线.csv";
    csv.matrices.csvSet = 5;
    Document wizard = task(2);
    wizard.line = "wire";
    wizard.sweep = Sweep::wizard;
    wizard.matrices = {};
    wizard.matrices.source = Matrices::Source::wizard;
    // The inputs are texts too: "1.0" must not become "1", an empty value must stay present, and
    // the two items have different keys. The sweep names an input of the "wire" line set above,
    // since a sweep of another line's wizard is refused.
    wizard.matrices.wizard = {"plane", {{"er", "1"}, {"mur", "1.0"}}, {{{"x", "0.5"}, {"y", ""}}, {{"x", "a b"}}},
                              "wire.radius"};
    Document typed = task(1);
    typed.general.LEN = " 0.5";  // texts as typed, blanks and all, stay texts
    // An empty source and the unfinished number "1e" still parse. Judging the values is left to
    // check(), which this test doesn't call, so a half-filled document can be kept and reopened.
    typed.conductors[0][2] = "";
    typed.elements[0][1] = "1e";
    typed.line.clear();
    const Case cases[] = {
        {"one conductor", task(1)}, {"nine conductors", task(9)}, {"nine sets of a sweep", nine},
        {"a wizard's CSV", csv},    {"a wizard's inputs", wizard}, {"texts as typed", typed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string once = taskdocument::write(c.document);
        Document back;
        // A Refusal converts to true when there is a problem, so ASSERT_FALSE means the text was
        // accepted. The text is printed on failure to show what was refused.
        ASSERT_FALSE(taskdocument::parse(once, back)) << once;
        expectSame(back, c.document);
        EXPECT_EQ(taskdocument::write(back), once);
    }
}

// A document put together by hand with fewer elements than its conductors need is still
// written, the missing ones empty, and reads back as the check refuses it.
TEST(TaskDocument, ADocumentShortOfElementsIsWrittenWithThemEmpty) {
    Document d = task(3);
    // Three conductors need six elements. This leaves 11 and 12, so index 2, element 13, is the
    // first one missing.
    d.elements.resize(2);
    Document back;
    ASSERT_FALSE(taskdocument::parse(taskdocument::write(d), back));
    ASSERT_EQ(back.elements.size(), 6u);
    EXPECT_EQ(back.elements[1], d.elements[1]);
    EXPECT_EQ(back.elements[5], (std::array<std::string, 4>{}));
    // The check names the first gap by row and column, counted from 1, not by its index in the
    // list.
    EXPECT_EQ(taskdocument::check(back).field, "ZS[1][3]");
}

TEST(TaskDocument, TheCanonicalTextIsAsTheGuideShowsIt) {
    const std::string text = taskdocument::write(task(2));
    // rfind with position 0 can match only at the very start, so this tests the prefix without
    // searching the rest of the text.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"emcalc-task\",\n  \"version\": 1,\n  \"line\": \"pcb\",\n", 0), 0u) << text;
    // Three stored elements become a full two by two matrix: 11 = 50, 12 = 0 and 22 = 50, with 12
    // repeated below the diagonal. Texts that are numbers are written without quotes.
    EXPECT_NE(text.find("\n  \"ZS\": [[[50, 0], [0, 0]], [[0, 0], [50, 0]]],\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  \"VS\": [[1, 0], [0, 0]],\n"), std::string::npos) << text;
}

// Files as emcalc-cli read them before tasks had a format: numbers or texts, a lone
// number for a complex quantity, the lower triangles ignored.
TEST(TaskDocument, TasksWithoutTheFormatKeyReadAsBefore) {
    const std::string file = R"({"NP1": 3, "LEN": "0.5", "NOUT": 2, "R0": 1.291, "R0FREQ": 14.218e6, "F": 10e6,
        "RDC": [1.291, "1.3"], "RFREQ": [14.218e6, 14.218e6],
        "VS": [[1, 0], 2], "VL": [[0, 0], [0, 0.5]],
        "ZS": [[[50, 0], [1, 0]], [["junk"], [50, 0]]], "ZL": [[[50, 0], [0, 0]], [[0, 0], [75, -1]]],
        "L": [[4e-7, 1e-7], [1e-7, 4e-7]], "C": [[9e-11, -2e-11], [-2e-11, 9e-11]], "extra": "ignored"})";
    // The triangle below ZS's diagonal holds "junk" here, so the file is accepted only if that
    // entry is never looked at.
    Document d;
    ASSERT_FALSE(taskdocument::parse(file, d));
    EXPECT_EQ(d.general.LEN, "0.5");
    // Numbers keep the spelling they have in the file: 14.218e6 does not turn into 14218000, nor
    // 10e6 into 1e7.
    EXPECT_EQ(d.general.R0FREQ, "14.218e6");
    EXPECT_EQ(d.general.F, "10e6");
    // The file has no sweep key, which reads as a sweep over length.
    EXPECT_EQ(d.sweep, Sweep::length);
    ASSERT_EQ(d.conductors.size(), 2u);
    // The lone 2 in VS becomes "2" and "0", the imaginary part filled in as zero. RDC, given as
    // the text "1.3", reads just as a number would.
    EXPECT_EQ(d.conductors[1], (taskentry::ConductorTexts{"1.3", "14.218e6", "2", "0", "0", "0.5"}));
    ASSERT_EQ(d.elements.size(), 3u);
    // Index 1 is element 12, taken from the upper triangle: ZS = 1 + 0j and ZL = 0. Index 2 below
    // is element 22.
    EXPECT_EQ(d.elements[1], (std::array<std::string, 4>{"1", "0", "0", "0"}));
    EXPECT_EQ(d.elements[2], (std::array<std::string, 4>{"50", "0", "75", "-1"}));
    EXPECT_EQ(d.matrices.sets.L[0](1, 2), 1e-7);
    EXPECT_FALSE(taskdocument::check(d));
    // The comparison is between two written texts and not with the file, which has LEN in quotes
    // and an extra key and so is not in the form that write() gives.
    Document again;
    ASSERT_FALSE(taskdocument::parse(taskdocument::write(d), again));
    EXPECT_EQ(taskdocument::write(again), taskdocument::write(d));
}

// Returns a valid task of one conductor with the given text added before the closing brace. The
// text must be empty or start with a comma, and should bring a new key, since the ones already
// there are not replaced.
std::string withField(const std::string& field) {
    return R"({"format": "emcalc-task", "version": 1, "NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6,
        "RDC": [0], "RFREQ": [1], "VS": [[1, 0]], "VL": [[0, 0]], "ZS": [[[50, 0]]], "ZL": [[[50, 0]]],
        "L": [[2.5e-7]], "C": [[1e-10]])" +
           field + "}";
}

TEST(TaskDocument, BadFilesAreRefusedWithTheProblemAndTheField) {
    struct Case {
        const char* name;
        std::string text;
        Problem problem;
        const char* field;
        // Empty where the refusal carries no window message. Wrong structure, such as a bad
        // version or matrix, has none; missing or refused entries among the parameters, conductors
        // and elements have one.
        std::optional<linemessages::Code> windowCode;
    };
    // In the cases below enterData goes with a gap in the last conductor or element, VS[2] or
    // ZS[2][2]. A gap further up, such as RFREQ[1], and each refused value give enterParameters.
    constexpr auto kEnterData = linemessages::Code::enterData;
    constexpr auto kEnterParameters = linemessages::Code::enterParameters;
    // Some limits in numbers: NP1 of 3 means two conductors, so NOUT may be 2 but not 3. F of 1e38
    // fits single precision, whose largest value is about 3.4e38, but 2π times it, 6.3e38, does
    // not. An empty text or a boolean counts as missing, not as wrong. The case that replaces L
    // finds its 15 characters in withField(""), whose offsets hold because the added field comes
    // after them, and puts in a list of two matrices.
    const Case cases[] = {
        {"not JSON", "{\"NP1\": 2,", Problem::notJson, "", {}},
        {"not an object", "[1, 2]", Problem::notObject, "", {}},
        {"another format", R"({"format": "emcalc-shield", "version": 1})", Problem::otherFormat, "format", {}},
        {"a newer version", R"({"format": "emcalc-task", "version": 2})", Problem::newerVersion, "version", {}},
        {"a far newer version", R"({"format": "emcalc-task", "version": 1e9})", Problem::newerVersion, "version", {}},
        {"no version", R"({"format": "emcalc-task"})", Problem::fieldMissing, "version", {}},
        {"version 0", R"({"format": "emcalc-task", "version": 0})", Problem::fieldWrong, "version", {}},
        {"version as text", R"({"format": "emcalc-task", "version": "1"})", Problem::fieldWrong, "version", {}},
        {"an unknown line type", withField(R"(, "line": "coax")"), Problem::fieldWrong, "line", {}},
        {"an unknown sweep", withField(R"(, "sweep": "width")"), Problem::fieldWrong, "sweep", {}},
        {"a wizard sweep of one set", withField(R"(, "sweep": "wizard")"), Problem::fieldWrong, "sweep", {}},
        {"no NP1", R"({"LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1})", Problem::fieldMissing, "NP1",
         kEnterParameters},
        {"NP1 of 11", R"({"NP1": 11, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1})", Problem::refusedValue,
         "NP1", kEnterParameters},
        {"NOUT beyond the conductors", R"({"NP1": 3, "LEN": 1, "NOUT": 3, "R0": 0, "R0FREQ": 1, "F": 1,
            "L": [[1, 0], [0, 1]], "C": [[1, 0], [0, 1]]})",
         Problem::refusedValue, "NOUT", kEnterParameters},
        {"F beyond single precision's ω", R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e38,
            "L": [[1]], "C": [[1]]})",
         Problem::refusedValue, "F", kEnterParameters},
        {"LEN not a number", R"({"NP1": 2, "LEN": "1 m", "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1, "L": [[1]], "C": [[1]]})",
         Problem::refusedValue, "LEN", kEnterParameters},
        {"the last source missing", R"({"NP1": 3, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1,
            "RDC": [1, 1], "RFREQ": [1, 1], "VS": [[1, 0], ["", 0]], "VL": [0, 0],
            "L": [[1, 0], [0, 1]], "C": [[1, 0], [0, 1]]})",
         Problem::fieldMissing, "VS[2]", kEnterData},
        {"a first conductor's RFREQ", R"({"NP1": 3, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1,
            "RDC": [1, 1], "RFREQ": [true, 1], "VS": [1, 1], "VL": [0, 0],
            "L": [[1, 0], [0, 1]], "C": [[1, 0], [0, 1]]})",
         Problem::fieldMissing, "RFREQ[1]", kEnterParameters},
        {"an element's load", R"({"NP1": 3, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1,
            "RDC": [1, 1], "RFREQ": [1, 1], "VS": [1, 1], "VL": [0, 0],
            "ZS": [[1, 0], [0, 1]], "ZL": [[1, [0, "x"]], [0, 1]],
            "L": [[1, 0], [0, 1]], "C": [[1, 0], [0, 1]]})",
         Problem::refusedValue, "ZL[1][2]", kEnterParameters},
        {"the last element", R"({"NP1": 3, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1,
            "RDC": [1, 1], "RFREQ": [1, 1], "VS": [1, 1], "VL": [0, 0],
            "ZS": [[1, 0], [0]], "ZL": [[1, 0], [0, 1]],
            "L": [[1, 0], [0, 1]], "C": [[1, 0], [0, 1]]})",
         Problem::fieldMissing, "ZS[2][2]", kEnterData},
        {"no L", R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1, "C": [[1]]})",
         Problem::fieldMissing, "L", {}},
        {"C of the wrong order", R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1,
            "L": [[1]], "C": [[1, 0], [0, 1]]})",
         Problem::fieldWrong, "C", {}},
        {"L beyond single precision", R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1,
            "L": [[1e39]], "C": [[1]]})",
         Problem::fieldWrong, "L", {}},
        {"L as texts", R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1,
            "L": [["1"]], "C": [[1]]})",
         Problem::fieldWrong, "L", {}},
        {"eight sets", withField(R"(, "sweep": "wizard", "swept": "pcb.spacing")")
                           .replace(withField("").find("\"L\": [[2.5e-7]]"), 15, "\"L\": [[[1]],[[1]]]"),
         Problem::fieldWrong, "L", {}},
        {"a CSV set of 10", R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1,
            "matrices": {"csv": "a.csv", "set": 10}})",
         Problem::fieldWrong, "matrices.set", {}},
        {"a CSV not named", R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1, "matrices": {}})",
         Problem::fieldMissing, "matrices.csv", {}},
        {"wizard inputs without a line", withField(R"(, "wizard": {"inputs": {}})"), Problem::fieldMissing, "line",
         {}},
        {"wizard inputs not an object", withField(R"(, "line": "pcb", "wizard": {"inputs": [1]})"),
         Problem::fieldWrong, "wizard.inputs", {}},
        {"another wizard's sweep", withField(R"(, "line": "pcb", "sweep": "wizard",
            "wizard": {"inputs": {}, "sweep": "wire.radius"})"),
         Problem::fieldWrong, "wizard.sweep", {}},
        {"a wizard's sweep not run as one", withField(R"(, "line": "pcb",
            "wizard": {"inputs": {}, "sweep": "pcb.spacing"})"),
         Problem::fieldWrong, "sweep", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        taskdocument::Refusal r = taskdocument::parse(c.text, d);
        // check() runs only on a document that parsed, so the first refusal is the one compared,
        // whichever of the two steps gave it.
        if (!r) r = taskdocument::check(d);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(r.field, c.field);
        EXPECT_EQ(r.windowCode, c.windowCode);
    }
    Document d;
    // The base text passes both steps, so the refusals of the withField cases above come from what
    // each case added.
    EXPECT_FALSE(taskdocument::parse(withField(""), d));
    EXPECT_FALSE(taskdocument::check(d));
    const taskdocument::Refusal version = taskdocument::parse(R"({"format": "emcalc-task", "version": 7})", d);
    // The refusal carries the version found in the file, so a message can name it.
    EXPECT_EQ(version.version, 7);
    const taskdocument::Refusal json = taskdocument::parse("{\n  \"NP1\": 2,\n  oops\n}", d);
    // Line and column count from 1: "oops" is on the third line after two blanks.
    EXPECT_EQ(json.line, 3u);
    EXPECT_EQ(json.column, 3u);
}

class TaskFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("taskdocument_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    // Runs after a failed assertion too, so the pipe and the large file don't stay behind.
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(TaskFiles, FilesThatAreNoTaskFilesAreRefusedBeforeReading) {
    const std::filesystem::path large = dir / "large.json";
    // The stream is a temporary, closed at the end of this statement, so its bytes are in the file
    // before it is resized.
    std::ofstream(large) << "{}";
    // One byte over the limit, the smallest size to be refused. The file is lengthened without
    // writing its contents out.
    std::filesystem::resize_file(large, taskdocument::kMaxBytes + 1);
    const std::filesystem::path fifo = dir / "fifo.json";
    // A plain open of a pipe for reading waits for a writer, and there is none here. A reader that
    // opened it before looking at its type would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::filesystem::path path;
        Problem problem;
    };
    const Case cases[] = {
        {"missing", dir / "missing.json", Problem::unreadable},
        {"a folder", dir, Problem::notRegularFile},
        {"a pipe", fifo, Problem::notRegularFile},
        {"too large", large, Problem::tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a filled document, since in an empty one a reader that cleared it before
        // failing would go unnoticed.
        Document d = task(1);
        EXPECT_EQ(taskdocument::read(c.path.string(), d).problem, c.problem);
        EXPECT_EQ(taskdocument::write(d), taskdocument::write(task(1)));  // the document is left as it was
    }
}

TEST_F(TaskFiles, SavedIsReadBack) {
    const std::string path = (dir / "task.emcalc.json").string();
    ASSERT_TRUE(taskdocument::save(path, task(3)));
    Document d;
    ASSERT_FALSE(taskdocument::read(path, d));
    expectSame(d, task(3));
    // save() does not create the missing folder; it reports the failure by returning false.
    EXPECT_FALSE(taskdocument::save((dir / "no folder" / "task.json").string(), task(3)));
}

}  // namespace
