// The printed-circuit-board wizard's windows, driven as a user would: opened with the
// analysis window's conductor count, its checks and messages, a sweep computed and
// written, the result lists, and the way back to the analysis window.
#include <QCoreApplication>
#include <QLabel>
#include <filesystem>

#include "Form1.h"
#include "Module1_pcb.h"
#include "canvas.h"
#include "datafiles.h"
#include "forminput.h"
#include "wizardopening.h"
#include "numtext.h"
#include "pcbwizard.h"
#include "recordfile.h"
#include "recordwriter.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::messages;
using uitest::text;
using uitest::type;

// Fixture for the PCB wizard. openWizard must come before fill, since the entries typed belong to
// Form1. A press of Command1 then either adds a message or opens Form2 and writes the pair of
// record files, which the tests read back directly.
class PcbWizard : public uitest::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        lPath_ = ui::dataFilePath("c:\\pcb_L.det");
        cPath_ = ui::dataFilePath("c:\\pcb_c.det");
    }

    // The analysis window hands over its conductor count and shows the wizard.
    forminput* openWizard(int16_t nn) {
        auto* in = ui::windowAs<forminput>("forminput");
        // The count is set directly, which skips the general data entry;
        // OpenedFromTheAnalysisWindowWhichThenReadsTheMatrices goes through the real entry
        // instead.
        in->nn = nn;
        ::openWizard(in, linetypes::lineType(linetypes::Wizard::pcb));
        return in;
    }
    // Text1(4) is left out because it shows the conductor count handed over by the analysis window
    // and is disabled. For the same reason t.lands is never typed, and a test must keep it equal
    // to nn if it also passes the texts to checkPcbTexts.
    void fill(const PcbTexts& t) {
        type("Form1", "Text1(0)", QString::fromStdString(t.segments));
        type("Form1", "Text1(1)", QString::fromStdString(t.reference));
        type("Form1", "Text1(2)", QString::fromStdString(t.width));
        type("Form1", "Text1(3)", QString::fromStdString(t.spacing));
        type("Form1", "Text1(5)", QString::fromStdString(t.thickness));
        type("Form1", "Text1(6)", QString::fromStdString(t.permittivity));
    }
    // True as soon as one of the two exists, so expecting false demands that neither file was
    // created.
    bool filesExist() const { return std::filesystem::exists(lPath_) || std::filesystem::exists(cPath_); }
    // Turns the rows of a Form2 list into std::string so that they compare directly with the
    // vectors pcbListLines returns.
    static std::vector<std::string> lines(const char* list) {
        std::vector<std::string> out;
        for (const QString& l : uitest::listLines("Form2", list)) out.push_back(l.toStdString());
        return out;
    }

    std::string lPath_, cPath_;
};

TEST_F(PcbWizard, OpensWithTheConductorCountAndTheDefaults) {
    openWizard(4);
    EXPECT_EQ(uitest::win("Form1")->windowTitle(), "PCB线CL矩阵向导");
    EXPECT_EQ(text("Form1", "Text1(4)"), "4");
    EXPECT_FALSE(uitest::enabled("Form1", "Text1(4)"));
    // Entry 4 only keeps the indexes aligned with Text1; the loop skips it because the count was
    // checked above.
    const char* initial[7] = {"10", "", "", "", "4", "1.194", "4.7"};
    for (int i : {0, 1, 2, 3, 5, 6}) EXPECT_EQ(text("Form1", ui::arrayName("Text1", i)), initial[i]) << i;
    // The captions run in another order than the boxes: Label5(0) names the conductor count, which
    // is Text1(4), while Label5(1) to Label5(4) name Text1(0) to Text1(3). Only 5 and 6 match.
    const char* labels[7] = {"导体数目",       "导体分段数目", "参考导线标号",  "导体宽度(毫米)",
                             "导体间距(毫米)", "板厚度(毫米)", "板相对介电常数"};
    for (int r = 0; r < 7; ++r) EXPECT_EQ(text("Form1", ui::arrayName("Label5", r)), labels[r]);
    EXPECT_EQ(text("Form1", "Label1"), "计算PCB中的单位长度电容和电感矩阵");
    EXPECT_EQ(text("Form1", "Label2"), "清输入参数");
    EXPECT_EQ(text("Form1", "Command1"), "计算");
    EXPECT_EQ(text("Form1", "Command2"), "取消");
    // No option is chosen at the start, so a calculation without a choice is a single set and not
    // a sweep.
    for (const char* o : {"Option1", "Option2", "Option3"}) {
        EXPECT_EQ(text("Form1", o), "");
        EXPECT_FALSE(uitest::checked("Form1", o));
    }
}

