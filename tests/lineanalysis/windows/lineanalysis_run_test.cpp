// The final "确定" of the input window: its messages, the run, the results window with
// its pages and plots, typed as a user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <cmath>
#include <filesystem>

#include "bandresponse.h"
#include "bandwindow.h"
#include "canvas.h"
#include "computation.h"
#include "datafiles.h"
#include "forminput.h"
#include "linereference.h"
#include "linetasks.h"
#include "numtext.h"
#include "outputform.h"
#include "recordfile.h"
#include "recordwriter.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::text;
using uitest::type;

constexpr double kVoltageTolerance = 1e-5;  // single-precision accuracy, unit source, 7-digit texts
const QString kIn = QStringLiteral("forminput");
const QString kOut = QStringLiteral("outputform");

QString single(float v) { return QString::fromStdString(numtext::formatSingle(v)); }
QString number(double v) { return QString::fromStdString(numtext::formatDouble(v)); }

class RunTest : public uitest::WindowTest {
  protected:
    static std::string file(const char* name) { return ui::dataFilePath(QString::fromUtf8(name)); }

    // Sets 0..sets-1 of the PCB matrix files: the line's L and C times factor(s).
    static void writeMatrixFiles(const testlines::Line& line, int sets, double (*factor)(int)) {
        ASSERT_TRUE(
            testlines::writeMatrixSets(line, sets, factor, file("c:\\pcb_L.det"), file("c:\\pcb_c.det")));
    }
    static double unit(int) { return 1; }

    // Types the whole task into the input window, up to the last element, as a user would.
    static void typeTask(const testlines::Line& line, bool frequencySweep = false) {
        const LineTask& t = line.task;
        uitest::win(kIn)->show();
        type(kIn, "TextNP1", QString::number(t.NP1));
        type(kIn, "TextLEN", single(t.LEN));
        type(kIn, "TextNOUT", QString::number(t.NOUT));
        type(kIn, "TextR0", single(t.R0));
        type(kIn, "TextR0FREQ", single(t.R0FREQ));
        type(kIn, "TextF", single(t.F));
        if (frequencySweep) uitest::check(kIn, "Option4");
        type(kIn, "Combo1", QStringLiteral("PCB线CL矩阵"));
        click(kIn, "Command1");
        for (int c = 1; c <= t.N; ++c) {
            type(kIn, "TextRDC", single(t.RDC[c]));
            type(kIn, "TextRFREQ", single(t.RFREQ[c]));
            type(kIn, "TextVSR", single(t.VS[c][0]));
            type(kIn, "TextVSI", single(t.VS[c][1]));
            type(kIn, "TextVLR", single(t.VL[c][0]));
            type(kIn, "TextVLI", single(t.VL[c][1]));
            click(kIn, c < t.N ? "Commandnext1" : "Commandenter1");
        }
        for (int i = 1; i <= t.N; ++i)
            for (int j = i; j <= t.N; ++j) {
                type(kIn, "TextZSR", single(t.ZS[i][j][0]));
                type(kIn, "TextZSI", single(t.ZS[i][j][1]));
                type(kIn, "TextZLR", single(t.ZL[i][j][0]));
                type(kIn, "TextZLI", single(t.ZL[i][j][1]));
                if (i < t.N) click(kIn, "Commandnext2");
            }
    }

    static forminput& input() { return *ui::windowAs<forminput>(kIn); }
    static outputform& output() { return *ui::windowAs<outputform>(kOut); }

    static SweepResult resultFile() {
        SweepResult r;
        records::RecordFile f(file("c:\\dynamic.det"));
        for (int k = 1; k <= 9; ++k) {
            r.nearMag[k] = float(f.read(k));
            r.nearPhase[k] = float(f.read(9 + k));
            r.farMag[k] = float(f.read(18 + k));
            r.farPhase[k] = float(f.read(27 + k));
        }
        return r;
    }

    static void writeResultFile(const SweepResult& r) {
        testrecords::RecordWriter f(file("c:\\dynamic.det"));
        for (int k = 1; k <= 9; ++k) {
            f.write(k, r.nearMag[k]);
            f.write(9 + k, r.nearPhase[k]);
            f.write(18 + k, r.farMag[k]);
            f.write(27 + k, r.farPhase[k]);
        }
        ASSERT_TRUE(f.close());
    }
};

