/*
 * Computes the near-end and far-end voltages of a line's conductors over a band of frequencies and
 * plots magnitude in dB above phase in degrees. openFor and followRun take task_ from a sweep run;
 * compute then reads the range from the edit fields, runs the calculation and, on success,
 * replaces range_, points_ and csv_ together. draw repaints the whole canvas from these members
 * and the checked conductors, and readAt uses the same range_ to turn a pointer position back into
 * a frequency. Copying and exporting both go through csvText and do nothing while points_ is
 * empty.
 */
#include "bandwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "bandaxes.h"
#include "calculationrun.h"
#include "canvas.h"
#include "controls.h"
#include "language.h"
#include "linemessages.h"
#include "messagebox.h"
#include "numtext.h"
#include "plotactions.h"
#include "registry.h"
#include "resultactions.h"
#include "savefile.h"

namespace {

// The drawing in pixels: two panels, magnitude above phase, sharing the frequency axis.
constexpr double kLeft = 80, kRight = 770;
constexpr double kMagTop = 80, kMagBottom = 300;
constexpr double kPhaseTop = 350, kPhaseBottom = 570;
// The part of the window that plotArea hands to the plot actions. It lies below the row of
// controls and ends above the readout, which starts at y = 612.
constexpr QRect kPlot(10, 50, 780, 560);
const QColor kNear(0, 0, 255);
const QColor kFar(255, 0, 0);
const QColor kGrid(160, 160, 160);
// With more than one conductor shown: each its hue, the near end dark and the far end light.
const QColor kConductorNear[band::kMostConductors] = {{0, 0, 200},   {200, 0, 0},   {0, 130, 0},
                                                      {140, 0, 160}, {180, 100, 0}, {0, 120, 140},
                                                      {90, 90, 90},  {160, 0, 90},  {90, 110, 0}};
// Curves and legend both take the far colour from here, so the two match.
QColor farOf(const QColor& nearColour) { return nearColour.lighter(170); }

// Used to fill the range fields, whose text compute parses again; brief rounds to six digits and
// is for display only.
QString number(double v) { return QString::fromStdString(numtext::formatDouble(v)); }
QString brief(double v) { return QString::number(v, 'g', 6); }

constexpr int kMostPoints = band::kMaxPoints;  // as the command line takes

// A curve as line segments in drawing units: every segment while there are fewer points than
// two per pixel column, else in each column the span of its values and a segment on to the
// next column, so that a hundred thousand points draw as fast as a thousand. A phase passing
// ±180° wraps; the jump is not drawn.
std::vector<QLineF> curve(const std::vector<double>& xs, const std::vector<double>& ys, bool wraps) {
    std::vector<QLineF> segments;
    // The plot is 690 pixels wide, so up to 1380 points are drawn one by one and more are gathered
    // by column.
    const bool dense = xs.size() > size_t(2 * (kRight - kLeft));
    // Compares a point with the one before it, so k must be at least 1, and xs and ys must be
    // equally long.
    auto jumps = [&](size_t k) { return wraps && std::abs(ys[k] - ys[k - 1]) > 180; };
    if (!dense) {
        for (size_t k = 1; k < xs.size(); ++k)
            if (!jumps(k)) segments.emplace_back(xs[k - 1], ys[k - 1], xs[k], ys[k]);
        return segments;
    }
    size_t first = 0;  // the run of points in one column, without a jump
    double lo = ys.empty() ? 0 : ys[0], hi = lo;
    // Draws the finished run as one vertical line from its lowest to its highest value. A run of a
    // single point is left out, since its line would have no length.
    auto flush = [&](size_t end) {
        if (end > first + 1 || lo != hi) segments.emplace_back(xs[first], lo, xs[first], hi);
    };
    for (size_t k = 1; k < xs.size(); ++k) {
        // A run is compared with the column of its first point, so points of one column must be
        // neighbours in xs. Points at x = 100.2, 100.5 and 100.9 with y = 120, 110 and 130 give
        // one line at 100.2 from 110 to 130; a next point at 101.1 is then joined from (100.9,
        // 130).
        const bool newColumn = std::floor(xs[k]) != std::floor(xs[first]);
        if (newColumn || jumps(k)) {
            flush(k);
            if (!jumps(k)) segments.emplace_back(xs[k - 1], ys[k - 1], xs[k], ys[k]);
            first = k;
            lo = hi = ys[k];
        } else {
            lo = std::min(lo, ys[k]);
            hi = std::max(hi, ys[k]);
        }
    }
    // The last run has no following point to end it, so it is drawn here.
    flush(xs.size());
    return segments;
}

}  // namespace

