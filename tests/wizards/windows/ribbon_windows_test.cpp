/*
 * Drives the ribbon-cable matrix wizard through its windows and checks what reaches the screen,
 * the two record files and the input window. A test sets fields on the input window, opens the
 * wizard from it, types into named boxes and clicks; the wizard computes, appends to the lists of
 * the result window and writes L and C as records. The sweep choice travels back through boolen
 * and name11 of the input window, so these are read after the wizard has gone. The wizard takes
 * its conductor count when it opens, so nn must be set before open().
 */
#include <QApplication>
#include <QCoreApplication>
#include <filesystem>

#include "Form1.h"
#include "canvas.h"
#include "datafiles.h"
#include "forminput.h"
#include "wizardopening.h"
#include "numtext.h"
#include "recordfile.h"
#include "uitest.h"

namespace {

// Windows are looked up by these names, so a test can ask whether a window still exists after it
// has been unloaded.
const QString kWizard = QStringLiteral("forminput_bian");
const QString kResults = QStringLiteral("formoutput_bian");

// The wizard's fixed Windows-style file names pass through ui::dataFilePath, so the tests look at
// the file where the program's own data paths lead.
std::string lPath() { return ui::dataFilePath(QStringLiteral("c:\\bian_L.det")); }
std::string cPath() { return ui::dataFilePath(QStringLiteral("c:\\bian_c.det")); }

// Three conductors are the default of the fixture: with one of them as reference, the resulting
// matrices have order 2. Tests that need another count overwrite nn before they open the wizard.
class RibbonWizardTest : public uitest::WindowTest {
  protected:
    // The base class sets up first, since input() needs the window environment to find the window
    // whose count is set here.
    void SetUp() override {
        WindowTest::SetUp();
        input()->nn = 3;
    }

    // Looks the window up again on each call instead of keeping a pointer, so it stays usable
    // after uitest::reset().
    static forminput* input() { return ui::windowAs<forminput>(QStringLiteral("forminput")); }

    // The wizard as forminput opens it.
    static void open() { openWizard(input(), linetypes::lineType(linetypes::Wizard::ribbon)); }

