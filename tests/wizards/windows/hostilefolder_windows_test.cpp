// The PCB wizard and the analysis window against a hostile data folder, driven as a user
// would: each case of the table in place of each file they write or read gives
// 文件读写错误 at once, the window stays usable, and nothing outside the folder changes.
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>

#include "datafiles.h"
#include "hostilefolder.h"
#include "uitest.h"

namespace fs = std::filesystem;

namespace {

using uitest::click;
using uitest::messages;
using uitest::type;

const QString W = QStringLiteral("forminput");
const char* const kConductorTexts[] = {"TextRDC", "TextRFREQ", "TextVSR", "TextVSI", "TextVLR", "TextVLI"};

std::string dataFile(const std::string& name) {
    const std::string base = name.substr(0, name.find(".det") + 4);
    return ui::dataFilePath(QString::fromStdString("c:\\" + base)) + name.substr(base.size());
}

class HostileFolderWindows : public uitest::WindowTest {
  protected:
    static void clearDataFolder() {
        uitest::reset();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }
    // Three conductors, the PCB wizard computed and written.
    static void general() {
        uitest::win(W)->show();
        type(W, "TextNP1", "3");
        type(W, "TextLEN", "0.3");
        uitest::pick(W, "Combo1", 0);
        click(W, "Command1");
    }
    static void pcbRun() {
        type("Form1", "Text1(1)", "1");
        type("Form1", "Text1(2)", "0.5");
        type("Form1", "Text1(3)", "0.5");
        click("Form1", "Command1");
    }
    // The elements stepped through to (2, 2), ready for the final confirmation.
    static void toLastElement() {
        general();
        pcbRun();
        for (int c = 1; c <= 2; ++c) {
            for (const char* t : kConductorTexts) type(W, t, "1");
            click(W, c < 2 ? "Commandnext1" : "Commandenter1");
        }
        click(W, "Commandnext2");
        click(W, "Commandnext2");
    }
    static void expectFileError(const std::string& what) {
        ASSERT_FALSE(messages().empty()) << what;
        EXPECT_EQ(messages().back().text, QStringLiteral("文件读写错误")) << what;
    }
};

TEST_F(HostileFolderWindows, TheWizardRefusesAHostilePairAndStaysUsable) {
    const hostile::HangGuard guard;
    int ran = 0;  // the cases this user can make: five of each file without root
    for (const char* file : {"pcb_L.det", "pcb_c.det", "pcb_L.det.gen", "pcb_L.det.lock"})
        for (const hostile::Case& c : hostile::kCases) {
            const std::string what = std::string(file) + ": " + c.name;
            if (!c.refused || (c.kind == hostile::Kind::sparse && fs::path(file).extension() == ".lock"))
                continue;
            clearDataFolder();
            QTemporaryDir outside;
            if (!hostile::make(c.kind, dataFile(file), outside.path().toStdString())) continue;  // needs root
            ++ran;
            const std::string surroundings = hostile::snapshot(outside.path().toStdString());
            general();
            pcbRun();
            expectFileError(what);
            EXPECT_EQ(hostile::snapshot(outside.path().toStdString()), surroundings) << what;
            EXPECT_TRUE(uitest::visible("Form1")) << what;
            EXPECT_TRUE(uitest::enabled("Form1", "Command1")) << what;
        }
    EXPECT_GE(ran, 4 * 5 - 1);
}

TEST_F(HostileFolderWindows, TheAnalysisRefusesAHostileFileAtTheFinalConfirmation) {
    const hostile::HangGuard guard;
    int ran = 0;  // the cases this user can make: five of each file without root
    for (const char* file : {"dynamic.det", "pcb_L.det", "pcb_c.det", "pcb_L.det.gen", "pcb_L.det.lock"})
        for (const hostile::Case& c : hostile::kCases) {
            const std::string what = std::string(file) + ": " + c.name;
            if (!c.refused || (c.kind == hostile::Kind::sparse && fs::path(file).extension() == ".lock"))
                continue;
            clearDataFolder();
            toLastElement();
            ASSERT_TRUE(uitest::shown(W, "Commandenter2")) << what;
            fs::remove(dataFile(file));
            QTemporaryDir outside;
            if (!hostile::make(c.kind, dataFile(file), outside.path().toStdString())) continue;
            ++ran;
            const std::string surroundings = hostile::snapshot(outside.path().toStdString());
            const size_t before = messages().size();
            click(W, "Commandenter2");
            ASSERT_EQ(messages().size(), before + 1) << what;
            expectFileError(what);
            EXPECT_FALSE(ui::windowExists("outputform")) << what;
            EXPECT_EQ(hostile::snapshot(outside.path().toStdString()), surroundings) << what;
            EXPECT_TRUE(uitest::enabled(W, "Commandenter2")) << what;
        }
    EXPECT_GE(ran, 5 * 5 - 1);
}

}  // namespace
