// The wizards' result windows hand their results on: every list copied through the
// clipboard, and the last run exported through Qt's own save dialog as a matrix CSV,
// ngspice subcircuits and RLGC files, read back against the matrix files.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "datafiles.h"
#include "exportreadback.h"
#include "exporttest.h"
#include "forminput.h"
#include "lineband.h"
#include "linetouchstone.h"
#include "matrixexporter.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::type;

// Runs three wizards by typing into their forms, then takes the results out through the clipboard
// or the export action and compares them with the matrix files, or with what the library functions
// give for the same run. Each ResultWindow constant ties a result window to its lists and its two
// matrix files, so the fixture's helpers serve all three wizards. A run has to come before an
// export, because the action is disabled until then. The answers to the dialogs are queued before
// the action is triggered, since the dialogs hold control until they are answered.
struct ResultWindow {
    const char* window;
    std::vector<const char*> lists;
    const char* lFile;
    const char* cFile;
    bool hasC0;
};
const ResultWindow kPcb{"Form2", {"LIST1", "List2", "List3"}, "c:\\pcb_L.det", "c:\\pcb_c.det", true};
const ResultWindow kRibbon{
    "formoutput_bian", {"Listl", "Listc", "Listc0", "Listinput"}, "c:\\bian_L.det", "c:\\bian_c.det", true};
// Without C0 the CSV holds two matrices per set instead of three.
const ResultWindow kWire{"Form2_chang", {"Listl", "Listc"}, "c:\\chang_L.det", "c:\\chang_c.det", false};

// Comparing bytes allows no rounding at all, and unlike == it tells 0.0 from -0.0.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ResultExport : public uitest::WindowTest {
  protected:
    static forminput* input() { return ui::windowAs<forminput>(QStringLiteral("forminput")); }

    // Three lands, the permittivity swept: nine sets of 2 × 2 matrices.
    static void pcbSweep() {
        // nn counts the reference land too, so 3 gives two lines.
        input()->nn = 3;
        uitest::win("Form1")->show();
        const char* texts[][2] = {{"Text1(0)", "10"},  {"Text1(1)", "1"},     {"Text1(2)", "0.3"},
                                  {"Text1(3)", "0.2"}, {"Text1(5)", "1.194"}, {"Text1(6)", "4.7"}};
        for (auto& t : texts) type("Form1", t[0], t[1]);
        uitest::check("Form1", "Option3");
        click("Form1", "Command1");
    }

    // A ribbon cable of three wires, no sweep.
    static void ribbonRun(const QString& spacing) {
        input()->nn = 3;
        uitest::win("forminput_bian")->show();
        type("forminput_bian", "Textrw", "0.5");
        type("forminput_bian", "Texts", spacing);
        click("forminput_bian", "commandenter");
    }

    // Two wires around a reference wire, no sweep.
    static void wireRun() {
        input()->nn = 3;
        const QString w = QStringLiteral("Form1_chang");
        uitest::win(w)->show();
        // The order is that of the form: pick the arrangement, enter and confirm the common
        // values, then the wires one by one, with CommandNEXT between them and Commandenter after
        // the last. Positions are in m and radii in mm, so the wires lie 10 mm and 12 mm from the
        // reference and about 15.6 mm from each other, far clear of touching.
        click(w, "Command1(0)");
        type(w, "textER(0)", "2.2");
        type(w, "TextMUR(0)", "1");
        type(w, "TextR0(0)", "0.5");
        click(w, "Command2(0)");
        type(w, "TextR(0)", "0.5");
        type(w, "TextX(0)", "0.01");
        type(w, "TextY(0)", "0");
        click(w, "CommandNEXT(0)");
        type(w, "TextR(0)", "0.4");
        type(w, "TextX(0)", "0");
        type(w, "TextY(0)", "0.012");
        click(w, "Commandenter(0)");
    }

    // Returns the path as it was typed into the dialog. The file written may be named differently:
    // a suffix can be added from the filter, and a sweep can number its files.
    static QString exportThroughDialog(const ResultWindow& r, const QString& name, const QString& suffix) {
        const QString path = exporttest::exportFolder() + QLatin1Char('/') + name;
        // The answer must be waiting before the trigger, because the call does not come back until
        // the dialog is closed.
        exporttest::answerSaveDialog(path, suffix);
        exporttest::action(r.window, "actionExport")->trigger();
        return path;
    }

    // Every element of every set of the CSV equals the matrix files' record, the lower
    // triangle mirroring the upper one.
    static void expectCsvEqualsFiles(const ResultWindow& r, const QString& csvPath, int n, int sets) {
        const readback::MatrixCsv csv = readback::readMatrixCsv(csvPath.toStdString());
        ASSERT_TRUE(csv.ok);
        // The count rules out extra or missing elements: the swept board gives 9 × 3 × 2 × 2 = 108
        // values, the wires 1 × 2 × 2 × 2 = 8.
        EXPECT_EQ(csv.values.size(), size_t(sets) * (r.hasC0 ? 3 : 2) * n * n);
        for (int s = 0; s < sets; ++s) {
            const auto l = readback::readMatrixFileSet(ui::dataFilePath(r.lFile), n, s);
            const auto c = readback::readMatrixFileSet(ui::dataFilePath(r.cFile), n, s);
            // The matrix files keep only the diagonal and the elements above it, 3 values per set
            // for two lines.
            ASSERT_EQ(l.size(), size_t(n) * (n + 1) / 2);
            int k = 0;
            // k follows the upper triangle row by row: for n = 2 it is 0, 1, 2 at (1,1), (1,2),
            // (2,2). The CSV numbers its sets from 1, hence s + 1, and at() throws for an element
            // the CSV lacks.
            for (int i = 1; i <= n; ++i)
                for (int j = i; j <= n; ++j, ++k) {
                    EXPECT_TRUE(sameBits(csv.values.at({s + 1, "L", i, j}), l[k]));
                    EXPECT_TRUE(sameBits(csv.values.at({s + 1, "L", j, i}), l[k]));
                    EXPECT_TRUE(sameBits(csv.values.at({s + 1, "C", i, j}), c[k]));
                    EXPECT_TRUE(sameBits(csv.values.at({s + 1, "C", j, i}), c[k]));
                    if (r.hasC0) {
                        // Only its presence is checked, as ResultWindow names no file to compare
                        // C0 with.
                        EXPECT_EQ(csv.values.count({s + 1, "C0", i, j}), 1u);
                    }
                }
        }
    }
};

