// A wizard's long calculation runs off the GUI thread: the event loop keeps answering, the
// progress dialog shows and moves, "取消" or closing the wizard abandons the run without a
// trace, and a board whose image series cannot end is refused at once.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "calculationrun.h"
#include "circleshape.h"
#include "cputime.h"
#include "datafiles.h"
#include "forminput.h"
#include "threadpool.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::messages;
using uitest::text;
using uitest::type;

// The longest the event loop may leave a timer waiting. Under a sanitizer the GUI thread's
// own work (showing and painting the dialog) runs several times slower; the plain build holds
// the figure.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr qint64 kAnswerMs = 300;
#else
constexpr qint64 kAnswerMs = 100;
#endif

const char* const kRecordFiles[] = {"c:\\pcb_L.det",   "c:\\pcb_c.det",   "c:\\bian_L.det", "c:\\bian_c.det",
                                    "c:\\chang_L.det", "c:\\chang_c.det", "c:\\dynamic.det"};

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the event loop did while a calculation ran, watched by a timer every 20 ms.
struct Watch {
    qint64 longestGapMs = 0;  // between two ticks, less the time the GUI thread waited for a CPU
    bool dialogShown = false;
    std::set<int> values;      // the dialog's bar
    std::set<QString> labels;  // the dialog's text
    int blinks = 0;            // colour changes of forminput's marker
    QString dialogCancel;      // the cancel button's text
};

class Calculation : public uitest::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        workers::setThreadCount(2);  // the machine stays free for the GUI thread whatever else runs
        for (const char* name : kRecordFiles) {
            const std::string path = ui::dataFilePath(name);
            std::ofstream(path, std::ios::binary) << "records kept from before " << name;
            kept_[path] = contents(path);
        }
    }
    void TearDown() override {
        workers::setThreadCount(0);
        WindowTest::TearDown();
    }

    void expectRecordsKept() const {
        for (const auto& [path, before] : kept_) EXPECT_EQ(contents(path), before) << path;
    }

    // Ten lands of 200 segments swept over the permittivity: eighteen eliminations of order 2000,
    // some seconds of work even in a release build on a fast machine, where the tests end the
    // run within the first second.
    void openLongPcbSweep() {
        auto* in = ui::windowAs<forminput>("forminput");
        in->nn = 10;
        ui::window("Form1")->show();
        for (auto [box, value] :
             {std::pair{0, "200"}, {1, "1"}, {2, "0.5"}, {3, "0.3"}, {5, "1.194"}, {6, "4.7"}})
            type("Form1", ui::arrayName("Text1", box), value);
        uitest::check("Form1", "Option3");
        ASSERT_EQ(messages().size(), 1u);  // the sweep's information
    }

    // Clicks "计算" with a timer watching; act(dialog, watch) runs at each tick and may end the run.
    Watch computeWatched(const std::function<void(QProgressDialog*, Watch&)>& act) {
        Watch w;
        auto* marker = ui::control<ui::CircleShape>(ui::window("forminput"), "Shape2");
        QColor colour = marker->fillColor();
        cputime::LoopGaps gaps;
        auto gapEnds = [&] { w.longestGapMs = gaps.tick(); };
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            gapEnds();
            if (marker->fillColor() != colour) {
                colour = marker->fillColor();
                ++w.blinks;
            }
            auto* dialog = uitest::win("Form1")->findChild<QProgressDialog*>("progressDialog");
            if (dialog && dialog->isVisible()) {
                w.dialogShown = true;
                w.values.insert(dialog->value());
                w.labels.insert(dialog->labelText());
                if (auto* b = dialog->findChild<QPushButton*>("progressCancel")) w.dialogCancel = b->text();
            }
            act(dialog, w);
        });
        tick.start(20);
        click("Form1", "Command1");
        tick.stop();
        gapEnds();
        return w;
    }

    std::map<std::string, std::string> kept_;
};

