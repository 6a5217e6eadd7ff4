// emcalc-cli against a hostile data folder, and its exit statuses and messages: each case
// of the table in place of each file of the pair answers at once, with 文件读写错误 and the
// path on standard error and status 1, and nothing outside the folder changes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "clirun.h"
#include "hostilefolder.h"

namespace fs = std::filesystem;

namespace {

const QStringList kPcb = {"pcb",   "--lands",        "3",   "--segments", "10",  "--reference",
                          "1",     "--width",        "0.3", "--spacing",  "0.2", "--thickness",
                          "1.194", "--permittivity", "4.7"};

TEST(CliHostileFolder, EachHostileFileOfThePairIsRefusedAndNothingOutsideChanges) {
    int ran = 0;  // the cases this user can make: six of each file without root
    for (const char* file : {"pcb_L.det", "pcb_c.det", "pcb_L.det.gen", "pcb_L.det.lock"})
        for (const hostile::Case& c : hostile::kCases) {
            SCOPED_TRACE(std::string(file) + ": " + c.name);
            QTemporaryDir root;
            const std::string data = root.filePath("data").toStdString(),
                              outside = root.filePath("out").toStdString();
            fs::create_directory(data);
            fs::create_directory(outside);
            const std::string path = data + "/" + file;
            if (!hostile::make(c.kind, path, outside)) continue;  // needs root
            ++ran;
            const std::string surroundings = hostile::snapshot(outside);
            struct stat before {};
            ASSERT_EQ(lstat(path.c_str(), &before), 0);
            // The lock is never read: a large one serves.
            const bool refused =
                c.refused && !(c.kind == hostile::Kind::sparse && fs::path(file).extension() == ".lock");
            const clirun::Run cli =
                clirun::run(kPcb + QStringList{"--format", "det", "--into", QString::fromStdString(data)});
            if (!refused) {
                EXPECT_EQ(cli.status, 0) << cli.err;
                continue;
            }
            EXPECT_EQ(cli.status, 1);
            EXPECT_EQ(cli.out, "");
            EXPECT_EQ(cli.err.rfind("文件读写错误\nemcalc-cli: " + path + ": ", 0), 0u) << cli.err;
            EXPECT_EQ(hostile::snapshot(outside), surroundings);
            struct stat after {};
            ASSERT_EQ(lstat(path.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_size, before.st_size);
            // Nothing was staged, and no lock made unless the lock was there already.
            EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1) << cli.err;
        }
    EXPECT_GE(ran, 4 * 6);
}

// A data folder under an unset or relative home would be made at the root of the file
// system or wherever the command runs: there is none, and the command says so.
TEST(CliHostileFolder, NoHomeNoDataFolder) {
    struct Case {
        const char* name;
        const char* home;  // nullptr: unset
        const char* xdg;
        const char* reason;
    };
    const Case cases[] = {
        {"HOME unset", nullptr, nullptr, "HOME is not set"},
        {"HOME relative", "home", nullptr, "HOME is not an absolute path"},
        {"XDG_DATA_HOME relative", "/nonexistent", "share", "XDG_DATA_HOME is not an absolute path"},
    };
    QTemporaryDir cwd;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("HOME");
        env.remove("XDG_DATA_HOME");
        if (c.home) env.insert("HOME", c.home);
        if (c.xdg) env.insert("XDG_DATA_HOME", c.xdg);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(cwd.path());
        p.start(QStringLiteral(EMCALC_CLI), kPcb + QStringList{"--format", "det"});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 1);
        const std::string err = p.readAllStandardError().toStdString();
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_TRUE(QDir(cwd.path()).isEmpty());
    }
    EXPECT_FALSE(fs::exists("/.local/share/emcalc"));
}

// Standard output that takes nothing is a write failure like any other: status 1, a message.
TEST(CliHostileFolder, AFullStandardOutputSaysSo) {
    for (const char* args : {"--help",
                             "pcb --lands 3 --segments 10 --reference 1 --width 0.3 --spacing 0.2 "
                             "--thickness 1.194 --permittivity 4.7"}) {
        SCOPED_TRACE(args);
        QTemporaryDir dir;
        const std::string err = dir.filePath("err").toStdString();
        const std::string command = std::string(EMCALC_CLI) + " " + args + " > /dev/full 2>" + err;
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream in(err);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line.rfind("emcalc-cli: cannot write standard output: ", 0), 0u) << line;
    }
}

// What a killed run left beside an -o file (its temporary file, unlocked) goes with the
// next run that writes it; another file's stays.
TEST(CliHostileFolder, ALeftoverOfAKilledRunGoesWithTheNextWrite) {
    QTemporaryDir dir;
    const std::string out = dir.filePath("pcb.csv").toStdString();
    for (const std::string& left : {out + ".tmp-q1W2e3", dir.filePath("x.csv.tmp-q1W2e3").toStdString()})
        std::ofstream(left) << "left by a killed run";
    const clirun::Run cli = clirun::run(kPcb + QStringList{"-o", QString::fromStdString(out)});
    ASSERT_EQ(cli.status, 0) << cli.err;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"pcb.csv", "x.csv.tmp-q1W2e3"}));
}

// An -o file that is a link to nothing is refused with its path, and nothing is made where
// it points; a device given as -o is written through, as a shell redirection would.
TEST(CliHostileFolder, AnOutputThatLinksToNothingIsRefusedWithItsPath) {
    QTemporaryDir dir;
    const std::string out = dir.filePath("pcb.csv").toStdString();
    ASSERT_TRUE(hostile::make(hostile::Kind::danglingLink, out, dir.filePath("elsewhere").toStdString()));
    const clirun::Run cli = clirun::run(kPcb + QStringList{"-o", QString::fromStdString(out)});
    EXPECT_EQ(cli.status, 1);
    EXPECT_EQ(cli.err, "emcalc-cli: " + out + ": a symbolic link to nothing\n");
    EXPECT_FALSE(fs::exists(dir.filePath("elsewhere").toStdString()));
    const clirun::Run null = clirun::run(kPcb + QStringList{"-o", "/dev/null"});
    EXPECT_EQ(null.status, 0) << null.err;
}

// A number single precision cannot hold, in the wizard CSV a task names, is bad input as
// it is in the task itself: status 2 and the task's own words, not a file fault.
TEST(CliHostileFolder, ANonNumberInATasksWizardCsvIsRefusedAsInTheTask) {
    for (const char* bad : {"nan", "inf", "-inf", "1e308"}) {
        SCOPED_TRACE(bad);
        QTemporaryDir dir;
        const std::string csv = dir.filePath("pcb.csv").toStdString();
        std::ofstream(csv) << "set,quantity,i,j,value\n1,L,1,1," << bad << "\n1,C,1,1,1e-10\n";
        std::ofstream(dir.filePath("task.json").toStdString())
            << R"({"NP1": 2, "LEN": 1, "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6, "RDC": [1], "RFREQ": [1],
              "VS": [[1, 0]], "VL": [[0, 0]], "ZS": [[[50, 0]]], "ZL": [[[50, 0]]], "matrices": {"csv": "pcb.csv"}})";
        const clirun::Run cli = clirun::run({"line", dir.filePath("task.json")});
        EXPECT_EQ(cli.status, 2);
        EXPECT_EQ(cli.err, "emcalc-cli: " + csv + ": L and C must be numbers within single precision\n");
    }
}

}  // namespace
