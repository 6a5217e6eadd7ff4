// Each calculator from the start window to the result window, and the inputs it refuses.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "exporttest.h"
#include "shieldflow.h"

namespace {

using uitest::WindowTest;
using namespace shieldflow;

struct Input {
    const char* control;
    const char* text;  // a list entry's position for a list ("3"), else the text typed
};

// One pass: menu entry, source option, hole shape (0 none), then the calculator's inputs.
struct Pass {
    int entry;
    const char* sourceWindow;
    int source;
    int shape;
    const char* calculator;
    std::vector<Input> inputs;
};

void fill(const Pass& p) {
    for (const Input& in : p.inputs) {
        QWidget* c = ui::control(uitest::win(p.calculator), QString::fromUtf8(in.control));
        if (qobject_cast<QComboBox*>(c)) {
            uitest::pick(p.calculator, in.control, QString::fromUtf8(in.text).toInt());
        } else {
            uitest::type(p.calculator, in.control, QString::fromUtf8(in.text));
        }
    }
}

void walk(const Pass& p) {
    enterMenu();
    chooseTopic(p.entry);
    chooseSource(p.sourceWindow, p.source);
    if (p.shape) chooseShape(p.shape);
    ASSERT_EQ(onlyVisible(), p.calculator);
    fill(p);
    uitest::click(p.calculator, "Comm2");
}

constexpr const char* copper = "0";
constexpr const char* iron = "3";
constexpr const char* brass = "4";
constexpr const char* aluminium = "5";

struct ResultCase {
    Pass pass;
    const char* topic;
    const char* shown;
};

// Expected texts worked out by hand from the formulas, each to more digits than shown.
const ResultCase results[] = {
    // Copper plate, plane wave, 1 MHz, 0.01 cm: A just below 13.1 dB plus 108 dB reflection.
    {{1, "Frmsub1", 1, 0, "Frmsub2", {{"Text1", "1"}, {"Text2", "0.01"}, {"Combo1", copper}}},
     "实心屏蔽体的屏效计算",
     " 121.09"},
    // Same plate 10 cm from a magnetic source: x = 1000, R = 20·lg(540.354) = 54.6536 dB.
    {{1,
      "Frmsub1",
      2,
      0,
      "Frmsub2",
      {{"Text1", "1"}, {"Text2", "0.01"}, {"Text3", "10"}, {"Combo1", copper}}},
     "实心屏蔽体的屏效计算",
     " 67.753"},
    // Copper, 0.5 cm square holes 0.5 cm deep, 1000 kHz, plane wave: A 27.3, R 37.4970,
    // K1 6.0206, K2 −0.0413, K3 −0.0994: 70.6768 dB.
    {{2,
      "Frmsub1",
      1,
      1,
      "Frmsub9",
      {{"Com1", copper},
       {"Text1", "0.5"},
       {"Text2", "1000"},
       {"Text3", "0.5"},
       {"Text4", "0.5"},
       {"Text5", "0.1"},
       {"Text6", "1"}}},
     "非实心型屏蔽体的屏效计算",
     " 70.676"},
    // Aluminium, 0.4 cm round holes 0.3 cm deep, 100 kHz, magnetic source at 20 cm:
    // A 24, R 33.3493, K1 5.9976, K2 −0.9764, K3 −0.0011: 62.3694 dB.
    {{2,
      "Frmsub1",
      2,
      2,
      "Frmsub10",
      {{"Com1", aluminium},
       {"Text1", "0.3"},
       {"Text2", "100"},
       {"Text3", "0.4"},
       {"Text5", "0.1"},
       {"Text4", "2"},
       {"Text6", "20"}}},
     "非实心型屏蔽体的屏效计算",
     " 62.369"},
    // Two 0.01 cm copper plates 1 cm apart, 1000 kHz, plane wave: 2·13.1 + 2·108 dB and a
    // gap term of −27.5569 dB: 214.6431 dB.
    {{3,
      "Frmsub1",
      1,
      0,
      "Frmsub5",
      {{"Text1", "1000"},
       {"Text2", "0.01"},
       {"Combo1", copper},
       {"Text5", "0.01"},
       {"Text6", "1"},
       {"Combo2", copper}}},
     "双层屏蔽体的屏效计算",
     " 214.64"},
    // A 10 cm copper cube of 0.01 cm walls at 1000 kHz (thicker than δ = 0.0066 cm),
    // magnetic source: 60.0517 dB; electric source: 61.4642 dB.
    {{4,
      "Frmsub6",
      1,
      0,
      "Frmsub7",
      {{"Text1", "1000"},
       {"Text2", "0.01"},
       {"Combo1", copper},
       {"Text3", "10"},
       {"Text4", "10"},
       {"Text5", "10"}}},
     "长方体导体壳体屏效计算",
     " 60.051"},
    {{4,
      "Frmsub6",
      2,
      0,
      "Frmsub7",
      {{"Text1", "1000"},
       {"Text2", "0.01"},
       {"Combo1", copper},
       {"Text3", "10"},
       {"Text4", "10"},
       {"Text5", "10"}}},
     "长方体导体壳体屏效计算",
     " 61.464"},
    // The table and frequency unit each window gives its list: iron at 1 MHz has μr = 700
    // on the solid plate (A = 142.9041 dB, S = 214.7576 dB); brass in a hole array has
    // σr = 0.1 and μr = 400 (K2 −0.0006 dB, S = 70.7175 dB); iron at 100 kHz has
    // μr = 1000 in the enclosure (δ = 0.0016 cm, S = 119.7623 dB).
    {{1, "Frmsub1", 1, 0, "Frmsub2", {{"Text1", "1"}, {"Text2", "0.01"}, {"Combo1", iron}}},
     "实心屏蔽体的屏效计算",
     " 214.75"},
    {{2,
      "Frmsub1",
      1,
      1,
      "Frmsub9",
      {{"Com1", brass},
       {"Text1", "0.5"},
       {"Text2", "1000"},
       {"Text3", "0.5"},
       {"Text4", "0.5"},
       {"Text5", "0.1"},
       {"Text6", "1"}}},
     "非实心型屏蔽体的屏效计算",
     " 70.717"},
    {{4,
      "Frmsub6",
      1,
      0,
      "Frmsub7",
      {{"Text1", "100"},
       {"Text2", "0.01"},
       {"Combo1", iron},
       {"Text3", "10"},
       {"Text4", "10"},
       {"Text5", "10"}}},
     "长方体导体壳体屏效计算",
     " 119.76"},
    // Iron 0.01 cm and brass 0.02 cm, 1 cm apart, 10 cm from a magnetic source at 1000 kHz:
    // iron's μr is 700 by the kHz bands (10 if read as MHz), brass the common table's
    // σr = 0.26, μr = 1: 197.2161 dB.
    {{3,
      "Frmsub1",
      2,
      0,
      "Frmsub5",
      {{"Text1", "1000"},
       {"Text2", "0.01"},
       {"Text3", "10"},
       {"Combo1", iron},
       {"Text5", "0.02"},
       {"Text6", "1"},
       {"Combo2", brass}}},
     "双层屏蔽体的屏效计算",
     " 197.21"},
    // Foils before a loop 1 cm away at 1 kHz pass the field almost untouched (the exact wall:
    // 0.0 dB): 1 µm of aluminium −0.63407 dB, 10 µm of copper −0.37927 dB, cut to seven
    // characters (they showed −46.0 and −31.8 dB).
    {{1,
      "Frmsub1",
      2,
      0,
      "Frmsub2",
      {{"Text1", "0.001"}, {"Text2", "0.0001"}, {"Text3", "1"}, {"Combo1", aluminium}}},
     "实心屏蔽体的屏效计算",
     "-0.6340"},
    {{1,
      "Frmsub1",
      2,
      0,
      "Frmsub2",
      {{"Text1", "0.001"}, {"Text2", "0.001"}, {"Text3", "1"}, {"Combo1", copper}}},
     "实心屏蔽体的屏效计算",
     "-0.3792"},
    // A 10 km copper wall: A = 1.31e9 dB exactly in single precision, plus 108 dB. The
    // seven-character cut would show another number, so the whole text is shown.
    {{1, "Frmsub1", 1, 0, "Frmsub2", {{"Text1", "1"}, {"Text2", "1000000"}, {"Combo1", copper}}},
     "实心屏蔽体的屏效计算",
     " 1310000108"},
};

TEST_F(WindowTest, EveryCalculatorShowsItsResultInTheResultWindow) {
    for (const ResultCase& c : results) {
        SCOPED_TRACE(std::string(c.pass.calculator) + " " + c.shown);
        uitest::reset();
        walk(c.pass);
        EXPECT_TRUE(uitest::messages().empty());
        ASSERT_EQ(onlyVisible(), "Frmsub3");
        EXPECT_EQ(uitest::win("Frmsub3")->windowTitle(), QString::fromUtf8(c.topic));
        EXPECT_EQ(uitest::text("Frmsub3", "Text1"), QString::fromUtf8(c.shown));
        EXPECT_FALSE(uitest::enabled("Frmsub3", "Text1"));
    }
}

// The way forward and back follows the topic, never a caption: with the source window and
// the result window retitled (as a translation would retitle them), each calculation still
// reaches its calculator and comes back to it.
TEST_F(WindowTest, TheWayThroughTheBranchDoesNotReadCaptions) {
    for (const ResultCase& c : results) {
        SCOPED_TRACE(c.pass.calculator);
        uitest::reset();
        enterMenu();
        chooseTopic(c.pass.entry);
        uitest::win(c.pass.sourceWindow)->setWindowTitle(QStringLiteral("Shielding"));
        chooseSource(c.pass.sourceWindow, c.pass.source);
        if (c.pass.shape) chooseShape(c.pass.shape);
        ASSERT_EQ(onlyVisible(), c.pass.calculator);
        fill(c.pass);
        uitest::click(c.pass.calculator, "Comm2");
        ASSERT_EQ(onlyVisible(), "Frmsub3");
        uitest::win("Frmsub3")->setWindowTitle(QStringLiteral("Result"));
        uitest::click("Frmsub3", "Comm1");
        EXPECT_EQ(onlyVisible(), c.pass.shape ? QStringLiteral("Frmsub8") : QString::fromUtf8(c.pass.calculator));
    }
}

TEST_F(WindowTest, ResultReturnLeadsBackToTheCalculatorWithItsInputs) {
    for (const ResultCase& c : results) {
        SCOPED_TRACE(c.pass.calculator);
        uitest::reset();
        walk(c.pass);
        uitest::click("Frmsub3", "Comm1");
        // A hole array goes back to its shape choice, the shape still chosen.
        const QString backTo =
            c.pass.shape ? QStringLiteral("Frmsub8") : QString::fromUtf8(c.pass.calculator);
        ASSERT_EQ(onlyVisible(), backTo);
        if (c.pass.shape) {
            EXPECT_TRUE(uitest::checked("Frmsub8", QStringLiteral("Opt%1").arg(c.pass.shape)));
        }
        for (const Input& in : c.pass.inputs) {
            QWidget* box = ui::control(uitest::win(c.pass.calculator), QString::fromUtf8(in.control));
            if (auto* list = qobject_cast<QComboBox*>(box)) {
                EXPECT_EQ(list->currentIndex(), QString::fromUtf8(in.text).toInt()) << in.control;
            } else {
                EXPECT_EQ(uitest::text(c.pass.calculator, in.control), QString::fromUtf8(in.text))
                    << in.control;
            }
        }
    }
}

TEST_F(WindowTest, AgainFromAResultGivesTheSameText) {
    walk(results[0].pass);
    uitest::click("Frmsub3", "Comm1");
    uitest::click("Frmsub2", "Comm2");
    EXPECT_EQ(onlyVisible(), "Frmsub3");
    EXPECT_EQ(uitest::text("Frmsub3", "Text1"), " 121.09");
}

TEST_F(WindowTest, ResultIsCopiedWithItsLabelsAndStaysReadOnly) {
    walk(results[0].pass);
    ASSERT_EQ(onlyVisible(), "Frmsub3");
    EXPECT_EQ(uitest::win("Frmsub3")->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(exporttest::action("Frmsub3", "actionCopy")->text(), "复制");
    exporttest::press("Frmsub3", QKeySequence::Copy);
    EXPECT_EQ(exporttest::clipboardText(),
              uitest::win("Frmsub3")->windowTitle() + "\n根据以上输入参数，屏效为： 121.09 dB\n");
    EXPECT_FALSE(uitest::enabled("Frmsub3", "Text1"));
}

TEST_F(WindowTest, CompletingLeadsToTheMenuWithNothingChosen) {
    walk(results[4].pass);
    uitest::click("Frmsub3", "Comm2");
    EXPECT_EQ(onlyVisible(), "frmmain");
    for (const char* o : {"Opt1", "Opt2", "Opt3", "Opt4"}) EXPECT_FALSE(uitest::checked("frmmain", o));
    // A new pass finds the double-layer fields empty again.
    chooseTopic(3);
    chooseSource("Frmsub1", 1);
    for (const char* box : {"Text1", "Text2", "Text3", "Text5", "Text6"})
        EXPECT_EQ(uitest::text("Frmsub5", box), "");
}

TEST_F(WindowTest, ANearFieldSourceNeedsTheDistanceThePlaneWaveDoesNot) {
    struct Case {
        Pass pass;
        const char* message;
        const char* title;
    };
    const std::vector<Input> solid = {{"Text1", "1"}, {"Text2", "0.01"}, {"Combo1", copper}};
    const std::vector<Input> holes = {{"Com1", copper}, {"Text1", "0.5"}, {"Text2", "1000"}, {"Text3", "0.5"},
                                      {"Text4", "0.5"}, {"Text5", "0.1"}, {"Text6", "1"},    {"Text7", ""}};
    const std::vector<Input> round = {{"Com1", copper}, {"Text1", "0.5"}, {"Text2", "1000"}, {"Text3", "0.5"},
                                      {"Text4", "1"},   {"Text5", "0.1"}, {"Text6", ""}};
    const std::vector<Input> layers = {{"Text1", "1000"}, {"Text2", "0.01"}, {"Combo1", copper},
                                       {"Text5", "0.01"}, {"Text6", "1"},    {"Combo2", copper}};
    const Case cases[] = {
        {{1, "Frmsub1", 2, 0, "Frmsub2", solid}, "请输入屏蔽体到场源的距离r!", "实心屏蔽体的屏效计算"},
        {{1, "Frmsub1", 3, 0, "Frmsub2", solid}, "请输入屏蔽体到场源的距离r!", "实心屏蔽体的屏效计算"},
        {{2, "Frmsub1", 2, 1, "Frmsub9", holes}, "请输入屏蔽体到场源的距离r!", "非实心屏蔽体的屏效计算"},
        {{2, "Frmsub1", 3, 2, "Frmsub10", round}, "请输入屏蔽体到场源的距离r!", "圆形孔阵的屏效计算"},
        {{3, "Frmsub1", 3, 0, "Frmsub5", layers}, "请输入屏蔽体1到场源的距离r1!", "双层屏蔽体的屏效计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pass.calculator) + " source " + std::to_string(c.pass.source));
        uitest::reset();
        walk(c.pass);
        ASSERT_EQ(uitest::messages().size(), 1u);
        EXPECT_EQ(uitest::messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(uitest::messages()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(uitest::messages()[0].icon, ui::Icon::Question);
        EXPECT_EQ(onlyVisible(), c.pass.calculator);

        // The plane wave computes without it.
        uitest::reset();
        Pass plane = c.pass;
        plane.source = 1;
        walk(plane);
        EXPECT_TRUE(uitest::messages().empty());
        EXPECT_EQ(onlyVisible(), "Frmsub3");
    }
}

// Inputs a calculator refuses: its message, and nothing shown or changed.
struct Refusal {
    const char* what;
    Pass pass;
    const char* message;
    const char* title;
    ui::Icon icon;
};

constexpr auto question = ui::Icon::Question;
constexpr auto exclamation = ui::Icon::Exclamation;

const Refusal refusals[] = {
    {"solid: no frequency",
     {1, "Frmsub1", 1, 0, "Frmsub2", {{"Text2", "0.01"}, {"Combo1", copper}}},
     "请输入参数!",
     "实心屏蔽体的屏效计算",
     question},
    {"solid: no thickness",
     {1, "Frmsub1", 1, 0, "Frmsub2", {{"Text1", "1"}, {"Combo1", copper}}},
     "请输入参数!",
     "实心屏蔽体的屏效计算",
     question},
    {"solid: text that is no number",
     {1, "Frmsub1", 1, 0, "Frmsub2", {{"Text1", "1MHz"}, {"Text2", "0.01"}, {"Combo1", copper}}},
     "输入的参数不合理!",
     "实心屏蔽体的屏效计算",
     exclamation},
    {"solid: beyond single precision",
     {1, "Frmsub1", 1, 0, "Frmsub2", {{"Text1", "1e39"}, {"Text2", "0.01"}, {"Combo1", copper}}},
     "输入的参数不合理!",
     "实心屏蔽体的屏效计算",
     exclamation},
    {"solid: distance given but not a number",
     {1, "Frmsub1", 1, 0, "Frmsub2", {{"Text1", "1"}, {"Text2", "0.01"}, {"Text3", "x"}, {"Combo1", copper}}},
     "输入的参数不合理!",
     "实心屏蔽体的屏效计算",
     exclamation},
    {"solid: no material",
     {1, "Frmsub1", 1, 0, "Frmsub2", {{"Text1", "1"}, {"Text2", "0.01"}}},
     "请选择屏蔽体的材料!",
     "实心屏蔽体的屏效计算",
     question},
    {"solid: zero frequency",
     {1, "Frmsub1", 1, 0, "Frmsub2", {{"Text1", "0"}, {"Text2", "0.01"}, {"Combo1", copper}}},
     "输入的参数不合理!",
     "实心屏蔽体的屏效计算",
     exclamation},
    {"solid: zero distance to a magnetic source",
     {1, "Frmsub1", 2, 0, "Frmsub2", {{"Text1", "1"}, {"Text2", "0.01"}, {"Text3", "0"}, {"Combo1", copper}}},
     "输入的参数不合理!",
     "实心屏蔽体的屏效计算",
     exclamation},
    {"rectangular holes: design texts replaced by empty ones",
     {2, "Frmsub1", 1, 1, "Frmsub9", {{"Com1", copper}}},
     "请输入参数!",
     "矩形孔阵的屏效计算",
     question},
    {"rectangular holes: no material",
     {2,
      "Frmsub1",
      1,
      1,
      "Frmsub9",
      {{"Text1", "0.5"},
       {"Text2", "1000"},
       {"Text3", "0.5"},
       {"Text4", "0.5"},
       {"Text5", "0.1"},
       {"Text6", "1"}}},
     "请选择屏蔽体的材料!",
     "矩形孔阵的屏效计算",
     question},
    {"rectangular holes: no holes",
     {2,
      "Frmsub1",
      1,
      1,
      "Frmsub9",
      {{"Com1", copper},
       {"Text1", "0.5"},
       {"Text2", "1000"},
       {"Text3", "0.5"},
       {"Text4", "0.5"},
       {"Text5", "0.1"},
       {"Text6", "0"}}},
     "输入的参数不合理!",
     "矩形孔阵的屏效计算",
     exclamation},
    {"circular holes: no diameter",
     {2,
      "Frmsub1",
      1,
      2,
      "Frmsub10",
      {{"Com1", copper}, {"Text1", "0.5"}, {"Text2", "1000"}, {"Text4", "1"}, {"Text5", "0.1"}}},
     "请输入参数!",
     "圆形孔阵的屏效计算",
     question},
    {"circular holes: depth no number",
     {2,
      "Frmsub1",
      1,
      2,
      "Frmsub10",
      {{"Com1", copper},
       {"Text1", "0,5"},
       {"Text2", "1000"},
       {"Text3", "0.5"},
       {"Text4", "1"},
       {"Text5", "0.1"}}},
     "输入的参数不合理!",
     "圆形孔阵的屏效计算",
     exclamation},
    {"double layer: no gap",
     {3,
      "Frmsub1",
      1,
      0,
      "Frmsub5",
      {{"Text1", "1000"}, {"Text2", "0.01"}, {"Combo1", copper}, {"Text5", "0.01"}, {"Combo2", copper}}},
     "请输入参数!",
     "导体平板的屏效计算",
     question},
    {"double layer: second material missing",
     {3,
      "Frmsub1",
      1,
      0,
      "Frmsub5",
      {{"Text1", "1000"}, {"Text2", "0.01"}, {"Combo1", copper}, {"Text5", "0.01"}, {"Text6", "1"}}},
     "请选择屏蔽体的材料!",
     "导体平板的屏效计算",
     question},
    {"double layer: negative thickness",
     {3,
      "Frmsub1",
      1,
      0,
      "Frmsub5",
      {{"Text1", "1000"},
       {"Text2", "-0.01"},
       {"Combo1", copper},
       {"Text5", "0.01"},
       {"Text6", "1"},
       {"Combo2", copper}}},
     "输入的参数不合理!",
     "导体平板的屏效计算",
     exclamation},
    {"enclosure: no height",
     {4,
      "Frmsub6",
      1,
      0,
      "Frmsub7",
      {{"Text1", "1000"}, {"Text2", "0.01"}, {"Combo1", copper}, {"Text3", "10"}, {"Text4", "10"}}},
     "请输入参数!",
     "长方体导体壳体屏效计算",
     question},
    {"enclosure: wall thicker than the box",
     {4,
      "Frmsub6",
      1,
      0,
      "Frmsub7",
      {{"Text1", "1000"},
       {"Text2", "20"},
       {"Combo1", copper},
       {"Text3", "10"},
       {"Text4", "10"},
       {"Text5", "10"}}},
     "输入的参数不合理!",
     "长方体导体壳体屏效计算",
     exclamation},
    // e^(t/δ) overflows: t/δ is about 957 at 1 GHz for a 0.2 cm copper wall.
    {"enclosure: result beyond any number, magnetic",
     {4,
      "Frmsub6",
      1,
      0,
      "Frmsub7",
      {{"Text1", "1000000"},
       {"Text2", "0.2"},
       {"Combo1", copper},
       {"Text3", "10"},
       {"Text4", "10"},
       {"Text5", "10"}}},
     "输入的参数不合理!",
     "长方体导体壳体屏效计算",
     exclamation},
    {"enclosure: result beyond any number, electric",
     {4,
      "Frmsub6",
      2,
      0,
      "Frmsub7",
      {{"Text1", "1000000"},
       {"Text2", "0.2"},
       {"Combo1", copper},
       {"Text3", "10"},
       {"Text4", "10"},
       {"Text5", "10"}}},
     "输入的参数不合理!",
     "长方体导体壳体屏效计算",
     exclamation},
};

TEST_F(WindowTest, RefusedInputsShowTheirMessageAndNothingElse) {
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.what);
        uitest::reset();
        // A result from before, which stays as it was.
        walk(results[0].pass);
        uitest::click("Frmsub3", "Comm2");
        walk(c.pass);
        ASSERT_EQ(uitest::messages().size(), 1u);
        EXPECT_EQ(uitest::messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(uitest::messages()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(uitest::messages()[0].icon, c.icon);
        EXPECT_EQ(onlyVisible(), c.pass.calculator);
        EXPECT_EQ(uitest::text("Frmsub3", "Text1"), " 121.09");
        for (const Input& in : c.pass.inputs) {
            QWidget* box = ui::control(uitest::win(c.pass.calculator), QString::fromUtf8(in.control));
            if (qobject_cast<QLineEdit*>(box)) {
                EXPECT_EQ(uitest::text(c.pass.calculator, in.control), QString::fromUtf8(in.text))
                    << in.control;
            }
        }
    }
}

}  // namespace
