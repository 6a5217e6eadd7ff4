// "特性参数…" of each wizard's result window: the dialog opened from the window's context
// menu with the figures of the last run, its lines copied, the same lines in the CSV
// export, and the odd and even impedances of a symmetric pair against the matrix files.
#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "datafiles.h"
#include "exportreadback.h"
#include "exporttest.h"
#include "forminput.h"
#include "resultactions.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::type;

const QString kDialog = QStringLiteral("characteristicDialog");

class CharacteristicDialogTest : public uitest::WindowTest {
  protected:
    static forminput* input() { return ui::windowAs<forminput>(QStringLiteral("forminput")); }

    // Three lands of a board, the reference `ref`; with sweep the permittivity is swept.
    static void pcbRun(const char* ref, bool sweep) {
        input()->nn = 3;
        uitest::win("Form1")->show();
        const char* texts[][2] = {{"Text1(0)", "10"},  {"Text1(1)", ref},     {"Text1(2)", "0.3"},
                                  {"Text1(3)", "0.2"}, {"Text1(5)", "1.194"}, {"Text1(6)", "4.7"}};
        for (auto& t : texts) type("Form1", t[0], t[1]);
        if (sweep) uitest::check("Form1", "Option3");
        click("Form1", "Command1");
    }

    static void ribbonRun(const QString& spacing) {
        input()->nn = 3;
        uitest::win("forminput_bian")->show();
        type("forminput_bian", "Textiref", "2");  // the middle wire: an equal pair
        type("forminput_bian", "Textrw", "0.5");
        type("forminput_bian", "Texts", spacing);
        click("forminput_bian", "commandenter");
    }

    // One wire above a plane.
    static void wireRun() {
        input()->nn = 2;
        const QString w = QStringLiteral("Form1_chang");
        uitest::win(w)->show();
        click(w, "Command1(2)");
        type(w, "textER(2)", "1");
        type(w, "TextMUR(2)", "1");
        click(w, "Command2(2)");
        type(w, "TextR(2)", "1");
        type(w, "TextX(2)", "0.01");
        type(w, "TextY(2)", "0");
        click(w, "Commandenter(2)");
    }

    // The entry of the window's context menu, triggered; the dialog it opens.
    static QDialog* openFigures(const QString& window) {
        QWidget* w = uitest::win(window);
        EXPECT_EQ(w->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction* entry = nullptr;
        for (QAction* a : w->actions())
            if (a->text() == QStringLiteral("特性参数…")) entry = a;
        EXPECT_TRUE(entry) << window.toStdString();
        if (!entry) return nullptr;
        EXPECT_EQ(entry->objectName(), QStringLiteral("actionCharacteristic"));
        entry->trigger();
        auto* dialog = w->findChild<QDialog*>(kDialog);
        EXPECT_TRUE(dialog && dialog->isVisible()) << window.toStdString();
        return dialog;
    }

    static QStringList lines(QDialog* dialog) {
        QStringList out;
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("ListFigures"));
        for (int k = 0; list && k < list->count(); ++k) out << list->item(k)->text();
        return out;
    }

    // The lines with every digit, as they are copied.
    static QStringList fullLines(QDialog* dialog) {
        QStringList out;
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("ListFigures"));
        for (int k = 0; list && k < list->count(); ++k)
            out << list->item(k)->data(ui::kCopiedTextRole).toString();
        return out;
    }

    // The number after "label = " in the line that starts with it.
    static double valueOf(const QStringList& shown, const QString& label) {
        for (const QString& line : shown)
            if (line.startsWith(label + QStringLiteral(" = ")))
                return line.mid(label.size() + 3).section(QLatin1Char(' '), 0, 0).toDouble();
        ADD_FAILURE() << "no line " << label.toStdString();
        return NAN;
    }
};

TEST_F(CharacteristicDialogTest, EachResultWindowShowsItsRunsFiguresWithUnits) {
    struct Case {
        const char* window;
        void (*run)();
        const char* expected;  // a line every run of the case shows the start of
    };
    const Case cases[] = {{"Form2", [] { pcbRun("2", false); }, "Zodd = "},
                          {"formoutput_bian", [] { ribbonRun("1.6"); }, "Zdiff = "},
                          {"Form2_chang", [] { wireRun(); }, "Z1 = "}};
    for (const Case& c : cases) {
        c.run();
        QDialog* dialog = openFigures(c.window);
        ASSERT_TRUE(dialog);
        const QStringList shown = lines(dialog);
        EXPECT_TRUE(shown.filter(QRegularExpression("^" + QString(c.expected) + ".* Ω$")).size() == 1)
            << c.window << ": " << shown.join('\n').toStdString();
        EXPECT_EQ(
            shown.filter(QRegularExpression("^模式1: v = \\S+ m/s, εr,eff = \\S+, 时延 = \\S+ ns/m$")).size(),
            1)
            << c.window;
        uitest::reset();
    }
}