TEST_F(PcbWizard, RefusedEntriesShowTheirMessageAndTouchNothing) {
    struct Case {
        int16_t nn;
        PcbTexts texts;  // lands unused: it comes from the analysis window
        const char* message;
        const char* title;
        ui::Icon icon;
    };
    // The blanks pin the order of the checks. With nn 1 and an empty width the message is about N,
    // so the count comes before completeness; reference 4 of 3 with an empty width reports the
    // reference, so that comes before completeness too. Spacing 0 or -1 has its own message, but
    // "abc" gets the general one. The last case is just over the limit: 3 × 667 = 2001, while 3 ×
    // 666 = 1998 would fit.
    const Case cases[] = {
        {1,
         {"", "10", "", "", "", "1.194", "4.7"},
         "N不能为1或0\n请重新输入",
         "error",
         ui::Icon::Exclamation},
        {0, {"", "10", "1", "1", "1", "1", "1"}, "N不能为1或0\n请重新输入", "error", ui::Icon::Exclamation},
        {3,
         {"", "10", "4", "", "", "1.194", "4.7"},
         "参考导线标号不能超过导线总数目\n请重新输入",
         "Warning",
         ui::Icon::Critical},
        {3, {"", "10", "1", "", "0.5", "1.194", "4.7"}, "参数不全!", "error", ui::Icon::Exclamation},
        {3,
         {"", "10", "1", "0.5", "0", "1.194", "4.7"},
         "导体间隔应大于宽度!",
         "warning",
         ui::Icon::Critical},
        {3,
         {"", "10", "1", "0.5", "-1", "1.194", "4.7"},
         "导体间隔应大于宽度!",
         "warning",
         ui::Icon::Critical},
        {3,
         {"", "10", "1", "0.5", "abc", "1.194", "4.7"},
         "参数不合理,无法计算!",
         "error",
         ui::Icon::Exclamation},
        {3,
         {"", "0", "1", "0.5", "0.5", "1.194", "4.7"},
         "参数不合理,无法计算!",
         "error",
         ui::Icon::Exclamation},
        {3,
         {"", "10", "0", "0.5", "0.5", "1.194", "4.7"},
         "参数不合理,无法计算!",
         "error",
         ui::Icon::Exclamation},
        {3,
         {"", "10", "1", "0.5", "0.5", "0", "4.7"},
         "参数不合理,无法计算!",
         "error",
         ui::Icon::Exclamation},
        {3,
         {"", "667", "1", "0.5", "0.5", "1.194", "4.7"},
         "参数不合理,无法计算!\n导体数目×分段数不能超过2000",
         "error",
         ui::Icon::Exclamation},
    };
    for (const Case& c : cases) {
        // Each case needs an empty message list, because exactly one message is expected after the
        // press.
        uitest::reset();
        openWizard(c.nn);
        fill(c.texts);
        click("Form1", "Command1");
        ASSERT_EQ(messages().size(), 1u) << c.message;
        EXPECT_EQ(messages()[0].text, c.message);
        EXPECT_EQ(messages()[0].title, c.title);
        EXPECT_EQ(messages()[0].icon, c.icon);
        EXPECT_FALSE(filesExist()) << c.message;
        EXPECT_FALSE(ui::windowExists("Form2")) << c.message;
        // The wizard stays open after a refusal, so the entries can be corrected.
        EXPECT_TRUE(uitest::visible("Form1"));
    }
}

