// "频率特性…" of the results window: the band window opened from the context menu at its
// default band, the band changed, the value under the pointer read, the band copied and
// exported as CSV and the plots saved, all for the input window's task.
#include "bandwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "bandresponse.h"
#include "canvas.h"
#include "cputime.h"
#include "datafiles.h"
#include "exportreadback.h"
#include "exporttest.h"
#include "forminput.h"
#include "linetasks.h"
#include "numtext.h"
#include "outputform.h"
#include "recordfile.h"
#include "recordwriter.h"
#include "uitest.h"

namespace {

const QString kOut = QStringLiteral("outputform");

class BandWindowTest : public uitest::WindowTest {
  protected:
    // A run's results window for an open-ended 50-ohm line of 1 m, v = 2e8 m/s, fed
    // through 10 ohm at 50 MHz: its quarter-wave frequency.
    void SetUp() override {
        WindowTest::SetUp();
        testlines::Line line = testlines::single(250e-9f, 100e-12f, 1.0f, 50e6f);
        line.task.ZS[1][1] = {10, 0};
        line.task.ZL[1][1] = {1e9f, 0};
        line.task.L = line.L;
        line.task.C = line.C;
        ui::windowAs<forminput>("forminput")->task = line.task;
        const std::string path = ui::dataFilePath("c:\\dynamic.det");
        {
            testrecords::RecordWriter f(path);
            for (int r = 1; r <= 36; ++r) f.write(r, 0.5);
            ASSERT_TRUE(f.close());
        }
        auto* out = ui::windowAs<outputform>(kOut);
        ASSERT_TRUE(out->showRun(testlines::runOf(task()), path));
        out->show();
    }

    static const LineTask& task() { return ui::windowAs<forminput>("forminput")->task; }

    // The entry of the results window's context menu, triggered.
    static bandwindow* openBand() {
        QWidget* out = uitest::win(kOut);
        EXPECT_EQ(out->contextMenuPolicy(), Qt::ActionsContextMenu);
        for (QAction* a : out->actions())
            if (a->text() == QStringLiteral("频率特性…")) {
                EXPECT_EQ(a->objectName(), QStringLiteral("actionBand"));
                a->trigger();
            }
        auto* band = out->findChild<bandwindow*>(QStringLiteral("bandWindow"));
        EXPECT_TRUE(band && band->isVisible());
        return band;
    }

    static QString text(bandwindow* w, const char* box) {
        return w->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
    }
    static void setBand(bandwindow* w, const QString& start, const QString& stop, const QString& points) {
        w->findChild<QLineEdit*>("TextStart")->setText(start);
        w->findChild<QLineEdit*>("TextStop")->setText(stop);
        w->findChild<QLineEdit*>("TextPoints")->setText(points);
        QTest::mouseClick(w->findChild<QPushButton*>("CommandBand"), Qt::LeftButton);
    }

    static QAction* action(bandwindow* w, const char* name) {
        auto* a = w->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(a) << name;
        return a;
    }

    // The rows of a band CSV after its header.
    static std::vector<std::vector<double>> rows(const std::string& csv) {
        std::istringstream in(csv);
        std::string line;
        std::vector<std::vector<double>> out;
        bool header = false;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            if (!header) {
                EXPECT_EQ(line, "frequency_Hz,near_mag_dB,near_phase_deg,far_mag_dB,far_phase_deg");
                header = true;
                continue;
            }
            std::istringstream row(line);
            std::string field;
            std::vector<double> values;
            while (std::getline(row, field, ',')) {
                double v = 0;
                std::from_chars(field.data(), field.data() + field.size(), v);
                values.push_back(v);
            }
            out.push_back(values);
        }
        return out;
    }
};

TEST_F(BandWindowTest, OpensAtAHundredthToAHundredTimesFWithFourHundredAndOnePoints) {
    bandwindow* w = openBand();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w, "TextStart"), "500000");
    EXPECT_EQ(text(w, "TextStop"), "5000000000");
    EXPECT_EQ(text(w, "TextPoints"), "401");
    ASSERT_EQ(w->points().size(), 401u);
    EXPECT_DOUBLE_EQ(w->points().front().f, 5e5);
    EXPECT_DOUBLE_EQ(w->points().back().f, 5e9);
    // The window draws what the line computation gives, point for point.
    for (const band::Point& p : w->points()) {
        band::Point want;
        ASSERT_TRUE(band::voltagesAt(task(), p.f, want));
        EXPECT_EQ(p.nearEnd, want.nearEnd);
        EXPECT_EQ(p.farEnd, want.farEnd);
    }
}

