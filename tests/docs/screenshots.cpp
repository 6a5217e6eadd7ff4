// Pictures of every window for the user guide, each window driven to a state worth seeing
// as a user would drive it, headless, in Chinese and in English. Writes <window>.png and
// <window>_en.png into $EMCALC_SHOTS, or into a scratch folder that it checks and removes
// when that is not set (the ctest run).
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>

#include "language.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::type;

// The scratch folder is a function static, made on the first call and kept until the process ends,
// so pictures saved by earlier tests are still there when the last test reads them back. A folder
// named in EMCALC_SHOTS is used as it is and is not created here.
QString folder() {
    static QTemporaryDir scratch;
    const QString chosen = qEnvironmentVariable("EMCALC_SHOTS");
    return chosen.isEmpty() ? scratch.path() : chosen;
}

// The picture's name: the window's, with _en for the English one.
QString named(const QString& window) {
    return language::current() == language::Language::English ? window + QStringLiteral("_en") : window;
}

// Kept outside the fixture because gtest makes a new fixture object for each test, while the last
// test needs the names from all of them.
QSet<QString>& taken() {
    static QSet<QString> names;
    return names;
}

void shot(const QString& window) {
    QWidget* w = uitest::win(window);
    ASSERT_TRUE(w->isVisible()) << window.toStdString() << " is not shown";
    const QString path = QDir(folder()).filePath(named(window) + ".png");
    ASSERT_TRUE(w->grab().save(path)) << path.toStdString();
    taken().insert(named(window));
}

// A window that lives inside one of the program's windows, as `name`.png.
void shotOf(QWidget* w, const QString& name) {
    ASSERT_TRUE(w && w->isVisible()) << name.toStdString() << " is not shown";
    const QString path = QDir(folder()).filePath(named(name) + ".png");
    ASSERT_TRUE(w->grab().save(path)) << path.toStdString();
    taken().insert(named(name));
}

// The entry of a window's context menu, triggered; the window it opens.
QWidget* fromMenu(const QString& window, const char* action, const char* opened) {
    // Both lookups go by object name among the window's children. A missing action is passed over
    // here and shows up as a null result, which shotOf turns into a failure. trigger() runs
    // directly connected slots before it returns, so the search comes after it.
    QWidget* w = uitest::win(window);
    if (auto* a = w->findChild<QAction*>(QString::fromLatin1(action))) a->trigger();
    return w->findChild<QWidget*>(QString::fromLatin1(opened));
}

// Each picture in both languages: the windows are made anew in the language of the case.
class Shots : public uitest::WindowTest, public ::testing::WithParamInterface<language::Language> {
protected:
    void SetUp() override {
        language::install(GetParam());
        uitest::WindowTest::SetUp();
    }
    void TearDown() override {
        uitest::WindowTest::TearDown();
        language::install(language::Language::Chinese);
    }
};

// A line type as the input window's list shows it in the language installed.
QString lineType(const char* chinese) { return QCoreApplication::translate("linetypes", chinese); }

// Stops with the topic marked but not confirmed, so a test can picture frmmain in that state; the
// caller clicks Com1 to go on. The topic number is also the number of the option button: 3 checks
// Opt3.
void enterShielding(int topic) {
    uitest::win("frmstart")->show();
    uitest::check("frmstart", "Opt1");
    click("frmstart", "Command1");
    uitest::check("frmmain", QStringLiteral("Opt%1").arg(topic));
}

// StartAndSolidShield takes these two steps by hand, because it pictures Frmsub1 between them.
void chooseSource(const QString& window, int option) {
    uitest::check(window, QStringLiteral("Opt%1").arg(option));
    click(window, "Comm2");
}

TEST_P(Shots, StartAndSolidShield) {
    uitest::win("frmstart")->show();
    shot("frmstart");
    enterShielding(1);
    shot("frmmain");
    click("frmmain", "Com1");
    uitest::check("Frmsub1", "Opt2");
    shot("Frmsub1");
    click("Frmsub1", "Comm2");
    type("Frmsub2", "Text1", "1");
    type("Frmsub2", "Text2", "0.01");
    type("Frmsub2", "Text3", "10");
    uitest::pick("Frmsub2", "Combo1", 0);
    shot("Frmsub2");
    click("Frmsub2", "Comm2");
    shot("Frmsub3");
}

TEST_P(Shots, PerforatedPlates) {
    for (int shape : {1, 2}) {
        uitest::reset();
        enterShielding(2);
        click("frmmain", "Com1");
        chooseSource("Frmsub1", 1);
        uitest::check("Frmsub8", QStringLiteral("Opt%1").arg(shape));
        if (shape == 1) shot("Frmsub8");
        click("Frmsub8", "Com5");
        const QString w = shape == 1 ? "Frmsub9" : "Frmsub10";
        uitest::pick(w, "Com1", 0);
        type(w, "Text1", "0.5");
        type(w, "Text2", "1000");
        type(w, "Text3", "0.5");
        if (shape == 1) type(w, "Text4", "0.5");
        type(w, "Text5", "0.1");
        type(w, shape == 1 ? "Text6" : "Text4", "1");
        shot(w);
    }
}