TEST_F(PcbWizard, SweepIsComputedWrittenListedAndHandedBack) {
    forminput* in = openWizard(3);
    const PcbTexts texts{"3", "10", "3", "0.5", "0.3", "1.194", "4.7"};
    fill(texts);
    // Choosing the option acts at once: it shows the notice and sets boolen and name11 in the
    // analysis window before anything is computed.
    uitest::check("Form1", "Option3");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "对 '板相对介电常数' 进行动态分析");
    EXPECT_EQ(messages()[0].title, "程序信息");
    EXPECT_EQ(messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(in->boolen, 1);
    EXPECT_EQ(in->name11, "(相对介电数)");

    click("Form1", "Command1");
    // Still only the notice from the option: a successful calculation adds no message.
    ASSERT_EQ(messages().size(), 1u);
    ASSERT_TRUE(uitest::visible("Form2"));
    EXPECT_TRUE(uitest::visible("Form1"));
    EXPECT_EQ(uitest::win("Form2")->windowTitle(), "PCB线CL矩阵向导_结果表单");
    EXPECT_EQ(text("Form2", "Command1"), "完成");
    EXPECT_EQ(text("Form2", "Label1"), "输出电感和电容矩阵");
    // Each list stands under its label.
    struct Heading {
        const char* list;
        const char* label;
    };
    for (const Heading h : {Heading{"LIST1", "单位长度电感矩阵"}, Heading{"List2", "单位长度电容矩阵"},
                            Heading{"List3", "通用电容矩阵"}}) {
        const QWidget* list = ui::control(uitest::win("Form2"), h.list);
        ASSERT_NE(list, nullptr) << h.list;
        // Takes a label that ends at or above the list's top edge and has the same left edge. If
        // several qualify, the last in child order wins, so moving or reordering labels on Form2
        // can change the result.
        const QLabel* above = nullptr;
        for (const QLabel* l : uitest::win("Form2")->findChildren<QLabel*>())
            if (l->geometry().bottom() <= list->geometry().top() && l->x() == list->x()) above = l;
        ASSERT_NE(above, nullptr) << h.list;
        EXPECT_EQ(above->text(), h.label) << h.list;
    }

    // What the window shows and writes is the computation's own, set after set.
    const PcbRun run = pcbRun(checkPcbTexts(texts).inputs, PcbSweep::permittivity);
    // Stops the test here if the count is wrong, since the loops below index sets 0 to 8.
    ASSERT_EQ(run.sets.size(), 9u);
    const PcbLines expected = pcbListLines(run.sets);
    EXPECT_EQ(lines("LIST1"), expected.inductance);
    EXPECT_EQ(lines("List2"), expected.capacitance);
    EXPECT_EQ(lines("List3"), expected.freeSpace);
    // Two signal conductors give three elements per set, (1,1), (1,2) and (2,2). List3 has just
    // those, 27 lines; LIST1 has one line more per set, 36.
    EXPECT_EQ(lines("LIST1").size(), 9u * 4);
    EXPECT_EQ(lines("List3").size(), 9u * 3);
    records::RecordFile lFile(lPath_), cFile(cPath_);
    for (int s = 0; s < 9; ++s)
        for (int i = 1; i <= 2; ++i)
            for (int j = i; j <= 2; ++j) {
                // Exact equality is intended: the file holds the computed doubles unrounded, and
                // the same inputs give the same values again. Only j >= i is stored.
                EXPECT_EQ(lFile.read(records::setRecord(s, i, j, 2)), run.sets[s].L(i, j));
                EXPECT_EQ(cFile.read(records::setRecord(s, i, j, 2)), run.sets[s].C(i, j));
            }
    // Nine sets of three elements at 8 bytes each make 216 bytes, so nothing but the sweep is in
    // the file.
    EXPECT_EQ(std::filesystem::file_size(lPath_), 9u * 3 * 8);

    // A second press appends: the lists are never cleared.
    click("Form1", "Command1");
    EXPECT_EQ(lines("LIST1").size(), 2 * 9u * 4);

    click("Form2", "Command1");
    uitest::settle();
    EXPECT_FALSE(ui::windowExists("Form1"));
    EXPECT_FALSE(ui::windowExists("Form2"));
    // Finishing keeps the sweep choice for the analysis, whereas cancelling resets it.
    EXPECT_EQ(in->boolen, 1);
    EXPECT_EQ(in->name11, "(相对介电数)");
}