    // Radius and spacing are the two boxes that open empty; the other boxes have defaults. Filling
    // these two is therefore enough for a computation.
    static void fill(const QString& rw, const QString& s) {
        uitest::type(kWizard, "Textrw", rw);
        uitest::type(kWizard, "Texts", s);
    }

};

// Uses 4 instead of the fixture's 3, so that a count fixed in the wizard could not pass for the
// one taken from the input window.
TEST_F(RibbonWizardTest, OpensWithTheInputWindowsConductorCount) {
    input()->nn = 4;
    open();
    EXPECT_EQ(uitest::win(kWizard)->windowTitle(), "扁平线CL矩阵向导");
    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        const char* initial;
    };
    // Each row pairs a label and its caption with the box beside it and the value it holds on
    // opening. The empty initial values for radius and spacing are what the missing-input refusals
    // later rely on.
    const Row rows[] = {
        {"labeln", "总的传输线数目  N", "Textn", "4"},
        {"Labelnf", "傅立叶系数的个数  NF", "Textnf", "10"},
        {"Labeliref", "参考导体的数目  IREF", "Textiref", "1"},
        {"Labelrw", "导线半径  RW (毫米)", "Textrw", ""},
        {"Labeltd", "绝缘层厚度  TD (毫米)", "Texttd", "0.254"},
        {"Labeler", "绝缘层相对介电常数  ER", "Texter", "3.5"},
        {"Labels", "相邻线的距离 S (毫米)", "Texts", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(uitest::text(kWizard, r.label), QString::fromUtf8(r.caption));
        EXPECT_EQ(uitest::text(kWizard, r.box), QString::fromUtf8(r.initial)) << r.box;
    }
    // The count is shown but cannot be edited here; it belongs to the input window.
    EXPECT_FALSE(uitest::enabled(kWizard, "Textn"));
    EXPECT_TRUE(uitest::enabled(kWizard, "Textnf"));
    EXPECT_EQ(uitest::text(kWizard, "Label1"), "计 算 N*N 通 用 电 容 矩 阵");
    EXPECT_EQ(uitest::text(kWizard, "Label2"), "及 (N-1)*(N-1) 传 输 线 电 容 和 电 感 矩阵");
    EXPECT_EQ(uitest::text(kWizard, "commandenter"), "计算");
    EXPECT_EQ(uitest::text(kWizard, "commandreturn"), "取消");
    EXPECT_EQ(uitest::text(kWizard, "Option1"), "");
    EXPECT_FALSE(uitest::checked(kWizard, "Option1"));
    EXPECT_FALSE(uitest::checked(kWizard, "Option2"));
    EXPECT_TRUE(uitest::shown(kWizard, "Picture1"));

    EXPECT_EQ(uitest::win(kResults)->windowTitle(), "扁平线CL矩阵向导_结果表单");
    // The result window can already be examined although it is not visible, which is why its
    // captions and empty lists are checked before any computation.
    EXPECT_FALSE(uitest::visible(kResults));
    EXPECT_EQ(uitest::text(kResults, "Label1"), " C L 矩 阵 计 算 结 果 ");
    EXPECT_EQ(uitest::text(kResults, "Label2"), "传 输 线 电 感 矩 阵");
    EXPECT_EQ(uitest::text(kResults, "Label3"), "传 输 线 电 容 矩 阵");
    EXPECT_EQ(uitest::text(kResults, "Label4"), "自 由 空 间 中 的 多 导 体 传 输 线 电 容 矩 阵");
    EXPECT_EQ(uitest::text(kResults, "Label5"), "输 入 参 数");
    EXPECT_EQ(uitest::text(kResults, "Command2"), "完成");
    for (const char* list : {"Listl", "Listc", "Listc0", "Listinput"})
        EXPECT_TRUE(uitest::listLines(kResults, list).isEmpty());
}

// Each refusal shows its message and leaves the files, the lists and the result window alone.
TEST_F(RibbonWizardTest, RefusalsInTheirOrder) {
    // One refused input with the message expected for it. Several rows break two rules at once to
    // pin which check comes first: with nn = 1 and S = 1.49 the spacing message wins over the one
    // about the conductor count.
    struct Case {
        int16_t nn;
        const char *nf, *iref, *rw, *td, *er, *s;
        bool spacingSweep;
        const char* message;
        const char* title;
        ui::Icon icon;
    };
    const ui::Icon excl = ui::Icon::Exclamation, crit = ui::Icon::Critical;
    // With radius 0.5 and insulation 0.25, two insulated wires need 2·(0.5 + 0.25) = 1.5 mm
    // between centres, so 1.49 is refused and 2 is not. The sweep row starts from an acceptable 2,
    // but its smallest spacing is 0.6·2 = 1.2. The product limit is just passed by 3·334 = 1002,
    // and a reference index of 4 exceeds the 3 conductors.
    const Case cases[] = {
        {3, "10", "1", "", "0.254", "3.5", "", false, "请输入参数", "error", excl},
        {3, "10", "1", "0.5", "0.254", "3.5", "", false, "请输入参数", "error", excl},
        {3, "", "1", "0.5", "0.254", "3.5", "2", false, "请输入参数", "error", excl},
        {1, "10", "1", "0.5", "0.25", "3.5", "1.49", false, "导线间距不合理", "warning", crit},
        {3, "10", "1", "0.5", "0.25", "3.5", "1.49", false, "导线间距不合理", "warning", crit},
        {1, "10", "1", "0.5", "0.25", "3.5", "2", false, "传输线数不合理(应>1个)", "error", excl},
        {0, "10", "1", "0.5", "0.25", "3.5", "2", false, "传输线数不合理(应>1个)", "error", excl},
        {3, "10", "4", "0.5", "0.25", "3.5", "2", false, "传输线数不合理(应>1个)", "error", excl},
        {3, "0", "1", "0.5", "0.25", "3.5", "2", false, "参数不合理,无法计算!", "error", excl},
        {3, "10", "0", "0.5", "0.25", "3.5", "2", false, "参数不合理,无法计算!", "error", excl},
        {3, "10", "1", "0", "0.25", "3.5", "2", false, "参数不合理,无法计算!", "error", excl},
        {3, "334", "1", "0.5", "0.25", "3.5", "2", false,
         "参数不合理,无法计算!\n传输线数目×傅立叶系数的个数不能超过1000", "error", excl},
        {3, "10", "1", "0.5", "0.25", "3.5", "2", true, "导线间距不合理", "warning", crit},  // 0.6·S
        {2, "4", "1", "0.5", "0.254", "-1", "1e10", false, "SINGULAR MATRIX", "error", crit},
    };
    for (const Case& c : cases) {
        // Starts each case afresh, so messages, windows and typed values of the previous row
        // cannot influence it; nn has to be set again afterwards.
        uitest::reset();
        input()->nn = c.nn;
        open();
        uitest::type(kWizard, "Textnf", c.nf);
        uitest::type(kWizard, "Textiref", c.iref);
        uitest::type(kWizard, "Textrw", c.rw);
        uitest::type(kWizard, "Texttd", c.td);
        uitest::type(kWizard, "Texter", c.er);
        uitest::type(kWizard, "Texts", c.s);
        if (c.spacingSweep) uitest::check(kWizard, "Option1");
        // Counted after the option is checked, because choosing a sweep shows a message of its
        // own. The click must then add exactly one more.
        const size_t before = uitest::messages().size();
        uitest::click(kWizard, "commandenter");
        // An assertion that stops the test, since back() below would be undefined on an empty
        // message list.
        ASSERT_EQ(uitest::messages().size(), before + 1) << c.message;
        const ui::Message& m = uitest::messages().back();
        EXPECT_EQ(m.text, QString::fromUtf8(c.message));
        EXPECT_EQ(m.title, QString::fromUtf8(c.title)) << c.message;
        EXPECT_EQ(m.icon, c.icon) << c.message;
        EXPECT_FALSE(uitest::visible(kResults)) << c.message;
        EXPECT_FALSE(std::filesystem::exists(lPath())) << c.message;
        EXPECT_FALSE(std::filesystem::exists(cPath())) << c.message;
        EXPECT_TRUE(uitest::visible(kWizard)) << c.message;
        // A null override cursor means that no busy cursor is left behind, including in the
        // singular case, where the calculation had already begun.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A good run comes first to give lists and files some content; the failing second run must then
// change neither.
TEST_F(RibbonWizardTest, SingularMatrixLeavesEarlierResultsAlone) {
    input()->nn = 2;
    open();
    fill("0.5", "3");
    uitest::click(kWizard, "commandenter");
    ASSERT_TRUE(uitest::visible(kResults));
    const QStringList before = uitest::listLines(kResults, "Listl");
    const auto lBytes = std::filesystem::file_size(lPath());
    double record;
    {
        // The reader lives in its own block, so it is gone before the wizard works on the same
        // file again.
        records::RecordFile l(lPath());
        record = l.read(1);
    }
    // With a permittivity of -1 and an enormous spacing the inputs pass the checks, but the matrix
    // cannot be inverted. The failure therefore arises in the middle of the calculation.
    uitest::type(kWizard, "Textnf", "4");
    uitest::type(kWizard, "Texter", "-1");
    fill("0.5", "1e10");
    // The inversion prints its report on the printed-circuit-board wizard's window,
    // made for that without being shown.
    ASSERT_FALSE(ui::windowExists(QStringLiteral("Form1")));
    uitest::click(kWizard, "commandenter");
    ASSERT_FALSE(uitest::messages().empty());
    EXPECT_EQ(uitest::messages().back().text, "SINGULAR MATRIX");
    ASSERT_TRUE(ui::windowExists(QStringLiteral("Form1")));
    EXPECT_FALSE(uitest::visible(QStringLiteral("Form1")));
    const auto* canvas = uitest::win(QStringLiteral("Form1"))->findChild<ui::Canvas*>();
    ASSERT_NE(canvas, nullptr);
    // A print position below the top shows that the report was really printed on the hidden
    // window's canvas.
    EXPECT_GT(canvas->printPosition().y(), 0);
    EXPECT_EQ(uitest::listLines(kResults, "Listl"), before);
    // Seven lines are one block of inputs, the one from the first run; the failed run adds none.
    EXPECT_EQ(uitest::listLines(kResults, "Listinput").size(), 7);
    EXPECT_EQ(std::filesystem::file_size(lPath()), lBytes);
    records::RecordFile l(lPath());
    // The size alone would miss a record overwritten in place, so the first value is compared as
    // well.
    EXPECT_EQ(l.read(1), record);
}

TEST_F(RibbonWizardTest, UnwritableMatrixFileIsReported) {
    // A folder where the C file belongs cannot be opened as a file.
    std::filesystem::create_directories(cPath());
    open();
    fill("0.5", "3");
    uitest::click(kWizard, "commandenter");
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::messages()[0].text, "文件读写错误");
    EXPECT_EQ(uitest::messages()[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(uitest::visible(kResults));
    // Either outcome is accepted: the L file was never made, or it was created and left empty.
    // What must not happen is an L file with records and no C file to match.
    EXPECT_TRUE(!std::filesystem::exists(lPath()) || std::filesystem::file_size(lPath()) == 0)
        << "the L file alone is not written";
}

// Checking an option acts at once, without a computation: it shows a message and sets boolen and
// name11 on the input window. The second choice replaces the first name while boolen stays 1.
TEST_F(RibbonWizardTest, OptionsReportTheSweepToTheInputWindow) {
    open();
    uitest::check(kWizard, "Option1");
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::messages()[0].text, "对 '相邻线的距离' 进行动态分析");
    EXPECT_EQ(uitest::messages()[0].title, "程序信息");
    EXPECT_EQ(uitest::messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(input()->boolen, 1);
    EXPECT_EQ(input()->name11, "(邻线距离)");
    uitest::check(kWizard, "Option2");
    ASSERT_EQ(uitest::messages().size(), 2u);
    EXPECT_EQ(uitest::messages()[1].text, "对 '绝缘层厚度' 进行动态分析");
    EXPECT_EQ(uitest::messages()[1].title, "程序信息");
    EXPECT_EQ(input()->boolen, 1);
    EXPECT_EQ(input()->name11, "(绝缘层厚)");
    // The two options exclude each other, so checking the second clears the first.
    EXPECT_FALSE(uitest::checked(kWizard, "Option1"));
    EXPECT_TRUE(uitest::checked(kWizard, "Option2"));
}

// Cancelling undoes the sweep choice: boolen returns to 0 and name11 to the name that belongs to
// dynamicSet, \"( L )\" for 0 and \"( f )\" for 1.
TEST_F(RibbonWizardTest, CancelRestoresTheAnalysisQuantity) {
    struct Case {
        int16_t dynamicSet;
        const char* name11;
    };
    for (const Case c : {Case{0, "( L )"}, Case{1, "( f )"}}) {
        // Set before the wizard opens, and Option2 is checked before cancelling, so name11 really
        // has to change back.
        input()->dynamicSet = c.dynamicSet;
        open();
        uitest::check(kWizard, "Option2");
        uitest::click(kWizard, "commandreturn");
        EXPECT_EQ(input()->boolen, 0);
        EXPECT_EQ(input()->name11, QString::fromUtf8(c.name11));
        EXPECT_FALSE(ui::windowExists(kWizard));
        EXPECT_FALSE(ui::windowExists(kResults));
    }
    // Loaded afresh: no sweep chosen, defaults back.
    open();
    EXPECT_FALSE(uitest::checked(kWizard, "Option2"));
    EXPECT_EQ(uitest::text(kWizard, "Textrw"), "");
}

// The reference index 3 equals the conductor count and is the largest one accepted. The spacing
// 1.6 lies just above 2·(0.5 + 0.254) = 1.508.
TEST_F(RibbonWizardTest, ComputeListsAndAppends) {
    open();
    uitest::type(kWizard, "Textiref", "3");
    fill("0.5", "1.6");
    uitest::click(kWizard, "commandenter");
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_TRUE(uitest::visible(kResults));
    EXPECT_TRUE(uitest::visible(kWizard));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(uitest::listLines(kResults, "Listinput"),
              (QStringList{"n    =  3", "nf   =  10", "iref =  3", "rw   =  0.5", "td   =  0.254",
                           "er   =  3.5", "s    =  1.6"}));
    const QStringList l = uitest::listLines(kResults, "Listl");
    const QStringList c = uitest::listLines(kResults, "Listc");
    const QStringList c0 = uitest::listLines(kResults, "Listc0");
    // Three conductors less the reference give order 2. L and C list the upper triangle, 2·3/2 = 3
    // lines, while C0 lists all 2·2 = 4 elements.
    ASSERT_EQ(l.size(), 3);
    ASSERT_EQ(c.size(), 3);
    ASSERT_EQ(c0.size(), 4);
    // Each line shows the record written, in the general single-precision format.
    records::RecordFile lFile(lPath()), cFile(cPath());
    // The order of the upper triangle, row by row, is also the order of the records: line t shows
    // record t + 1, since records count from 1.
    const char* upper[] = {"(1,1) = ", "(1,2) = ", "(2,2) = "};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(l[t], QString("L ") + upper[t] +
                            QString::fromStdString(numtext::formatSingle(float(lFile.read(t + 1)))));
        EXPECT_EQ(c[t], QString("C ") + upper[t] +
                            QString::fromStdString(numtext::formatSingle(float(cFile.read(t + 1)))));
    }
    EXPECT_TRUE(l[0].contains("E-07")) << l[0].toStdString();
    EXPECT_TRUE(c[1].startsWith("C (1,2) = -")) << c[1].toStdString();
    // Index 2 is element (2,1) because C0 is listed row by row in full. Off-diagonal capacitances
    // are negative.
    EXPECT_TRUE(c0[2].startsWith("C0 (2,1) = -")) << c0[2].toStdString();

    // A second computation appends to the lists instead of replacing them, so each length doubles.
    uitest::click(kWizard, "commandenter");
    EXPECT_EQ(uitest::listLines(kResults, "Listl").size(), 6);
    EXPECT_EQ(uitest::listLines(kResults, "Listc0").size(), 8);
    EXPECT_EQ(uitest::listLines(kResults, "Listinput").size(), 14);
}

// The sweep has nine steps of order-2 matrices: 9·3 = 27 lines for L and C, 9·4 = 36 for C0. The
// inputs are listed once. A record takes 8 bytes, so each file holds 27·8 = 216 bytes.
TEST_F(RibbonWizardTest, SweepAddsNineBlocks) {
    open();
    uitest::check(kWizard, "Option1");
    // The spacing of 3 keeps even the narrowest step acceptable: 0.6·3 = 1.8 is above 1.508.
    fill("0.5", "3");
    uitest::click(kWizard, "commandenter");
    EXPECT_EQ(uitest::listLines(kResults, "Listl").size(), 27);
    EXPECT_EQ(uitest::listLines(kResults, "Listc").size(), 27);
    EXPECT_EQ(uitest::listLines(kResults, "Listc0").size(), 36);
    EXPECT_EQ(uitest::listLines(kResults, "Listinput").size(), 7);
    EXPECT_EQ(std::filesystem::file_size(lPath()), 27u * 8);
    EXPECT_EQ(std::filesystem::file_size(cPath()), 27u * 8);
}

// forminput opens the wizard with its conductor count; the wizard writes its files and
// "完成" hands back with the sweep choice kept.
TEST_F(RibbonWizardTest, EndToEndBackToTheInputWindow) {
    input()->nn = 4;
    input()->show();
    open();
    EXPECT_EQ(uitest::text(kWizard, "Textn"), "4");
    uitest::check(kWizard, "Option2");
    fill("0.5", "2");
    uitest::click(kWizard, "commandenter");
    ASSERT_TRUE(uitest::visible(kResults));
    // Four conductors give order 3, whose upper triangle has 6 elements, for each of the nine
    // steps.
    EXPECT_EQ(uitest::listLines(kResults, "Listc").size(), 9 * 6);
    uitest::click(kResults, "Command2");
    EXPECT_FALSE(ui::windowExists(kWizard));
    EXPECT_FALSE(ui::windowExists(kResults));
    EXPECT_TRUE(uitest::visible("forminput"));
    EXPECT_EQ(input()->boolen, 1);
    EXPECT_EQ(input()->name11, "(绝缘层厚)");
    // Nine sets of the order-3 upper triangle; the thickness leaves L alone.
    records::RecordFile l(lPath()), c(cPath());
    EXPECT_EQ(std::filesystem::file_size(lPath()), 54u * 8);
    // Block k starts at record 6k + 1, so element (1,1) of the second block is record 7. L must
    // repeat exactly from block to block, while C grows with the insulation thickness.
    for (int k = 1; k < 9; ++k) {
        EXPECT_EQ(l.read(6 * k + 1), l.read(1)) << k;
        EXPECT_GT(c.read(6 * k + 1), c.read(6 * (k - 1) + 1)) << k;
    }
}

// The whole path: forminput's "确 定" opens the wizard with its conductor count, the wizard
// writes its pair, and forminput shows L and C of element (1, 1) from that pair.
TEST_F(RibbonWizardTest, InputWindowReadsTheWizardsFiles) {
    const QString W = QStringLiteral("forminput");
    uitest::win(W)->show();
    uitest::type(W, "TextNP1", "3");
    uitest::type(W, "TextLEN", "0.3");
    // The entry at index 1 selects this wizard; the caption is checked next so that a reordered
    // list fails here and not further on.
    uitest::pick(W, "Combo1", 1);
    ASSERT_EQ(uitest::text(W, "Combo1"), "扁平线CL矩阵");
    uitest::click(W, "Command1");
    ASSERT_TRUE(uitest::visible(kWizard));
    EXPECT_EQ(input()->str_L, "c:\\bian_L.det");
    EXPECT_EQ(input()->str_c, "c:\\bian_c.det");
    EXPECT_EQ(uitest::text(kWizard, "Textn"), "3");
    fill("0.5", "1.6");
    uitest::click(kWizard, "commandenter");
    uitest::click(kResults, "Command2");
    EXPECT_FALSE(ui::windowExists(kWizard));
    EXPECT_EQ(input()->boolen, 0);

    // Order 2 leaves two lines to enter; the first is passed on with the next button and the
    // second finishes with the enter button.
    for (int c = 1; c <= 2; ++c) {
        uitest::type(W, "TextVSR", "1");
        uitest::click(W, c == 1 ? "Commandnext1" : "Commandenter1");
    }
    // The message text is streamed only when the assertion fails, so index 0 is not read from an
    // empty list.
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    records::RecordFile l(lPath()), c(cPath());
    EXPECT_EQ(uitest::text(W, "TextL"), QString::fromStdString(numtext::formatDouble(l.read(1))));
    EXPECT_EQ(uitest::text(W, "TextC"), QString::fromStdString(numtext::formatDouble(c.read(1))));
    // Guards against the comparisons above agreeing merely because both sides are zero.
    EXPECT_NE(l.read(1), 0.0);
}

// Closing by the frame must do what the cancel button does, and must not ask the program to exit.
TEST_F(RibbonWizardTest, ClosingTheWizardsFrameCancels) {
    open();
    uitest::check(kWizard, "Option1");
    uitest::win(kWizard)->close();
    EXPECT_FALSE(uitest::visible(kWizard));
    // close() only hides the window at first; it is unloaded once the pending events have been
    // processed, so its existence is checked after this call.
    uitest::settle();
    EXPECT_FALSE(ui::windowExists(kWizard));
    EXPECT_EQ(input()->boolen, 0);
    EXPECT_EQ(input()->name11, "( L )");
    EXPECT_EQ(uitest::exitRequests(), 0);
}

// Closing the results by the frame counts as finishing, not cancelling: both windows go, but the
// sweep choice stays with the input window.
TEST_F(RibbonWizardTest, ClosingTheResultsFrameFinishes) {
    open();
    uitest::check(kWizard, "Option1");
    fill("0.5", "3");
    uitest::click(kWizard, "commandenter");
    ASSERT_TRUE(uitest::visible(kResults));
    uitest::win(kResults)->close();
    EXPECT_FALSE(uitest::visible(kResults));
    EXPECT_FALSE(uitest::visible(kWizard));
    uitest::settle();
    EXPECT_FALSE(ui::windowExists(kWizard));
    EXPECT_FALSE(ui::windowExists(kResults));
    EXPECT_EQ(input()->boolen, 1);
    EXPECT_EQ(input()->name11, "(邻线距离)");
    EXPECT_EQ(uitest::exitRequests(), 0);
}

}  // namespace
