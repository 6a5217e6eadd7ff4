// emcalc-cli line against the input window: the same task typed into the window and given
// as a task file gives the nine steps of the result file bit for bit, and what the window
// refuses the command refuses with its message.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <sstream>

#include "clirun.h"
#include "datafiles.h"
#include "forminput.h"
#include "linestepscheck.h"
#include "linetasks.h"
#include "matrixcsv.h"
#include "numtext.h"
#include "recordfile.h"
#include "shortest.h"
#include "taskfiles.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::type;

const QString kIn = QStringLiteral("forminput");

QString single(float v) { return QString::fromStdString(numtext::formatSingle(v)); }
std::string file(const char* name) { return ui::dataFilePath(QString::fromUtf8(name)); }

// Nine sets of the line's L and C, set s scaled by factor(s), as a wizard's CSV holds them with
// the swept quantity so named.
exchange::MatrixRun nineSets(const testlines::Line& line, const char* swept, double (*factor)(int)) {
    const int n = line.task.N;
    exchange::MatrixRun run{"PCB线CL矩阵向导", {}, swept, "", n, {}, {}};
    for (int s = 0; s < 9; ++s) {
        exchange::MatrixSet set{exchange::shortest(factor(s)), {}, {}, {}};
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                set.L.push_back(line.L[std::min(i, j)][std::max(i, j)] * factor(s));
                set.C.push_back(line.C[std::min(i, j)][std::max(i, j)] * factor(s));
            }
        run.sets.push_back(set);
    }
    return run;
}

// emcalc-cli line --sweep wizard on the line's task, its matrices the sets in a wizard's CSV.
clirun::Run lineOnSets(const testlines::Line& line, const exchange::MatrixRun& sets) {
    QTemporaryDir dir;
    {
        std::ofstream csv(dir.filePath(QStringLiteral("sets.csv")).toStdString());
        exchange::writeMatrixCsv(csv, sets);
    }
    QJsonObject task = taskfiles::taskFile(line);
    task.remove("L"), task.remove("C");
    task["matrices"] = QJsonObject{{"csv", "sets.csv"}};
    return clirun::run({"line", taskfiles::writeTask(dir, task), "--sweep", "wizard"});
}

// The task as the window is given it: every quantity as the text typed, the near-end
// source of conductor blankSource left empty. Typing stops at the first message.
void typeTask(const testlines::Line& line, bool frequencySweep, int blankSource = 0) {
    // Checked after each page's button, so that typing does not go on past a refusal and the first
    // message stays the only one.
    const auto stopped = [] { return !uitest::messages().empty(); };
    const LineTask& t = line.task;
    uitest::win(kIn)->show();
    type(kIn, "TextNP1", QString::number(t.NP1));
    type(kIn, "TextLEN", single(t.LEN));
    type(kIn, "TextNOUT", QString::number(t.NOUT));
    type(kIn, "TextR0", single(t.R0));
    type(kIn, "TextR0FREQ", single(t.R0FREQ));
    type(kIn, "TextF", single(t.F));
    if (frequencySweep) uitest::check(kIn, "Option4");
    type(kIn, "Combo1", QStringLiteral("PCB线CL矩阵"));
    click(kIn, "Command1");
    if (stopped()) return;
    // The same boxes serve every conductor in turn, so the button must be clicked before the next
    // values are typed. With three conductors the clicks are Commandnext1 twice, then
    // Commandenter1.
    for (int c = 1; c <= t.N; ++c) {
        type(kIn, "TextRDC", single(t.RDC[c]));
        type(kIn, "TextRFREQ", single(t.RFREQ[c]));
        // Only the real part is left empty; the imaginary part is still typed.
        type(kIn, "TextVSR", c == blankSource ? QString() : single(t.VS[c][0]));
        type(kIn, "TextVSI", single(t.VS[c][1]));
        type(kIn, "TextVLR", single(t.VL[c][0]));
        type(kIn, "TextVLI", single(t.VL[c][1]));
        click(kIn, c < t.N ? "Commandnext1" : "Commandenter1");
        if (stopped()) return;
    }
    // Only the upper triangle is typed, row by row: for N = 3 that is (1,1), (1,2), (1,3), (2,2),
    // (2,3), (3,3). Row N has the single entry (N,N), so i < N holds for all but the last entry,
    // which is finished with Commandenter2 instead.
    for (int i = 1; i <= t.N; ++i)
        for (int j = i; j <= t.N; ++j) {
            type(kIn, "TextZSR", single(t.ZS[i][j][0]));
            type(kIn, "TextZSI", single(t.ZS[i][j][1]));
            type(kIn, "TextZLR", single(t.ZL[i][j][0]));
            type(kIn, "TextZLI", single(t.ZL[i][j][1]));
            if (i < t.N) click(kIn, "Commandnext2");
            if (stopped()) return;
        }
    click(kIn, "Commandenter2");
}