// The typed task agrees with the chain-parameter solution, through the window's texts.
TEST_F(RunTest, TypedTaskGivesTheVoltagesOfTheLineEquations) {
    struct Case {
        int16_t n, out;
        bool frequencySweep, wizardSweep;
    };
    const Case cases[] = {
        {1, 1, false, false}, {2, 2, true, false}, {4, 3, false, true}, {9, 5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N = " << c.n);
        uitest::reset();
        testlines::Line line = testlines::coupled(c.n, 1.2f, 30e6f);
        line.task.NOUT = c.out;
        // A wizard sweep writes 0.6 to 1.4 times the entered matrices into sets 0 to 8.
        double (*factor)(int) = c.wizardSweep ? [](int s) { return 0.6 + s / 10.0; } : unit;
        writeMatrixFiles(line, c.wizardSweep ? 9 : 1, factor);
        typeTask(line, c.frequencySweep);
        if (c.wizardSweep) input().boolen = 1;  // as the wizard's sweep option sets it
        click(kIn, "Commandenter2");
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        ASSERT_TRUE(uitest::visible(kOut));
        if (c.wizardSweep) {
            EXPECT_EQ(input().dynamicSet, -10);
        }
        // Step 5 of every sweep is the task as entered: set 4 holds the entered matrices.
        const LineTask& t = input().task;
        const auto want = reference::solve(t, line.L, line.C, t.LEN, t.OMEGA, c.out);
        EXPECT_NEAR(numtext::parseDouble(text(kOut, "Text1").toStdString()).value(), std::abs(want.nearEnd),
                    kVoltageTolerance);
        EXPECT_NEAR(numtext::parseDouble(text(kOut, "Text3").toStdString()).value(), std::abs(want.farEnd),
                    kVoltageTolerance);
        const double nearScale = 180 / M_PI * kVoltageTolerance / std::abs(want.nearEnd);
        EXPECT_NEAR(numtext::parseDouble(text(kOut, "Text2").toStdString()).value(),
                    reference::degrees(want.nearEnd), nearScale);
        const double scale = 180 / M_PI * kVoltageTolerance / std::abs(want.farEnd);
        EXPECT_NEAR(numtext::parseDouble(text(kOut, "Text4").toStdString()).value(),
                    reference::degrees(want.farEnd), scale);
        EXPECT_EQ(text(kIn, "TextL"), number(line.L[c.n][c.n] * factor(0)));  // as set 0 holds it
        EXPECT_EQ(text(kIn, "TextC"), number(line.C[c.n][c.n] * factor(0)));
    }
}

TEST_F(RunTest, EachFailureHasItsMessageAndShowsNoResult) {
    struct Case {
        const char* name;
        const char* box;        // an element text typed over, or none
        const char* typed;      // what is typed into it
        bool noWizard;          // no line type chosen: no matrix files
        bool noMatrices;        // the matrix files hold nothing
        bool resultUnwritable;  // the result file's name is taken by a folder
        const char* message;
        ui::Icon icon;
    };
    const Case cases[] = {
        {"empty impedance", "TextZLR", "", false, false, false, "请输入数据", ui::Icon::Exclamation},
        {"empty L", "TextL", "", false, false, false, "请输入数据", ui::Icon::Exclamation},
        {"impedance not a number", "TextZSR", "50 ohm", false, false, false, "请输入数据",
         ui::Icon::Exclamation},
        {"no matrix files chosen", nullptr, nullptr, true, false, false, "文件读写错误", ui::Icon::Critical},
        {"result file unwritable", nullptr, nullptr, false, false, true, "文件读写错误", ui::Icon::Critical},
        {"empty matrix files", nullptr, nullptr, false, true, false, "传输线参数不合理,无法计算!",
         ui::Icon::Exclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::reset();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        testlines::Line line = testlines::coupled(2, 1.0f, 30e6f);
        if (!c.noMatrices) writeMatrixFiles(line, 1, unit);
        typeTask(line);
        if (c.box) type(kIn, c.box, QString::fromUtf8(c.typed));
        if (c.noWizard) input().str_L.clear();
        if (c.resultUnwritable) std::filesystem::create_directory(file("c:\\dynamic.det"));
        const SingleComplex zs = input().task.ZS[2][2], zl = input().task.ZL[2][2];
        const size_t before = uitest::messages().size();
        click(kIn, "Commandenter2");
        ASSERT_EQ(uitest::messages().size(), before + 1);
        const ui::Message& m = uitest::messages().back();
        EXPECT_EQ(m.text, QString::fromUtf8(c.message));
        EXPECT_EQ(m.title, "error");
        EXPECT_EQ(m.icon, c.icon);
        EXPECT_FALSE(uitest::visible(kOut));
        if (c.box) {
            EXPECT_EQ(input().task.ZS[2][2], zs);  // nothing stored
            EXPECT_EQ(input().task.ZL[2][2], zl);
        }
    }
}

// The hourglass belongs to the run, not to the message box that reports its end.
TEST_F(RunTest, MessageAfterTheRunShowsTheNormalPointer) {
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    testlines::Line line = testlines::coupled(2, 1.0f, 30e6f);
    typeTask(line);  // the matrix files hold nothing: the line cannot be solved
    int shown = 0;
    bool busy = false;
    ui::setMessageInterceptor([&](const ui::Message&) {
        ++shown;
        busy = QApplication::overrideCursor() != nullptr;
    });
    click(kIn, "Commandenter2");
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(busy);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RunTest, FailedRunLeavesResultFileAndWindowOfTheLastGoodRun) {
    testlines::Line line = testlines::coupled(2, 1.0f, 30e6f);
    writeMatrixFiles(line, 1, unit);
    typeTask(line);
    click(kIn, "Commandenter2");
    ASSERT_TRUE(uitest::visible(kOut));
    const SweepResult good = resultFile();
    const QString shown = text(kOut, "Text1");
    std::filesystem::remove(file("c:\\pcb_L.det"));
    std::filesystem::remove(file("c:\\pcb_c.det"));
    input().task.L = {};
    input().task.C = {};
    click(kIn, "Commandenter2");
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::messages()[0].text, "传输线参数不合理,无法计算!");
    EXPECT_EQ(resultFile().nearMag, good.nearMag);
    EXPECT_EQ(resultFile().farPhase, good.farPhase);
    EXPECT_EQ(text(kOut, "Text1"), shown);
    EXPECT_EQ(output().steps().nearMag, good.nearMag);
}

// A second run in the same task shows its own nine steps, from the middle step, in a
// fresh frame: nothing of the first run stays on show.
TEST_F(RunTest, SecondRunRefreshesTheResultsWindow) {
    testlines::Line line = testlines::coupled(3, 1.0f, 30e6f);
    writeMatrixFiles(line, 1, unit);
    typeTask(line);
    click(kIn, "Commandenter2");
    const SweepResult first = output().steps();
    click(kOut, "Command2");  // plot
    click(kOut, "Command4");
    click(kOut, "Command4");
    const QImage plotted = output().canvas()->image();

    type(kIn, "TextZLR", QStringLiteral("1000"));  // the last element's load changes
    click(kIn, "Commandenter2");
    const SweepResult second = resultFile();
    ASSERT_NE(second.farMag, first.farMag);
    EXPECT_EQ(output().steps().farMag, second.farMag);
    EXPECT_EQ(output().steps().nearPhase, second.nearPhase);
    EXPECT_EQ(text(kOut, "Text5"), "0");
    EXPECT_EQ(text(kOut, "Text3"), single(second.farMag[5]));
    EXPECT_NE(output().canvas()->image(), plotted);
    click(kOut, "Command1");
    EXPECT_EQ(text(kOut, "Text3"), single(second.farMag[4]));
    click(kOut, "Command4");
    EXPECT_EQ(text(kOut, "Text5"), "20/20");
}

// The band of a run over the wizard's nine sets describes the centre set, as step 5 does,
// and the run leaves the entered matrices in the task.
TEST_F(RunTest, TheBandAfterAWizardSetRunIsTheCentreSetAtF) {
    testlines::Line line = testlines::coupled(3, 1.2f, 30e6f);
    line.task.NOUT = 2;
    writeMatrixFiles(line, 9, [](int s) { return 0.6 + s / 10.0; });
    typeTask(line);
    input().boolen = 1;  // as the wizard's sweep option sets it
    const LineTask entered = input().task;
    click(kIn, "Commandenter2");
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    for (int i = 1; i <= 3; ++i)
        for (int j = i; j <= 3; ++j) {
            if (i == 3) continue;  // the last element is stored by the run, as set 0 holds it
            EXPECT_EQ(input().task.L[i][j], entered.L[i][j]) << i << j;
            EXPECT_EQ(input().task.C[i][j], entered.C[i][j]) << i << j;
        }
    const auto read = [](const char* box) { return float(numtext::parseDouble(text(kIn, box).toStdString()).value()); };
    EXPECT_EQ(input().task.L[3][3], read("TextL"));
    EXPECT_EQ(input().task.C[3][3], read("TextC"));

    for (QAction* a : output().actions())
        if (a->objectName() == QStringLiteral("actionBand")) a->trigger();
    auto* band = output().findChild<bandwindow*>(QStringLiteral("bandWindow"));
    ASSERT_TRUE(band && band->isVisible());
    const QString f = text(kIn, "TextF");
    for (const char* box : {"TextStart", "TextStop"}) band->findChild<QLineEdit*>(box)->setText(f);
    band->findChild<QLineEdit*>("TextPoints")->setText(QStringLiteral("1"));
    band->findChild<QPushButton*>("CommandBand")->click();
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    ASSERT_EQ(band->points().size(), 1u);
    const band::Point& p = band->points()[0];
    EXPECT_EQ(p.f, double(line.task.F));
    const auto shown = [](const char* box) { return numtext::parseDouble(text(kOut, box).toStdString()).value(); };
    EXPECT_NEAR(std::abs(p.nearEnd), shown("Text1"), kVoltageTolerance);
    EXPECT_NEAR(std::abs(p.farEnd), shown("Text3"), kVoltageTolerance);
    EXPECT_NEAR(reference::degrees(p.nearEnd), shown("Text2"), 180 / M_PI * kVoltageTolerance / std::abs(p.nearEnd));
    EXPECT_NEAR(reference::degrees(p.farEnd), shown("Text4"), 180 / M_PI * kVoltageTolerance / std::abs(p.farEnd));
    // The ninth set gives another answer: the check tells the sets apart.
    const SweepResult& r = input().task.result;
    EXPECT_GT(std::abs(r.farMag[9] - r.farMag[5]), 100 * kVoltageTolerance);
}

// A results window shows the run it was given. Regression: after a wire-radius sweep, picking
// the wizard's permittivity option and then 取消 relabelled the shown step 1 from "0.8倍" to
// "0.6倍": the label was read from the input window's live name11, and a name that was no
// wizard quantity's fell back to the board's 0.6 to 1.4.
TEST_F(RunTest, AResultsWindowKeepsItsLabelsUntilTheNextRun) {
    testlines::Line line = testlines::coupled(2, 1.2f, 30e6f);
    writeMatrixFiles(line, 9, [](int s) { return 0.8 + s / 20.0; });
    typeTask(line);
    input().reportWizardSweep(&linetypes::swept::wireRadius);  // as the wizard reports its radius sweep
    click(kIn, "Commandenter2");
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    for (int i = 0; i < 4; ++i) click(kOut, "Command1");
    ASSERT_EQ(text(kOut, "Text5"), "0.8倍");
    const QImage drawn = output().canvas()->image();

    // What the wizard reports next changes nothing shown.
    input().reportWizardSweep(&linetypes::swept::wirePermittivity);
    input().reportWizardSweep(nullptr);  // 取消
    click(kOut, "Command4");
    click(kOut, "Command1");
    EXPECT_EQ(text(kOut, "Text5"), "0.8倍");
    EXPECT_EQ(output().canvas()->image(), drawn);  // the titles too
    EXPECT_EQ(output().run().sweep.quantity->key, "wire.radius");

    // The next run still sweeps the sets (dynamicSet stays -10 once a wizard swept), but no
    // quantity is named for them any more: its steps are labelled as the length's are.
    click(kIn, "Commandenter2");
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    for (int i = 0; i < 4; ++i) click(kOut, "Command1");
    EXPECT_EQ(text(kOut, "Text5"), "16/20");
    EXPECT_EQ(output().run().sweep.quantity, nullptr);
}

// The results window on its own, from a result file of known values.
class OutputTest : public RunTest {
  protected:
    SweepResult known;
    void SetUp() override {
        RunTest::SetUp();
        for (int k = 1; k <= 9; ++k) {
            known.nearMag[k] = 0.1f * k;
            known.nearPhase[k] = -20.0f * k;
            known.farMag[k] = 0.25f;  // equal values: a flat line
            known.farPhase[k] = 5.0f * k * k;
        }
        writeResultFile(known);
    }
    // A run of the sweep (a wizard quantity and line type by their keys) shown.
    void open(int16_t dynamicSet, const char* quantity = "", const char* lineType = "pcb") {
        SweepRun run;
        run.sweep = {dynamicSet, linetypes::byKey(lineType), linetypes::sweptByKey(quantity), "( L )"};
        ASSERT_TRUE(output().showRun(run, file("c:\\dynamic.det")));
        output().show();
    }
    static QColor pixel(double x, double y) {
        const QPoint p = output().canvas()->toPixels(x, y);
        return output().canvas()->image().pixelColor(p);
    }
    // A pixel of that colour within one pixel of (x, y).
    static bool near(double x, double y, const QColor& colour) {
        return nearAny(x, y, [&](const QColor& c) { return c == colour; });
    }
    // The red marks are drawn smoothed: any clearly red pixel within one pixel.
    static bool nearRed(double x, double y) {
        return nearAny(x, y,
                       [](const QColor& c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; });
    }
    template <class Match>
    static bool nearAny(double x, double y, Match match) {
        const QPoint p = output().canvas()->toPixels(x, y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (match(output().canvas()->image().pixelColor(p + QPoint(dx, dy)))) return true;
        return false;
    }
};

TEST_F(OutputTest, ControlsAndCaptions) {
    open(0);
    EXPECT_EQ(output().windowTitle(), "多导体传输线频率响应程序");
    const char* captions[][2] = {{"Label5", "节点数据:"},    {"Command1", "<<"},
                                 {"Command4", ">>"},         {"Label1", "近端电压幅值"},
                                 {"Label2", "近端电压幅角"}, {"Label4", "远端电压幅值"},
                                 {"Label3", "远端电压幅角"}, {"Command3", "新任务"},
                                 {"Command2", "动态分析"},   {"Text5", "0"}};
    for (auto& c : captions) EXPECT_EQ(text(kOut, c[0]), QString::fromUtf8(c[1])) << c[0];
}

TEST_F(OutputTest, PagesRunFromStepOneToNineWithTheSweepsLabels) {
    struct Case {
        int16_t dynamicSet;
        const char* quantity;
        const char *first, *middle, *last;
    };
    const Case cases[] = {{0, "", "16/20", "20/20", "24/20"},
                          {1, "", "0.0625倍", "1倍", "16倍"},
                          {-10, "pcb.thickness", "0.6倍", "1倍", "1.4倍"},
                          {-10, "ribbon.spacing", "0.6倍", "1倍", "1.4倍"},
                          {-10, "wire.radius", "0.8倍", "1倍", "1.2倍"},
                          {-10, "", "16/20", "20/20", "24/20"}};  // a wizard quantity nobody named
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        open(c.dynamicSet, c.quantity);
        EXPECT_EQ(text(kOut, "Text5"), "0");
        for (int i = 0; i < 5; ++i) click(kOut, "Command1");  // the fifth does nothing
        EXPECT_EQ(text(kOut, "Text5"), QString::fromUtf8(c.first));
        EXPECT_EQ(text(kOut, "Text1"), single(known.nearMag[1]));
        EXPECT_EQ(text(kOut, "Text2"), single(known.nearPhase[1]));
        EXPECT_EQ(text(kOut, "Text3"), single(known.farMag[1]));
        EXPECT_EQ(text(kOut, "Text4"), single(known.farPhase[1]));
        for (int i = 0; i < 4; ++i) click(kOut, "Command4");
        EXPECT_EQ(text(kOut, "Text5"), QString::fromUtf8(c.middle));
        for (int i = 0; i < 5; ++i) click(kOut, "Command4");
        EXPECT_EQ(text(kOut, "Text5"), QString::fromUtf8(c.last));
        EXPECT_EQ(text(kOut, "Text1"), single(known.nearMag[9]));
        EXPECT_EQ(text(kOut, "Text4"), single(known.farPhase[9]));
    }
}

TEST_F(OutputTest, FrameIsWhiteInsideABlackBorderWithBlueAxes) {
    open(0);
    EXPECT_EQ(pixel(258, 100), QColor(Qt::black));
    EXPECT_EQ(pixel(699, 100), QColor(Qt::black));
    EXPECT_NE(pixel(700, 100), QColor(Qt::black));
    EXPECT_EQ(pixel(278, 15), QColor(Qt::white));  // inside a panel, between its grid lines
    EXPECT_EQ(pixel(695, 100), QColor(Qt::white));
    EXPECT_TRUE(near(366, 45, QColor(0, 0, 255)));
    EXPECT_TRUE(near(586, 150, QColor(0, 0, 255)));
    EXPECT_TRUE(near(400, 80, QColor(0, 0, 255)));
    EXPECT_FALSE(near(466 - 12.5, 45, QColor(Qt::black)));
}

TEST_F(OutputTest, DynamicPlotNamesTheQuantityAndDrawsTheFourSeries) {
    struct Case {
        int16_t dynamicSet;
        const char* lineType;
        const char* message;
    };
    const Case cases[] = {{0, "pcb", "动态分析量:导 线 长 度 L"},
                          {1, "pcb", "动态分析量:传 输 线 频 率  F"},
                          {-10, "ribbon", "动态分析量:扁线参量"},
                          {-10, "wire", "动态分析量:常规线参量"},
                          {-10, "pcb", "动态分析量:PCB线参量"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        open(c.dynamicSet, "", c.lineType);
        const size_t before = uitest::messages().size();
        click(kOut, "Command2");
        ASSERT_EQ(uitest::messages().size(), before + 1);
        EXPECT_EQ(uitest::messages().back().text, QString::fromUtf8(c.message));
        EXPECT_EQ(uitest::messages().back().title, "电磁兼容计算程序");
        EXPECT_EQ(uitest::messages().back().icon, ui::Icon::None);
    }
    // Near magnitude rises from the bottom (step 1) to the top (step 9) of its panel:
    // the middle of each segment is black.
    for (int k = 1; k <= 8; ++k) {
        const double x = 241 + 25 * k + 12.5, y = 80 - 70 * (k - 0.5) / 8;
        EXPECT_TRUE(near(x, y, QColor(Qt::black))) << "near magnitude, step " << k;
    }
    // Near phase falls: step 1 on the top line, step 9 on the bottom line, red marks there.
    EXPECT_TRUE(nearRed(461 + 25 * 1 - 2, 10) || nearRed(461 + 25 * 1 + 2, 10));
    EXPECT_TRUE(nearRed(461 + 25 * 9 - 2, 80) || nearRed(461 + 25 * 9 + 2, 80));
    EXPECT_TRUE(near(461 + 25 * 4.5, 10 + 70 * 3.5 / 8, QColor(Qt::black)));
    // Far magnitude is equal at every step: a flat line on its panel's bottom line.
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(near(241 + 25 * k + 12.5, 180, QColor(Qt::black))) << k;
    EXPECT_FALSE(near(241 + 25 * 3 + 12.5, 145, QColor(Qt::black)));
}

// Values a few units of the smallest single apart overflow the single-precision scale:
// they are drawn flat on the bottom line, as equal values are.
TEST_F(OutputTest, ValuesTooCloseForTheScaleAreDrawnFlat) {
    SweepResult close = known;
    for (int k = 1; k <= 9; ++k) close.farMag[k] = 1e-44f * static_cast<float>(k);
    writeResultFile(close);
    open(0);
    click(kOut, "Command2");
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(near(241 + 25 * k + 12.5, 180, QColor(Qt::black))) << k;
}

TEST_F(OutputTest, PageMoveMarksTheStepInRed) {
    open(0);
    auto redInColumn = [](double x) {
        for (double y = 10; y <= 80; y += 0.25)
            if (pixel(x, y) == QColor(255, 0, 0)) return true;
        return false;
    };
    EXPECT_FALSE(redInColumn(366));
    click(kOut, "Command4");
    EXPECT_TRUE(redInColumn(391));
    click(kOut, "Command4");
    EXPECT_TRUE(redInColumn(416));
    EXPECT_FALSE(redInColumn(391));
}

TEST_F(OutputTest, FrameCloseHidesAndNewTaskStartsAfresh) {
    open(0);
    input().task.LEN = 3;
    output().close();
    EXPECT_FALSE(uitest::visible(kOut));
    EXPECT_TRUE(ui::windowExists(kOut));
    EXPECT_EQ(uitest::exitRequests(), 0);
    output().show();
    click(kOut, "Command3");
    EXPECT_FALSE(ui::windowExists(kOut));
    EXPECT_TRUE(uitest::visible(kIn));
    EXPECT_EQ(input().task.LEN, 0);
}

}  // namespace
