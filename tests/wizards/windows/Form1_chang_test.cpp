// The wire wizard driven as a user would: configuration, medium, wires, compute, the
// result window, and what it tells the analysis window.
#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <filesystem>

#include "datafiles.h"
#include "forminput.h"
#include "wizardopening.h"
#include "numtext.h"
#include "recordfile.h"
#include "recordwriter.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::text;
using uitest::type;

const QString W = QStringLiteral("Form1_chang");
const QString R = QStringLiteral("Form2_chang");

// Names one element of a control array: at("TextR", 2) is "TextR(2)". The index is the
// configuration: 0 for parallel wires around a reference wire, 1 for wires in a shield, 2 for
// wires above a plane.
QString at(const char* base, int k) { return ui::arrayName(QString::fromLatin1(base), k); }

struct Expected {
    QString text, title;
    ui::Icon icon;
};
// The same request has two titles that differ in case: "error" when the medium is confirmed or the
// next wire asked for, "Error" when the computation is started. Titles are compared exactly, so
// the two must stay apart.
const Expected askForParameters{"请输入参数", "error", ui::Icon::Exclamation};
const Expected askForParametersOnCompute{"请输入参数", "Error", ui::Icon::Exclamation};
const Expected overlap{"导线间隔不合理(位置重叠)", "警告", ui::Icon::Critical};
const Expected outsideShield{"导线间隔不合理(超出屏蔽罩)", "警告", ui::Icon::Critical};
const Expected unreasonable{"参数不合理,无法计算!", "error", ui::Icon::Exclamation};
const Expected singular{"SINGULAR MATRIX", "error", ui::Icon::Critical};
const Expected sweepER{"对 '介电常数 ER '进行动态分析", "程序信息", ui::Icon::Information};
const Expected sweepRadius{"对'半径R '进行动态分析", "程序信息", ui::Icon::Information};

// Drives the wizard through its controls by name. The usual order is open, medium, then wire
// followed by a press of CommandNEXT, or of Commandenter for the last wire; a sweep option is
// checked before computing. The results are read back from the two record files as well as from
// the lists of the result window.
class WireWizard : public uitest::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // These names are the ones the analysis window receives in str_L and str_c; dataFilePath
        // gives the path under which the tests open the same files.
        lPath = ui::dataFilePath("c:\\chang_L.det");
        cPath = ui::dataFilePath("c:\\chang_c.det");
    }

    static forminput* input() { return ui::windowAs<forminput>("forminput"); }

    // The wizard as the analysis window opens it, with NP1 conductors.
    static void open(int np1) {
        // The count includes the reference conductor, so open(4) makes a wizard for three wires
        // and open(2) for one.
        input()->nn = static_cast<int16_t>(np1);
        openWizard(input(), linetypes::lineType(linetypes::Wizard::wire));
    }

    // The configuration button comes first because choosing a configuration empties its boxes;
    // texts typed before it would be lost. Command2 then submits the medium, which is either
    // accepted, showing the wire frame, or refused with a message.
    static void medium(int k, const QString& er, const QString& mur, const QString& r0 = "") {
        click(W, at("Command1", k));
        type(W, at("textER", k), er);
        type(W, at("TextMUR", k), mur);
        // The plane has no reference radius, and a box TextR0(2) does not exist.
        if (k != 2) type(W, at("TextR0", k), r0);
        click(W, at("Command2", k));
    }

    // Fills the boxes of the current wire and presses nothing, so the caller decides between next,
    // back and compute. The radius is in millimetres, but x and y depend on the configuration:
    // metres for parallel wires, distance in millimetres and angle in degrees in a shield, height
    // and sideways offset in metres above a plane.
    static void wire(int k, const QString& r, const QString& x, const QString& y) {
        type(W, at("TextR", k), r);
        type(W, at("TextX", k), x);
        type(W, at("TextY", k), y);
    }

    // The fatal assertion returns from this helper alone; the calling test goes on after it.
    static void expectLastMessage(const Expected& e) {
        ASSERT_FALSE(uitest::messages().empty());
        const ui::Message& m = uitest::messages().back();
        EXPECT_EQ(m.text, e.text);
        EXPECT_EQ(m.title, e.title);
        EXPECT_EQ(m.icon, e.icon);
    }

    // Records count from 1. A two-wire set takes three of them, (1,1), (1,2) and (2,2), so set s,
    // counted from 0, starts at record 3s + 1.
    static double record(const std::string& path, int r) {
        records::RecordFile f(path);
        return f.read(r);
    }
    // A record is one 8-byte double. A file that does not exist counts as 0 records, which lets a
    // test state that nothing was written whether or not the file is there.
    static int records(const std::string& path) {
        return std::filesystem::exists(path) ? static_cast<int>(std::filesystem::file_size(path) / 8) : 0;
    }

    std::string lPath, cPath;
};

