/*
 * Drives the window registered as "forminput" through its own controls and checks texts, buttons,
 * section states and the task data behind them. The usual path is general(), which confirms the
 * general data, then conductor() for each conductor, then Commandenter1, which opens the matrix
 * section. That last click reads the L and C files, so a test that expects file values writes them
 * before it. Tests that loop over cases call uitest::reset() at the top of the loop, so that one
 * case does not start from the texts of another.
 */
#include "forminput.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <filesystem>
#include <functional>

#include "circleshape.h"
#include "datafiles.h"
#include "numtext.h"
#include "periodictimer.h"
#include "recordfile.h"
#include "recordwriter.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::enabled;
using uitest::shown;
using uitest::text;
using uitest::type;

const QString W = QStringLiteral("forminput");
// L and C pairs of the first three line types. The tests here write only the pcb pair, because
// general() picks list entry 0 unless told otherwise.
const char* const kMatrixFiles[] = {"c:\\pcb_L.det",  "c:\\pcb_c.det",   "c:\\bian_L.det",
                                    "c:\\bian_c.det", "c:\\chang_L.det", "c:\\chang_c.det"};
// The order matters: conductor() fills these texts by index from a parallel array of six values.
const char* const kConductorTexts[] = {"TextRDC", "TextRFREQ", "TextVSR", "TextVSI", "TextVLR", "TextVLI"};
// The first four are open to typing once the matrix section is active; TextL and TextC stay
// disabled and are filled from the matrix files or from the stored task.
const char* const kElementTexts[] = {"TextZSR", "TextZSI", "TextZLR", "TextZLI", "TextL", "TextC"};
const char* const kStepButtons[] = {"Commandlast1", "Commandnext1", "Commandenter1",
                                    "Commandlast2", "Commandnext2", "Commandenter2"};

// Distinct values with more digits than single precision keeps, so that a text shows
// whether it came from the file (double format) or from the task (single format).
double fileL(int i, int j) { return (10 * i + j) * 1.23456789012e-8; }
// With i and j from 1 to 9 the factor 10 * i + j differs for each element: (1, 2) gives 12 and (2,
// 1) would give 21. An element read from the wrong record therefore shows up as a wrong number.
// For (1, 2) this yields about 1.185e-11.
double fileC(int i, int j) { return (10 * i + j) * 9.87654321098e-13; }

QString q(const std::string& s) { return QString::fromStdString(s); }

// Looks the window up anew on each call. A pointer kept across Command2 would dangle, since that
// button destroys the old window and puts a new one in its place.
forminput* input() { return ui::windowAs<forminput>(W); }

QColor fill(const char* shape) {
    return ui::control<ui::CircleShape>(uitest::win(W), QString::fromLatin1(shape))->fillColor();
}

// Fires the timer by hand, so that the blinking can be checked phase by phase without waiting for
// real time.
void tick() { uitest::win(W)->findChild<ui::PeriodicTimer*>(QStringLiteral("Timer1"))->tick(); }

// Gives an empty string when there is no k-th message, so a missing message fails the comparison
// instead of reading past the end.
QString message(size_t k) { return k < uitest::messages().size() ? uitest::messages()[k].text : QString(); }

// Fixture whose entry helpers go through the window's controls and never write task fields
// directly, so that the checks and button handlers of the window take part in each test. The
// helpers are static because they hold no state of their own; the state sits in the window and in
// the data files.
class FormInputTest : public uitest::WindowTest {
  protected:
    static void removeMatrixFiles() {
        // remove_all accepts a path that does not exist and also clears a folder, which the test
        // for unreadable files puts where a file belongs. A plain remove would fail on a folder
        // that is not empty.
        for (const char* f : kMatrixFiles)
            std::filesystem::remove_all(ui::dataFilePath(QString::fromUtf8(f)));
    }

    // The PCB wizard's pair holding set 0 of order n, elements as fileL and fileC give them;
    // only the first `records` records of each file are written.
    static void writeMatrixFiles(int n, int records = 1000) {
        for (bool inductance : {true, false}) {
            testrecords::RecordWriter f(ui::dataFilePath(inductance ? "c:\\pcb_L.det" : "c:\\pcb_c.det"));
            // Only the upper triangle is written, since j starts at i. For n = 2 that is (1, 1),
            // (1, 2) and (2, 2); with records = 2 the last one is skipped and the files end early.
            // The default of 1000 is far above the 45 elements of order 9, the largest order used
            // here.
            for (int i = 1; i <= n; ++i)
                for (int j = i; j <= n; ++j)
                    if (records::detrecord(i, j, n) <= records)
                        f.write(records::detrecord(i, j, n), inductance ? fileL(i, j) : fileC(i, j));
            // A failed assertion returns from this helper only; the calling test carries on and
            // would then fail on the element texts.
            ASSERT_TRUE(f.close());
        }
    }

    // np1 counts the reference conductor too, so general(3) sets up two conductors to enter. NOUT,
    // R0, R0FREQ and F are left at their presets, which makes length and NP1 the only texts that
    // must be typed.
    static void general(int np1, int lineType = 0) {
        type(W, "TextNP1", QString::number(np1));
        type(W, "TextLEN", "0.3");
        uitest::pick(W, "Combo1", lineType);
        click(W, "Command1");
    }

    static void conductor(int c) {
        // Each conductor gets its own figures: conductor 2 has RDC 2.5 and VSR 2. A mix-up between
        // conductors is thus visible in both the texts and the task arrays.
        const QString values[] = {QString::number(c) + ".5", "1e7", QString::number(c), "0", "0", "0"};
        for (int k = 0; k < 6; ++k) type(W, kConductorTexts[k], values[k]);
    }