TEST_F(ResultExport, EveryListCopiesAllItsLinesAfterSelectAll) {
    struct Case {
        const ResultWindow& r;
        // Lambdas without captures convert to this plain pointer, which lets the ribbon's run take
        // its argument inside one.
        void (*run)();
    };
    const Case cases[] = {
        {kPcb, [] { pcbSweep(); }}, {kRibbon, [] { ribbonRun("1.6"); }}, {kWire, [] { wireRun(); }}};
    for (const Case& c : cases) {
        c.run();
        ASSERT_TRUE(uitest::visible(c.r.window)) << c.r.window;
        QWidget* w = uitest::win(c.r.window);
        EXPECT_EQ(w->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList menu;
        // Under ActionsContextMenu the widget's own actions are the menu, so their order is the
        // order the user sees.
        for (QAction* a : w->actions()) menu << a->text();
        EXPECT_EQ(menu, (QStringList{"复制", "全选", "导出…", "特性参数…"})) << c.r.window;
        for (const char* name : c.r.lists) {
            auto* list = w->findChild<QListWidget*>(name);
            ASSERT_TRUE(list && list->count() > 0) << name;
            EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
            // The user clicks a line of the list, then selects all and copies.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            exporttest::press(c.r.window, QKeySequence::SelectAll, list);
            exporttest::press(c.r.window, QKeySequence::Copy, list);
            // Every copied line ends in a newline, the last one included.
            EXPECT_EQ(exporttest::clipboardText(), uitest::listLines(c.r.window, name).join('\n') + '\n')
                << c.r.window << " " << name;
        }
        uitest::reset();
    }
}

TEST_F(ResultExport, CopyTakesTheSelectedLinesInTheirShownOrder) {
    wireRun();
    auto* list = uitest::win(kWire.window)->findChild<QListWidget*>("Listc");
    // Two wires without a sweep give 2 × 2 lines; the clicks below need items 1 and 3 to exist.
    ASSERT_EQ(list->count(), 4);
    // The fourth line clicked, then the second added with Ctrl held.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(1)).center());
    exporttest::action(kWire.window, "actionCopy")->trigger();
    // The lines come out by row, the second before the fourth, although they were clicked the
    // other way round.
    EXPECT_EQ(exporttest::clipboardText(), list->item(1)->text() + '\n' + list->item(3)->text() + '\n');
}

TEST_F(ResultExport, CsvEqualsTheMatrixFilesBitForBit) {
    pcbSweep();
    const QString pcb = exportThroughDialog(kPcb, "pcb", "*.csv");  // the suffix comes from the filter
    EXPECT_TRUE(std::filesystem::exists((pcb + ".csv").toStdString()));
    expectCsvEqualsFiles(kPcb, pcb + ".csv", 2, 9);
    EXPECT_EQ(exporttest::proposedName(), "pcb_matrices.csv");  // the dialog's proposal, typed over
    const std::string text = readback::readText((pcb + ".csv").toStdString());
    EXPECT_NE(text.find("# swept: 板相对介电常数\n"), std::string::npos);

    // The last run of the ribbon wizard, not the first.
    ribbonRun("1.6");
    ribbonRun("2");
    const QString ribbon = exportThroughDialog(kRibbon, "ribbon.csv", "*.csv");
    expectCsvEqualsFiles(kRibbon, ribbon, 2, 1);
    EXPECT_EQ(exporttest::proposedName(), "ribbon_matrices.csv");
    // The input comment shows that the second run was exported: the first one had a spacing of 1.6
    // mm.
    EXPECT_NE(readback::readText(ribbon.toStdString()).find("# input: S = 2 mm\n"), std::string::npos);

    wireRun();
    const QString wire = exportThroughDialog(kWire, "wire.csv", "*.csv");
    expectCsvEqualsFiles(kWire, wire, 2, 1);
    EXPECT_EQ(exporttest::proposedName(), "wire_matrices.csv");
}

TEST_F(ResultExport, RlgcFilesOfASweepParseBackToTheMatrixFiles) {
    pcbSweep();
    // Ctrl+S opens the dialog as the menu entry does.
    const QString path = exporttest::exportFolder() + "/line.rlgc";
    // Answered directly instead of through exportThroughDialog, which triggers the menu action and
    // not the shortcut.
    exporttest::answerSaveDialog(path, "*.rlgc");
    exporttest::press(kPcb.window, QKeySequence::Save);
    for (int s = 0; s < 9; ++s) {
        // A sweep writes one file per set, with the number from 1 before the suffix: line_1.rlgc
        // to line_9.rlgc.
        const std::string file =
            (exporttest::exportFolder() + QString("/line_%1.rlgc").arg(s + 1)).toStdString();
        const readback::Rlgc r = readback::readRlgc(file);
        ASSERT_TRUE(r.ok) << file;
        ASSERT_EQ(r.n, 2);
        const auto l = readback::readMatrixFileSet(ui::dataFilePath(kPcb.lFile), 2, s);
        const auto c = readback::readMatrixFileSet(ui::dataFilePath(kPcb.cFile), 2, s);
        const int upper[4] = {0, 1, 1, 2};  // (1,1) (1,2) (2,1) (2,2) in the files' upper triangle
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(sameBits(r.L[k], l[upper[k]])) << s << k;
            EXPECT_TRUE(sameBits(r.C[k], c[upper[k]])) << s << k;
        }
    }
    // The name as typed is only the pattern for the numbered files, so no file carries it.
    EXPECT_FALSE(std::filesystem::exists(path.toStdString()));
}

