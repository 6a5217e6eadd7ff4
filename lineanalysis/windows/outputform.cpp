/*
 * Shows the voltages of one sweep run, step by step in text boxes and as four curves on a canvas.
 * showRun is the way in: it replaces run_, which the boxes, titles, curves, pointer readout, CSV
 * export and band window then draw on. page_ is the shown step minus 5 and the result arrays are
 * indexed by step from 1, so page_ has to stay within -4 to 4. plotted_ holds the readout back
 * until the curves of the current run were asked for. Drawing adds up on the canvas: showRun
 * clears it, while stepping and plotting paint on top.
 */
#include "outputform.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <sstream>

#include "bandwindow.h"
#include "canvas.h"
#include "controls.h"
#include "language.h"
#include "messagebox.h"
#include "newtask.h"
#include "numtext.h"
#include "plotactions.h"
#include "registry.h"
#include "resultactions.h"
#include "resultfile.h"
#include "savefile.h"
#include "sweptvalues.h"

namespace {

// Drawing units in pixels: x in 15 twips, y in 26.7 twips (a pixel is 15 twips).
constexpr double kUnitX = ui::twips(15);
// One vertical unit is 1.78 pixels, so a panel's 70 units take about 125 pixels. readAt divides by
// these same two units to turn a pointer position back into drawing units.
constexpr double kUnitY = 26.7 / 15.0;
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// Each panel is nine steps wide (step k at x0 + 25k) and 70 units high.
constexpr double kPanelHeight = 70;
// Steps count from 1, so x0 lies one step left of the plotted range: in the left panels step 1 is
// at 241 + 25 = 266 and step 9 at 241 + 225 = 466. drawFrame and moveMarker write such positions
// as plain numbers, which have to follow a change made here.
constexpr double kStepWidth = 25;
constexpr double kLeftX0 = 241, kRightX0 = 461;
constexpr double kUpperBottom = 80, kLowerBottom = 180;

// The place of one plot in drawing units. y grows downward, so the panel reaches from bottom -
// kPanelHeight to bottom. The title is kept untranslated and goes through tr() where it is used.
struct Panel {
    double x0, bottom;
    const char* title;
    double titleX, titleY;
};
constexpr Panel kNearMag{kLeftX0, kUpperBottom, QT_TRANSLATE_NOOP("outputform", "近端电压幅值"), 310, 90};
constexpr Panel kNearPhase{kRightX0, kUpperBottom, QT_TRANSLATE_NOOP("outputform", "近端电压幅角"), 530, 90};
constexpr Panel kFarMag{kLeftX0, kLowerBottom, QT_TRANSLATE_NOOP("outputform", "远端电压幅值"), 310, 190};
constexpr Panel kFarPhase{kRightX0, kLowerBottom, QT_TRANSLATE_NOOP("outputform", "远端电压幅角"), 530, 190};

QString single(float v) { return QString::fromStdString(numtext::formatSingle(v)); }

// Passes the length along, since a string_view need not end in a null character.
QString u(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The swept quantity, as the dynamic plot names it.
QString sweptQuantity(const Sweep& sweep) {
    // A negative dynamicSet marks a wizard quantity, whose name comes from the line type. An empty
    // result makes plotSeries skip its message.
    if (sweep.dynamicSet < 0)
        return sweep.lineType ? language::translated("linetypes", sweep.lineType->plotQuantity) : QString();
    if (sweep.dynamicSet == sweep::kLength) return outputform::tr("动态分析量:导 线 长 度 L");
    if (sweep.dynamicSet == sweep::kFrequency) return outputform::tr("动态分析量:传 输 线 频 率  F");
    return {};
}

}  // namespace

outputform::outputform() : ui::Window(tr("多导体传输线频率响应程序"), 10515, 5340) {
    setObjectName(QStringLiteral("outputform"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());

    // The drawing lies under the controls.
    canvas_ = new ui::Canvas(this, kUnitX, kUnitY);
    // Qt stacks later siblings above earlier ones, so the canvas has to be created before the
    // controls.
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setFont(ui::font(QStringLiteral("宋体"), 9));

    label5_ = ui::label(this, QStringLiteral("Label5"), tr("节点数据:"), {480, 240, 1200, 300});
    auto* back = ui::button(this, QStringLiteral("Command1"), QStringLiteral("<<"), {1680, 720, 480, 375});
    text5_ = ui::textBox(this, QStringLiteral("Text5"), QStringLiteral("0"), {2160, 720, 1080, 375});
    auto* forward = ui::button(this, QStringLiteral("Command4"), QStringLiteral(">>"), {3240, 720, 480, 375});

    struct Row {
        const char *label, *caption, *text;
        int labelY, textY;
    };
    // The row order is the order in which movePage fills values_. The object names do not follow
    // it: the third row is Label4 with Text3, the fourth Label3 with Text4.
    constexpr Row rows[4] = {
        {"Label1", QT_TRANSLATE_NOOP("outputform", "近端电压幅值"), "Text1", 1320, 1215},
        {"Label2", QT_TRANSLATE_NOOP("outputform", "近端电压幅角"), "Text2", 2280, 2160},
        {"Label4", QT_TRANSLATE_NOOP("outputform", "远端电压幅值"), "Text3", 3240, 3120},
        {"Label3", QT_TRANSLATE_NOOP("outputform", "远端电压幅角"), "Text4", 4200, 4080}};
    for (int r = 0; r < 4; ++r) {
        labels_[r] = ui::label(this, QString::fromUtf8(rows[r].label), tr(rows[r].caption),
                               {360, rows[r].labelY, 1320, 300});
        values_[r] =
            ui::textBox(this, QString::fromUtf8(rows[r].text), QString(), {1680, rows[r].textY, 2040, 375});
    }
    auto* newTask = ui::button(this, QStringLiteral("Command3"), tr("新任务"), {720, 4800, 1215, 375});
    auto* plot = ui::button(this, QStringLiteral("Command2"), tr("动态分析"), {2160, 4800, 1215, 375});

    connect(back, &QPushButton::clicked, this, [this] { movePage(-1); });
    connect(forward, &QPushButton::clicked, this, [this] { movePage(1); });
    connect(plot, &QPushButton::clicked, this, [this] { plotSeries(); });
    // startNewTask discards this window, so the handler does nothing after the call.
    connect(newTask, &QPushButton::clicked, this, [] { startNewTask(); });

    ui::makeValuesCopyable(this, [this] { return shownValues(); });
    connect(ui::windowAction(this, QStringLiteral("actionExportData"), tr("导出数据…")),
            &QAction::triggered, this, &outputform::exportData);
    ui::addPlotActions(
        this, canvas_, [this] { return plotArea(); }, QStringLiteral("line_results.png"));
    connect(ui::windowAction(this, QStringLiteral("actionBand"), tr("频率特性…")), &QAction::triggered,
            this, &outputform::openBand);

    // The values under the pointer, drawn over the plots without touching them.
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("LabelStepReadout"));
    readout_->setAutoFillBackground(true);
    readout_->setBackgroundRole(QPalette::ToolTipBase);
    readout_->setForegroundRole(QPalette::ToolTipText);
    readout_->setFrameShape(QFrame::Box);
    readout_->setMargin(2);
    // Lets the pointer through to the canvas. Otherwise a readout under the pointer would take the
    // moves, and the canvas would get a Leave that hides it.
    readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readout_->hide();
    // Without tracking, Qt reports moves only while a mouse button is held.
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);