    // General data for np1 conductors, every conductor entered, the matrix section open.
    static void toMatrixSection(int np1) {
        general(np1);
        // Commandnext1 is hidden at the last conductor, so the loop stops one short of it. For np1
        // = 3 it enters conductor 1 and steps forward; conductor 2 is then entered and closed with
        // Commandenter1.
        for (int c = 1; c < np1 - 1; ++c) {
            conductor(c);
            click(W, "Commandnext1");
        }
        conductor(np1 - 1);
        click(W, "Commandenter1");
    }

    // Checks visibility only. A button can be shown and still be disabled, as Commandnext2 is
    // before the conductors are confirmed, so tests that care about that check enabled()
    // separately.
    static void expectButtons(const char* last, const char* next, const char* enter, bool l, bool n, bool e,
                              const std::string& where) {
        EXPECT_EQ(shown(W, last), l) << where;
        EXPECT_EQ(shown(W, next), n) << where;
        EXPECT_EQ(shown(W, enter), e) << where;
    }

    static void expectMessage(const QString& textWanted, ui::Icon icon, const std::string& where) {
        // Exactly one message is wanted, so a second one raised by the same click fails as well.
        // The assertion also guards the access to messages()[0] below.
        ASSERT_EQ(uitest::messages().size(), 1u) << where;
        EXPECT_EQ(message(0), textWanted) << where;
        EXPECT_EQ(uitest::messages()[0].title, "error") << where;
        EXPECT_EQ(uitest::messages()[0].icon, icon) << where;
    }
};

TEST_F(FormInputTest, CreationShowsTheGeneralSectionWithItsPresets) {
    QWidget* w = uitest::win(W);
    EXPECT_EQ(w->windowTitle(), "多导体传输线频率响应程序");
    // Size and position are specified in twips, 1440 to the inch, and go through the same
    // conversion that the expected values use here.
    EXPECT_EQ(w->size(), QSize(ui::twips(10545), ui::twips(8910)));
    EXPECT_EQ(w->pos(), QPoint(ui::twips(2000), ui::twips(1500)));
    // Equal minimum and maximum sizes are how Qt keeps a window from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed border";
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Case {
        const char* control;
        const char* text;
    };
    // Captions are compared character by character, including the blanks between the Chinese
    // characters. The empty entries matter too: TextRDC and TextVSR start blank, while the other
    // conductor texts already hold presets.
    const Case texts[] = {
        {"Label10(0)", "导 线 总 数 NP1 (包括参考导体在内)"},
        {"Label10(1)", "导 线 长 度 LEN(米)"},
        {"Label10(2)", "要 求 输 出 端 点 电 压 的 导 线 标 号 NOUT"},
        {"Label10(3)", "参 考 导 线 的 直 流 阻 抗  R0(欧/米)"},
        {"Label10(4)", "参 考 导 线 的 转 折 频 率  R0FREQ(赫兹)"},
        {"Label10(5)", "传 输 线 频 率  F(赫兹)"},
        {"TextNP1", ""},
        {"TextLEN", ""},
        {"TextNOUT", "1"},
        {"TextR0", "1.291"},
        {"TextR0FREQ", "14.218e6"},
        {"TextF", "1e6"},
        {"Option4", ""},
        {"Option5", ""},
        {"Label3", "导线型号及CL矩阵向导..."},
        {"Combo1", ""},
        {"Command1", "确 定"},
        {"Label1", "导线"},
        {"num", "1"},
        {"LabelRDC", "直流阻抗    RDC"},
        {"LabelRFREQ", "转折频   RFREQ"},
        {"LabelVSR", "信号源的实部    VSR"},
        {"LabelVSI", "信号源的虚部    VSI"},
        {"LabelVLR", "负载上的电压源的实部    VLR"},
        {"LabelVLI", "负载上的电压源的虚部    VLI"},
        {"TextRDC", ""},
        {"TextRFREQ", "14.218e6"},
        {"TextVSR", ""},
        {"TextVSI", "0"},
        {"TextVLR", "0"},
        {"TextVLI", "0"},
        {"Commandlast1", "上 一 个"},
        {"Commandnext1", "下 一 个"},
        {"Commandenter1", "确 定"},
        {"Label6(0)", "元 素"},
        {"Label6(1)", "实 部"},
        {"Label6(2)", "虚 部"},
        {"Label4(0)", "源 端 阻 抗 矩 阵 形 式 ZSR  ZSI"},
        {"Label4(1)", "导 线 负 载 阻 抗 矩 阵 形式ZLR ZLI"},
        {"Label5(0)", "L 矩 阵"},
        {"Label5(1)", "C 矩 阵"},
        {"element(0)", "1  1"},
        {"element(3)", "1  1"},
        {"TextZSR", ""},
        {"TextZSI", "0"},
        {"TextZLR", ""},
        {"TextZLI", "0"},
        {"TextL", ""},
        {"TextC", ""},
        {"Commandlast2", "上 一 个"},
        {"Commandnext2", "下 一 个"},
        {"Commandenter2", "确定"},
        {"Command2", "新任务"},
        {"Command3", "返 回"},
        {"Command6", "退 出"},
    };
    for (const Case& c : texts) EXPECT_EQ(text(W, c.control), QString::fromUtf8(c.text)) << c.control;
    const Case frames[] = {
        {"Frame3", "总体及参考导线参数"}, {"Frame1", "各导线输入数据"}, {"Frame2", "矩阵形式参数"}};
    // The same Case struct is reused here, with its text field compared against the group box
    // title.
    for (const Case& c : frames)
        EXPECT_EQ(ui::control<QGroupBox>(w, c.control)->title(), QString::fromUtf8(c.text)) << c.control;

    const Case tips[] = {
        {"Frame3", "导线参数输入区"},
        {"Command1", "导线参数全部输入完毕后点击此键"},
        {"Frame1", "外部信号源参数输入区"},
        {"Commandnext1", "外部信号源参数输入区"},
        {"Frame2", "导线间参数阵表单,阻抗部分可据实际更改"},
        {"Command2", "重头开始一次计算任务"},
        {"Command6", "关闭程序"},
    };
    for (const Case& c : tips)
        EXPECT_EQ(ui::control(w, c.control)->toolTip(), QString::fromUtf8(c.text)) << c.control;
    EXPECT_EQ(ui::control(w, "Label10(3)")->font().pointSizeF(), 10.5);

    auto* combo = ui::control<QComboBox>(w, "Combo1");
    // The three specified items, then the ground-plane wizard.
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), "PCB线CL矩阵");
    EXPECT_EQ(combo->itemText(1), "扁平线CL矩阵");
    EXPECT_EQ(combo->itemText(2), "常规传输线CL矩阵");
    EXPECT_EQ(combo->itemText(3), "微带线/带状线CL矩阵");
    EXPECT_TRUE(combo->isEditable());

    // Only the general section takes input at first; the conductor and matrix sections open in
    // turn as the one before is confirmed. The marker Shape2 belongs to this first section and is
    // the only one of the three shown.
    EXPECT_TRUE(enabled(W, "TextNP1"));
    EXPECT_TRUE(enabled(W, "Command1"));
    EXPECT_FALSE(enabled(W, "Frame1"));
    EXPECT_FALSE(enabled(W, "TextRDC"));
    EXPECT_FALSE(enabled(W, "Frame2"));
    EXPECT_FALSE(enabled(W, "Commandnext2"));
    EXPECT_TRUE(shown(W, "Shape2"));
    EXPECT_FALSE(shown(W, "Shape1"));
    EXPECT_FALSE(shown(W, "Shape3"));
    EXPECT_TRUE(w->findChild<ui::PeriodicTimer*>("Timer1")->isEnabled());

    forminput* f = input();
    EXPECT_EQ(f->dynamicSet, 0);
    EXPECT_EQ(f->name11, "( L )");
    EXPECT_EQ(f->nn, 0);
    EXPECT_EQ(f->boolen, 0);
    EXPECT_TRUE(f->str_L.isEmpty());
    EXPECT_TRUE(f->str_c.isEmpty());
    // The constant is held in single precision; 3.14159274 is the float nearest to pi. The
    // expected OMEGA in a later test is built from this rounded value.
    EXPECT_EQ(f->task.PI, 3.14159274f);
}