TEST_F(ResultExport, NgspiceFileHoldsASubcircuitPerSet) {
    pcbSweep();
    struct Case {
        const char* filter;
        const char* file;
        const char* model;  // a line only this form of the subcircuit has
    };
    const Case cases[] = {{"模式模型", "line.cir", "\nT1 mn1 nref mf1 fref Z0="},
                          {"CPL", "cpl.cir", "\nP1 n1 n2 nref f1 f2 fref emcalc_cpl1\n"}};
    for (const Case& c : cases) {
        const QString path = exportThroughDialog(kPcb, c.file, QString::fromUtf8(c.filter));
        const std::string text = readback::readText(path.toStdString());
        // Unlike the RLGC export, one file holds all nine sets, told apart by the subcircuit's
        // name.
        for (int k = 1; k <= 9; ++k)
            EXPECT_NE(
                text.find(".subckt emcalc_set" + std::to_string(k) + " n1 n2 nref f1 f2 fref params: len=1\n"),
                std::string::npos);
        EXPECT_NE(text.find(c.model), std::string::npos) << c.filter;
    }
}

// Ten lands: nine lines, one more than ngspice's CPL model takes.
void pcbNineLines() {
    // One of the ten lands is the reference. No sweep is chosen, so the run has a single set.
    ui::windowAs<forminput>(QStringLiteral("forminput"))->nn = 10;
    uitest::win("Form1")->show();
    const char* texts[][2] = {{"Text1(0)", "6"},   {"Text1(1)", "1"},     {"Text1(2)", "0.3"},
                              {"Text1(3)", "0.2"}, {"Text1(5)", "1.194"}, {"Text1(6)", "4.7"}};
    for (auto& t : texts) type("Form1", t[0], t[1]);
    click("Form1", "Command1");
}