class CliLineTest : public uitest::WindowTest {};

TEST_F(CliLineTest, NineStepsEqualTheResultFileBitForBit) {
    struct Case {
        int16_t n, out;
        bool frequencySweep;
    };
    for (const Case& c : {Case{1, 1, false}, Case{3, 2, true}, Case{9, 9, false}}) {
        SCOPED_TRACE(c.n);
        uitest::reset();
        testlines::Line line = testlines::coupled(c.n, 1.2f, 30e6f);
        line.task.NOUT = c.out;
        ASSERT_TRUE(testlines::writeMatrixSets(
            line, 1, [](int) { return 1.0; }, file("c:\\pcb_L.det"), file("c:\\pcb_c.det")));
        typeTask(line, c.frequencySweep);
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        records::RecordFile result(file("c:\\dynamic.det"));

        QTemporaryDir dir;
        const std::string task = taskfiles::writeTask(dir, taskfiles::taskFile(line)).toStdString();
        QStringList args{"line", QString::fromStdString(task)};
        if (c.frequencySweep)
            args << "--sweep"
                 << "frequency";
        const clirun::Run cli = clirun::run(args);
        ASSERT_EQ(cli.status, 0) << cli.err;
        linesteps::expectCsvEqualsResultFile(cli.out, result);
    }
}

TEST_F(CliLineTest, WizardSweepFromTheWizardsCsvEqualsTheWindowsRun) {
    testlines::Line line = testlines::coupled(3, 0.8f, 50e6f);
    double (*factor)(int) = [](int s) { return 0.6 + s / 10.0; };
    ASSERT_TRUE(testlines::writeMatrixSets(line, 9, factor, file("c:\\pcb_L.det"), file("c:\\pcb_c.det")));
    ui::windowAs<forminput>(kIn)->boolen = 1;  // as the wizard's sweep option sets it
    typeTask(line, false);
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    records::RecordFile result(file("c:\\dynamic.det"));

    // The same nine sets as a wizard's CSV holds them.
    exchange::MatrixRun run = nineSets(line, "板相对介电常数", factor);
    const clirun::Run cli = lineOnSets(line, run);
    ASSERT_EQ(cli.status, 0) << cli.err;
    linesteps::expectCsvEqualsResultFile(cli.out, result);

    // Nine sets of a quantity no wizard sweeps have no step values to name: refused, where
    // the board's 0.6 to 1.4 used to be assumed.
    run.swept = "其他参量";
    const clirun::Run unnamed = lineOnSets(line, run);
    EXPECT_EQ(unnamed.status, 2);
    EXPECT_TRUE(unnamed.out.empty());
    EXPECT_NE(unnamed.err.find("其他参量"), std::string::npos) << unnamed.err;
}

TEST_F(CliLineTest, RefusedTasksGiveTheWindowsMessage) {
    // A case either spoils the line before anything is written or leaves one source blank. spoil
    // may be null, and blankSource counts conductors from 1, with 0 for none.
    struct Case {
        const char* name;
        void (*spoil)(testlines::Line&);
        int blankSource;
    };
    const Case cases[] = {
        {"NOUT beyond the conductors", [](testlines::Line& l) { l.task.NOUT = 4; }, 0},
        {"no line parameters", [](testlines::Line& l) { l.L = {}, l.C = {}; }, 0},
        {"a source missing", nullptr, 2},
        {"the last source missing", nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::reset();
        testlines::Line line = testlines::coupled(3, 1.2f, 30e6f);
        // Spoiling comes before the matrix files and the task are made, so window and command see
        // the same defect.
        if (c.spoil) c.spoil(line);
        ASSERT_TRUE(testlines::writeMatrixSets(
            line, 1, [](int) { return 1.0; }, file("c:\\pcb_L.det"), file("c:\\pcb_c.det")));
        QJsonObject task = taskfiles::taskFile(line);
        if (c.blankSource) {
            QJsonArray vs = task["VS"].toArray();
            // The JSON array counts from 0: blankSource 2 changes vs[1]. The real part becomes
            // empty text and the imaginary part stays, just as typeTask leaves the boxes.
            vs[c.blankSource - 1] = QJsonArray{"", single(line.task.VS[c.blankSource][1])};
            task["VS"] = vs;
        }
        typeTask(line, false, c.blankSource);
        // Exactly one message must have appeared, because its text is what the command's error
        // output is compared with below.
        ASSERT_EQ(uitest::messages().size(), 1u);
        QTemporaryDir dir;
        const clirun::Run cli = clirun::run({"line", taskfiles::writeTask(dir, task)});
        EXPECT_EQ(cli.status, 2);
        EXPECT_EQ(cli.out, "");
        EXPECT_EQ(cli.err, uitest::messages()[0].text.toStdString() + "\n");
    }
}

}  // namespace