bandwindow::bandwindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("bandWindow"));
    setWindowTitle(tr("频率特性"));
    // The drawing and the controls use fixed pixel positions, so the window cannot be resized.
    setFixedSize(800, 640);
    // Without tracking, Qt would send moves to this window only while a mouse button is held, and
    // the readout would not follow the pointer.
    setMouseTracking(true);

    // The drawing lies under the controls.
    canvas_ = new ui::Canvas(this, 1, 1);
    canvas_->setObjectName(QStringLiteral("bandCanvas"));
    canvas_->setFont(ui::font(QStringLiteral("宋体"), 9));
    // x is the left edge of the caption and w its width; the box follows directly. The first field
    // takes 10 to 110 for its caption and 110 to 220 for its box.
    auto field = [this](const char* name, const QString& caption, int x, int w) {
        auto* label = new QLabel(caption, this);
        label->setGeometry(x, 14, w, 22);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(x + w, 12, 110, 24);
        return box;
    };
    start_ = field("TextStart", tr("起始频率(赫兹)"), 10, 100);
    stop_ = field("TextStop", tr("终止频率(赫兹)"), 230, 100);
    count_ = field("TextPoints", tr("点数"), 450, 40);
    auto* go = new QPushButton(tr("计 算"), this);
    go->setObjectName(QStringLiteral("CommandBand"));
    go->setGeometry(620, 10, 80, 28);
    connect(go, &QPushButton::clicked, this, &bandwindow::compute);
    auto* choice = new QToolButton(this);
    choice->setObjectName(QStringLiteral("ToolConductors"));
    choice->setText(tr("导线…"));
    choice->setPopupMode(QToolButton::InstantPopup);
    choice->setGeometry(710, 10, 80, 28);
    auto* menu = new QMenu(choice);
    // All the entries are made once; chooseConductors later shows those the task has.
    for (int k = 1; k <= band::kMostConductors; ++k) {
        QAction* a = menu->addAction(tr("导线 %1").arg(k));
        a->setObjectName(ui::arrayName(QStringLiteral("actionConductor"), k));
        a->setCheckable(true);
        // At least one conductor stays shown.
        connect(a, &QAction::toggled, this, [this, a](bool on) {
            // The action is already unchecked when toggled arrives, so an empty list means it was
            // the last one. Checking it again emits toggled a second time, now with on set, and
            // that call does the redrawing.
            if (!on && shownConductors().empty()) return a->setChecked(true);
            readout_->clear();
            if (!points_.empty()) draw();
        });
        conductors_.push_back(a);
    }
    choice->setMenu(menu);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("LabelReadout"));
    readout_->setGeometry(10, 612, 780, 22);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(ui::windowAction(this, QStringLiteral("actionCopy"), tr("复制"), QKeySequence::Copy),
            &QAction::triggered, this, [this] {
                if (!points_.empty()) QApplication::clipboard()->setText(QString::fromStdString(csvText()));
            });
    connect(ui::windowAction(this, QStringLiteral("actionExportData"), tr("导出数据…")),
            &QAction::triggered, this, &bandwindow::exportData);
    ui::addPlotActions(
        this, canvas_, [this] { return plotArea(); }, QStringLiteral("band.svg"));
}