    drawFrame();
}

void outputform::frameClosed() { hide(); }

bool outputform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::MouseMove)
        readAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (watched == canvas_ && event->type() == QEvent::Leave) readout_->hide();
    // The filter only watches; whether the event goes on to the canvas is left to the base class.
    return ui::Window::eventFilter(watched, event);
}

// Finds the panel and step under the pointer and shows that step's values beside it. Hiding the
// readout first means that the early return and a pointer off the plots both leave none on screen.
void outputform::readAt(QPoint at) {
    readout_->hide();
    if (!plotted_) return;
    struct Series {
        const Panel& panel;
        const std::array<float, 10>& values;
        const char* unit;
    };
    const SweepResult& r = run_.result;
    const Series series[4] = {{kNearMag, r.nearMag, " V"},
                              {kNearPhase, r.nearPhase, "°"},
                              {kFarMag, r.farMag, " V"},
                              {kFarPhase, r.farPhase, "°"}};
    const double x = at.x() / kUnitX, y = at.y() / kUnitY;
    for (const Series& s : series) {
        // Rounds to the nearest step: at x = 300 a left panel gives (300 - 241) / 25 = 2.36, so
        // step 2. Between 473.5 and 478.5 step 9 of a left panel and step 1 of its right neighbour
        // both match; the left one comes first in the list and wins.
        const int k = static_cast<int>(std::lround((x - s.panel.x0) / kStepWidth));
        if (k < 1 || k > results::kSteps || y < s.panel.bottom - kPanelHeight || y > s.panel.bottom) continue;
        const exchange::LineRun run = lineRun(run_);
        // The steps of a LineRun count from 0, the result arrays from 1.
        const exchange::LineStep& step = run.steps[static_cast<size_t>(k - 1)];
        // A wizard quantity is read as its ratio to the value entered.
        const QString swept = run_.sweep.dynamicSet < 0
                                  ? tr("向导参量%1与输入值之比")
                                        .arg(language::translated("linetypes", run_.sweep.quantity
                                                                                   ? run_.sweep.quantity->titleSuffix
                                                                                   : run_.sweep.titleSuffix))
                                  : language::translated("sweptvalues", run.swept);
        readout_->setText(
            tr("第 %1 步  %2 = %3%4\n%5 = %6%7")
                .arg(k)
                .arg(swept, u(step.value), run.unit.empty() ? QString() : u(" " + run.unit),
                     tr(s.panel.title), single(s.values[k]), QString::fromUtf8(s.unit)));
        // Sized to the new text now, because the placement below uses the width and height.
        readout_->adjustSize();
        // Beside the pointer, inside the window.
        QPoint place = canvas_->mapTo(this, at) + QPoint(14, 14);
        place.setX(std::min(place.x(), width() - readout_->width()));
        place.setY(std::min(place.y(), height() - readout_->height()));
        readout_->move(place);
        readout_->show();
        readout_->raise();
        return;
    }
}