TEST_F(Calculation, LongSweepKeepsTheLoopAnsweringAndCancelLeavesNoTrace) {
    openLongPcbSweep();
    bool cancelled = false;
    const Watch w = computeWatched([&](QProgressDialog* dialog, Watch& seen) {
        // Cancelled once the bar has moved twice and the marker blinked.
        if (!cancelled && dialog && dialog->isVisible() && seen.values.size() >= 3 && seen.blinks >= 2) {
            cancelled = true;
            dialog->findChild<QPushButton*>("progressCancel")->click();
        }
    });
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(w.dialogShown);
    EXPECT_GE(w.values.size(), 3u);
    EXPECT_EQ(w.dialogCancel, "取消");
    // Which passes are done when the dialog first shows depends on the machine's speed: every
    // label seen names the nine passes and how many of them are done.
    ASSERT_FALSE(w.labels.empty());
    for (const QString& label : w.labels) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^正在计算 9 组参数,已完成 ([0-8]) 组……$")).match(label);
        EXPECT_TRUE(m.hasMatch()) << label.toStdString();
    }
    EXPECT_LT(w.longestGapMs, kAnswerMs);
    EXPECT_GE(w.blinks, 2);
    // Abandoned as a failed run is: no message, no result window, the records as they were.
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(ui::windowExists("Form2"));
    expectRecordsKept();
    EXPECT_TRUE(uitest::visible("Form1"));
    EXPECT_EQ(text("Form1", "Text1(0)"), "200");
    EXPECT_EQ(text("Form1", "Text1(6)"), "4.7");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the busy pointer is gone
    auto* dialog = uitest::win("Form1")->findChild<QProgressDialog*>("progressDialog");
    EXPECT_TRUE(dialog == nullptr || !dialog->isVisible());
}