QRect bandwindow::plotArea() const { return kPlot; }

std::vector<int> bandwindow::shownConductors() const {
    std::vector<int> shown;
    for (int k = 1; k <= band::kMostConductors; ++k)
        if (conductors_[size_t(k - 1)]->isVisible() && conductors_[size_t(k - 1)]->isChecked())
            shown.push_back(k);
    return shown;
}

void bandwindow::chooseConductors(int n, int nout) {
    for (int k = 1; k <= band::kMostConductors; ++k) {
        QAction* a = conductors_[size_t(k - 1)];
        // Without the blocker each change would run the toggled handler. Going from conductor 1 to
        // 3, unchecking 1 would leave none shown, and the handler would check 1 again before 3 is
        // reached.
        const QSignalBlocker quiet(a);
        a->setVisible(k <= n);
        a->setChecked(k == nout);
    }
}

void bandwindow::openFor(const SweepRun& run) {
    // The task and the three fields have to be set before compute, which reads its input from
    // them. The range is reset to the default for the task's F, unlike in followRun, which keeps
    // what the user typed.
    task_ = band::atMiddleStep(run);
    chooseConductors(task_.N, task_.NOUT);
    range_ = band::defaultRange(task_.F);
    start_->setText(number(range_.start));
    stop_->setText(number(range_.stop));
    count_->setText(QString::number(range_.points));
    compute();
    show();
    raise();
}

void bandwindow::compute() {
    // A text that is no number becomes 0 and goes through the same range check as a typed 0.
    const auto start = numtext::parseDouble(ui::utf8(start_));
    const auto stop = numtext::parseDouble(ui::utf8(stop_));
    const auto count = numtext::parseDouble(ui::utf8(count_));
    band::Range r{start.value_or(0), stop.value_or(0), band::pointCount(count.value_or(0), kMostPoints),
                  true};
    if (!band::valid(r))
        return ui::showMessage(this, tr("频率范围或点数不合理(点数至多 %1)").arg(kMostPoints), tr("error"),
                               ui::Icon::Exclamation);
    // Off the GUI thread, with its progress and "取消": a long band takes a few seconds.
    std::vector<band::Point> points;
    // Starts as stopped, so a calculation that never sets a status is treated as abandoned and not
    // as a result.
    band::Status status = band::Status::stopped;
    // points and status are captured by reference and live in this function, so the calculation
    // must be over when runCalculation returns. The task and the range are copies.
    const RunEnd end = runCalculation(
        this, [&points, &status, task = task_, r](Progress& p) { status = band::response(task, r, points, &p); });
    // Abandoned: the band shown before stays.
    if (end != RunEnd::finished || status == band::Status::stopped) return;
    if (status != band::Status::ok)
        return ui::showMessage(
            this,
            language::translated("linemessages", linemessages::text(linemessages::Code::unreasonableLine)),
            tr("error"), ui::Icon::Exclamation);
    // Taken over only now, because draw and readAt place the points by range_, which has to be the
    // range they were computed for.
    range_ = r;
    points_ = std::move(points);
    csv_ = band::csvRun(task_, points_);
    readout_->clear();
    draw();
}

void bandwindow::closeEvent(QCloseEvent* event) {
    // A calculation still running is abandoned before the window closes.
    abandonCalculation(this);
    QWidget::closeEvent(event);
}

void bandwindow::followRun(const SweepRun& run) {
    task_ = band::atMiddleStep(run);
    // The old points belong to the previous run, so they go before anything can draw them with the
    // new task. A hidden window stays empty; openFor computes anew when it is opened.
    points_.clear();
    csv_ = {};
    readout_->clear();
    canvas_->clear();
    chooseConductors(task_.N, task_.NOUT);
    if (isVisible()) compute();
}

