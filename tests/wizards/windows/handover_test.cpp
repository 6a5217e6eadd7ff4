// The hand-over between the analysis window and its wizards, driven as a user would and
// taken from the one table of line types: which wizard each line type opens and which
// pair it records, what giving up a sweep tells the analysis, and the analysis refusing
// elements that no longer belong to the pair on disk.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "datafiles.h"
#include "forminput.h"
#include "linetypes.h"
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

const QString W = QStringLiteral("forminput");
const char* const kConductorTexts[] = {"TextRDC", "TextRFREQ", "TextVSR", "TextVSI", "TextVLR", "TextVLI"};

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
forminput* input() { return ui::windowAs<forminput>(W); }

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What each wizard's "取消" is called.
QString cancelButton(linetypes::Wizard w) {
    switch (w) {
        case linetypes::Wizard::pcb:
            return "Command2";
        case linetypes::Wizard::ribbon:
            return "commandreturn";
        case linetypes::Wizard::wire:
            return "Command5";
        case linetypes::Wizard::plane:
            return "Command2";
    }
    return {};
}

class Handover : public uitest::WindowTest {
  protected:
    // The general data of np1 conductors and the line type at index k of Combo1.
    static void general(int np1, int k) {
        uitest::win(W)->show();
        type(W, "TextNP1", QString::number(np1));
        type(W, "TextLEN", "0.3");
        uitest::pick(W, "Combo1", k);
        click(W, "Command1");
    }
    static void conductors(int n) {
        for (int c = 1; c <= n; ++c) {
            for (const char* t : kConductorTexts) type(W, t, "1");
            click(W, c < n ? "Commandnext1" : "Commandenter1");
        }
    }
    // The PCB wizard of three lands computes with this land width and writes its pair.
    static void pcbRun(const char* width) {
        type("Form1", "Text1(1)", "1");
        type("Form1", "Text1(2)", width);
        type("Form1", "Text1(3)", "0.5");
        click("Form1", "Command1");
    }
    static PcbSet pcbSet(const char* width) {
        return ::pcbRun(checkPcbTexts({"3", "10", "1", width, "0.5", "1.194", "4.7"}).inputs, PcbSweep::none)
            .sets[0];
    }
    // Three conductors from the PCB wizard, the elements stepped through to (2, 2).
    static void toLastElement(const char* width) {
        general(3, 0);
        pcbRun(width);
        conductors(2);
        click(W, "Commandnext2");
        click(W, "Commandnext2");
        ASSERT_TRUE(uitest::shown(W, "Commandenter2"));
    }
    static std::string lPath() { return ui::dataFilePath("c:\\pcb_L.det"); }
    static std::string cPath() { return ui::dataFilePath("c:\\pcb_c.det"); }
};

TEST_F(Handover, EachLineTypeOpensItsWizardAndRecordsItsPair) {
    const auto types = linetypes::lineTypes();
    // The three specified items keep their texts and places; the ground-plane wizard follows.
    ASSERT_EQ(types.size(), 4u);
    const char* const items[] = {"PCB线CL矩阵", "扁平线CL矩阵", "常规传输线CL矩阵", "微带线/带状线CL矩阵"};
    for (size_t k = 0; k < types.size(); ++k) EXPECT_EQ(types[k].combo, items[k]);
    for (size_t k = 0; k < types.size(); ++k) {
        const linetypes::LineType& t = types[k];
        uitest::reset();
        auto* combo = ui::control<QComboBox>(uitest::win(W), "Combo1");
        ASSERT_EQ(combo->count(), int(types.size()));
        EXPECT_EQ(combo->itemText(int(k)), q(t.combo));
        general(4, int(k));
        EXPECT_TRUE(uitest::visible(q(t.window))) << t.window;
        EXPECT_EQ(input()->str_L, q(t.fileL));
        EXPECT_EQ(input()->str_c, q(t.fileC));
        for (const linetypes::LineType& other : types) {
            if (other.window == t.window) continue;
            EXPECT_FALSE(uitest::visible(q(other.window))) << other.window;
        }
    }
}