TEST_F(WireWizard, OpensWithTheConductorCountAndNothingChosen) {
    open(4);
    EXPECT_EQ(uitest::win(W)->windowTitle(), "常规传输线CL矩阵向导");
    const QString heading = text(W, "Label100(0)");
    EXPECT_TRUE(heading.startsWith(" 各 向 同 性 媒 质，  各 线 距 离 较 远 的    "));
    EXPECT_TRUE(heading.endsWith("    情 况 下 计 算 电 感 矩 阵 和 电 容 矩 阵"));
    EXPECT_EQ(text(W, "Command1(0)"), "    多  根  平     行  导  体");
    EXPECT_EQ(text(W, "Command1(1)"), "    屏 蔽 线 内      多 根 导 体");
    EXPECT_EQ(text(W, "Command1(2)"), "    多根导体和一      无界理想平板");
    EXPECT_EQ(text(W, "Command5"), "取消");
    for (int k = 0; k < 3; ++k) {
        // Four conductors less the reference. The box is disabled because the count comes from the
        // analysis window.
        EXPECT_EQ(text(W, at("TextN", k)), "3");
        EXPECT_FALSE(uitest::enabled(W, at("TextN", k)));
        EXPECT_FALSE(uitest::shown(W, at("Frame1", k)));
        EXPECT_FALSE(uitest::shown(W, at("Frame2", k)));
        EXPECT_FALSE(uitest::shown(W, at("Command2", k)));
        EXPECT_TRUE(uitest::enabled(W, at("Command1", k)));
        EXPECT_EQ(text(W, at("Command2", k)), "确  定");
        EXPECT_EQ(text(W, at("CommandLAST", k)), "上一个");
        EXPECT_EQ(text(W, at("CommandNEXT", k)), "下一个");
        EXPECT_EQ(text(W, at("Commandenter", k)), "确 定");
        EXPECT_EQ(text(W, at("LabelR", k)), "半 径  R(毫米)");
        EXPECT_EQ(uitest::win(W)->findChild<QWidget*>(at("Frame2", k))->property("title").toString(),
                  "导线参数");
    }
    // the labels of the entry boxes, kind by kind
    const struct {
        // Texts are listed by configuration index; an empty one marks a label the configuration
        // does not have.
        const char* label;
        QString texts[3];
    } labels[] = {
        {"LabelN", {"导  线  数  目 N", "导  线  数  目    N", "导  线  数  目  N"}},
        {"LabelER", {"介  电  常  数 ER", "介 电 常 数 ER", "介  电  常  数  ER"}},
        {"LabelMUR", {"磁   导   率  MUR", "磁  导  率 MUR", "导   磁   率  MUR"}},
        {"LabelR0", {"参考导体半径R0(毫米)", "屏 蔽 罩 的 内 径 R0(毫米)", ""}},
        {"LabelX", {"X  (米)", "到屏蔽中心的距离 D(毫米)", "离 地 高 度    H(米)"}},
        {"LabelY", {"Y  (米)", "中 心 角  THETA(度)", "离 纵 轴 距 离 Y(米)"}},
        {"Labelwire", {"导 线 :", "导 线 :", "导 线 :"}},
    };
    for (const auto& l : labels)
        for (int k = 0; k < 3; ++k) {
            // The plane has no R0 label, so looking it up would find no control; its absence is
            // checked after the loop.
            if (l.texts[k].isEmpty()) continue;
            EXPECT_EQ(text(W, at(l.label, k)), l.texts[k]) << l.label << k;
        }
    EXPECT_EQ(uitest::win(W)->findChild<QWidget*>("LabelR0(2)"), nullptr);
    EXPECT_EQ(uitest::win(W)->findChild<QWidget*>("TextR0(2)"), nullptr);
    for (const char* option : {"Option1", "Option3", "Option4", "Option5", "Option6", "Option7"})
        EXPECT_FALSE(uitest::checked(W, option));
}