TEST_F(BandWindowTest, AChangedBandIsComputedAndTheValueUnderThePointerRead) {
    bandwindow* w = openBand();
    ASSERT_TRUE(w);
    setBand(w, "10e6", "100e6", "1001");
    ASSERT_EQ(w->points().size(), 1001u);
    EXPECT_EQ(w->points().back().f, 100e6);
    // The far end peaks at the quarter wave, 50 MHz, half-way along the decade in log.
    size_t peak = 0;
    for (size_t k = 0; k < w->points().size(); ++k)
        if (std::abs(w->points()[k].farEnd) > std::abs(w->points()[peak].farEnd)) peak = k;
    EXPECT_NEAR(w->points()[peak].f, 50e6, 50e6 * 2.4e-3);

    // The pointer over the plot's middle column reads the point at the band's geometric middle.
    const QPoint middle = w->canvas()->mapTo(w, QPoint((80 + 770) / 2, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(middle), w->mapToGlobal(QPointF(middle)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    const QString readout = w->findChild<QLabel*>("LabelReadout")->text();
    EXPECT_TRUE(readout.startsWith(QStringLiteral("f = 3.16"))) << readout.toStdString();
    EXPECT_TRUE(readout.contains(QStringLiteral("近端"))) << readout.toStdString();
    EXPECT_TRUE(readout.contains(QStringLiteral("远端 "))) << readout.toStdString();

    // A band that is none is refused and the last one stays.
    setBand(w, "1e8", "1e7", "11");
    ASSERT_FALSE(uitest::messages().empty());
    EXPECT_EQ(uitest::messages().back().text, QStringLiteral("频率范围或点数不合理(点数至多 100001)"));
    EXPECT_EQ(w->points().size(), 1001u);
    setBand(w, "1e6", "1e7", "2.5");
    EXPECT_EQ(uitest::messages().size(), 2u);
}

// The window takes as many points as the command line, 100001, and no band beyond what the
// task's frequency can hold.
TEST_F(BandWindowTest, TheWindowRefusesMorePointsThanTheCommandLineAndUnreasonableBands) {
    bandwindow* w = openBand();
    ASSERT_TRUE(w);
    setBand(w, "1e6", "1e8", "10001");
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_EQ(w->points().size(), 10001u);
    struct Case {
        const char *start, *stop, *points;
    };
    const Case refused[] = {
        {"1e6", "1e8", "100002"}, {"1e6", "1e8", "1e6"}, {"1e6", "1e300", "11"}, {"1e39", "1e39", "1"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.stop << " " << c.points);
        const size_t before = uitest::messages().size();
        setBand(w, c.start, c.stop, c.points);
        ASSERT_EQ(uitest::messages().size(), before + 1);
        EXPECT_EQ(uitest::messages().back().text, QStringLiteral("频率范围或点数不合理(点数至多 100001)"));
        EXPECT_EQ(w->points().size(), 10001u);
    }
}

// A new run's results: the open window's band belongs to the new task, a closed one's is
// forgotten until it is opened again.
TEST_F(BandWindowTest, ANewRunRecomputesTheOpenBandAndClearsAClosedOne) {
    bandwindow* w = openBand();
    ASSERT_TRUE(w);
    setBand(w, "1e7", "1e8", "11");
    const std::complex<double> before = w->points()[5].farEnd;
    ui::windowAs<forminput>("forminput")->task.ZS[1][1] = {50, 0};
    auto* out = ui::windowAs<outputform>(kOut);
    ASSERT_TRUE(out->showRun(testlines::runOf(task()), ui::dataFilePath("c:\\dynamic.det")));
    ASSERT_EQ(w->points().size(), 11u);  // the band as the user set it
    EXPECT_NE(w->points()[5].farEnd, before);
    for (const band::Point& p : w->points()) {
        band::Point want;
        ASSERT_TRUE(band::voltagesAt(task(), p.f, want));
        EXPECT_EQ(p.farEnd, want.farEnd);
        EXPECT_EQ(p.nearEnd, want.nearEnd);
    }

    w->close();
    ASSERT_TRUE(out->showRun(testlines::runOf(task()), ui::dataFilePath("c:\\dynamic.det")));
    EXPECT_TRUE(w->points().empty());
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    action(w, "actionCopy")->trigger();  // nothing stale to copy
    EXPECT_EQ(exporttest::clipboardText(), QStringLiteral("kept"));
    EXPECT_EQ(openBand(), w);
    EXPECT_EQ(w->points().size(), 401u);
}

// The band belongs to the run the results window shows: the input window's task changed
// afterwards (its F and a termination) changes neither the default band nor its values.
TEST_F(BandWindowTest, TheBandIsTheShownRunsNotTheInputWindowsTask) {
    const LineTask run = task();
    LineTask& live = ui::windowAs<forminput>("forminput")->task;
    live.F = 2 * run.F;
    live.ZL[1][1] = {50, 0};
    bandwindow* w = openBand();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w, "TextStart"), QString::fromStdString(numtext::formatDouble(band::defaultRange(run.F).start)));
    ASSERT_EQ(w->points().size(), 401u);
    for (size_t k = 0; k < w->points().size(); k += 100) {
        band::Point want;
        ASSERT_TRUE(band::voltagesAt(run, w->points()[k].f, want));
        EXPECT_EQ(w->points()[k].farEnd, want.farEnd) << k;
    }
}

TEST_F(BandWindowTest, TheBandIsCopiedAndExportedAsCsvAndThePlotsSaved) {
    bandwindow* w = openBand();
    ASSERT_TRUE(w);
    setBand(w, "1e6", "1e8", "21");
    action(w, "actionCopy")->trigger();
    const std::string copied = exporttest::clipboardText().toStdString();
    const auto copiedRows = rows(copied);
    ASSERT_EQ(copiedRows.size(), 21u);
    for (size_t k = 0; k < copiedRows.size(); ++k) {
        const band::Point& p = w->points()[k];
        ASSERT_EQ(copiedRows[k].size(), 5u);
        EXPECT_EQ(copiedRows[k][0], p.f);
        EXPECT_EQ(copiedRows[k][1], band::decibels(p.nearEnd));
        EXPECT_EQ(copiedRows[k][2], band::degrees(p.nearEnd));
        EXPECT_EQ(copiedRows[k][3], band::decibels(p.farEnd));
        EXPECT_EQ(copiedRows[k][4], band::degrees(p.farEnd));
    }

    const QString csv = exporttest::exportFolder() + "/band.csv";
    exporttest::answerSaveDialog(csv, "*.csv");
    action(w, "actionExportData")->trigger();
    EXPECT_EQ(exporttest::proposedName(), "band.csv");
    EXPECT_EQ(readback::readText(csv.toStdString()), copied);

    const QString svg = exporttest::exportFolder() + "/band.svg";
    exporttest::answerSaveDialog(svg, "*.svg");
    action(w, "actionSavePlot")->trigger();
    EXPECT_EQ(exporttest::proposedName(), "band.svg");
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), w->plotArea().size()));
    const std::string svgText = readback::readText(svg.toStdString());
    EXPECT_EQ(svgText.find("<image"), std::string::npos);  // drawn, not a bitmap
    EXPECT_NE(svgText.find("电压幅值"), std::string::npos);
    EXPECT_NE(action(w, "actionPrint"), nullptr);
}