namespace {

// Task files of the wrong shape are refused, never crash, for both commands that read them.
TEST(CliTaskFile, MalformedFilesAreRefused) {
    // The defects in turn: missing fields; sources that are not pairs, with a bare number for ZL
    // and a ragged L; text inside L; a matrix file that is not there; an L and then a C beyond
    // single precision, whose limit is about 3.4e38; a conductor count given as text; an array at
    // the top level; and JSON that breaks off.
    const char* const files[] = {
        R"({"NP1": 4, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6, "RDC": [1], "ZS": [[1]], "L": [[1]]})",
        R"({"NP1": 3, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6, "RDC": [1, 1], "RFREQ": [1, 1],
            "VS": [1, 1], "VL": [0, 0], "ZS": [[1]], "ZL": 5, "L": [[1, 0], [0]], "C": [[1, 0], [0, 1]]})",
        R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6, "RDC": [1], "RFREQ": [1],
            "VS": [[1, 0]], "VL": [[0, 0]], "ZS": [[[50, 0]]], "ZL": [[[50, 0]]], "L": [["a"]], "C": [[1e-10]]})",
        R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6, "RDC": [1], "RFREQ": [1],
            "VS": [[1, 0]], "VL": [[0, 0]], "ZS": [[[50, 0]]], "ZL": [[[50, 0]]], "matrices": {"csv": "none.csv"}})",
        R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6, "RDC": [1], "RFREQ": [1],
            "VS": [[1, 0]], "VL": [[0, 0]], "ZS": [[[50, 0]]], "ZL": [[[50, 0]]], "L": [[1e39]], "C": [[1e-10]]})",
        R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6, "RDC": [1], "RFREQ": [1],
            "VS": [[1, 0]], "VL": [[0, 0]], "ZS": [[[50, 0]]], "ZL": [[[50, 0]]], "L": [[2.5e-7]], "C": [[-1e300]]})",
        R"({"NP1": "many"})",
        R"([1, 2])",
        R"({"NP1": 2,)",
    };
    for (const char* content : files) {
        SCOPED_TRACE(content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("task.json"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing flushes the buffered text; the command opens the file by its path and could
        // otherwise find it empty.
        f.close();
        // The touchstone call carries a complete band, so that the file and not a missing option
        // is the reason for the refusal.
        for (const QStringList& args :
             {QStringList{"line", path},
              QStringList{"touchstone", path, "--start", "1", "--stop", "2", "--points", "2"}}) {
            const clirun::Run cli = clirun::run(args);
            EXPECT_EQ(cli.status, 2) << cli.err;
            EXPECT_EQ(cli.out, "");
            EXPECT_FALSE(cli.err.empty());
            // Values beyond single precision are no numbers L and C can hold.
            if (std::strstr(content, "e39") || std::strstr(content, "e300")) {
                EXPECT_NE(cli.err.find("L and C must be"), std::string::npos) << cli.err;
            }
        }
    }
}

// A device, a folder or a file beyond 16 MiB is refused before it is read, as a task file
// and as the matrix file a task names: /dev/zero would never end.
TEST(CliTaskFile, WhatIsNoRegularFileOrTooLargeIsRefusedUnread) {
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.json"));
    {
        std::ofstream out(big.toStdString());
        // 17 << 20 is 17,825,792 bytes, just over the limit of 16 MiB, which is 16,777,216. The
        // block ends before the command runs, so the file has its full size by then.
        out << std::string(17 << 20, ' ');
    }
    const QString task = dir.filePath(QStringLiteral("task.json"));
    {
        std::ofstream out(task.toStdString());
        // Everything but the matrix source is well formed, so reading gets as far as the file
        // named under "matrices".
        out << R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6, "RDC": [1], "RFREQ": [1],
            "VS": [[1, 0]], "VL": [[0, 0]], "ZS": [[[50, 0]]], "ZL": [[[50, 0]]], "matrices": {"csv": "/dev/zero"}})";
    }
    for (const QString& path : {QStringLiteral("/dev/zero"), dir.path(), big, task}) {
        SCOPED_TRACE(path.toStdString());
        const clirun::Run cli = clirun::run({"line", path});
        EXPECT_EQ(cli.status, 2) << cli.err;
        EXPECT_EQ(cli.out, "");
        // The message must name the path at fault. For the task file that is the /dev/zero it
        // refers to, not the task itself; for the others it is the path given on the command line.
        EXPECT_NE(cli.err.find(path == task ? "/dev/zero" : path.toStdString()), std::string::npos)
            << cli.err;
    }
}

}  // namespace