TEST_F(WireWizard, AConfigurationShowsItsMediumOnly) {
    open(3);
    // Typed before the configuration is chosen, to show that choosing it empties the box.
    type(W, "textER(1)", "old");
    click(W, "Command1(1)");
    EXPECT_FALSE(uitest::enabled(W, "Command1(1)"));
    EXPECT_TRUE(uitest::enabled(W, "Command1(0)"));
    EXPECT_TRUE(uitest::shown(W, "Frame1(1)"));
    EXPECT_FALSE(uitest::shown(W, "Frame1(0)"));
    EXPECT_TRUE(uitest::shown(W, "Command2(1)"));
    EXPECT_EQ(text(W, "textER(1)"), "");
    click(W, "Command1(2)");
    // Until a medium is accepted the user may still change configuration: the button left behind
    // becomes available again and its frame is hidden.
    EXPECT_TRUE(uitest::enabled(W, "Command1(1)"));
    EXPECT_FALSE(uitest::shown(W, "Frame1(1)"));
    EXPECT_TRUE(uitest::shown(W, "Frame1(2)"));
    EXPECT_FALSE(uitest::shown(W, "Command2(1)"));

    type(W, "textER(2)", "1");
    type(W, "TextMUR(2)", "1");
    click(W, "Command2(2)");
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_TRUE(uitest::shown(W, "Frame2(2)"));
    EXPECT_FALSE(uitest::shown(W, "Command2(2)"));
    // Acceptance freezes both the medium and the choice of configuration, so the wires that follow
    // are all checked against one geometry.
    EXPECT_FALSE(uitest::enabled(W, "textER(2)"));
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(uitest::enabled(W, at("Command1", k)));
    // Two wires are expected, so the first one offers the next wire but neither computing nor
    // going back.
    EXPECT_EQ(text(W, "num(2)"), "1");
    EXPECT_TRUE(uitest::shown(W, "CommandNEXT(2)"));
    EXPECT_FALSE(uitest::shown(W, "Commandenter(2)"));
    EXPECT_FALSE(uitest::shown(W, "CommandLAST(2)"));
}