// Reads into a local first, so that a failed read leaves the shown run, page and drawing as they
// were. The sweep comes from the argument, the numbers from the file.
bool outputform::showRun(const SweepRun& run, const std::string& resultPath) {
    SweepResult read;
    if (!results::readSweepResult(resultPath, read)) return false;
    run_ = run;
    run_.result = read;
    page_ = 0;
    text5_->setText(QStringLiteral("0"));
    plotted_ = false;
    readout_->hide();
    canvas_->clear();
    // Has to follow the assignment of run_, whose title suffix the panel titles carry.
    drawFrame();
    // A band window opened earlier moves on to the new run; none is created here.
    if (auto* window = findChild<bandwindow*>(QStringLiteral("bandWindow"))) window->followRun(run_);
    return true;
}

// Draws the box, axes, dotted grid, titles and step numbers, but no curve. It only adds to the
// canvas, so a redraw needs clear() before it.
void outputform::drawFrame() {
    using Style = ui::Canvas::Style;
    canvas_->box(258, 1, 699, 198, kBlack, kWhite);
    // Axes through step 5 and along the bottom of each panel.
    for (double top : {10.0, 110.0}) {
        // Step 5 of the left panels is at 241 + 125 = 366, that of the right panels at 461 + 125 =
        // 586.
        canvas_->line(366, top, 366, top + kPanelHeight, kBlue, 2);
        canvas_->line(586, top, 586, top + kPanelHeight, kBlue, 2);
    }
    for (double y : {kUpperBottom, kLowerBottom}) {
        canvas_->line(266, y, 466, y, kBlue, 2);
        canvas_->line(486, y, 690, y, kBlue, 2);
    }
    for (int i = 0; i <= 8; ++i)
        for (double top : {10.0, 110.0}) {
            canvas_->line(266 + 25 * i, top, 266 + 25 * i, top + kPanelHeight, kBlue, 1, Style::Dotted);
            canvas_->line(486 + 25 * i, top, 486 + 25 * i, top + kPanelHeight, kBlue, 1, Style::Dotted);
        }
    for (int i = 0; i <= 7; ++i)
        for (double top : {10.0, 110.0}) {
            canvas_->line(266, top + 10 * i, 466, top + 10 * i, kBlue, 1, Style::Dotted);
            canvas_->line(486, top + 10 * i, 690, top + 10 * i, kBlue, 1, Style::Dotted);
        }
    const QString suffix = language::translated("linetypes", run_.sweep.titleSuffix);
    for (const Panel& p : {kNearMag, kNearPhase, kFarMag, kFarPhase})
        canvas_->printAt(p.titleX, p.titleY, tr(p.title) + suffix);
    for (int a = -4; a <= 4; ++a) {
        canvas_->printAt(360 + 25 * a, 80, QString::number(a));
        canvas_->printAt(360 + 25 * a, 180, QString::number(a));
        canvas_->printAt(580 + 25 * a, 80, QString::number(a));
        canvas_->printAt(580 + 25 * a, 180, QString::number(a + 20));
    }
}