// Two outer lands about the middle reference land: Zodd = √((L11−L12)/(C11−C12)) with
// C12 negative, as the wizard writes C.
TEST_F(CharacteristicDialogTest, SymmetricPairMatchesTheClosedFormsOfTheMatrixFiles) {
    pcbRun("2", false);
    const std::vector<double> l = readback::readMatrixFileSet(ui::dataFilePath("c:\\pcb_L.det"), 2, 0);
    const std::vector<double> c = readback::readMatrixFileSet(ui::dataFilePath("c:\\pcb_c.det"), 2, 0);
    ASSERT_EQ(l.size(), 3u);
    ASSERT_LT(c[1], 0);
    QDialog* dialog = openFigures("Form2");
    const QStringList shown = fullLines(dialog);
    const double odd = std::sqrt((l[0] - l[1]) / (c[0] - c[1]));
    const double even = std::sqrt((l[0] + l[1]) / (c[0] + c[1]));
    EXPECT_NEAR(valueOf(shown, "Zodd"), odd, 1e-12 * odd);
    EXPECT_NEAR(valueOf(shown, "Zeven"), even, 1e-12 * even);
    EXPECT_NEAR(valueOf(shown, "Zdiff"), 2 * odd, 1e-12 * odd);
    EXPECT_NEAR(valueOf(shown, "Zcomm"), even / 2, 1e-12 * even);
    // What the dialog shows is the same figure to six digits.
    EXPECT_NEAR(valueOf(lines(dialog), "Zodd"), odd, 5e-6 * odd);
    // The single wire above a plane: Z0 = √(L/C).
    uitest::reset();
    wireRun();
    const std::vector<double> wl = readback::readMatrixFileSet(ui::dataFilePath("c:\\chang_L.det"), 1, 0);
    const std::vector<double> wc = readback::readMatrixFileSet(ui::dataFilePath("c:\\chang_c.det"), 1, 0);
    const double z0 = std::sqrt(wl[0] / wc[0]);
    EXPECT_NEAR(valueOf(fullLines(openFigures("Form2_chang")), "Z1"), z0, 1e-12 * z0);
}

TEST_F(CharacteristicDialogTest, LinesCopyAndGoIntoTheCsvExportAsComments) {
    pcbRun("1", true);  // an unequal pair, nine sets
    QDialog* dialog = openFigures("Form2");
    ASSERT_TRUE(dialog);
    const QStringList shown = lines(dialog);
    EXPECT_EQ(shown.filter(QRegularExpression("^第[1-9]组: 板相对介电常数 = ")).size(), 9);
    EXPECT_EQ(shown.filter(QStringLiteral("两导体不对称")).size(), 9);

    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("ListFigures"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    dialog->findChild<QAction*>(QStringLiteral("actionSelectAll"))->trigger();
    dialog->findChild<QAction*>(QStringLiteral("actionCopy"))->trigger();
    // Shown to six significant digits; copied, as the file keeps them, with all fifteen.
    const QStringList copied = exporttest::clipboardText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(copied.size(), shown.size());
    int longer = 0;
    const QRegularExpression number(QStringLiteral("-?(\\d+)(?:\\.(\\d+))?(?:E[+-]\\d+)?"));
    for (qsizetype k = 0; k < shown.size(); ++k) {
        for (auto m = number.globalMatch(shown[k]); m.hasNext();) {
            const auto digits = m.next();
            QString significant = digits.captured(1) + digits.captured(2);
            while (significant.startsWith('0')) significant.remove(0, 1);
            EXPECT_LE(significant.size(), 6) << shown[k].toStdString();
        }
        if (copied[k] != shown[k]) ++longer;
    }
    EXPECT_GT(longer, 9);

    const QString path = exporttest::exportFolder() + QStringLiteral("/pcb.csv");
    exporttest::answerSaveDialog(path, "*.csv");
    exporttest::action("Form2", "actionExport")->trigger();
    const readback::MatrixCsv csv = readback::readMatrixCsv(path.toStdString());
    ASSERT_TRUE(csv.ok);
    QStringList comments;
    for (const std::string& line : csv.comments) comments << QString::fromStdString(line);
    for (const QString& line : copied) EXPECT_TRUE(comments.contains("# " + line)) << line.toStdString();
}

TEST_F(CharacteristicDialogTest, TheDialogFollowsTheLastRun) {
    ribbonRun("1.6");
    const QStringList first = lines(openFigures("formoutput_bian"));
    // A run while the dialog is open shows in it at once.
    ribbonRun("3");
    QDialog* dialog = uitest::win("formoutput_bian")->findChild<QDialog*>(kDialog);
    ASSERT_TRUE(dialog && dialog->isVisible());
    const QStringList second = lines(dialog);
    EXPECT_NE(first, second);
    EXPECT_EQ(lines(openFigures("formoutput_bian")), second);
    // The wires farther from the reference wire between them: more inductance, less
    // capacitance, higher impedances in both modes.
    EXPECT_GT(valueOf(second, "Zodd"), valueOf(first, "Zodd"));
    EXPECT_GT(valueOf(second, "Zeven"), valueOf(first, "Zeven"));
    // Still the one dialog.
    EXPECT_EQ(uitest::win("formoutput_bian")->findChildren<QDialog*>(kDialog).size(), 1);
    click("formoutput_bian", "Command2");  // "完成" ends the wizard with its dialog
    uitest::settle();
}

// Escape closes the dialog as 关闭 does; the result window stays.
TEST_F(CharacteristicDialogTest, EscapeClosesTheDialog) {
    wireRun();
    QDialog* dialog = openFigures("Form2_chang");
    ASSERT_TRUE(dialog);
    QTest::keyClick(dialog->findChild<QListWidget*>(QStringLiteral("ListFigures")), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(uitest::visible("Form2_chang"));
}

}  // namespace
