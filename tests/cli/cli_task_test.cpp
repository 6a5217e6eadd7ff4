// Task documents from the command line: emcalc-cli task turns a wizard's CSV into a task
// that runs as the task naming the CSV does, a task's own sweep is the default, and a bad
// task file is refused with a message naming what is wrong.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "clirun.h"
#include "taskdocument.h"

namespace {

class CliTaskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const clirun::Run pcb = clirun::run({"pcb", "--lands", "4", "--segments", "8", "--reference", "1", "--width",
                                             "0.3", "--spacing", "0.2", "--thickness", "1.194", "--permittivity",
                                             "4.7", "--sweep", "spacing", "-o", path("pcb.csv")});
        ASSERT_EQ(pcb.status, 0) << pcb.err;
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString write(const char* name, const std::string& text) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(text.data(), qint64(text.size()));
        return path(name);
    }
    QTemporaryDir dir;
};

// The general data and terminations the command presets, as a task that names the CSV.
std::string namingTheCsv(const std::string& matrices) {
    return R"({"NP1": 4, "LEN": 0.5, "NOUT": 1, "R0": 1.291, "R0FREQ": 14.218e6, "F": 1e6,
        "RDC": [1.291, 1.291, 1.291], "RFREQ": [14.218e6, 14.218e6, 14.218e6],
        "VS": [[1, 0], [0, 0], [0, 0]], "VL": [[0, 0], [0, 0], [0, 0]],
        "ZS": [[[50, 0], [0, 0], [0, 0]], [[0, 0], [50, 0], [0, 0]], [[0, 0], [0, 0], [50, 0]]],
        "ZL": [[[50, 0], [0, 0], [0, 0]], [[0, 0], [50, 0], [0, 0]], [[0, 0], [0, 0], [50, 0]]],
        "matrices": )" +
           matrices + "}";
}

TEST_F(CliTaskTest, ATaskFromTheCsvRunsAsTheTaskNamingTheCsv) {
    struct Case {
        const char* name;
        QStringList taskOptions;
        std::string matrices;
        QStringList lineOptions;  // for the task naming the CSV
    };
    const Case cases[] = {
        {"the nine sets, swept", {}, R"({"csv": "pcb.csv"})", {"--sweep", "wizard"}},
        {"set 5 over the length", {"--set", "5"}, R"({"csv": "pcb.csv", "set": 5})", {}},
        {"set 2 over the frequency", {"--set", "2"}, R"({"csv": "pcb.csv", "set": 2})", {"--sweep", "frequency"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const clirun::Run made =
            clirun::run(QStringList{"task", "--from-csv", path("pcb.csv"), "--len", "0.5"} + c.taskOptions);
        ASSERT_EQ(made.status, 0) << made.err;
        taskdocument::Document d;
        ASSERT_FALSE(taskdocument::parse(made.out, d));
        EXPECT_EQ(taskdocument::write(d), made.out);  // what the command writes is canonical
        EXPECT_EQ(d.line, "pcb");
        const QString made_ = write("made.json", made.out);
        if (c.lineOptions.contains("frequency")) {  // a task's sweep is chosen in the file or on the command
            d.sweep = taskdocument::Sweep::frequency;
            write("made.json", taskdocument::write(d));
        }
        const clirun::Run fromTask = clirun::run({"line", made_});
        const clirun::Run fromCsv = clirun::run(QStringList{"line", write("csv.json", namingTheCsv(c.matrices))} +
                                                c.lineOptions);
        ASSERT_EQ(fromCsv.status, 0) << fromCsv.err;
        EXPECT_EQ(fromTask.status, 0) << fromTask.err;
        EXPECT_EQ(fromTask.out, fromCsv.out);
    }
}

// The CSV's key names the swept quantity; its "# swept:" name is for people. Regression: the
// command read the name alone, so a file whose name was changed made no swept task.
TEST_F(CliTaskTest, TheSweptKeyDecidesWhatTheTaskSweeps) {
    QFile f(path("pcb.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::string csv = f.readAll().toStdString();
    f.close();
    const std::string name = "# swept: 导体间距 (mm)\n";
    ASSERT_NE(csv.find(name), std::string::npos);
    csv.replace(csv.find(name), name.size(), "# swept: spacing of the lands (mm)\n");
    const clirun::Run made = clirun::run({"task", "--from-csv", write("renamed.csv", csv), "--len", "0.5"});
    ASSERT_EQ(made.status, 0) << made.err;
    taskdocument::Document d;
    ASSERT_FALSE(taskdocument::parse(made.out, d));
    EXPECT_EQ(d.matrices.swept, "pcb.spacing");
    EXPECT_EQ(d.line, "pcb");
}

// A task that keeps the wizard's inputs runs as the task naming the CSV that the wizard's
// own subcommand wrote from the same inputs (SetUp), its sweep included.
TEST_F(CliTaskTest, AWizardsInputsRunAsTheCsvItsSubcommandWrites) {
    const std::string inputs = R"("line": "pcb", "wizard": {"inputs": {"lands": 4, "segments": 8, "reference": 1,
        "width": "0.3", "spacing": 0.2, "thickness": 1.194, "permittivity": 4.7}, "sweep": "pcb.spacing"}})";
    std::string task = namingTheCsv("");
    task = task.substr(0, task.rfind("\"matrices\"")) + R"("sweep": "wizard", )" + inputs;
    const clirun::Run fromInputs = clirun::run({"line", write("inputs.json", task)});
    const clirun::Run fromCsv = clirun::run({"line", write("csv.json", namingTheCsv(R"({"csv": "pcb.csv"})")),
                                             "--sweep", "wizard"});
    ASSERT_EQ(fromCsv.status, 0) << fromCsv.err;
    EXPECT_EQ(fromInputs.status, 0) << fromInputs.err;
    EXPECT_EQ(fromInputs.out, fromCsv.out);
    // The wizard's own refusal, as its window says it.
    std::string overlap = task;
    overlap.replace(overlap.find("\"spacing\": 0.2"), 14, "\"spacing\": -1");
    const clirun::Run refused = clirun::run({"line", write("refused.json", overlap)});
    EXPECT_EQ(refused.status, 2);
    EXPECT_FALSE(refused.err.empty());
    EXPECT_EQ(refused.err.find("emcalc-cli"), std::string::npos) << refused.err;  // the window's words alone
}