TEST_F(ResultExport, NineLinesAreRefusedAsCplAndWrittenAsTheModalModel) {
    pcbNineLines();
    ASSERT_TRUE(uitest::visible(kPcb.window));
    const QString cpl = exportThroughDialog(kPcb, "nine.cir", "CPL");
    ASSERT_FALSE(uitest::messages().empty());
    EXPECT_EQ(uitest::messages().back().text, "ngspice 的 CPL 模型至多 8 条线, 本线有 9 条; 请导出 ngspice 子电路 (模式模型)");
    // The refusal comes after a file name was chosen, so it must not leave a file under that name.
    EXPECT_FALSE(std::filesystem::exists(cpl.toStdString()));
    const QString modal = exportThroughDialog(kPcb, "nine-modes.cir", "模式模型");
    // The ninth T element shows that the modal model is written out to the last line, from the
    // same run that CPL refused.
    EXPECT_NE(readback::readText(modal.toStdString()).find("\nT9 mn9 nref mf9 fref Z0="), std::string::npos);
}

// Fills in the Touchstone dialog once it is open and presses 确定, or 取消 when cancel.
void answerTouchstoneDialog(std::vector<std::pair<const char*, const char*>> texts, bool cancel, int triesLeft = 300) {
    // The timer fires inside the dialog's own event loop, after the caller has gone on to trigger
    // the export, so everything is captured by value. Each miss schedules another try 10 ms later;
    // after the 300 retries, roughly 3 s, the test fails.
    QTimer::singleShot(10, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        // Another modal window, such as the save dialog, may be the active one; the object name
        // makes sure only the Touchstone dialog is filled in.
        if (!modal || modal->objectName() != u"touchstoneDialog") {
            if (triesLeft > 0) answerTouchstoneDialog(texts, cancel, triesLeft - 1);
            else ADD_FAILURE() << "no Touchstone dialog opened";
            return;
        }
        // Fields that are not named keep what the dialog opened with.
        for (const auto& [name, text] : texts) modal->findChild<QLineEdit*>(name)->setText(QString::fromUtf8(text));
        auto* buttons = modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        buttons->button(cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)->click();
        // A refused entry leaves the dialog open: the user cancels it then.
        if (!cancel && modal->isVisible()) buttons->button(QDialogButtonBox::Cancel)->click();
    });
}

TEST_F(ResultExport, TouchstoneFilesOfASweepAreTheLinesOfTheDialogsLengthAndBand) {
    pcbSweep();
    // These four entries are repeated in the direct call below. The 50 and the true passed there
    // are not typed in, so they have to agree with what the dialog opens with.
    answerTouchstoneDialog({{"TextLength", "0.4"}, {"TextStart", "1e5"}, {"TextStop", "3e9"}, {"TextPoints", "21"}},
                           false);
    const QString path = exportThroughDialog(kPcb, "board", "Touchstone");  // the suffix comes from the filter
    const auto* exporter = uitest::win(kPcb.window)->findChild<MatrixExporter*>();
    ASSERT_TRUE(exporter);
    std::vector<std::pair<std::string, std::string>> files;
    // Two lines with two ends each make four ports, hence .s4p. The name passed is the unnumbered
    // one, and the files come back with their numbered names and expected contents.
    ASSERT_EQ(runtouchstone(exporter->run(), 0.4, bandFrequencies(1e5, 3e9, 21, true), 50,
                            (path + ".s4p").toStdString(), files),
              TouchstoneStatus::ok);
    ASSERT_EQ(files.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(files[k].first, (path + QString("_%1.s4p").arg(k + 1)).toStdString());
        EXPECT_EQ(readback::readText(files[k].first), files[k].second) << files[k].first;
    }

    // A length that is no length is refused in the dialog, and nothing is written.
    ribbonRun("1.6");
    // Messages add up over the test, so the count before the export shows that exactly one new one
    // appeared.
    const size_t before = uitest::messages().size();
    answerTouchstoneDialog({{"TextLength", "0"}}, false);
    const QString ribbon = exportThroughDialog(kRibbon, "ribbon", "Touchstone");
    ASSERT_EQ(uitest::messages().size(), before + 1);
    EXPECT_TRUE(uitest::messages().back().text.startsWith(u"线长、频率范围、点数或参考阻抗不合理"));
    EXPECT_FALSE(std::filesystem::exists((ribbon + ".s4p").toStdString()));
}