TEST_F(PcbWizard, OpenedFromTheAnalysisWindowWhichThenReadsTheMatrices) {
    // General data for three conductors (two signal conductors) and the PCB line type.
    uitest::win("forminput")->show();
    // Three conductors include the reference, so the per-conductor data below is entered twice:
    // Commandnext1 after the first, Commandenter1 after the last.
    type("forminput", "TextNP1", "3");
    type("forminput", "TextLEN", "0.3");
    type("forminput", "Combo1", "PCB线CL矩阵");
    click("forminput", "Command1");
    ASSERT_TRUE(uitest::visible("Form1"));
    EXPECT_EQ(text("Form1", "Text1(4)"), "3");

    const PcbTexts texts{"3", "10", "2", "0.4", "0.2", "1.194", "4.7"};
    fill(texts);
    uitest::check("Form1", "Option2");
    click("Form1", "Command1");
    click("Form2", "Command1");
    uitest::settle();
    auto* in = ui::windowAs<forminput>("forminput");
    EXPECT_EQ(in->boolen, 1);
    EXPECT_EQ(in->name11, "(导体间距)");

    for (const char* c : {"TextRDC", "TextRFREQ", "TextVSR", "TextVSI", "TextVLR", "TextVLI"})
        type("forminput", c, "1");
    click("forminput", "Commandnext1");
    for (const char* c : {"TextRDC", "TextRFREQ", "TextVSR", "TextVSI", "TextVLR", "TextVLI"})
        type("forminput", c, "1");
    click("forminput", "Commandenter1");
    const PcbRun run = pcbRun(checkPcbTexts(texts).inputs, PcbSweep::spacing);
    ASSERT_EQ(run.sets.size(), 9u);
    // After the last conductor the analysis shows element (1,1) of the first set, read from the
    // pair the wizard wrote.
    EXPECT_EQ(text("forminput", "TextL"), QString::fromStdString(numtext::formatDouble(run.sets[0].L(1, 1))));
    EXPECT_EQ(text("forminput", "TextC"), QString::fromStdString(numtext::formatDouble(run.sets[0].C(1, 1))));
    // The one message is the sweep notice; reading the pair raised no error.
    EXPECT_TRUE(messages().size() == 1u) << messages().back().text.toStdString();
}

TEST_F(PcbWizard, EachOptionSweepsItsQuantity) {
    struct Case {
        const char* option;
        PcbSweep sweep;
        const char* message;
        const char* name11;
    };
    const Case cases[] = {
        {"Option1", PcbSweep::thickness, "对 '板厚度' 进行动态分析", "(板厚度)"},
        {"Option2", PcbSweep::spacing, "对 '导体间距' 进行动态分析", "(导体间距)"},
        {"Option3", PcbSweep::permittivity, "对 '板相对介电常数' 进行动态分析", "(相对介电数)"}};
    const PcbTexts texts{"2", "6", "1", "0.5", "0.4", "1.194", "4.7"};
    // Opened once for all three cases, so each later case also tests switching from the previous
    // quantity within the same window.
    forminput* in = openWizard(2);
    fill(texts);
    for (const Case& c : cases) {
        uitest::check("Form1", c.option);
        EXPECT_EQ(messages().back().text, c.message);
        EXPECT_EQ(in->name11, c.name11);
        EXPECT_EQ(in->boolen, 1);
        click("Form1", "Command1");
        // Later presses keep sweeping the quantity last chosen.
        const PcbRun run = pcbRun(checkPcbTexts(texts).inputs, c.sweep);
        for (int s = 0; s < 9; ++s) {
            // Two conductors leave a single element per set, so set s is record s + 1: set 0 is
            // record 1 and set 8 is record 9.
            EXPECT_EQ(records::RecordFile(lPath_).read(s + 1), run.sets[s].L(1, 1))
                << c.option << " set " << s;
            EXPECT_EQ(records::RecordFile(cPath_).read(s + 1), run.sets[s].C(1, 1))
                << c.option << " set " << s;
        }
        // The comparisons above would also pass if no set differed from another; this shows that
        // the quantity really varies between the first and last set.
        EXPECT_NE(run.sets[0].C(1, 1), run.sets[8].C(1, 1));
    }
}