// Giving up a wizard sweep names the analysis' own swept quantity: the frequency when
// dynamicSet is 1, the length otherwise. dynamicSet is -10 after a run on a wizard sweep;
// the sweep given up, no wizard quantity is swept and nothing names the frequency, so the
// titles name the length, as a new window does.
TEST_F(Handover, GivingUpAWizardSweepNamesTheLengthUnlessTheFrequencyIsSwept) {
    struct Case {
        int16_t dynamicSet;
        const char* name11;
    };
    const Case cases[] = {{0, "( L )"}, {1, "( f )"}, {-10, "( L )"}};
    const auto types = linetypes::lineTypes();
    for (size_t k = 0; k < types.size(); ++k)
        for (const Case& c : cases) {
            const linetypes::LineType& t = types[k];
            uitest::reset();
            general(4, int(k));
            ASSERT_TRUE(uitest::visible(q(t.window)));
            input()->dynamicSet = c.dynamicSet;
            input()->boolen = 1;
            input()->name11 = q(t.sweeps.front().titleSuffix);
            click(q(t.window), cancelButton(t.wizard));
            uitest::settle();
            EXPECT_FALSE(ui::windowExists(q(t.window))) << t.window;
            EXPECT_EQ(input()->boolen, 0) << t.window << " " << c.dynamicSet;
            EXPECT_EQ(input()->name11, QString::fromUtf8(c.name11)) << t.window << " " << c.dynamicSet;
            EXPECT_EQ(input()->dynamicSet, c.dynamicSet);
        }
}

// The relabelling as the user met it, through the windows alone: a radius sweep of two wires
// above a plane is run and its step 1 shown as "0.8倍"; then the wire wizard's permittivity
// option is picked and 取消 pressed. The results window still shows the radius sweep's labels
// and plot; only the next run may show other ones.
TEST_F(Handover, TheWireWizardsOptionsAndCancelLeaveTheShownRunsLabels) {
    const QString wires = QStringLiteral("Form1_chang");
    general(3, 2);
    ASSERT_TRUE(uitest::visible(wires));
    click(wires, "Command1(2)");
    type(wires, "textER(2)", "1");
    type(wires, "TextMUR(2)", "1");
    click(wires, "Command2(2)");
    uitest::check(wires, "Option7");  // the radius sweep
    for (const auto [r, h, y] : {std::array{"0.5", "0.01", "0"}, std::array{"0.5", "0.012", "0.004"}}) {
        type(wires, "TextR(2)", r);
        type(wires, "TextX(2)", h);
        type(wires, "TextY(2)", y);
        click(wires, uitest::shown(wires, "CommandNEXT(2)") ? "CommandNEXT(2)" : "Commandenter(2)");
    }
    ASSERT_EQ(messages().size(), 1u);  // the sweep's notice
    ASSERT_TRUE(uitest::visible("Form2_chang"));
    conductors(2);
    click(W, "Commandnext2");
    click(W, "Commandnext2");
    click(W, "Commandenter2");
    ASSERT_EQ(messages().size(), 1u) << messages().back().text.toStdString();
    ASSERT_TRUE(uitest::visible("outputform"));
    for (int i = 0; i < 4; ++i) click("outputform", "Command1");
    ASSERT_EQ(text("outputform", "Text5"), "0.8倍");

    uitest::check(wires, "Option4");  // the permittivity sweep
    ASSERT_EQ(messages().size(), 2u);
    click(wires, "Command5");  // 取消
    uitest::settle();
    EXPECT_FALSE(ui::windowExists(wires));
    click("outputform", "Command4");
    click("outputform", "Command1");
    EXPECT_EQ(text("outputform", "Text5"), "0.8倍");
    click("outputform", "Command1");  // no step before the first
    EXPECT_EQ(text("outputform", "Text5"), "0.8倍");
    for (int i = 0; i < 8; ++i) click("outputform", "Command4");
    EXPECT_EQ(text("outputform", "Text5"), "1.2倍");
}