namespace {

// The line commands compute in memory: they need no temporary folder (TMPDIR names one that
// does not exist) and leave the home folder as empty as they found it. They used to stage
// the task's matrix pair and result file in a scratch folder, and refused without one.
TEST(CliLine, TheLineCommandsWriteNoFiles) {
    const testlines::Line line = testlines::coupled(2, 0.8f, 50e6f);
    QTemporaryDir dir, tmp, home;
    const QString task = taskfiles::writeTask(dir, taskfiles::taskFile(line));
    const QStringList commands[] = {
        {"line", task},
        {"line", task, "--sweep", "frequency"},
        {"band", task, "--start", "1e6", "--stop", "1e8", "--points", "11"},
        {"touchstone", task, "--start", "1e6", "--stop", "1e8", "--points", "11"},
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp.filePath(QStringLiteral("absent")));
    env.insert(QStringLiteral("HOME"), home.path());
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.front().toStdString() + " " + args.mid(2).join(' ').toStdString());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(EMCALC_CLI), args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_FALSE(p.readAllStandardOutput().isEmpty());
        for (const QTemporaryDir* d : {&tmp, &home})
            EXPECT_TRUE(QDir(d->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                << d->path().toStdString();
    }
}

}  // namespace

namespace {

// A wizard CSV's swept quantity is read by its key: the Chinese "# swept:" name decides only in
// a file written before the key was. What the key names decides the steps' values (0.6 to 1.4
// for the board's permittivity, 0.8 to 1.2 for the wires' radius) and the key written back.
TEST(CliLineSweptKey, TheKeyDecidesAndAFileWithoutItIsReadByItsName) {
    struct Case {
        const char* what;
        const char* name;    // the "# swept:" line
        const char* key;     // the "# swept key:" line, none when ""
        const char* first;   // step 1's swept value; nullptr: refused
        const char* keyOut;  // or, when refused, what the message names
    };
    const Case cases[] = {
        {"the name in another language, the key right", "Board permittivity", "pcb.permittivity", "0.6",
         "pcb.permittivity"},
        {"the key against the name", "板相对介电常数", "wire.radius", "0.8", "wire.radius"},
        {"a file from before the key", "板相对介电常数", "", "0.6", "pcb.permittivity"},
        {"a file from before the key, the radius", "导线半径/输入半径", "", "0.8", "wire.radius"},
        // Regression: the refusal quoted the name, which is a quantity's, not the key it refused.
        {"a key no wizard sweeps, the name known", "板相对介电常数", "pcb.width", nullptr,
         "(key \"pcb.width\")"},
        {"no key, a name no wizard sweeps", "其他参量", "", nullptr, "(\"其他参量\")"},
    };
    const testlines::Line line = testlines::coupled(2, 0.8f, 50e6f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exchange::MatrixRun run = nineSets(line, c.name, [](int s) { return 0.6 + s / 10.0; });
        run.sweptKey = c.key;
        const clirun::Run cli = lineOnSets(line, run);
        if (!c.first) {
            EXPECT_EQ(cli.status, 2);
            EXPECT_TRUE(cli.out.empty()) << cli.out;
            EXPECT_NE(cli.err.find(c.keyOut), std::string::npos) << cli.err;
            continue;
        }
        ASSERT_EQ(cli.status, 0) << cli.err;
        EXPECT_NE(cli.out.find("\n# swept key: " + std::string(c.keyOut) + "\n"), std::string::npos) << cli.out;
        EXPECT_NE(cli.out.find("\n1," + std::string(c.first) + ","), std::string::npos) << cli.out;
    }
}

}  // namespace