TEST_P(Shots, TwoPlatesAndBox) {
    enterShielding(3);
    click("frmmain", "Com1");
    chooseSource("Frmsub1", 1);
    type("Frmsub5", "Text1", "1000");
    type("Frmsub5", "Text2", "0.01");
    uitest::pick("Frmsub5", "Combo1", 0);
    type("Frmsub5", "Text5", "0.01");
    type("Frmsub5", "Text6", "1");
    uitest::pick("Frmsub5", "Combo2", 5);
    shot("Frmsub5");
    uitest::reset();
    enterShielding(4);
    click("frmmain", "Com1");
    uitest::check("Frmsub6", "Opt1");
    shot("Frmsub6");
    click("Frmsub6", "Comm2");
    type("Frmsub7", "Text1", "1000");
    type("Frmsub7", "Text2", "0.01");
    uitest::pick("Frmsub7", "Combo1", 0);
    type("Frmsub7", "Text3", "30");
    type("Frmsub7", "Text4", "20");
    type("Frmsub7", "Text5", "10");
    shot("Frmsub7");
}

// The general data of a three-conductor line, the wizard of `type` opened beside it.
void openLine(const QString& lineType) {
    // Three conductors leave two signal conductors beside the reference. finishLine relies on this
    // count, so a change to TextNP1 needs its loops changed as well. The text typed into Combo1
    // decides which wizard Command1 opens.
    uitest::win("frmstart")->show();
    uitest::check("frmstart", "Opt2");
    click("frmstart", "Command1");
    type("forminput", "TextNP1", "3");
    type("forminput", "TextLEN", "1");
    type("forminput", "Combo1", lineType);
    click("forminput", "Command1");
}

// Both signal conductors and the impedance matrices, then the run and its plots.
void finishLine() {
    // The first conductor is stored with the "next" button and the last with the "enter" button.
    // Index 7 is the first letter after "Command": 'n' in Commandnext1 gives the first conductor a
    // source of 1, 'e' in Commandenter1 gives the second 0.
    for (const char* next : {"Commandnext1", "Commandenter1"}) {
        type("forminput", "TextRDC", "0.1");
        type("forminput", "TextVSR", next[7] == 'n' ? "1" : "0");
        click("forminput", next);
    }
    // Two conductors need three elements of a symmetric matrix: the two diagonal ones get 50 and
    // the middle, off-diagonal one gets 0. Commandnext2 is clicked after the first two; the third
    // stays in the fields so that the picture shows them filled, and Commandenter2 then takes it.
    for (int element = 0; element < 3; ++element) {
        type("forminput", "TextZSR", element == 1 ? "0" : "50");
        type("forminput", "TextZLR", element == 1 ? "0" : "50");
        if (element < 2) click("forminput", "Commandnext2");
    }
    shot("forminput");
    click("forminput", "Commandenter2");
    // An input complaint ends the helper here, before it works on an outputform without results.
    // The streamed text is evaluated on failure only, so messages()[0] is not read from an empty
    // list.
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    click("outputform", "Command2");
    shot("outputform");
    shotOf(fromMenu("outputform", "actionBand", "bandWindow"), "bandWindow");
}

TEST_P(Shots, LineAnalysisWithPcbLands) {
    openLine(lineType("PCB线CL矩阵"));
    type("Form1", "Text1(1)", "1");
    type("Form1", "Text1(2)", "0.5");
    type("Form1", "Text1(3)", "0.5");
    shot("Form1");
    click("Form1", "Command1");
    shot("Form2");
    shotOf(fromMenu("Form2", "actionCharacteristic", "characteristicDialog"), "characteristicDialog");
    click("Form2", "Command1");
    finishLine();
}

TEST_P(Shots, RibbonCable) {
    openLine(lineType("扁平线CL矩阵"));
    type("forminput_bian", "Textrw", "0.5");
    type("forminput_bian", "Texts", "1.6");
    shot("forminput_bian");
    click("forminput_bian", "commandenter");
    shot("formoutput_bian");
}

TEST_P(Shots, RoundWiresAbovePlane) {
    openLine(lineType("常规传输线CL矩阵"));
    const QString w = "Form1_chang";
    click(w, "Command1(2)");
    type(w, "textER(2)", "1");
    type(w, "TextMUR(2)", "1");
    click(w, "Command2(2)");
    type(w, "TextR(2)", "0.5");
    type(w, "TextX(2)", "0.01");
    type(w, "TextY(2)", "0");
    click(w, "CommandNEXT(2)");
    type(w, "TextR(2)", "0.5");
    type(w, "TextX(2)", "0.01");
    type(w, "TextY(2)", "0.005");
    shot(w);
    click(w, "Commandenter(2)");
    shot("Form2_chang");
}

TEST_P(Shots, LandsOverAGroundPlane) {
    openLine(lineType("微带线/带状线CL矩阵"));
    shot("Form1_plane");
    click("Form1_plane", "Command1");
    shot("Form2_plane");
}

// Runs last (gtest keeps the order of definition): every window has its picture.
TEST_P(Shots, EveryWindowHasItsPicture) {
    const QStringList all = {"frmstart",    "frmmain",        "Frmsub1",         "Frmsub2",
                             "Frmsub3",     "Frmsub5",        "Frmsub6",         "Frmsub7",
                             "Frmsub8",     "Frmsub9",        "Frmsub10",        "forminput",
                             "outputform",  "Form1",          "Form2",           "Form1_chang",
                             "Form2_chang", "forminput_bian", "formoutput_bian", "characteristicDialog",
                             "bandWindow",  "Form1_plane",    "Form2_plane"};
    if (!::testing::FLAGS_gtest_filter.empty() && ::testing::FLAGS_gtest_filter != "*") GTEST_SKIP();
    for (const QString& window : all) {
        const QString name = named(window);
        EXPECT_TRUE(taken().contains(name)) << name.toStdString();
        EXPECT_FALSE(QImage(QDir(folder()).filePath(name + ".png")).isNull()) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Shots,
                         ::testing::Values(language::Language::Chinese, language::Language::English),
                         [](const auto& info) { return language::code(info.param).toStdString(); });

}  // namespace