TEST_F(CliTaskTest, TheCommandRefusesWhatMakesNoTask) {
    struct Case {
        const char* name;
        QStringList arguments;
        std::string err;
    };
    const Case cases[] = {
        {"no CSV", {"task", "--len", "1"}, "emcalc-cli task: name the wizard's matrix CSV with --from-csv\n"},
        {"no length", {"task", "--from-csv", path("pcb.csv")}, "请输入参数 (LEN)\n"},
        {"set 10", {"task", "--from-csv", path("pcb.csv"), "--len", "1", "--set", "10"},
         "emcalc-cli task: --set takes a set of the CSV, 1 to 9\n"},
        {"another wizard's line",
         {"task", "--from-csv", path("pcb.csv"), "--len", "1", "--line", "wire"},
         "emcalc-cli task: the CSV sweeps a quantity of another line type\n"},
        {"a conductor beyond the line", {"task", "--from-csv", path("pcb.csv"), "--len", "1", "--drive", "4"},
         "emcalc-cli task: --drive takes a conductor, 1 to 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const clirun::Run r = clirun::run(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

TEST_F(CliTaskTest, BadTaskFilesAreRefusedNamingTheProblem) {
    const std::string good = R"({"format": "emcalc-task", "version": 1, "NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0,
        "R0FREQ": 1, "F": 1e6, "RDC": [0], "RFREQ": [1], "VS": [[1, 0]], "VL": [[0, 0]], "ZS": [[[50, 0]]],
        "ZL": [[[50, 0]]], "L": [[2.5e-7]], "C": [[1e-10]])";
    struct Case {
        const char* name;
        std::string text;
        std::string err;  // after "emcalc-cli: FILE"
    };
    const Case cases[] = {
        {"not JSON", "{\n\"NP1\": 2,\n}", " is not a JSON object: line 3, column 1: expected a key in quotes"},
        {"another format", R"({"format": "touchstone"})", " is a \"touchstone\" file, not an emcalc task"},
        {"a newer version", R"({"format": "emcalc-task", "version": 3})",
         " is a task of version 3; this emcalc reads version 1 and earlier"},
        {"an unknown sweep", good + R"(, "sweep": "width"})",
         ": sweep must be length, frequency or wizard, and wizard exactly when the matrices hold nine sets"},
        {"an unknown line type", good + R"(, "line": "coax"})", ": line must be pcb, ribbon, wire or plane"},
        {"no C", good.substr(0, good.find(", \"C\"")) + "}", ": C is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write("bad.json", c.text);
        const clirun::Run r = clirun::run({"line", file});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "emcalc-cli: " + file.toStdString() + c.err + "\n");
    }
    const clirun::Run folder = clirun::run({"line", dir.path()});
    EXPECT_EQ(folder.err, "emcalc-cli: " + dir.path().toStdString() + " is not a regular file\n");
    std::string nout = good + "}";
    nout.replace(nout.find("\"NOUT\": 1"), 9, "\"NOUT\": 2");
    const clirun::Run refused = clirun::run({"line", write("nout.json", nout)});
    EXPECT_EQ(refused.err, "请输入参数\n");  // the window's own message, alone, as before
}

}  // namespace