TEST_F(FormInputTest, IncompleteOrOutOfRangeGeneralDataAreRefused) {
    struct Case {
        const char* control;  // Combo1 or a general text
        const char* value;
    };
    // Each entry spoils one field of otherwise valid data with NP1 = 3. NOUT may then be 1 or 2,
    // so 0 and 3 are refused; NP1 is refused at 1 and at 11, while another test accepts 10. 1e39
    // is a well-formed number but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"Combo1", ""},      {"TextNP1", ""},   {"TextLEN", ""},      {"TextNOUT", ""},   {"TextR0", ""},
        {"TextR0FREQ", ""},  {"TextF", ""},     {"TextNP1", "1"},     {"TextNP1", "11"},  {"TextNP1", "3a"},
        {"TextNOUT", "0"},   {"TextNOUT", "3"}, {"TextLEN", "0.3.1"}, {"TextF", "1 MHz"}, {"TextR0", "x"},
        {"TextR0FREQ", "-"}, {"TextF", "1e39"},
    };
    for (const Case& c : cases) {
        uitest::reset();
        // Valid values go in first and the bad one is typed over them, so that the refusal can
        // only come from the field under test.
        type(W, "TextNP1", "3");
        type(W, "TextLEN", "0.3");
        type(W, "Combo1", "PCB线CL矩阵");
        type(W, c.control, QString::fromUtf8(c.value));
        click(W, "Command1");
        const std::string where = std::string(c.control) + " = '" + c.value + "'";
        expectMessage("请输入参数", ui::Icon::Exclamation, where);
        // A refusal must leave no trace: neither the task nor the file names may be set, and the
        // general section has to stay open for a correction.
        EXPECT_EQ(input()->nn, 0) << where;
        EXPECT_EQ(input()->task.NP1, 0) << where;
        EXPECT_TRUE(input()->str_L.isEmpty()) << where;
        EXPECT_FALSE(enabled(W, "Frame1")) << where;
        EXPECT_TRUE(enabled(W, "Frame3")) << where;
        for (const char* b : kStepButtons) EXPECT_FALSE(shown(W, b)) << where << " " << b;
    }
}