TEST_F(Handover, AWizardRunBetweenTheElementsAndTheFinalConfirmationIsRefused) {
    toLastElement("0.5");
    const PcbSet first = pcbSet("0.5");
    EXPECT_EQ(text(W, "TextL"), q(numtext::formatDouble(first.L(2, 2))));
    pcbRun("0.8");  // the wizard stays usable: a second computation rewrites the pair
    const size_t before = messages().size();
    click(W, "Commandenter2");
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back().text, "矩阵文件已被重新计算,请重新输入各元素!");
    EXPECT_EQ(messages().back().title, "error");
    EXPECT_EQ(messages().back().icon, ui::Icon::Exclamation);
    EXPECT_FALSE(ui::windowExists("outputform"));
    EXPECT_FALSE(std::filesystem::exists(ui::dataFilePath("c:\\dynamic.det")));
    // The elements are asked for again, from the new pair.
    const PcbSet second = pcbSet("0.8");
    EXPECT_EQ(text(W, "element(0)"), "1  1");
    EXPECT_EQ(text(W, "TextL"), q(numtext::formatDouble(second.L(1, 1))));
    EXPECT_EQ(text(W, "TextC"), q(numtext::formatDouble(second.C(1, 1))));
    EXPECT_TRUE(uitest::shown(W, "Commandnext2"));
    EXPECT_FALSE(uitest::shown(W, "Commandenter2"));
    click(W, "Commandnext2");
    click(W, "Commandnext2");
    click(W, "Commandenter2");
    EXPECT_EQ(messages().size(), before + 1);
    ASSERT_TRUE(uitest::visible("outputform"));
    const LineTask& task = input()->task;
    for (int i = 1; i <= 2; ++i)
        for (int j = i; j <= 2; ++j) EXPECT_EQ(task.L[i][j], float(second.L(i, j))) << i << j;
}

// A record written into the pair between the element step and the final confirmation
// meets the element step's checks there too: what single precision cannot hold is a file
// fault, and a number it holds but no line has gives no solution. Nothing is shown.
TEST_F(Handover, ANonNumberWrittenBeforeTheFinalConfirmationIsRefused) {
    struct Case {
        double bad;
        const char* message;
    };
    const Case cases[] = {{std::numeric_limits<double>::quiet_NaN(), "文件读写错误"},
                          {-std::numeric_limits<double>::infinity(), "文件读写错误"},
                          {1e300, "文件读写错误"},
                          {1e30, "传输线参数不合理,无法计算!"}};
    for (const auto [bad, wanted] : cases) {
        uitest::reset();
        toLastElement("0.5");
        {
            testrecords::RecordWriter l(lPath());
            l.write(records::detrecord(2, 2, 2), bad);
            ASSERT_TRUE(l.close());
        }
        const size_t before = messages().size();
        click(W, "Commandenter2");
        ASSERT_EQ(messages().size(), before + 1) << bad;
        EXPECT_EQ(messages().back().text, QString::fromUtf8(wanted)) << bad;
        EXPECT_FALSE(ui::windowExists("outputform")) << bad;
        EXPECT_FALSE(std::filesystem::exists(ui::dataFilePath("c:\\dynamic.det"))) << bad;
        EXPECT_NE(text(W, "TextL").toLower(), "nan");
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) EXPECT_TRUE(std::isfinite(input()->task.L[i][j]));
    }
}

// The disk fills while the wizard writes a sweep: the wizard says so and both files of
// the pair are as they were. The wizard runs in a child process whose files may not grow
// beyond a few records.
TEST_F(Handover, AWizardWriteFailingPartWayShowsTheBoxAndLeavesThePairAlone) {
    general(3, 0);
    pcbRun("0.5");
    const std::string oldL = bytesOf(lPath()), oldC = bytesOf(cPath());
    ASSERT_EQ(oldL.size(), 3u * 8);
    for (rlim_t limit : {rlim_t(0), rlim_t(8), rlim_t(3 * 8), rlim_t(9 * 3 * 8 - 1)}) {
        const pid_t pid = fork();
        if (pid == 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit small{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(3);
            uitest::check("Form1", "Option3");  // nine sets: more than the files hold
            ui::discardWindow("Form2");
            uitest::settle();
            const size_t before = messages().size();
            click("Form1", "Command1");
            const bool box = messages().size() == before + 1 && messages().back().text == "文件读写错误";
            _exit(box && !ui::windowExists("Form2") ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "limit " << limit;
        EXPECT_EQ(bytesOf(lPath()), oldL) << "limit " << limit;
        EXPECT_EQ(bytesOf(cPath()), oldC) << "limit " << limit;
    }
}

}  // namespace