// A Touchstone name whose ".s<k>p" promises another port count is refused, as emcalc-cli
// refuses it: a reader takes the port count from the name and would misread the file.
TEST_F(ResultExport, ATouchstoneNameOfAnotherPortCountIsRefused) {
    ribbonRun("1.6");
    // The dialog is accepted as it opens, so the file name alone is left to cause the refusal: two
    // lines have 4 ports, while .s2p promises 2.
    answerTouchstoneDialog({}, false);
    const size_t before = uitest::messages().size();
    const QString path = exportThroughDialog(kRibbon, "ribbon.s2p", "Touchstone");
    ASSERT_EQ(uitest::messages().size(), before + 1);
    EXPECT_EQ(uitest::messages().back().text, u"本线有 4 个端口, Touchstone 文件名须以 .s4p 结尾");
    EXPECT_FALSE(std::filesystem::exists(path.toStdString()));
}

TEST_F(ResultExport, NothingToExportBeforeARun) {
    // The window is shown directly, without a wizard run behind it.
    uitest::win(kPcb.window)->show();
    EXPECT_FALSE(exporttest::action(kPcb.window, "actionExport")->isEnabled());
}

TEST_F(ResultExport, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    // A valid run first, so that the missing folder is the only reason to fail.
    ribbonRun("1.6");
    const QString path = exporttest::exportFolder() + "/missing-folder/ribbon.csv";
    exporttest::answerSaveDialog(path, "*.csv");
    exporttest::action(kRibbon.window, "actionExport")->trigger();
    ASSERT_FALSE(uitest::messages().empty());
    EXPECT_EQ(uitest::messages().back().text, "文件读写错误");
    EXPECT_FALSE(std::filesystem::exists(path.toStdString()));
}

// A folder the user may read but not write into (another user's, a mounted medium): the
// export is refused with the same message and leaves nothing. Root writes anywhere, so the
// export runs in a child process as nobody, as an ordinary user would meet it.
TEST_F(ResultExport, AFolderThatMayNotBeWrittenIsReportedAndNothingIsLeft) {
    ribbonRun("1.6");
    std::string base = (std::filesystem::temp_directory_path() / "emcalc-readonly-XXXXXX").string();
    // mkdtemp replaces the X's in place, so base holds the real folder name from here on.
    ASSERT_NE(mkdtemp(base.data()), nullptr);
    const std::string folder = base + "/readonly";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    // mkdtemp makes the folder for its owner only. Without this the child, as another user, could
    // not even reach the folder inside, and the test would not be about a folder that is readable.
    ASSERT_EQ(chmod(base.c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    const QString path = QString::fromStdString(folder + "/ribbon.csv");
    // The child gets its own copy of the windows and of the finished run, and can export without
    // running the wizard again.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0) {
            // The group is changed before the user, because once root's user id is given up the
            // process may no longer change its group. Exit code 3 marks a failed switch, apart
            // from the 1 of a failed check.
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(3);
        }
        const size_t before = uitest::messages().size();
        exporttest::answerSaveDialog(path, "*.csv");
        exporttest::action(kRibbon.window, "actionExport")->trigger();
        const bool box = uitest::messages().size() == before + 1 && uitest::messages().back().text == "文件读写错误";
        // The message and any failure recorded here exist only in the child's memory, so the exit
        // code carries the verdict to the parent. _exit ends the child without running the exit
        // handlers and static destructors it shares with the parent.
        _exit(box ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // An empty folder also rules out a partial or temporary file under another name.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // Deleting a file takes write permission on its folder, so it is given back in case an export
    // left something behind.
    chmod(folder.c_str(), 0755);
    std::filesystem::remove_all(base);
}

}  // namespace
