// The ground-plane wizard driven as a user drives it: opened by the fourth line type of the
// analysis window, its lands counted from the analysis' conductors less the plane, its
// kinds, checks and messages, a run handed to the analysis, and 目标阻抗… in its results.
#include <QAction>
#include <QDialog>
#include <QLabel>

#include "datafiles.h"
#include "forminput.h"
#include "linetypes.h"
#include "numtext.h"
#include "planelines.h"
#include "planesynthesis.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::messages;
using uitest::text;
using uitest::type;

// Each test drives the wizard through window and control names, then compares the list lines and
// the analysis form's fields with matrices computed directly by the plane functions from the same
// entries. The analysis form comes first: general() fills it in and picks the line type, which
// opens Form1_plane, and a run there opens Form2_plane with the results. Entries a test does not
// touch keep their initial values in the window, and the direct computation starts from those same
// values, so both sides describe one geometry.
const QString W = QStringLiteral("forminput");
const QString F1 = QStringLiteral("Form1_plane");
const QString F2 = QStringLiteral("Form2_plane");
const char* const kConductorTexts[] = {"TextRDC", "TextRFREQ", "TextVSR", "TextVSI", "TextVLR", "TextVLI"};

forminput* input() { return ui::windowAs<forminput>(W); }

class PlaneWindows : public uitest::WindowTest {
  protected:
    // The analysis of np1 conductors on the fourth line type.
    static void general(int np1) {
        uitest::win(W)->show();
        type(W, "TextNP1", QString::number(np1));
        type(W, "TextLEN", "0.3");
        // The index counts from 0, so 3 picks the fourth line type.
        uitest::pick(W, "Combo1", 3);
        click(W, "Command1");
    }
    // Only the land count and the width can differ from the kind's initial entries; a test that
    // changes another row cannot use this for its expected values. The set counts from 0, so 8 is
    // the ninth set of a sweep.
    static plane::Matrices expected(plane::Kind kind, int lands, const char* width,
                                    const linetypes::SweptQuantity* sweep = nullptr, int set = 0) {
        std::vector<std::string> texts;
        for (const wizard::Parameter& p : plane::parameters(kind)) texts.emplace_back(p.initial);
        texts[0] = std::to_string(lands);
        texts[1] = width;
        return plane::run(plane::check(kind, texts, sweep).geometry, sweep).sets[size_t(set)];
    }
};

TEST_F(PlaneWindows, TheFourthLineTypeRunsThroughTheWizardToTheAnalysis) {
    general(3);
    ASSERT_TRUE(uitest::visible(F1));
    EXPECT_EQ(input()->str_L, "c:\\plane_L.det");
    // Three conductors: two lands over the plane, the reference.
    EXPECT_EQ(text(F1, "Text1(0)"), "2");
    EXPECT_FALSE(uitest::enabled(F1, "Text1(0)"));
    // The width opens as 0.3, so a run that ignored the typed value would not give the expected
    // matrices.
    type(F1, "Text1(1)", "0.25");
    click(F1, "Command1");
    EXPECT_TRUE(messages().empty());
    ASSERT_TRUE(uitest::visible(F2));
    const plane::Matrices m = expected(plane::Kind::microstrip, 2, "0.25");
    const QStringList l = uitest::listLines(F2, "LIST1");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[1].toStdString(), "L(1, 2)= " + numtext::formatDouble(m.L(0, 1)));
    EXPECT_EQ(uitest::listLines(F2, "List3").size(), 3);
    // 特性参数… shows the pair's figures.
    uitest::win(F2)->findChild<QAction*>("actionCharacteristic")->trigger();
    const QStringList figures = uitest::listLines(F2, "ListFigures");
    EXPECT_TRUE(figures.filter("Zdiff = ").size() == 1) << figures.join('\n').toStdString();
    // The analysis takes the pair.
    for (int c = 1; c <= 2; ++c) {
        for (const char* t : kConductorTexts) type(W, t, "1");
        // The last conductor is closed with Commandenter1; the ones before it move on with
        // Commandnext1.
        click(W, c < 2 ? "Commandnext1" : "Commandenter1");
    }
    EXPECT_EQ(text(W, "TextL"), QString::fromStdString(numtext::formatDouble(m.L(0, 0))));
    // The pair has three elements on and above the diagonal, (1,1), (1,2) and (2,2): two steps
    // forward, then enter on the third.
    click(W, "Commandnext2");
    click(W, "Commandnext2");
    click(W, "Commandenter2");
    ASSERT_TRUE(uitest::visible("outputform"));
    const LineTask& task = input()->task;
    for (int i = 1; i <= 2; ++i)
        for (int j = i; j <= 2; ++j) {
            // The task counts conductors from 1 and is compared in single precision, hence the
            // shifted indices and the cast.
            EXPECT_EQ(task.L[i][j], float(m.L(i - 1, j - 1))) << i << j;
            EXPECT_EQ(task.C[i][j], float(m.C(i - 1, j - 1))) << i << j;
        }
}