QString outputform::stepLabel() const {
    const Sweep& s = run_.sweep;
    const int k = page_ + sweep::kMiddleStep;
    // stepValue gets 1 as the entered value, so its result reads as a factor of whatever was
    // entered.
    if (s.dynamicSet == sweep::kFrequency) return single(static_cast<float>(stepValue(s, 1, k))) + tr("倍");
    if (s.dynamicSet < 0 && s.quantity)
        return QString::fromStdString(numtext::formatDouble(stepValue(s, 1, k))) + tr("倍");
    // The length, as a fraction of the entered one; so also a wizard quantity nobody named.
    const StepRatio r = stepRatio(s, k);
    return QStringLiteral("%1/%2").arg(r.num).arg(r.den);
}

void outputform::movePage(int delta) {
    // Stopping at pages -4 and 4 keeps k between 1 and 9, inside the result arrays; page 2, for
    // example, reads index 7.
    if ((delta < 0 && page_ <= -4) || (delta > 0 && page_ >= 4)) return;
    const int16_t old = page_;
    page_ = static_cast<int16_t>(page_ + delta);
    text5_->setText(stepLabel());
    const int k = page_ + sweep::kMiddleStep;
    const SweepResult& r = run_.result;
    values_[0]->setText(single(r.nearMag[k]));
    values_[1]->setText(single(r.nearPhase[k]));
    values_[2]->setText(single(r.farMag[k]));
    values_[3]->setText(single(r.farPhase[k]));
    moveMarker(old);
}

// Nothing is erased: the old place is painted over in the grid's own blue dotted style, then the
// new one in red. This works because a page's line falls on a grid line: page 2 gives 366 + 50 =
// 416, the x of step 7. page_ must already hold the new page.
void outputform::moveMarker(int16_t oldPage) {
    auto marker = [this](int16_t page, const QColor& color) {
        for (double x : {366.0 + 25 * page, 586.0 + 25 * page})
            for (double top : {10.0, 110.0})
                canvas_->line(x, top, x, top + kPanelHeight, color, 1, ui::Canvas::Style::Dotted);
    };
    marker(oldPage, kBlue);
    marker(page_, kRed);
}