TEST_F(FormInputTest, ConfirmedGeneralDataOpenTheConductorSectionAndNameTheMatrixFiles) {
    struct Case {
        const char* lineType;
        const char* fileL;
        const char* fileC;
        const char* wizard;
        const char* key;  // the entry's item data, the line type it stands for
    };
    // The last entry is a line type that is not in the list. It is accepted as general data, but
    // it has no key, opens no wizard and leaves both file names empty.
    const Case cases[] = {
        {"PCB线CL矩阵", "c:\\pcb_L.det", "c:\\pcb_c.det", "Form1", "pcb"},
        {"扁平线CL矩阵", "c:\\bian_L.det", "c:\\bian_c.det", "forminput_bian", "ribbon"},
        {"常规传输线CL矩阵", "c:\\chang_L.det", "c:\\chang_c.det", "Form1_chang", "wire"},
        {"微带线/带状线CL矩阵", "c:\\plane_L.det", "c:\\plane_c.det", "Form1_plane", "plane"},
        {"其他", "", "", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        uitest::reset();
        const std::string where = c.lineType;
        type(W, "TextNP1", "4");
        type(W, "TextLEN", "0.3");
        type(W, "TextNOUT", "3");
        type(W, "Combo1", QString::fromUtf8(c.lineType));
        // Typing a line type and pressing Enter leaves the three entries as they are.
        auto* combo = ui::control<QComboBox>(uitest::win(W), "Combo1");
        // The event can live on the stack because sendEvent delivers it before returning;
        // postEvent would take ownership of it.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(combo->lineEdit(), &enter);
        // An editable QComboBox by default adds unknown text to its list on Return. The unlisted
        // type would then become a fifth entry, so the count must stay at 4.
        EXPECT_EQ(combo->count(), 4) << where;
        EXPECT_EQ(text(W, "Combo1"), QString::fromUtf8(c.lineType)) << where;
        click(W, "Command1");
        EXPECT_TRUE(uitest::messages().empty()) << where;
        forminput* f = input();
        EXPECT_EQ(f->nn, 4) << where;
        // The task counts conductors without the reference one: NP1 = 4 gives N = 3, and N2 is
        // twice that, 6.
        EXPECT_EQ(f->task.N, 3) << where;
        EXPECT_EQ(f->task.N2, 6) << where;
        EXPECT_EQ(f->task.NOUT, 3) << where;
        // The product is formed in double from the single precision PI and rounded to float once
        // at the end. Multiplying in float throughout could round differently and break this exact
        // comparison.
        EXPECT_EQ(f->task.OMEGA, static_cast<float>(static_cast<double>(f->task.PI) * 2 * 1e6)) << where;
        EXPECT_EQ(f->str_L, QString::fromUtf8(c.fileL)) << where;
        EXPECT_EQ(f->str_c, QString::fromUtf8(c.fileC)) << where;
        if (c.key) {
            EXPECT_EQ(combo->itemData(combo->findText(QString::fromUtf8(c.lineType))).toString(), c.key) << where;
            ASSERT_NE(f->lineType(), nullptr) << where;
            EXPECT_EQ(f->lineType()->key, c.key) << where;
        } else {
            EXPECT_EQ(f->lineType(), nullptr) << where;
        }
        // Every line type but the four opens no wizard; each of the four opens beside this
        // window, level with it, to its right as far as the screen allows.
        if (c.wizard) {
            ASSERT_TRUE(uitest::visible(c.wizard)) << where;
            const QWidget* wizard = uitest::win(c.wizard);
            const QRect screen = uitest::win(W)->screen()->availableGeometry();
            EXPECT_EQ(wizard->y(), uitest::win(W)->y()) << where;
            EXPECT_GT(wizard->x(), uitest::win(W)->x()) << where;
            // Two outcomes are allowed: the wizard lies fully to the right of this window's frame,
            // or, where the screen is too narrow, its right edge is flush with the screen's.
            EXPECT_TRUE(wizard->x() > uitest::win(W)->frameGeometry().right() ||
                        wizard->frameGeometry().right() == screen.right())
                << where;
        }

        EXPECT_TRUE(enabled(W, "Frame1")) << where;
        EXPECT_TRUE(enabled(W, "TextRDC")) << where;
        // The general section closes, yet Command1 remains usable, which lets the user confirm
        // again and restart the entry.
        EXPECT_FALSE(enabled(W, "Frame3")) << where;
        EXPECT_TRUE(enabled(W, "Command1")) << where;
        EXPECT_EQ(text(W, "TextRDC"), "1.291") << where;
        EXPECT_EQ(text(W, "num"), "1") << where;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(text(W, ui::arrayName("element", k)), "1  1") << where;
        expectButtons("Commandlast1", "Commandnext1", "Commandenter1", false, true, false, where);
        expectButtons("Commandlast2", "Commandnext2", "Commandenter2", false, true, false, where);
        // The button is already visible according to the element position, but the section stays
        // disabled until the conductors are confirmed.
        EXPECT_FALSE(enabled(W, "Commandnext2")) << where;
        for (const char* t : kElementTexts) EXPECT_FALSE(enabled(W, t)) << where << " " << t;
        EXPECT_TRUE(shown(W, "Shape1")) << where;
        EXPECT_TRUE(shown(W, "Shape3")) << where;
        EXPECT_EQ(fill("Shape2"), QColor(12, 12, 12)) << where;
        EXPECT_EQ(fill("Shape3"), QColor(12, 12, 12)) << where;
    }
}

// With NP1 = 2 there is one conductor and a 1 by 1 matrix, so the first position is also the last
// in both sections: there is nothing to step to, and only the closing buttons appear.
TEST_F(FormInputTest, OneConductorOffersBothClosingButtonsAtOnce) {
    writeMatrixFiles(1);
    general(2);
    expectButtons("Commandlast1", "Commandnext1", "Commandenter1", false, false, true, "conductors");
    expectButtons("Commandlast2", "Commandnext2", "Commandenter2", false, false, true, "elements");
    EXPECT_FALSE(enabled(W, "Commandenter2")) << "until the conductor data are confirmed";
    conductor(1);
    click(W, "Commandenter1");
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_TRUE(enabled(W, "Commandenter2"));
    EXPECT_TRUE(shown(W, "Commandenter2"));
    EXPECT_EQ(text(W, "TextL"), q(numtext::formatDouble(fileL(1, 1))));
    EXPECT_EQ(text(W, "TextC"), q(numtext::formatDouble(fileC(1, 1))));
    EXPECT_EQ(input()->task.RDC[1], 1.5f);
    EXPECT_EQ(input()->task.VS[1], (SingleComplex{1.f, 0.f}));
}

TEST_F(FormInputTest, ConductorsStepForwardAndBackKeepingWhatWasEntered) {
    // 1 is the case with no stepping, 2 goes straight from first to last, 3 has a conductor in the
    // middle, and 9 is the largest number accepted, NP1 being limited to 10.
    for (int n : {1, 2, 3, 9}) {
        uitest::reset();
        general(n + 1);
        for (int c = 1; c <= n; ++c) {
            const std::string where = "N " + std::to_string(n) + " conductor " + std::to_string(c);
            EXPECT_EQ(text(W, "num"), QString::number(c)) << where;
            // A conductor not yet entered shows the presets, VSR empty.
            EXPECT_EQ(text(W, "TextRDC"), "1.291") << where;
            EXPECT_EQ(text(W, "TextRFREQ"), "14.218e6") << where;
            EXPECT_EQ(text(W, "TextVSR"), "") << where;
            expectButtons("Commandlast1", "Commandnext1", "Commandenter1", c > 1, c < n, c == n, where);
            conductor(c);
            // The last conductor is typed but not stored here, as it has no forward button. The
            // first step back below has to store it.
            if (c < n) click(W, "Commandnext1");
        }
        if (n == 1) continue;
        for (int c = n; c > 1; --c) click(W, "Commandlast1");
        // Going back stored the last one; every conductor shows what it holds.
        for (int c = 1; c <= n; ++c) {
            const std::string where = "N " + std::to_string(n) + " back at " + std::to_string(c);
            EXPECT_EQ(text(W, "num"), QString::number(c)) << where;
            EXPECT_EQ(text(W, "TextRDC"), QString::number(c) + ".5") << where;
            // The typed 1e7 returns as 1E+07, which shows that the text was rebuilt from the
            // stored number and not kept as typed.
            EXPECT_EQ(text(W, "TextRFREQ"), "1E+07") << where;
            EXPECT_EQ(text(W, "TextVSR"), QString::number(c)) << where;
            expectButtons("Commandlast1", "Commandnext1", "Commandenter1", c > 1, c < n, c == n, where);
            if (c < n) click(W, "Commandnext1");
        }
        EXPECT_TRUE(uitest::messages().empty());
    }
}

TEST_F(FormInputTest, ConductorMessagesAndIncompleteEntries) {
    // Forward refuses an empty or incomplete entry.
    for (const char* bad : {"", "1,5"}) {
        uitest::reset();
        general(4);
        conductor(1);
        type(W, "TextVSR", bad);
        click(W, "Commandnext1");
        expectMessage("请输入参数", ui::Icon::Exclamation, std::string("VSR '") + bad + "'");
        EXPECT_EQ(text(W, "num"), "1");
        // RDC itself was a valid 1.5. It must not be stored alone, since an entry is taken as a
        // whole or not at all.
        EXPECT_EQ(input()->task.RDC[1], 0.f) << "nothing stored";
    }

    // Backward never complains and keeps nothing of an incomplete entry.
    uitest::reset();
    general(4);
    conductor(1);
    click(W, "Commandnext1");
    // VSR of conductor 2 is still empty, so this entry is incomplete although RDC now has a value.
    type(W, "TextRDC", "7");
    click(W, "Commandlast1");
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_EQ(text(W, "num"), "1");
    EXPECT_EQ(input()->task.RDC[2], 0.f);
    click(W, "Commandnext1");
    EXPECT_EQ(text(W, "TextRDC"), "1.291") << "conductor 2 was never stored";

    // A conductor stored with RDC 0 is preset again on the way forward.
    type(W, "TextVSR", "1");
    // RDC 0 doubles as the mark of a conductor that was never entered. Stepping back to conductor
    // 2 shows the stored 0, but stepping forward to it from conductor 1 brings the presets, with
    // VSR empty, even though VSR 1 had been stored.
    type(W, "TextRDC", "0");
    click(W, "Commandnext1");
    click(W, "Commandlast1");
    EXPECT_EQ(text(W, "num"), "2");
    EXPECT_EQ(text(W, "TextRDC"), "0");
    click(W, "Commandlast1");
    click(W, "Commandnext1");
    EXPECT_EQ(text(W, "TextRDC"), "1.291");
    EXPECT_EQ(text(W, "TextVSR"), "");

    // The closing button wants every text.
    uitest::reset();
    general(2);
    conductor(1);
    type(W, "TextVLI", "");
    click(W, "Commandenter1");
    expectMessage("请输入数据", ui::Icon::Exclamation, "enter with VLI empty");
    EXPECT_FALSE(enabled(W, "Frame2"));
    EXPECT_TRUE(enabled(W, "TextRDC"));
    EXPECT_EQ(input()->task.RDC[1], 0.f);
}

TEST_F(FormInputTest, ElementsStepOverTheUpperTriangleWithLAndCFromTheFiles) {
    for (int n : {2, 3, 9}) {
        uitest::reset();
        removeMatrixFiles();
        writeMatrixFiles(n);
        toMatrixSection(n + 1);
        ASSERT_TRUE(uitest::messages().empty());
        EXPECT_TRUE(enabled(W, "Frame2"));
        EXPECT_FALSE(enabled(W, "TextRDC")) << "conductor texts are closed";
        EXPECT_TRUE(enabled(W, "TextZSR"));
        EXPECT_FALSE(enabled(W, "TextL"));
        EXPECT_FALSE(enabled(W, "TextC"));
        forminput* f = input();
        std::vector<Element> order;
        // Builds the expected walk row by row with j never below i. For n = 2 it is (1, 1), (1,
        // 2), (2, 2); for n = 9 it has 45 steps.
        for (int16_t i = 1; i <= n; ++i)
            for (int16_t j = i; j <= n; ++j) order.push_back({i, j});
        for (size_t k = 0; k < order.size(); ++k) {
            const auto [i, j] = order[k];
            const std::string where =
                "N " + std::to_string(n) + " at " + std::to_string(i) + "," + std::to_string(j);
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(text(W, ui::arrayName("element", r)), QStringLiteral("%1  %2").arg(i).arg(j))
                    << where;
            // Presets for an element not yet stored: both real parts are 50 on the diagonal and 0
            // elsewhere.
            const QString diagonal = i == j ? "50" : "0";
            EXPECT_EQ(text(W, "TextZSR"), diagonal) << where;
            EXPECT_EQ(text(W, "TextZSI"), "0") << where;
            EXPECT_EQ(text(W, "TextZLR"), diagonal) << where;
            EXPECT_EQ(text(W, "TextZLI"), "0") << where;
            // The full double digits prove that the text was read from the file. Had it gone
            // through the task, it would carry single precision digits.
            EXPECT_EQ(text(W, "TextL"), q(numtext::formatDouble(fileL(i, j)))) << where;
            EXPECT_EQ(text(W, "TextC"), q(numtext::formatDouble(fileC(i, j)))) << where;
            const bool last = k + 1 == order.size();
            expectButtons("Commandlast2", "Commandnext2", "Commandenter2", k > 0, !last, last, where);
            if (last) break;
            // Gives each element a mark of its own, 100 for (1, 1), 101 for the next and so on, so
            // that the steps back can tell which stored element is on display.
            type(W, "TextZSR", QString::number(k + 100));
            click(W, "Commandnext2");
            EXPECT_EQ(f->task.L[i][j], static_cast<float>(fileL(i, j))) << where;
            EXPECT_EQ(f->task.C[i][j], static_cast<float>(fileC(i, j))) << where;
            EXPECT_EQ(f->task.ZS[i][j], (SingleComplex{static_cast<float>(k + 100), 0.f})) << where;
        }
        EXPECT_TRUE(uitest::messages().empty());

        // Back from (N, N): "下 一 个" again, and the stored element in single format.
        click(W, "Commandlast2");
        const int16_t m = static_cast<int16_t>(n);
        const Element before = previousElement({m, m}, m);
        EXPECT_EQ(text(W, "element(0)"), QStringLiteral("%1  %2").arg(before.i).arg(before.j));
        expectButtons("Commandlast2", "Commandnext2", "Commandenter2", true, true, false, "back from N,N");
        // The element before the last has index size - 2. For n = 2 there are three elements, so
        // this is index 1 and the text is 101.
        EXPECT_EQ(text(W, "TextZSR"), QString::number(order.size() - 2 + 100));
        EXPECT_EQ(text(W, "TextL"), q(numtext::formatSingle(static_cast<float>(fileL(before.i, before.j)))));
        // (N, N) was stored by going back, so going forward shows what it holds.
        EXPECT_EQ(f->task.ZS[n][n], (SingleComplex{50.f, 0.f}));
        EXPECT_EQ(f->task.L[n][n], static_cast<float>(fileL(n, n)));
        // Changing ZSR here before moving on makes sure that the 50 seen afterwards comes from the
        // stored (N, N) and is not a text left over from this element.
        type(W, "TextZSR", "77");
        click(W, "Commandnext2");
        EXPECT_EQ(text(W, "TextL"), q(numtext::formatSingle(static_cast<float>(fileL(n, n)))));
        EXPECT_EQ(text(W, "TextZSR"), "50");

        // All the way back to (1, 1), which hides "上 一 个".
        for (size_t k = 1; k < order.size(); ++k) click(W, "Commandlast2");
        EXPECT_EQ(text(W, "element(2)"), "1  1");
        EXPECT_EQ(text(W, "TextZSR"), "100");
        expectButtons("Commandlast2", "Commandnext2", "Commandenter2", false, true, false, "back at 1,1");
    }
}

TEST_F(FormInputTest, ElementMessagesAndIncompleteEntries) {
    // Written once for the whole test. The final check reads (1, 2) from this pair, so the files
    // have to outlast the resets in between.
    writeMatrixFiles(2);
    for (const char* t : kElementTexts) {
        uitest::reset();
        toMatrixSection(3);
        // TextL and TextC are disabled in this section. Setting the text on the line edit itself
        // works for them as well, so all six can be emptied the same way.
        ui::control<QLineEdit>(uitest::win(W), t)->setText("");
        click(W, "Commandnext2");
        expectMessage("请输入参数", ui::Icon::Exclamation, t);
        EXPECT_EQ(text(W, "element(0)"), "1  1") << t;
        EXPECT_EQ(input()->task.ZS[1][1], (SingleComplex{0.f, 0.f})) << t << ": nothing stored";
        EXPECT_EQ(input()->task.L[1][1], 0.f) << t;
    }
    uitest::reset();
    toMatrixSection(3);
    // The second character is a capital letter O, not a zero, so the text looks like 50 but does
    // not parse.
    type(W, "TextZLR", "5O");
    click(W, "Commandnext2");
    expectMessage("请输入参数", ui::Icon::Exclamation, "ZLR not a number");

    // Going back with an incomplete entry: no message, nothing stored.
    uitest::reset();
    toMatrixSection(3);
    click(W, "Commandnext2");
    type(W, "TextZSI", "");
    click(W, "Commandlast2");
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_EQ(text(W, "element(1)"), "1  1");
    EXPECT_EQ(input()->task.L[1][2], 0.f);
    click(W, "Commandnext2");
    EXPECT_EQ(text(W, "TextZSI"), "0") << "(1, 2) not visited: presets again";
    // The double format shows that L was read from the file again, as it should be for an element
    // that was never stored.
    EXPECT_EQ(text(W, "TextL"), q(numtext::formatDouble(fileL(1, 2))));
}

TEST_F(FormInputTest, MissingOrShortMatrixFilesReadAsZero) {
    // No files were written at all. That counts as zero for each element and is no error, in
    // contrast to a file that exists but cannot be opened.
    toMatrixSection(3);
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_EQ(text(W, "TextL"), "0");
    EXPECT_EQ(text(W, "TextC"), "0");

    uitest::reset();
    removeMatrixFiles();
    writeMatrixFiles(2, 2);  // (1,1) and (1,2) only
    toMatrixSection(3);
    // The first step reaches (1, 2), the last record present; the second reaches (2, 2), which
    // lies past the end of both files and reads as 0.
    click(W, "Commandnext2");
    EXPECT_EQ(text(W, "TextL"), q(numtext::formatDouble(fileL(1, 2))));
    click(W, "Commandnext2");
    EXPECT_EQ(text(W, "element(0)"), "2  2");
    EXPECT_EQ(text(W, "TextL"), "0");
    EXPECT_EQ(text(W, "TextC"), "0");
    EXPECT_TRUE(uitest::messages().empty());
}

TEST_F(FormInputTest, UnreadableMatrixFilesStopTheStepWithAFileError) {
    // A folder where the C file belongs cannot be opened as a file.
    std::filesystem::create_directories(ui::dataFilePath("c:\\pcb_c.det"));
    general(2);
    conductor(1);
    click(W, "Commandenter1");
    expectMessage("文件读写错误", ui::Icon::Critical, "enter");
    EXPECT_FALSE(enabled(W, "Frame2"));
    EXPECT_TRUE(enabled(W, "TextRDC"));
    EXPECT_EQ(text(W, "TextL"), "");
    // The conductor texts were complete and valid, but a failed read must undo the whole step: the
    // conductor is not stored and its section stays open.
    EXPECT_EQ(input()->task.RDC[1], 0.f) << "nothing stored";

    uitest::reset();
    removeMatrixFiles();
    writeMatrixFiles(2);
    toMatrixSection(3);
    // The section was opened with good files, and the L file is swapped only now so that the
    // failure hits the forward step. The file has to go first, since a folder cannot be created at
    // a path that a file occupies.
    std::filesystem::remove(ui::dataFilePath("c:\\pcb_L.det"));
    std::filesystem::create_directories(ui::dataFilePath("c:\\pcb_L.det"));
    type(W, "TextZSR", "33");
    click(W, "Commandnext2");
    expectMessage("文件读写错误", ui::Icon::Critical, "next");
    // The position, the typed 33 and the task all stay as they were, so the user can try the step
    // again without typing anew.
    EXPECT_EQ(text(W, "element(0)"), "1  1");
    EXPECT_EQ(text(W, "TextZSR"), "33");
    EXPECT_EQ(input()->task.ZS[1][1], (SingleComplex{0.f, 0.f})) << "nothing stored";

    // A line type without a wizard names no matrix files to read.
    uitest::reset();
    type(W, "TextNP1", "2");
    type(W, "TextLEN", "1");
    type(W, "Combo1", "自定义");
    click(W, "Command1");
    conductor(1);
    click(W, "Commandenter1");
    expectMessage("文件读写错误", ui::Icon::Critical, "no wizard");
}

// Commandenter1 remains shown and usable after the matrix section has opened. A second click must
// keep the current position and not jump back to (1, 1).
TEST_F(FormInputTest, ClosingTheConductorsAgainShowsTheCurrentElement) {
    writeMatrixFiles(2);
    toMatrixSection(3);
    click(W, "Commandnext2");
    click(W, "Commandnext2");
    ASSERT_EQ(text(W, "element(0)"), "2  2");
    ASSERT_TRUE(shown(W, "Commandenter1"));
    click(W, "Commandenter1");
    EXPECT_EQ(text(W, "element(0)"), "2  2");
    // (2, 2) was reached but not yet stored, so its value comes from the file in double format;
    // the step back below is what puts it into the task.
    EXPECT_EQ(text(W, "TextL"), q(numtext::formatDouble(fileL(2, 2))));
    click(W, "Commandlast2");
    EXPECT_EQ(input()->task.L[2][2], static_cast<float>(fileL(2, 2)));
}

TEST_F(FormInputTest, ConfirmingAgainRestartsTheEntryKeepingWhatWasStored) {
    writeMatrixFiles(2);
    toMatrixSection(3);
    // This step stores (1, 1), which gives the last check a matrix value that must survive the
    // restart.
    click(W, "Commandnext2");
    // Returns to conductor 1 and element (1, 1) and closes the matrix section again. The arrays in
    // the task are kept, so stored conductors reappear in place of presets.
    click(W, "Command1");
    EXPECT_EQ(text(W, "num"), "1");
    EXPECT_EQ(text(W, "TextRDC"), "1.5") << "conductor 1 as stored, not the texts of conductor 2";
    EXPECT_EQ(text(W, "TextRFREQ"), "1E+07");
    EXPECT_EQ(text(W, "TextVSR"), "1");
    EXPECT_EQ(text(W, "element(0)"), "1  1");
    EXPECT_TRUE(enabled(W, "TextVSR")) << "the restarted conductor entry takes input";
    EXPECT_FALSE(enabled(W, "Commandnext2"));
    EXPECT_FALSE(enabled(W, "TextZSR"));
    expectButtons("Commandlast1", "Commandnext1", "Commandenter1", false, true, false, "again");
    // Conductor 2 was stored by Commandenter1 within toMatrixSection() and is not on display now,
    // so the task is checked directly.
    EXPECT_EQ(input()->task.RDC[2], 2.5f);
    EXPECT_EQ(input()->task.L[1][1], static_cast<float>(fileL(1, 1)));
}

TEST_F(FormInputTest, TheActiveSectionsMarkerBlinksRedGreenBlue) {
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), dark(12, 12, 12);
    const QColor idle(192, 192, 192);  // the circles' own grey
    uitest::win(W);
    for (const char* shape : {"Shape1", "Shape2", "Shape3"}) EXPECT_EQ(fill(shape), idle) << shape;
    // The fourth tick shows that the colours wrap round to red. It also leaves the phase so that
    // the next tick gives green.
    const QColor cycle[] = {red, green, blue, red};
    for (const QColor& c : cycle) {
        tick();
        EXPECT_EQ(fill("Shape2"), c);
        EXPECT_EQ(fill("Shape1"), idle);
        EXPECT_EQ(fill("Shape3"), idle);
    }
    writeMatrixFiles(1);
    general(2);
    EXPECT_EQ(fill("Shape1"), idle) << "shown in its own grey until the next tick";
    // One phase is shared by the three markers. After red, green, blue, red the next colour is
    // green, now painted on Shape1; the tick after that paints Shape3 blue. A phase kept per
    // marker would start at red each time.
    tick();  // phase goes on from where it was
    EXPECT_EQ(fill("Shape1"), green);
    EXPECT_EQ(fill("Shape2"), dark);
    EXPECT_EQ(fill("Shape3"), dark);
    conductor(1);
    click(W, "Commandenter1");
    EXPECT_EQ(fill("Shape1"), dark);
    EXPECT_EQ(fill("Shape3"), dark) << "until the next tick paints it";
    tick();
    EXPECT_EQ(fill("Shape3"), blue);
    EXPECT_EQ(fill("Shape1"), dark);
    EXPECT_EQ(fill("Shape2"), dark);
}