TEST_F(Calculation, ClosingTheWizardDuringTheRunAbandonsItAndClosesTheWizard) {
    openLongPcbSweep();
    auto* in = ui::windowAs<forminput>("forminput");
    bool closed = false;
    const Watch w = computeWatched([&](QProgressDialog* dialog, Watch&) {
        if (!closed && dialog && dialog->isVisible()) {
            closed = true;
            uitest::win("Form1")->close();  // through its frame
        }
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(ui::windowExists("Form2"));
    EXPECT_FALSE(ui::windowExists("Form1"));  // closed as "取消" closes it
    EXPECT_EQ(in->boolen, 0);
    expectRecordsKept();
}

TEST_F(Calculation, ShortWorkShowsNoDialog) {
    auto* in = ui::windowAs<forminput>("forminput");
    in->nn = 3;
    ui::window("Form1")->show();
    for (auto [box, value] : {std::pair{1, "1"}, {2, "0.5"}, {3, "0.3"}})
        type("Form1", ui::arrayName("Text1", box), value);
    const Watch w = computeWatched([](QProgressDialog*, Watch&) {});
    EXPECT_FALSE(w.dialogShown);
    EXPECT_TRUE(uitest::visible("Form2"));
    EXPECT_TRUE(messages().empty());
}

// Another window closed through its frame during a run, before the progress dialog shows:
// the result window's close would end the wizard under its own running handler. It is held
// back as the dialog's modality holds it back later; the run goes on and can be cancelled.
TEST_F(Calculation, AnotherWindowClosedDuringTheRunIsHeldBack) {
    openLongPcbSweep();
    ui::window("Form2")->show();  // the results of an earlier run
    bool closed = false, cancelled = false;
    computeWatched([&](QProgressDialog* dialog, Watch&) {
        if (!closed) {
            closed = true;
            EXPECT_FALSE(dialog && dialog->isVisible());
            uitest::win("Form2")->close();  // through its frame
        } else if (!cancelled && dialog && dialog->isVisible()) {
            cancelled = true;
            dialog->findChild<QPushButton*>("progressCancel")->click();
        }
    });
    EXPECT_TRUE(cancelled);
    ASSERT_TRUE(ui::windowExists("Form1"));
    EXPECT_TRUE(uitest::visible("Form1"));
    EXPECT_TRUE(uitest::visible("Form2"));
    EXPECT_EQ(messages().size(), 1u);
    expectRecordsKept();
}

// Escape in the progress dialog is 取消: the run stops and leaves no trace. It once only hid
// the dialog, and the sweep ran on to its end.
TEST_F(Calculation, EscapeInTheProgressDialogCancelsAsTheButtonDoes) {
    openLongPcbSweep();
    bool pressed = false;
    computeWatched([&](QProgressDialog* dialog, Watch& seen) {
        if (!pressed && dialog && dialog->isVisible() && seen.values.size() >= 2) {
            pressed = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    EXPECT_TRUE(pressed);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(ui::windowExists("Form2"));
    expectRecordsKept();
    EXPECT_TRUE(uitest::visible("Form1"));
}

// A board near the largest permittivity its image series allows: each of its potential
// samples sums tens of thousands of images and filling the matrix alone takes seconds.
// "取消" ends the run then too, at once, not after the filling.
TEST_F(Calculation, CancelWhileTheBoardIsFilledEndsTheRunAtOnce) {
    auto* in = ui::windowAs<forminput>("forminput");
    in->nn = 10;
    ui::window("Form1")->show();
    for (auto [box, value] :
         {std::pair{0, "100"}, {1, "1"}, {2, "0.5"}, {3, "0.3"}, {5, "1.194"}, {6, "1e4"}})
        type("Form1", ui::arrayName("Text1", box), value);
    QElapsedTimer sinceCancel;
    computeWatched([&](QProgressDialog* dialog, Watch&) {
        if (!sinceCancel.isValid() && dialog && dialog->isVisible()) {
            sinceCancel.start();
            dialog->findChild<QPushButton*>("progressCancel")->click();
        }
    });
    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_LT(sinceCancel.elapsed(), 1000);
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(ui::windowExists("Form2"));
    expectRecordsKept();
}

// Permittivities for which the board's images hardly weaken: refused before anything is
// computed, in a fraction of the time one pass would take.
TEST_F(Calculation, PermittivityBeyondTheImageSeriesIsRefusedAtOnce) {
    struct Case {
        const char* er;
        bool sweep;
    };
    for (const Case c : {Case{"1e9", false}, Case{"1.1e4", true}}) {
        uitest::reset();
        auto* in = ui::windowAs<forminput>("forminput");
        in->nn = 10;
        ui::window("Form1")->show();
        for (auto [box, value] : {std::pair{0, "100"}, {1, "1"}, {2, "0.5"}, {3, "0.3"}, {5, "1.194"}})
            type("Form1", ui::arrayName("Text1", box), value);
        type("Form1", "Text1(6)", c.er);
        if (c.sweep) uitest::check("Form1", "Option3");
        const size_t before = messages().size();
        QElapsedTimer clock;
        clock.start();
        click("Form1", "Command1");
        EXPECT_LT(clock.elapsed(), 1000) << c.er;
        ASSERT_EQ(messages().size(), before + 1) << c.er;
        EXPECT_EQ(messages().back().text, "参数不合理,无法计算!") << c.er;
        EXPECT_FALSE(ui::windowExists("Form2")) << c.er;
        expectRecordsKept();
    }
}

// The ribbon wizard's run is abandoned the same way; a finished run still writes and shows.
TEST_F(Calculation, RibbonRunIsCancelledThroughTheSameDialog) {
    auto* in = ui::windowAs<forminput>("forminput");
    in->nn = 10;
    ui::window("forminput_bian")->show();
    type("forminput_bian", "Textnf", "100");
    type("forminput_bian", "Textrw", "0.19");
    type("forminput_bian", "Texts", "1.27");
    uitest::check("forminput_bian", "Option2");
    ASSERT_EQ(messages().size(), 1u);
    bool cancelled = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        auto* dialog = uitest::win("forminput_bian")->findChild<QProgressDialog*>("progressDialog");
        if (!cancelled && dialog && dialog->isVisible()) {
            cancelled = true;
            dialog->findChild<QPushButton*>("progressCancel")->click();
        }
    });
    tick.start(20);
    click("forminput_bian", "commandenter");
    tick.stop();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(ui::windowExists("formoutput_bian"));
    expectRecordsKept();
}

// Memory running out on the calculation's thread (a std::bad_alloc there) ends that run with a
// message, as an abandoned run ends: nothing written, and the program goes on. The failure
// used to be rethrown into the button's handler, through the event loop, ending the program.
TEST_F(Calculation, RunningOutOfMemoryEndsTheRunWithAMessage) {
    QWidget* wizard = ui::window("Form1");
    wizard->show();
    std::optional<RunEnd> end;
    QTimer::singleShot(0, wizard, [&] {
        end = runCalculation(wizard, [](Progress&) { throw std::bad_alloc(); });
    });
    while (!end) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(*end, RunEnd::failed);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("内存不足,计算未完成"));
    EXPECT_FALSE(ui::windowExists("Form2"));
    expectRecordsKept();
}

// The program asked to end during a run (its last window closed, say): the calculation is
// stopped and its thread ended before the handler returns, nothing written. Last in this
// file: once the application was told to end, its event loops end at once.
TEST_F(Calculation, ProgramEndDuringARunStopsItCleanly) {
    openLongPcbSweep();
    bool ended = false;
    computeWatched([&](QProgressDialog* dialog, Watch&) {
        if (!ended && dialog && dialog->isVisible()) {
            ended = true;
            QCoreApplication::exit(0);
        }
    });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(ui::windowExists("Form2"));
    EXPECT_EQ(messages().size(), 1u);
    expectRecordsKept();
}

}  // namespace