// The band is computed off the GUI thread by the windows' shared worker. Closed as soon as
// the event loop answers during a long band, the window ends up hidden with either the band
// it had (the computation abandoned) or the whole new one, never a part, whichever way the
// threads ran.
TEST_F(BandWindowTest, ClosingTheWindowDuringAComputationAbandonsIt) {
    bandwindow* w = openBand();
    ASSERT_TRUE(w);
    setBand(w, "1e6", "1e8", "11");
    const std::vector<band::Point> before = w->points();
    QTimer::singleShot(0, w, [w] { w->close(); });
    setBand(w, "1e5", "1e9", "10001");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("progressDialog")), nullptr);
    if (w->points().size() == before.size()) {
        for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(w->points()[k].farEnd, before[k].farEnd) << k;
    } else {
        ASSERT_EQ(w->points().size(), 10001u);
        band::Point last;
        ASSERT_TRUE(band::voltagesAt(task(), 1e9, last));
        EXPECT_EQ(w->points().back().farEnd, last.farEnd);
    }
}

TEST_F(BandWindowTest, ALineWithoutSolutionIsReported) {
    LineTask& t = ui::windowAs<forminput>("forminput")->task;
    t.L[1][1] = t.C[1][1] = 0;
    t.ZS[1][1] = {1e30f, 0};
    t.ZL[1][1] = {-1e30f, 0};
    ASSERT_TRUE(ui::windowAs<outputform>(kOut)->showRun(testlines::runOf(t), ui::dataFilePath("c:\\dynamic.det")));
    bandwindow* w = openBand();
    ASSERT_TRUE(w);
    ASSERT_FALSE(uitest::messages().empty());
    EXPECT_EQ(uitest::messages().back().text, QStringLiteral("传输线参数不合理,无法计算!"));
    EXPECT_TRUE(w->points().empty());
    action(w, "actionCopy")->trigger();  // nothing to copy, nothing breaks
}