void bandwindow::draw() {
    canvas_->clear();
    canvas_->box(kPlot.left(), kPlot.top(), kPlot.right(), kPlot.bottom(), Qt::black, Qt::white);
    const double l0 = std::log10(range_.start), l1 = std::log10(range_.stop);
    // With start equal to stop the span would be 0 and x would divide by it; with 1, the points
    // lie at the left edge. For a band from 1e6 to 1e8, 1e7 falls at 80 + 1/2 · 690 = 425.
    const double span = l1 > l0 ? l1 - l0 : 1;
    auto x = [&](double f) { return kLeft + (std::log10(f) - l0) / span * (kRight - kLeft); };

    const std::vector<int> shown = shownConductors();
    // Both ends of all shown conductors share one axis. With none shown the limits would stay
    // infinite, which is why the menu keeps at least one checked.
    double lo = INFINITY, hi = -INFINITY;
    for (const band::Point& p : points_)
        for (int k : shown)
            for (double db :
                 {band::decibels(p.nearEnds[size_t(k - 1)]), band::decibels(p.farEnds[size_t(k - 1)])}) {
                lo = std::min(lo, db);
                hi = std::max(hi, db);
            }
    const bandaxes::ValueAxis mag = bandaxes::valueAxis(lo, hi);
    const bandaxes::ValueAxis phase{-180, 180, 90};
    const std::vector<bandaxes::FrequencyTick> ticks = bandaxes::frequencyTicks(range_.start, range_.stop);
    struct Panel {
        double top, bottom;
        const bandaxes::ValueAxis& axis;
        QString title;
    };
    const Panel panels[2] = {
        {kMagTop, kMagBottom, mag,
         shown.size() == 1 ? tr("电压幅值 (dB, 20·lg|V|/1V), 导线 %1").arg(shown.front())
                           : tr("电压幅值 (dB, 20·lg|V|/1V)")},
        {kPhaseTop, kPhaseBottom, phase, tr("电压幅角 (°)")}};
    for (const Panel& p : panels) {
        // Pixels grow downwards, so values are measured up from the bottom: in the phase panel 0°
        // lies at 570 - 180/360 · 220 = 460.
        auto y = [&](double v) {
            return p.bottom - (v - p.axis.lo) / (p.axis.hi - p.axis.lo) * (p.bottom - p.top);
        };
        canvas_->printAt(kLeft, p.top - 22, p.title);
        // Half a step of slack keeps the top grid line when repeated adding ends slightly above
        // hi. The phase panel gets lines at -180, -90, 0, 90 and 180.
        for (double v = p.axis.lo; v <= p.axis.hi + p.axis.step / 2; v += p.axis.step) {
            canvas_->line(kLeft, y(v), kRight, y(v), kGrid, 1, ui::Canvas::Style::Dotted);
            canvas_->printAt(kLeft - 48, y(v) - 7, brief(v));
        }
        // The frequency grid, labelled below the lower panel.
        for (const bandaxes::FrequencyTick& t : ticks) {
            canvas_->line(x(t.f), p.top, x(t.f), p.bottom, kGrid, 1, ui::Canvas::Style::Dotted);
            if (&p == &panels[1])
                canvas_->printAt(x(t.f) - 12, p.bottom + 4, QString::fromStdString(t.label));
        }
        canvas_->box(kLeft, p.top, kRight, p.bottom, Qt::black);
        std::vector<double> xs, ys;
        xs.reserve(points_.size());
        ys.reserve(points_.size());
        for (const band::Point& pt : points_) xs.push_back(x(pt.f));
        for (int k : shown)
            for (int end = 0; end < 2; ++end) {
                // xs serves all the curves of a panel, while ys is filled again for each conductor
                // and end.
                ys.clear();
                for (const band::Point& pt : points_) {
                    const std::complex<double> v = (end == 0 ? pt.nearEnds : pt.farEnds)[size_t(k - 1)];
                    ys.push_back(y(&p == &panels[0] ? band::decibels(v) : band::degrees(v)));
                }
                const QColor near = shown.size() == 1 ? kNear : kConductorNear[k - 1];
                const QColor far = shown.size() == 1 ? kFar : farOf(near);
                canvas_->lines(curve(xs, ys, &p == &panels[1]), end == 0 ? near : far, 1);
            }
    }
    canvas_->printAt(kRight - 120, kPhaseBottom + 4, tr("频率 (赫兹)"));
    if (shown.size() == 1) {
        canvas_->printAt(kRight - 200, kMagTop - 22, tr("— 近端"), kNear);
        canvas_->printAt(kRight - 100, kMagTop - 22, tr("— 远端"), kFar);
        return;
    }
    // The legend: one line per conductor, under the frequency axis.
    for (size_t i = 0; i < shown.size(); ++i) {
        const int k = shown[i];
        // Four conductors to a row: the sixth shown has i = 5 and starts at x = 80 + 170 · 1 = 250
        // in the second row.
        const double lx = kLeft + 170 * double(i % 4), ly = kPhaseBottom + 20 + 14 * double(i / 4);
        canvas_->printAt(lx, ly, tr("导线 %1:").arg(k), Qt::black);
        canvas_->printAt(lx + 50, ly, tr("— 近端"), kConductorNear[k - 1]);
        canvas_->printAt(lx + 100, ly, tr("— 远端"), farOf(kConductorNear[k - 1]));
    }
}