// The two options exclude each other, and each sets the flag and the label together: Option4 gives
// 1 and "( f )", Option5 gives 0 and "( L )". Updating one without the other would leave the label
// naming the wrong quantity.
TEST_F(FormInputTest, OptionsChooseTheSweptQuantity) {
    uitest::check(W, "Option4");
    EXPECT_EQ(input()->dynamicSet, 1);
    EXPECT_EQ(input()->name11, "( f )");
    uitest::check(W, "Option5");
    EXPECT_FALSE(uitest::checked(W, "Option4"));
    EXPECT_EQ(input()->dynamicSet, 0);
    EXPECT_EQ(input()->name11, "( L )");
}

TEST_F(FormInputTest, NewTaskGivesAFreshWindow) {
    uitest::win(W)->show();
    general(3);
    uitest::check(W, "Option4");
    // A QPointer turns null when its object is destroyed, so these three tell deletion apart from
    // mere hiding. A raw pointer could not be checked after the click.
    QPointer<QWidget> old = uitest::win(W);
    QPointer<QWidget> results = uitest::win("outputform");
    QPointer<QWidget> wizard = uitest::win("Form1");
    ASSERT_TRUE(uitest::visible("Form1"));
    click(W, "Command2");
    // The pointers are examined only after this call, so that a deletion put off until events are
    // processed has had its chance to happen.
    uitest::settle();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(results.isNull()) << "the results window goes with the task";
    EXPECT_FALSE(ui::windowExists("outputform"));
    EXPECT_FALSE(wizard.isNull()) << "wizard windows are not affected";
    EXPECT_TRUE(uitest::visible("Form1"));
    ASSERT_TRUE(ui::windowExists(W));
    EXPECT_TRUE(uitest::visible(W));
    EXPECT_EQ(text(W, "TextNP1"), "");
    EXPECT_TRUE(enabled(W, "Frame3"));
    EXPECT_FALSE(enabled(W, "Frame1"));
    // The fresh window must start with its own presets: none of the confirmed NP1, the chosen
    // option or the file names may carry over.
    EXPECT_EQ(input()->nn, 0);
    EXPECT_EQ(input()->dynamicSet, 0);
    EXPECT_EQ(input()->name11, "( L )");
    EXPECT_TRUE(input()->str_L.isEmpty());
}