TEST_F(WireWizard, MediumMessages) {
    // np1 counts the reference, so 1 means no wire, 10 means nine wires, the most accepted, and 11
    // means ten. The case with ER "x" and an empty R0 fixes the order of the checks: all boxes are
    // tested for being empty before a text is tested for being a number.
    struct Case {
        const char* name;
        int np1, kind;
        QString er, mur, r0;
        const Expected* message;  // null: accepted
    } cases[] = {
        {"no ER", 3, 0, "", "1", "0.5", &askForParameters},
        {"no MUR", 3, 1, "1", "", "10", &askForParameters},
        {"no R0", 3, 0, "1", "1", "", &askForParameters},
        {"empty R0 is reported before a text that is not a number", 3, 1, "x", "1", "", &askForParameters},
        {"plane needs no R0", 3, 2, "1", "1", "", nullptr},
        {"ER not a number", 3, 0, "1x", "1", "0.5", &unreasonable},
        {"R0 not a number", 3, 1, "1", "1", "ten", &unreasonable},
        {"R0 zero", 3, 0, "1", "1", "0", &unreasonable},
        {"shield radius negative", 3, 1, "1", "1", "-10", &unreasonable},
        {"no signal conductor", 1, 2, "1", "1", "", &unreasonable},
        {"more than nine wires", 11, 2, "1", "1", "", &unreasonable},
        {"nine wires", 10, 2, "1", "1", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up in the test harness, so they are cleared before each case for the count
        // of one to hold.
        uitest::reset();
        open(c.np1);
        medium(c.kind, c.er, c.mur, c.r0);
        if (c.message) {
            ASSERT_EQ(uitest::messages().size(), 1u);
            expectLastMessage(*c.message);
            // A refused medium leaves the wizard where it was, with the confirm button still there
            // for another try.
            EXPECT_FALSE(uitest::shown(W, at("Frame2", c.kind)));
            EXPECT_TRUE(uitest::shown(W, at("Command2", c.kind)));
        } else {
            EXPECT_TRUE(uitest::messages().empty());
            EXPECT_TRUE(uitest::shown(W, at("Frame2", c.kind)));
        }
    }
}

// Each wire is entered and "下一个" pressed; the last wire's "确 定" computes.
TEST_F(WireWizard, WireMessagesAndTheWireStaysCurrent) {
    // Distances are compared with the sum of the radii in one unit. A wire of 0.5 mm at 0.0008 m
    // is 0.8 mm from a reference of 0.5 mm and needs 1 mm. The pair of 0.5 and 0.6 mm is 1 mm
    // apart and needs 1.1. In the shield, radius 2 at 9 mm reaches 11 mm, past the wall at 10.
    // Above the plane, a height of 0.5 mm is less than the radius of 1 mm.
    struct Case {
        const char* name;
        int kind;
        QString r0;
        std::vector<std::array<QString, 3>> wires;  // the last one is refused
        const Expected* message;
    } cases[] = {
        {"empty radius", 0, "0.5", {{"", "0.01", "0"}}, &askForParameters},
        {"empty Y", 2, "", {{"1", "0.01", ""}}, &askForParameters},
        {"radius not a number", 2, "", {{"1mm", "0.01", "0"}}, &unreasonable},
        {"zero radius", 2, "", {{"0", "0.01", "0"}}, &unreasonable},
        {"on the reference wire's axis", 0, "0.5", {{"0.5", "0", "0"}}, &overlap},
        {"mend: within the reference wire's radius", 0, "0.5", {{"0.5", "0.0008", "0"}}, &overlap},
        {"pair overlapping", 0, "0.5", {{"0.5", "0.01", "0"}, {"0.6", "0.01", "0.001"}}, &overlap},
        {"mend: centres too close in the shield", 1, "10", {{"0.5", "5", "0"}, {"2.5", "3", "0"}}, &overlap},
        {"centre outside the shield", 1, "10", {{"1", "10", "0"}}, &outsideShield},
        {"mend: far edge outside the shield", 1, "10", {{"2", "9", "0"}}, &outsideShield},
        {"negative distance from the axis", 1, "10", {{"1", "-3", "0"}}, &unreasonable},
        {"mend: into the ground plane", 2, "", {{"1", "0.0005", "0.005"}}, &overlap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::reset();
        // Three wires, so that even the second wire of a case still has its CommandNEXT button.
        open(4);
        medium(c.kind, "1", "1", c.r0);
        for (size_t i = 0; i < c.wires.size(); ++i) {
            wire(c.kind, c.wires[i][0], c.wires[i][1], c.wires[i][2]);
            click(W, at("CommandNEXT", c.kind));
        }
        // Exactly one message shows that the wires before the last were accepted silently.
        ASSERT_EQ(uitest::messages().size(), 1u);
        expectLastMessage(*c.message);
        // The refused wire stays current with its texts kept, ready to be edited.
        EXPECT_EQ(text(W, at("num", c.kind)), QString::number(c.wires.size()));
        EXPECT_EQ(text(W, at("TextR", c.kind)), c.wires.back()[0]);
    }
}

TEST_F(WireWizard, ComputeChecksTheLastWireToo) {
    // With a single wire the compute button is there from the start, so the checks below are
    // reached without CommandNEXT.
    open(2);
    medium(1, "1", "1", "10");
    wire(1, "1", "", "0");
    click(W, "Commandenter(1)");
    expectLastMessage(askForParametersOnCompute);
    // The centre lies inside the shield, but 9 + 2 = 11 mm is past the inner wall at 10 mm.
    wire(1, "2", "9", "0");
    click(W, "Commandenter(1)");
    expectLastMessage(outsideShield);
    // A refusal at this point stops before anything is shown or written.
    EXPECT_FALSE(uitest::visible(R));
    EXPECT_EQ(records(lPath), 0);
}

TEST_F(WireWizard, GoingBackAndForwardShowsWhatWasEntered) {
    open(4);  // three wires
    medium(0, "1", "1", "0.5");
    wire(0, "0.5", "0.01", "0");
    click(W, "CommandNEXT(0)");
    EXPECT_EQ(text(W, "num(0)"), "2");
    EXPECT_TRUE(uitest::shown(W, "CommandLAST(0)"));
    // A wire not entered before starts with empty boxes, not with the values of the previous one.
    EXPECT_EQ(text(W, "TextR(0)"), "");
    wire(0, "0.25", "-0.02", "0.0125");
    click(W, "CommandNEXT(0)");
    EXPECT_EQ(text(W, "num(0)"), "3");
    // On the last wire the compute button takes the place of the next button; going back swaps
    // them again.
    EXPECT_FALSE(uitest::shown(W, "CommandNEXT(0)"));
    EXPECT_TRUE(uitest::shown(W, "Commandenter(0)"));
    wire(0, "0.3", "0.02", "0.02");
    // Wire 3 has not been confirmed by any button yet; going back is what stores it.
    click(W, "CommandLAST(0)");
    EXPECT_EQ(text(W, "num(0)"), "2");
    EXPECT_TRUE(uitest::shown(W, "CommandNEXT(0)"));
    EXPECT_FALSE(uitest::shown(W, "Commandenter(0)"));
    // The texts return exactly as typed, sign and decimals included.
    EXPECT_EQ(text(W, "TextR(0)"), "0.25");
    EXPECT_EQ(text(W, "TextX(0)"), "-0.02");
    EXPECT_EQ(text(W, "TextY(0)"), "0.0125");
    click(W, "CommandLAST(0)");
    EXPECT_EQ(text(W, "num(0)"), "1");
    EXPECT_FALSE(uitest::shown(W, "CommandLAST(0)"));
    EXPECT_EQ(text(W, "TextX(0)"), "0.01");
    click(W, "CommandNEXT(0)");
    click(W, "CommandNEXT(0)");
    EXPECT_EQ(text(W, "num(0)"), "3");
    EXPECT_EQ(text(W, "TextR(0)"), "0.3");  // stored when going back from it
    EXPECT_EQ(text(W, "TextY(0)"), "0.02");
    EXPECT_TRUE(uitest::messages().empty());
}

// An earlier wire changed after going back is computed as changed: the computation takes every
// wire as its boxes last held it, not as first entered. Above a plane, L(1,1) = 2e-7·ln(2h/r).
TEST_F(WireWizard, AWireChangedAfterGoingBackIsComputedAsChanged) {
    open(3);  // two wires
    medium(2, "1", "1");
    wire(2, "0.5", "0.01", "0");
    click(W, "CommandNEXT(2)");
    wire(2, "0.5", "0.01", "0.05");
    click(W, "CommandLAST(2)");
    wire(2, "1", "0.02", "0");  // wire 1 again: twice the radius, twice the height
    click(W, "CommandNEXT(2)");
    // Going forward again shows the stored wire 2 and not empty boxes.
    EXPECT_EQ(text(W, "TextY(2)"), "0.05");
    click(W, "Commandenter(2)");
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    EXPECT_NEAR(record(lPath, 1), 2e-7 * std::log(2 * 0.02 / 1e-3), 1e-20);
    EXPECT_NEAR(record(lPath, 3), 2e-7 * std::log(2 * 0.01 / 0.5e-3), 1e-20);
}

TEST_F(WireWizard, OneWireComputesAtOnceAndListsItsElements) {
    open(2);
    // The only wire is also the last one, so the wizard goes straight to the state with the
    // compute button.
    medium(2, "1", "1");
    EXPECT_TRUE(uitest::shown(W, "Commandenter(2)"));
    EXPECT_FALSE(uitest::shown(W, "CommandNEXT(2)"));
    wire(2, "1", "0.01", "0");
    click(W, "Commandenter(2)");
    EXPECT_TRUE(uitest::messages().empty());
    ASSERT_TRUE(uitest::visible(R));
    EXPECT_EQ(uitest::win(R)->windowTitle(), "常规传输线CL矩阵向导_结果表单");
    EXPECT_EQ(text(R, "Command1"), "完成");
    // L = μ0/2π·ln(2h/r) = 2e-7·ln 20, C = 1/(c²·L)
    EXPECT_EQ(uitest::listLines(R, "Listl"), QStringList{"L(1,1)  5.991465E-07"});
    // With ER and MUR both 1 the product L·C is 1/c²: 1/(8.987554e16 · 5.991465e-7) =
    // 1.857058e-11.
    EXPECT_EQ(uitest::listLines(R, "Listc"), QStringList{"c(1,1)  1.857058E-11"});
    EXPECT_EQ(records(lPath), 1);
    EXPECT_NEAR(record(lPath, 1), 2e-7 * std::log(20.0), 1e-20);
    // The file is checked far more closely than the list, which shows just seven digits.
    EXPECT_NEAR(record(cPath, 1), 1 / (8.987554305625e16 * 2e-7 * std::log(20.0)), 1e-24);
    // The result window opens beside the wizard and does not replace it, which is what allows a
    // second computation.
    EXPECT_TRUE(uitest::visible(W));

    // computing again appends
    click(W, "Commandenter(2)");
    EXPECT_EQ(uitest::listLines(R, "Listl").size(), 2);
}

TEST_F(WireWizard, SweepOptionsTellTheAnalysisWindowAndExcludeEachOther) {
    open(2);
    medium(0, "1", "1", "0.5");
    uitest::check(W, "Option1");
    expectLastMessage(sweepER);
    // Checking an option reports the choice to the analysis window at once, before anything is
    // computed: boolen is set and name11 holds the name of the swept quantity.
    EXPECT_EQ(input()->boolen, 1);
    EXPECT_EQ(input()->name11, "( ER )");
    uitest::check(W, "Option6");
    expectLastMessage(sweepRadius);
    EXPECT_EQ(input()->name11, "(导线半径)");
    // The newer choice takes over: name11 now names the radius and the earlier option is cleared.
    EXPECT_FALSE(uitest::checked(W, "Option1"));
    EXPECT_EQ(uitest::messages().size(), 2u);  // clearing Option1 was no click

    uitest::reset();
    open(2);
    // The options can be used as soon as the configuration is chosen; the medium has not been
    // confirmed here.
    click(W, "Command1(1)");
    uitest::check(W, "Option5");
    uitest::check(W, "Option3");
    EXPECT_FALSE(uitest::checked(W, "Option5"));
    expectLastMessage(sweepER);
    uitest::reset();
    open(2);
    medium(2, "1", "1");
    // The same exclusion for the plane's pair of options. Two checks give two messages, so
    // clearing the first one adds none.
    uitest::check(W, "Option7");
    uitest::check(W, "Option4");
    EXPECT_FALSE(uitest::checked(W, "Option7"));
    EXPECT_EQ(uitest::messages().size(), 2u);
}

TEST_F(WireWizard, ASweepWritesNineSetsAndAPlainRunThenOnlyTheFirst) {
    open(3);  // two wires
    medium(2, "2", "1");
    uitest::check(W, "Option7");
    wire(2, "1", "0.01", "0");
    click(W, "CommandNEXT(2)");
    wire(2, "0.5", "0.02", "0.01");
    click(W, "Commandenter(2)");
    // The single message is the sweep's own announcement; the computation itself raises none.
    ASSERT_EQ(uitest::messages().size(), 1u);
    // Nine sets of three records, since the matrix is symmetric and its (2,1) element is not
    // stored.
    EXPECT_EQ(records(lPath), 27);
    EXPECT_EQ(records(cPath), 27);
    const QStringList lines = uitest::listLines(R, "Listl");
    // The list shows the full matrix, four lines a set, so 9 · 4 = 36 against 27 records.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(uitest::listLines(R, "Listc").size(), 36);
    // set s: wire 1's radius at (0.8 + s/20) mm, 1 cm above the plane
    for (int s = 0; s < 9; ++s)
        EXPECT_NEAR(record(lPath, s * 3 + 1), 2e-7 * std::log(2 * 0.01 / ((0.8 + s * 0.05) / 1000)), 1e-18)
            << s;
    // The factor runs from 0.8 in steps of 0.05, so set 4 has 0.8 + 0.2 = 1. Its first line is at
    // index 4 · 4 = 16 and repeats the value of a plain run, 2e-7·ln 20.
    EXPECT_EQ(lines[4 * 4], "L(1,1)  5.991465E-07");  // the middle set has the radius entered
    EXPECT_EQ(lines[4 * 4 + 1].left(8), "L(1,2)  ");
    EXPECT_EQ(lines[4 * 4 + 2].left(8), "L(2,1)  ");

    // every later computation in this window sweeps too
    click(W, "Commandenter(2)");
    // The lists grow by another 36 lines while the window stays open.
    EXPECT_EQ(uitest::listLines(R, "Listl").size(), 72);

    // Kept from the sweep to tell, after the plain run, which records were replaced: record 1
    // belongs to set 0, record 27 is the last of set 8.
    const double set0 = record(cPath, 1);
    const double set8 = record(cPath, 27);
    // Finishing closes both windows, so the wizard opened next has no sweep option checked.
    click(R, "Command1");
    open(3);
    medium(2, "4", "1");
    wire(2, "1", "0.01", "0");
    click(W, "CommandNEXT(2)");
    wire(2, "0.5", "0.02", "0.01");
    click(W, "Commandenter(2)");
    // A plain run writes records 1 to 3 and does not shorten the file. Record 1 changes with the
    // new permittivity, while the old set 8 remains behind it, so the length of the file does not
    // tell how many sets are current.
    EXPECT_EQ(records(cPath), 27);
    EXPECT_NE(record(cPath, 1), set0);
    EXPECT_EQ(record(cPath, 27), set8);
    // The lists belong to the new window and hold just the four elements of this run.
    EXPECT_EQ(uitest::listLines(R, "Listl").size(), 4);
}

TEST_F(WireWizard, AMatrixThatCannotBeInvertedAbandonsTheWholeCalculation) {
    {
        // The writers live in their own block so that both files are closed before the wizard uses
        // them.
        testrecords::RecordWriter l(lPath), c(cPath);
        l.write(1, 42);
        c.write(1, 43);
    }
    open(3);
    medium(0, "1", "0", "0.5");  // no permeability: L vanishes
    uitest::check(W, "Option1");
    wire(0, "0.5", "0.01", "0");
    click(W, "CommandNEXT(0)");
    wire(0, "0.5", "0", "0.01");
    click(W, "Commandenter(0)");
    // The wires themselves are well placed, about 14 mm apart, so the geometry checks pass and the
    // failure comes from the inversion.
    expectLastMessage(singular);
    EXPECT_FALSE(uitest::visible(R));
    EXPECT_TRUE(uitest::listLines(R, "Listl").isEmpty());
    EXPECT_TRUE(uitest::listLines(R, "Listc").isEmpty());
    // The earlier records survive untouched: a failing computation leaves both files and both
    // lists as they were.
    EXPECT_EQ(records(lPath), 1);
    EXPECT_EQ(record(lPath, 1), 42);
    EXPECT_EQ(record(cPath, 1), 43);
}

TEST_F(WireWizard, AnElementThatIsNotFiniteIsRefused) {
    open(2);
    medium(0, "1", "1", "0.5");
    // The text is a valid number and passes the checks on the boxes, but 1e200 squared is 1e400,
    // beyond the largest double of about 1.8e308, and becomes infinite.
    wire(0, "0.5", "1e200", "0");  // its distance from the axis squared overflows
    click(W, "Commandenter(0)");
    expectLastMessage(unreasonable);
    EXPECT_FALSE(uitest::visible(R));
    // The refusal comes before the first record is written.
    EXPECT_EQ(records(lPath), 0);
}

TEST_F(WireWizard, CancelClosesBothWindowsAndClearsTheSweep) {
    // Cancelling puts back the name that belongs to dynamicSet: "( L )" for 0 and "( f )" for 1.
    // Closing the window by its frame must do the same as the cancel button.
    struct Case {
        int16_t dynamicSet;
        const char* name11;
        bool throughTheFrame;
    } cases[] = {{0, "( L )", false}, {1, "( f )", false}, {0, "( L )", true}};
    for (const Case& c : cases) {
        uitest::reset();
        open(2);
        input()->dynamicSet = c.dynamicSet;
        medium(2, "1", "1");
        // Sets boolen and name11, so that the values expected after closing prove a reset and not
        // merely an untouched state.
        uitest::check(W, "Option4");
        wire(2, "1", "0.01", "0");
        click(W, "Commandenter(2)");
        ASSERT_TRUE(uitest::visible(R));
        if (c.throughTheFrame) {
            uitest::win(W)->close();
        } else {
            click(W, "Command5");
        }
        // The result window goes with the wizard, whichever way the wizard is closed.
        EXPECT_FALSE(ui::windowExists(W));
        EXPECT_FALSE(ui::windowExists(R));
        EXPECT_EQ(input()->boolen, 0);
        EXPECT_EQ(input()->name11, c.name11);
        // Closing the wizard must not end the program, since the analysis window goes on.
        EXPECT_EQ(uitest::exitRequests(), 0);
    }
}

TEST_F(WireWizard, FinishClosesBothWindowsAndKeepsTheSweep) {
    // Here it is the result window that is closed, by its button or by its frame. Both count as
    // finishing, so unlike cancelling they leave the sweep set for the analysis.
    for (bool throughTheFrame : {false, true}) {
        uitest::reset();
        open(2);
        medium(1, "1", "1", "10");
        uitest::check(W, "Option5");
        // A distance of 0, a wire on the shield's axis, is accepted; just a negative one is
        // refused.
        wire(1, "1", "0", "0");
        click(W, "Commandenter(1)");
        ASSERT_TRUE(uitest::visible(R));
        if (throughTheFrame) {
            uitest::win(R)->close();
        } else {
            click(R, "Command1");
        }
        EXPECT_FALSE(ui::windowExists(W));
        EXPECT_FALSE(ui::windowExists(R));
        EXPECT_EQ(input()->boolen, 1);
        EXPECT_EQ(input()->name11, "(导线半径)");
        EXPECT_EQ(uitest::exitRequests(), 0);
        // opened again, the wizard starts afresh
        open(2);
        // The choices lived in the closed window; a new one has neither the option checked nor the
        // wire frame shown.
        EXPECT_FALSE(uitest::checked(W, "Option5"));
        EXPECT_FALSE(uitest::shown(W, "Frame2(1)"));
    }
}

// The analysis window's conductor count in, a coaxial pair in a shield computed with a
// permittivity sweep, the files and lists out, "完成" back with the sweep reported.
TEST_F(WireWizard, EndToEnd) {
    open(3);
    EXPECT_EQ(text(W, "TextN(1)"), "2");
    medium(1, "2.25", "1", "10");
    uitest::check(W, "Option3");
    // 5 mm from the axis at 90 degrees; the wire on the axis is then 5 mm away, well beyond the
    // 1.5 mm the two radii need.
    wire(1, "1", "5", "90");
    click(W, "CommandNEXT(1)");
    wire(1, "0.5", "0", "0");  // the second wire on the shield's axis
    click(W, "Commandenter(1)");
    ASSERT_EQ(uitest::messages().size(), 1u);
    ASSERT_TRUE(uitest::visible(R));
    ASSERT_EQ(records(lPath), 27);
    ASSERT_EQ(records(cPath), 27);
    const double mu0over2pi = 2e-7;
    // L does not depend on the permittivity, so all nine sets must hold the same three
    // inductances.
    for (int s = 0; s < 9; ++s) {
        // L(2,2): the coaxial line ln(R0/r); L(1,2): the image pair seen from the axis, ln(R0/D)
        EXPECT_NEAR(record(lPath, s * 3 + 3), mu0over2pi * std::log(10 / 0.5), 1e-18);
        EXPECT_NEAR(record(lPath, s * 3 + 2), mu0over2pi * std::log(10 / 5.0), 1e-18);
        // (R0² − D²)/(r·R0) with R0 = 10, D = 5 and r = 1 gives 75/10 = 7.5.
        EXPECT_NEAR(record(lPath, s * 3 + 1), mu0over2pi * std::log((100 - 25) / 10.0), 1e-18);
        // In a capacitance matrix the diagonal is positive and the coupling between two wires
        // negative.
        EXPECT_GT(record(cPath, s * 3 + 1), 0);
        EXPECT_LT(record(cPath, s * 3 + 2), 0);
    }
    // C scales with the swept permittivity, 0.6 to 1.4 of 2.25
    EXPECT_NEAR(record(cPath, 8 * 3 + 3) / record(cPath, 3), 1.4 / 0.6, 1e-12);
    // Looks for the printed forms of values that are not finite, in both lists.
    for (const QString& line : uitest::listLines(R, "Listc") + uitest::listLines(R, "Listl"))
        EXPECT_FALSE(line.contains("NAN", Qt::CaseInsensitive) || line.contains("INF", Qt::CaseInsensitive));
    EXPECT_EQ(uitest::listLines(R, "Listc").size(), 36);
    click(R, "Command1");
    EXPECT_FALSE(ui::windowExists(W));
    EXPECT_EQ(input()->boolen, 1);
    EXPECT_EQ(input()->name11, "( ER )");
}

// Opened by the analysis window's line type, a radius sweep of two wires above a plane;
// the analysis then reads set 0 element by element and runs all nine sets.
TEST_F(WireWizard, OpenedFromTheAnalysisWindowWhichThenRunsOnItsMatrices) {
    const QString in = QStringLiteral("forminput");
    uitest::win(in)->show();
    type(in, "TextNP1", "3");
    type(in, "TextLEN", "0.3");
    // The line type picked here decides which wizard Command1 opens and which two files the
    // analysis will read.
    type(in, "Combo1", "常规传输线CL矩阵");
    click(in, "Command1");
    ASSERT_TRUE(uitest::visible(W));
    EXPECT_EQ(input()->str_L, "c:\\chang_L.det");
    EXPECT_EQ(input()->str_c, "c:\\chang_c.det");
    // The three conductors typed in the analysis window arrive as two wires.
    EXPECT_EQ(text(W, "TextN(2)"), "2");

    medium(2, "2.2", "1");
    uitest::check(W, "Option7");
    wire(2, "0.5", "0.01", "0");
    click(W, "CommandNEXT(2)");
    wire(2, "0.5", "0.01", "0.005");
    click(W, "Commandenter(2)");
    ASSERT_TRUE(uitest::visible(R));
    click(R, "Command1");
    uitest::settle();
    EXPECT_EQ(input()->boolen, 1);
    EXPECT_EQ(input()->name11, "(导线半径)");

    // One entry for each of the two wires: the first is confirmed with the next button, the last
    // with the enter button.
    for (int c = 1; c <= 2; ++c) {
        type(in, "TextVSR", "1");
        click(in, c == 1 ? "Commandnext1" : "Commandenter1");
    }
    // L(1,1) of set 0: the radius at 0.8 times 0.5 mm, 1 cm above the plane
    const double l11 = record(lPath, 1);
    // The radius is 0.4 mm, so 2h/r = 20/0.4 = 50.
    EXPECT_NEAR(l11, 2e-7 * std::log(2 * 0.01 / (0.8 * 0.5 / 1000)), 1e-18);
    // The box must show the value read from the file, written by the same number formatter, so the
    // texts can be compared exactly.
    EXPECT_EQ(text(in, "TextL"), QString::fromStdString(numtext::formatDouble(l11)));
    EXPECT_EQ(text(in, "TextC"), QString::fromStdString(numtext::formatDouble(record(cPath, 1))));
    // Three elements to step through, (1,1), (1,2) and (2,2): two presses of next, then enter for
    // the last one.
    click(in, "Commandnext2");
    click(in, "Commandnext2");
    click(in, "Commandenter2");
    // The one message is the wizard's announcement of the radius sweep; the analysis adds none of
    // its own.
    ASSERT_EQ(uitest::messages().size(), 1u) << uitest::messages().back().text.toStdString();
    EXPECT_EQ(input()->dynamicSet, -10);
    const QString out = QStringLiteral("outputform");
    ASSERT_TRUE(uitest::visible(out));
    for (int i = 0; i < 4; ++i) click(out, "Command1");
    // The output names the set by its factor; 0.8 is the factor of set 0.
    EXPECT_EQ(text(out, "Text5"), "0.8倍");
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_TRUE(std::isfinite(text(out, box).toDouble())) << box;
}

}  // namespace