void bandwindow::mouseMoveEvent(QMouseEvent* event) {
    readAt(canvas_->mapFrom(this, event->position().toPoint()).x());
    QWidget::mouseMoveEvent(event);
}

void bandwindow::readAt(double px) {
    // Outside the frequency axis the readout keeps its last text.
    if (points_.empty() || px < kLeft || px > kRight) return;
    const double l0 = std::log10(range_.start), l1 = std::log10(range_.stop);
    // The inverse of x in draw: for a band from 1e6 to 1e8, pixel 425 gives 10^(6 + 0.5 · 2) =
    // 1e7.
    const double f = std::pow(10.0, l0 + (px - kLeft) / (kRight - kLeft) * (l1 - l0));
    const auto nearest =
        std::min_element(points_.begin(), points_.end(), [f](const band::Point& a, const band::Point& b) {
            // Distance is measured on the logarithmic axis, so the point nearest on screen wins.
            // Between points at 1e6 and 4e6, a pointer at 2.2e6 picks 4e6: the ratio 1.8 is
            // smaller than 2.2.
            return std::abs(std::log(a.f / f)) < std::abs(std::log(b.f / f));
        });
    const std::vector<int> shown = shownConductors();
    QString text = tr("f = %1 赫兹").arg(brief(nearest->f));
    for (int k : shown) {
        // In this loop f is the far-end voltage and hides the frequency f above.
        const std::complex<double> n = nearest->nearEnds[size_t(k - 1)], f = nearest->farEnds[size_t(k - 1)];
        text += tr("   %1近端 %2 dB %3°   远端 %4 dB %5°")
                    .arg(shown.size() == 1 ? QString() : tr("导线%1 ").arg(k),
                         brief(band::decibels(n)), brief(band::degrees(n)), brief(band::decibels(f)),
                         brief(band::degrees(f)));
    }
    readout_->setText(text);
}

std::string bandwindow::csvText() const {
    std::ostringstream text;
    exchange::writeBandCsv(text, csv_);
    return text.str();
}

void bandwindow::exportData() {
    if (points_.empty()) return;
    const ui::SaveChoice choice = ui::askSaveFile(
        this, tr("导出数据"), {tr("CSV 数据表 (*.csv)")}, QStringLiteral("band.csv"));
    // An empty path ends the export without a message.
    if (choice.path.isEmpty()) return;
    const std::string s = csvText();
    if (!ui::saveWhole(choice.path, QByteArray(s.data(), static_cast<qsizetype>(s.size()))))
        ui::showFileError(this);
}
