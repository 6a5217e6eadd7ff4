/*
 * Tests the command line as a pure question and answer: a list of arguments goes in, and out come
 * whether to start, the exit status, the texts for both output streams, the language asked for and
 * the task file. Nothing is printed and no window opens, so the answers can be compared as
 * strings. The remaining tests cover the identity set before each test, which gives the program
 * its name, version and data folder, and the icon drawn in code.
 */
#include "commandline.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstring>

#include "identity.h"

namespace {

// The fixture sets the program's identity anew before each test, because the version and data
// folder tests read it back from Qt's application-wide settings.
class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override { shell::setIdentity(); }
};

// One command line and its answer. The first argument is the program's own name, as in argv.
struct Case {
    QStringList arguments;
    bool start;
    int status;
    const char* outStart;  // what standard output begins with
    const char* err;       // standard error, whole
};

TEST_F(CommandLine, AnswersHelpVersionAndRefusesTheRest) {
    // Status 0 goes with a start, help or version, and 2 with a refusal. Errors win over requests:
    // "--version --bogus" is refused, not answered with the version. A single file is accepted, so
    // of two files the second is the one named as unexpected.
    const Case cases[] = {
        {{"emcalc"}, true, 0, "", ""},
        {{"emcalc", "--help"}, false, 0, "Usage: emcalc [options]\n", ""},
        {{"emcalc", "-h"}, false, 0, "Usage: emcalc [options]\n", ""},
        {{"emcalc", "--version"}, false, 0, "emcalc 1.", ""},
        {{"emcalc", "-v"}, false, 0, "emcalc 1.", ""},
        {{"emcalc", "--help-all"}, false, 2, "", "emcalc: Unknown option 'help-all'. Try 'emcalc --help'.\n"},
        {{"emcalc", "--frobnicate"},
         false,
         2,
         "",
         "emcalc: Unknown option 'frobnicate'. Try 'emcalc --help'.\n"},
        {{"emcalc", "-x"}, false, 2, "", "emcalc: Unknown option 'x'. Try 'emcalc --help'.\n"},
        {{"emcalc", "task.emcalc.json", "pcb_L.det"},
         false,
         2,
         "",
         "emcalc: Unexpected argument 'pcb_L.det'. Try 'emcalc --help'.\n"},
        {{"emcalc", "--version", "--bogus"},
         false,
         2,
         "",
         "emcalc: Unknown option 'bogus'. Try 'emcalc --help'.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const shell::CommandLineAnswer a = shell::answerCommandLine(c.arguments);
        EXPECT_EQ(a.start, c.start);
        EXPECT_EQ(a.status, c.status);
        // Only as many characters are compared as outStart has, which keeps the table free of the
        // full help text and the exact version. An empty outStart compares nothing, so those rows
        // rest on the status and on err.
        EXPECT_EQ(a.out.left(int(std::strlen(c.outStart))), QString::fromUtf8(c.outStart))
            << a.out.toStdString();
        EXPECT_EQ(a.err, QString::fromUtf8(c.err));
    }
}

TEST_F(CommandLine, LangChoosesTheWindowsLanguageAndRefusesAnyOther) {
    struct Case {
        QStringList arguments;
        bool start;
        std::optional<language::Language> language;
        const char* err;
    };
    // Both spellings, "--lang en" and "--lang=zh", are accepted, and the option can stand before a
    // task file. No option leaves the language empty, which is different from choosing one:
    // startLanguage then looks at the stored choice.
    const Case cases[] = {
        {{"emcalc"}, true, std::nullopt, ""},
        {{"emcalc", "--lang", "en"}, true, language::Language::English, ""},
        {{"emcalc", "--lang=zh"}, true, language::Language::Chinese, ""},
        {{"emcalc", "--lang", "en", "task.emcalc.json"}, true, language::Language::English, ""},
        {{"emcalc", "--lang", "de"},
         false,
         std::nullopt,
         "emcalc: Unknown language 'de': zh or en. Try 'emcalc --help'.\n"},
        {{"emcalc", "--lang"},
         false,
         std::nullopt,
         "emcalc: Missing value after '--lang'. Try 'emcalc --help'.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const shell::CommandLineAnswer a = shell::answerCommandLine(c.arguments);
        EXPECT_EQ(a.start, c.start);
        EXPECT_EQ(a.language, c.language);
        // The status is derived from start, so this table can hold starts and refusals but no
        // --help or --version row, which has status 0 without a start.
        EXPECT_EQ(a.status, c.start ? 0 : 2);
        EXPECT_EQ(a.err, QString::fromUtf8(c.err));
    }
    EXPECT_TRUE(shell::answerCommandLine({"emcalc", "--help"}).out.contains("--lang <zh|en>"));
}

TEST_F(CommandLine, OneFileIsATaskToOpen) {
    // The name holds a blank and Chinese characters and must come through unchanged. The file need
    // not exist: this step only passes the name on, and opening it comes later.
    const shell::CommandLineAnswer a = shell::answerCommandLine({"emcalc", "任务 1.emcalc.json"});
    EXPECT_TRUE(a.start);
    EXPECT_EQ(a.task, "任务 1.emcalc.json");
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(shell::answerCommandLine({"emcalc"}).task, "");
}

TEST_F(CommandLine, HelpNamesBothOptionsAndTheDataFolder) {
    const QString help = shell::answerCommandLine({"emcalc", "--help"}).out;
    EXPECT_TRUE(help.contains("--help")) << help.toStdString();
    EXPECT_TRUE(help.contains("--version"));
    EXPECT_TRUE(help.contains("~/.local/share/emcalc/"));
    // The help has to name the program itself, so this placeholder must not be left in the text.
    EXPECT_FALSE(help.contains("<executable_name>"));
}

// Qt wraps each option's description itself: a line broken by hand inside one was wrapped
// again, leaving "it," and "for" alone on lines of --lang's.
TEST_F(CommandLine, HelpKeepsEachOptionsDescriptionInWholeLines) {
    const QStringList lines = shell::answerCommandLine({"emcalc", "--help"}).out.split('\n');
    // Looks at pairs of neighbouring lines, hence the stop one before the end. If both are
    // indented by three blanks and the second is not empty, the first was wrapped and must hold at
    // least 30 characters: a lone "it," has 3 and fails. The last line of a description may be
    // short, as no indented line follows it.
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        const bool continued = lines[k + 1].startsWith(QStringLiteral("   ")) && !lines[k + 1].trimmed().isEmpty();
        if (continued && lines[k].startsWith(QStringLiteral("   "))) {
            EXPECT_GE(lines[k].trimmed().size(), 30) << lines[k].toStdString();
        }
    }
}

TEST_F(CommandLine, VersionIsTheProjectsOne) {
    // The three literals are joined when compiling, so EMCALC_TEST_VERSION has to be defined as a
    // quoted string.
    EXPECT_EQ(shell::answerCommandLine({"emcalc", "--version"}).out, "emcalc " EMCALC_TEST_VERSION "\n");
    EXPECT_EQ(QCoreApplication::applicationVersion(), EMCALC_TEST_VERSION);
}

TEST_F(CommandLine, IdentityLeavesTheDataFolderWhereUsersFilesAre) {
    // With this variable set, Qt would take its folder as the base instead of ~/.local/share, and
    // the comparison below would depend on the caller's environment.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
              QDir::homePath() + "/.local/share/emcalc");
    // Qt puts the organization name into the data path ahead of the application name. A name here
    // would move the folder one level down, away from the files users already have.
    EXPECT_TRUE(QCoreApplication::organizationName().isEmpty());
    EXPECT_EQ(QCoreApplication::applicationName(), "emcalc");
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(shell::kAppId));
}

TEST_F(CommandLine, IconIsDrawnAtEverySize) {
    for (int size : shell::kIconSizes) {
        const QImage image = shell::iconImage(size);
        // Stops at a wrong size, since the pixels read next would then lie at the wrong place or
        // outside the image.
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;  // the badge is opaque inside
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;                  // and the corners clear
    }
}

}  // namespace