TEST_F(PcbWizard, CancelAndFrameCloseDropTheSweepChoice) {
    struct Case {
        int16_t dynamicSet;
        bool throughFrame;
        const char* name11;
    };
    // The title after giving up depends on dynamicSet: 1 gives "( f )", 0 gives "( L )". Closing
    // by the frame must do the same as Command2.
    for (const Case c : {Case{0, false, "( L )"}, Case{1, false, "( f )"}, Case{0, true, "( L )"}}) {
        uitest::reset();
        forminput* in = openWizard(4);
        in->dynamicSet = c.dynamicSet;
        // Sets boolen to 1 and name11 to the thickness title, so the values checked after closing
        // show a real reset.
        uitest::check("Form1", "Option1");
        if (c.throughFrame)
            uitest::win("Form1")->close();
        else
            click("Form1", "Command2");
        uitest::settle();
        EXPECT_FALSE(ui::windowExists("Form1"));
        EXPECT_EQ(in->boolen, 0);
        EXPECT_EQ(in->name11, c.name11);
        // Opened again, the wizard starts from its defaults.
        openWizard(6);
        EXPECT_EQ(text("Form1", "Text1(4)"), "6");
        EXPECT_EQ(text("Form1", "Text1(6)"), "4.7");
    }
}

TEST_F(PcbWizard, ResultFrameCloseFinishesTheWizard) {
    openWizard(2);
    fill({"", "10", "1", "0.5", "0.5", "1.194", "4.7"});
    click("Form1", "Command1");
    ASSERT_TRUE(uitest::visible("Form2"));
    // One signal conductor and no sweep: one set with one element, hence one line.
    EXPECT_EQ(uitest::listLines("Form2", "LIST1").size(), 1);
    uitest::win("Form2")->close();
    uitest::settle();
    EXPECT_FALSE(ui::windowExists("Form1"));
    EXPECT_FALSE(ui::windowExists("Form2"));
}

TEST_F(PcbWizard, SingularMatrixAbandonsTheWholeCalculation) {
    openWizard(2);
    // Two single-segment lands whose self and mutual potential cancel exactly.
    fill({"", "1", "1", "0.0254", "0.11288346887352241", "1.194", "4.7"});
    // With a sweep chosen, one singular set must discard the other sets as well, not just itself.
    uitest::check("Form1", "Option2");
    {
        // The braces end the writer before the wizard runs. Only the L file is prepared, so the C
        // file must still be absent at the end.
        testrecords::RecordWriter l(lPath_);  // an earlier run's records must stay
        l.write(1, 42.0);
    }
    auto* pcb = ui::windowAs<Form1>("Form1");
    const auto* canvas = pcb->findChild<ui::Canvas*>();
    ASSERT_NE(canvas, nullptr);
    const double printedBefore = canvas->printPosition().y();
    click("Form1", "Command1");
    // The first message is the sweep notice, the second the report of the singular matrix.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1].text, "SINGULAR MATRIX");
    EXPECT_EQ(messages()[1].title, "error");
    EXPECT_EQ(messages()[1].icon, ui::Icon::Critical);
    EXPECT_GT(canvas->printPosition().y(), printedBefore);  // printed on the wizard's window too
    EXPECT_FALSE(ui::windowExists("Form2"));
    EXPECT_EQ(records::RecordFile(lPath_).read(1), 42.0);
    EXPECT_FALSE(std::filesystem::exists(cPath_));
}

TEST_F(PcbWizard, UnwritableMatrixFileIsReportedAndNothingShown) {
    openWizard(3);
    fill({"", "10", "1", "0.5", "0.5", "1.194", "4.7"});
    // A directory at this path makes writing the C file fail. It also means filesExist() would be
    // true here, so the L file is checked by itself.
    std::filesystem::create_directories(cPath_);  // a folder where the C file should be
    click("Form1", "Command1");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "文件读写错误");
    EXPECT_EQ(messages()[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(ui::windowExists("Form2"));
    EXPECT_FALSE(std::filesystem::exists(lPath_));  // the pair is written together or not at all
}

// The singular matrix travels back as the inversion's answer: only the wizard that met
// it reports it (another wizard's report, printed on an unseen Form1, is in its own tests).
TEST_F(PcbWizard, AnInversionAloneTouchesNoWindow) {
    EXPECT_FALSE(ui::windowExists("Form1"));
    // A zero matrix offers no pivot, so the elimination cannot proceed.
    RealMatrix<float> a(2, 2), b(2, 2);  // all zero
    EXPECT_EQ(gjinvert(a, 2, b, 2), GjOutcome::singular);
    // The outcome is only returned; reporting it must not bring a Form1 into being.
    EXPECT_FALSE(ui::windowExists("Form1"));
}

}  // namespace