TEST_F(PlaneWindows, ASweepOptionTellsTheAnalysisAndComputesNineSets) {
    general(2);
    uitest::check(F1, "OptionSweep(4)");
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().text, "对 '介质厚度' 进行动态分析");
    EXPECT_EQ(input()->boolen, 1);
    EXPECT_EQ(input()->name11, "(介质厚度)");
    click(F1, "Command1");
    ASSERT_TRUE(uitest::visible(F2));
    // Two conductors leave one land, so each of the nine sets adds a single line.
    EXPECT_EQ(uitest::listLines(F2, "LIST1").size(), 9);
    // The width passed is the initial 0.3, which this test leaves alone.
    const plane::Matrices last = expected(plane::Kind::microstrip, 1, "0.3", &linetypes::swept::planeHeight, 8);
    EXPECT_EQ(uitest::listLines(F2, "List2").back().toStdString(),
              "C(1,1)= " + numtext::formatDouble(last.C(0, 0), true));
    // Command2 has to take back the sweep flag that the option set in the analysis form.
    click(F1, "Command2");
    EXPECT_EQ(input()->boolen, 0);
}

TEST_F(PlaneWindows, StriplineHasItsOwnRowsAndEntriesAreChecked) {
    general(4);
    uitest::check(F1, "OptionKind(1)");
    EXPECT_EQ(text(F1, "Label5(4)"), "介质厚度(毫米)");
    EXPECT_EQ(text(F1, "Label5(6)"), "偏离中心距离(毫米)");
    EXPECT_EQ(text(F1, "Text1(4)"), "0.5");
    EXPECT_EQ(text(F1, "Text1(0)"), "3");
    EXPECT_FALSE(uitest::shown(F1, "Text1(7)"));
    struct Case {
        int row;
        const char* text;
        const char* message;
    };
    // The last case follows from the 0.5 mm between the planes: the centre lies 0.25 mm from
    // either one, so an offset of 0.3 mm is already past a plane.
    const Case cases[] = {
        {1, "0", "线宽应大于0 mm且不大于1000 mm"},
        {2, "", "请输入参数: 线间距"},
        {6, "0.3", "导体超出两平面之间的介质"},
    };
    for (const Case& c : cases) {
        const QString before = text(F1, QStringLiteral("Text1(%1)").arg(c.row));
        type(F1, QStringLiteral("Text1(%1)").arg(c.row), c.text);
        click(F1, "Command1");
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back().text, c.message);
        // No run has succeeded yet in this test, so an existing result window would mean the
        // refused entry was computed.
        EXPECT_FALSE(ui::windowExists(F2));
        // Putting the old text back leaves one wrong entry per case and lets the run after the
        // loop succeed.
        type(F1, QStringLiteral("Text1(%1)").arg(c.row), before);
    }
    click(F1, "Command1");
    ASSERT_TRUE(uitest::visible(F2));
    // Nine lines here are the 3 × 3 elements of one set, not a sweep.
    EXPECT_EQ(uitest::listLines(F2, "LIST1").size(), 9);
}

// 目标阻抗… finds the width for a target and puts it into the wizard; a target out of reach
// names the range.
TEST_F(PlaneWindows, TargetImpedanceFindsAWidthAndRefusesWhatIsOutOfReach) {
    general(3);
    // The target action belongs to the result window, so a run has to come first.
    click(F1, "Command1");
    ASSERT_TRUE(uitest::visible(F2));
    uitest::win(F2)->findChild<QAction*>("actionTarget")->trigger();
    auto* dialog = uitest::win(F2)->findChild<QDialog*>("targetDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    auto* result = dialog->findChild<QLabel*>("LabelResult");
    const auto solveFor = [&](const char* ohms) {
        uitest::type(F2, "TextTarget", ohms);
        uitest::click(F2, "CommandSolve");
        uitest::settle();
        return result->text();
    };
    EXPECT_TRUE(solveFor("1000").startsWith("目标阻抗无法达到: 线宽在 0.004 mm 至 4 mm 之间时"));
    // A refused target leaves the width as it was, so the next search starts from the initial
    // geometry, like the direct synthesis below.
    EXPECT_EQ(text(F1, "Text1(1)"), "0.3");
    const QString found = solveFor("100");
    std::vector<std::string> texts;
    for (const wizard::Parameter& p : plane::parameters(plane::Kind::microstrip)) texts.emplace_back(p.initial);
    const plane::Synthesis s = plane::synthesize(plane::check(plane::Kind::microstrip, texts).geometry,
                                                 plane::Target::zdiff, 100, plane::SolveFor::width);
    EXPECT_TRUE(found.endsWith("Zdiff = 100.000 Ω")) << found.toStdString();
    // The comparison is exact: the text put into the wizard must read back as the very width the
    // synthesis found.
    EXPECT_EQ(text(F1, "Text1(1)").toDouble(), s.geometry.width);
    EXPECT_TRUE(solveFor("abc").startsWith("请输入目标阻抗"));
}

}  // namespace