TEST_F(FormInputTest, ReturnShowsTheStartWindowAndKeepsTheTask) {
    // Opens the window by way of the start window, as a user would, so that there is a start
    // window to return to.
    uitest::check("frmstart", "Opt2");
    click("frmstart", "Command1");
    ASSERT_TRUE(uitest::visible(W));
    general(3);
    QPointer<QWidget> kept = uitest::win(W);
    click(W, "Command3");
    EXPECT_FALSE(uitest::visible(W));
    EXPECT_TRUE(uitest::visible("frmstart"));
    // Both options are cleared on return, including Opt2 that was checked above, so the user has
    // to choose again.
    EXPECT_FALSE(uitest::checked("frmstart", "Opt1"));
    EXPECT_FALSE(uitest::checked("frmstart", "Opt2"));
    // The window is hidden but not destroyed. The confirmed data and the typed texts are therefore
    // still there when it is shown again.
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(input()->nn, 3);
    EXPECT_EQ(text(W, "TextLEN"), "0.3");
}

TEST_F(FormInputTest, ExitAndFrameCloseEndTheProgram) {
    uitest::win(W)->show();
    uitest::win(W)->close();
    // Closing by the frame is counted as a request to end the program. The test harness records it
    // and the process runs on, which lets the second way out be tried in the same test.
    EXPECT_EQ(uitest::exitRequests(), 1);
    click(W, "Command6");
    EXPECT_EQ(uitest::exitRequests(), 2);
    EXPECT_FALSE(ui::windowExists(W)) << "discarded on the way out";
}

}  // namespace