// The frame has its close button; Escape closes the window as it does, Enter computes the band
// as "计 算" does, and the window opens again from the results window.
TEST_F(BandWindowTest, TheFrameClosesItEscapeToAndEnterComputes) {
    bandwindow* band = openBand();
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->windowFlags() & Qt::WindowCloseButtonHint);
    auto* stop = band->findChild<QLineEdit*>("TextStop");
    stop->setText(QStringLiteral("2e8"));
    QTest::keyClick(stop, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(band->points().back().f, 2e8);
    QTest::keyClick(stop, Qt::Key_Escape);
    EXPECT_FALSE(band->isVisible());
    EXPECT_TRUE(uitest::visible(kOut));
    EXPECT_EQ(openBand(), band);
    EXPECT_TRUE(band->close());
    EXPECT_FALSE(band->isVisible());
}

// The longest the event loop may leave a timer waiting while a band is computed; under a
// sanitizer the GUI thread's own work runs several times slower.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr qint64 kAnswerMs = 300;
#else
constexpr qint64 kAnswerMs = 100;
#endif

// What the event loop did while the band window computed, watched by a timer every 20 ms;
// act(dialog) runs at each tick.
struct Watch {
    qint64 longestGapMs = 0;  // between two ticks, less the time the GUI thread waited for a CPU
    bool dialogShown = false;
};
Watch computeWatched(bandwindow* w, const std::function<void(QProgressDialog*)>& act) {
    Watch watch;
    cputime::LoopGaps gaps;
    auto gapEnds = [&] { watch.longestGapMs = gaps.tick(); };
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        gapEnds();
        auto* dialog = w->findChild<QProgressDialog*>("progressDialog");
        if (dialog && dialog->isVisible()) watch.dialogShown = true;
        act(dialog);
    });
    tick.start(20);
    w->findChild<QPushButton*>("CommandBand")->click();
    tick.stop();
    gapEnds();  // the drawing after the calculation counts too
    return watch;
}

// The results window showing a run of the line: its band window, opened.
bandwindow* openBandOf(testlines::Line line) {
    line.task.L = line.L;
    line.task.C = line.C;
    ui::windowAs<forminput>("forminput")->task = line.task;
    auto* out = ui::windowAs<outputform>(kOut);
    EXPECT_TRUE(out->showRun(testlines::runOf(line.task), ui::dataFilePath("c:\\dynamic.det")));
    out->findChild<QAction*>("actionBand")->trigger();
    return out->findChild<bandwindow*>(QStringLiteral("bandWindow"));
}

void typeBand(bandwindow* w, const char* start, const char* stop, const char* points) {
    w->findChild<QLineEdit*>("TextStart")->setText(start);
    w->findChild<QLineEdit*>("TextStop")->setText(stop);
    w->findChild<QLineEdit*>("TextPoints")->setText(points);
}

// 100001 points of three coupled conductors: the window keeps answering while it computes
// and while it draws.
TEST_F(BandWindowTest, AHundredThousandPointsKeepTheWindowAnswering) {
    bandwindow* w = openBandOf(testlines::coupled(3, 1.2f, 30e6f));
    ASSERT_TRUE(w);
    typeBand(w, "1e5", "3e9", "100001");
    const Watch whole = computeWatched(w, [](QProgressDialog*) {});
    ASSERT_EQ(w->points().size(), 100001u);
    EXPECT_EQ(w->points().back().f, 3e9);
    EXPECT_LT(whole.longestGapMs, kAnswerMs);
    EXPECT_TRUE(uitest::messages().empty());
}

// "取消" or Escape in the progress dialog abandons the band, and the band shown before stays.
// Nine conductors at 100001 points: far longer than the half second before the dialog shows.
TEST_F(BandWindowTest, CancelOrEscapeInTheProgressKeepsTheBandBefore) {
    bandwindow* w = openBandOf(testlines::coupled(9, 1.2f, 30e6f));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->points().size(), 401u);
    const std::vector<band::Point> before = w->points();
    const QImage drawn = w->canvas()->image();
    struct Case {
        const char* name;
        void (*stop)(QProgressDialog*);
    };
    const Case cases[] = {
        {"取消", [](QProgressDialog* d) { d->findChild<QPushButton*>("progressCancel")->click(); }},
        {"Escape", [](QProgressDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeBand(w, "1e5", "3e9", "100001");
        bool stopped = false;
        const Watch cancelled = computeWatched(w, [&](QProgressDialog* dialog) {
            if (!stopped && dialog && dialog->isVisible()) {
                stopped = true;
                c.stop(dialog);
            }
        });
        ASSERT_TRUE(stopped);
        EXPECT_TRUE(cancelled.dialogShown);
        EXPECT_LT(cancelled.longestGapMs, kAnswerMs);
        ASSERT_EQ(w->points().size(), before.size());
        for (size_t k = 0; k < before.size(); ++k) ASSERT_EQ(w->points()[k].farEnd, before[k].farEnd) << k;
        EXPECT_EQ(w->canvas()->image(), drawn);
        EXPECT_TRUE(uitest::messages().empty());
        EXPECT_TRUE(w->isVisible());
    }
}

}  // namespace