// Scales each curve on its own, its smallest value at the panel's bottom and its largest at the
// top, so heights cannot be compared between panels.
void outputform::plotSeries() {
    plotted_ = true;
    const QString quantity = sweptQuantity(run_.sweep);
    if (!quantity.isEmpty())
        ui::showMessage(this, quantity, outputform::tr("电磁兼容计算程序"), ui::Icon::None);

    struct Series {
        const std::array<float, 10>& values;
        const Panel& panel;
    };
    const SweepResult& r = run_.result;
    const Series series[4] = {
        {r.nearMag, kNearMag}, {r.farMag, kFarMag}, {r.farPhase, kFarPhase}, {r.nearPhase, kNearPhase}};
    for (const Series& s : series) {
        // Index 0 belongs to no step, so the search starts from step 1.
        float min = s.values[1];
        double max = s.values[1];
        for (int k = 1; k <= results::kSteps; ++k) {
            if (static_cast<float>(max) < s.values[k]) max = s.values[k];
            if (s.values[k] < min) min = s.values[k];
        }
        // Equal values (all zero or not) lie on the panel's bottom line, and so do values
        // too close together for a single-precision scale.
        float scale = max == min ? 1.0f : static_cast<float>(kPanelHeight / (max - min));
        // A spread of 1e-38 would ask for 70 / 1e-38 = 7e39, beyond the 3.4e38 a float can hold.
        if (!std::isfinite(scale)) scale = 1.0f;
        auto x = [&](int k) { return s.panel.x0 + kStepWidth * k; };
        // With values from 2 to 9 the scale is 70 / 7 = 10, so a value of 5 is drawn 30 units
        // above the bottom, at y = 50 in an upper panel.
        auto y = [&](int k) { return s.panel.bottom - (double(s.values[k]) - min) * scale; };
        for (int k = 1; k <= results::kSteps - 1; ++k) {
            canvas_->line(x(k), y(k), x(k + 1), y(k + 1), kBlack, 2);
            // Both ends are circled on each pass: the next segment paints over the circle at its
            // start and has to draw it again, and step 9 gets its circle only from the last pass.
            canvas_->circle(x(k), y(k), 2, kRed, 1);
            canvas_->circle(x(k + 1), y(k + 1), 2, kRed, 1);
        }
    }
}

// Puts a tab between label and value, so the copied text pastes as two columns. Reading the
// widgets keeps the copy in the language and rounding on screen.
QString outputform::shownValues() const {
    QString text = label5_->text() + QLatin1Char('\t') + text5_->text() + QLatin1Char('\n');
    for (int r = 0; r < 4; ++r)
        text += labels_[r]->text() + QLatin1Char('\t') + values_[r]->text() + QLatin1Char('\n');
    return text;
}

QRect outputform::plotArea() const {
    // The plot rectangle with its border.
    return QRect(canvas_->toPixels(258, 1), canvas_->toPixels(699, 198)).adjusted(0, 0, 1, 1);
}

// Exports the whole run, whichever step is shown and whether or not the curves were drawn. An
// empty path means the dialog was cancelled. The text is complete in memory before the file is
// written.
void outputform::exportData() {
    const ui::SaveChoice choice =
        ui::askSaveFile(this, tr("导出数据"), {tr("CSV 数据表 (*.csv)")},
                        QStringLiteral("line_results.csv"));
    if (choice.path.isEmpty()) return;
    std::ostringstream text;
    exchange::writeLineCsv(text, lineRun(run_));
    const std::string s = text.str();
    if (!ui::saveWhole(choice.path, QByteArray(s.data(), static_cast<qsizetype>(s.size()))))
        ui::showFileError(this);
}

// Looks for the band window by its object name, as showRun does, and creates it as a child of this
// window on first use.
void outputform::openBand() {
    auto* window = findChild<bandwindow*>(QStringLiteral("bandWindow"));
    if (!window) window = new bandwindow(this);
    window->openFor(run_);
}
