#include "bandwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "bandaxes.h"
#include "busy.h"
#include "canvas.h"
#include "controls.h"
#include "forminput.h"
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
constexpr QRect kPlot(10, 50, 780, 560);
const QColor kNear(0, 0, 255);
const QColor kFar(255, 0, 0);
const QColor kGrid(160, 160, 160);

QString number(double v) { return QString::fromStdString(numtext::formatDouble(v)); }
QString brief(double v) { return QString::number(v, 'g', 6); }

forminput* inputWindow() {
    const QString name = QStringLiteral("forminput");
    return ui::windowExists(name) ? ui::windowAs<forminput>(name) : nullptr;
}

// The window computes on the GUI thread: a band of this many points, nine conductors,
// takes about a second.
constexpr int kMostPoints = 10001;

}  // namespace

bandwindow::bandwindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("bandWindow"));
    setWindowTitle(QStringLiteral("频率特性"));
    setFixedSize(800, 640);
    setMouseTracking(true);

    // The drawing lies under the controls.
    canvas_ = new ui::Canvas(this, 1, 1);
    canvas_->setObjectName(QStringLiteral("bandCanvas"));
    canvas_->setFont(ui::font(QStringLiteral("宋体"), 9));
    auto field = [this](const char* name, const QString& caption, int x, int w) {
        auto* label = new QLabel(caption, this);
        label->setGeometry(x, 14, w, 22);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(x + w, 12, 110, 24);
        return box;
    };
    start_ = field("TextStart", QStringLiteral("起始频率(赫兹)"), 10, 100);
    stop_ = field("TextStop", QStringLiteral("终止频率(赫兹)"), 230, 100);
    count_ = field("TextPoints", QStringLiteral("点数"), 450, 40);
    auto* go = new QPushButton(QStringLiteral("计 算"), this);
    go->setObjectName(QStringLiteral("CommandBand"));
    go->setGeometry(620, 10, 80, 28);
    connect(go, &QPushButton::clicked, this, &bandwindow::compute);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("LabelReadout"));
    readout_->setGeometry(10, 612, 780, 22);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(ui::windowAction(this, QStringLiteral("actionCopy"), QStringLiteral("复制"), QKeySequence::Copy),
            &QAction::triggered, this, [this] {
                if (!points_.empty()) QApplication::clipboard()->setText(QString::fromStdString(csvText()));
            });
    connect(ui::windowAction(this, QStringLiteral("actionExportData"), QStringLiteral("导出数据…")),
            &QAction::triggered, this, &bandwindow::exportData);
    ui::addPlotActions(this, canvas_, [this] { return plotArea(); }, QStringLiteral("band.svg"));
}

QRect bandwindow::plotArea() const { return kPlot; }

void bandwindow::openFor(const forminput& input) {
    range_ = band::defaultRange(input.task.F);
    start_->setText(number(range_.start));
    stop_->setText(number(range_.stop));
    count_->setText(QString::number(range_.points));
    compute();
    show();
    raise();
}

void bandwindow::compute() {
    const auto start = numtext::parseDouble(ui::utf8(start_));
    const auto stop = numtext::parseDouble(ui::utf8(stop_));
    const auto count = numtext::parseDouble(ui::utf8(count_));
    band::Range r{start.value_or(0), stop.value_or(0), band::pointCount(count.value_or(0), kMostPoints),
                  true};
    if (!band::valid(r))
        return ui::showMessage(this, QStringLiteral("频率范围或点数不合理(点数至多 %1)").arg(kMostPoints),
                               QStringLiteral("error"), ui::Icon::Exclamation);
    const forminput* input = inputWindow();
    std::vector<band::Point> points;
    band::Status status = band::Status::unreasonable;
    LineTask task;
    if (input) {
        task = band::atMiddleStep(input->task);
        ui::BusyCursor busy;  // a long band takes a moment
        status = band::response(task, r, points);
    }
    if (status != band::Status::ok)
        return ui::showMessage(this, QStringLiteral("传输线参数不合理,无法计算!"), QStringLiteral("error"),
                               ui::Icon::Exclamation);
    range_ = r;
    points_ = std::move(points);
    csv_ = band::csvRun(task, points_);
    readout_->clear();
    draw();
}

void bandwindow::followRun() {
    points_.clear();
    csv_ = {};
    readout_->clear();
    canvas_->clear();
    if (isVisible()) compute();
}

void bandwindow::draw() {
    canvas_->clear();
    canvas_->box(kPlot.left(), kPlot.top(), kPlot.right(), kPlot.bottom(), Qt::black, Qt::white);
    const double l0 = std::log10(range_.start), l1 = std::log10(range_.stop);
    const double span = l1 > l0 ? l1 - l0 : 1;
    auto x = [&](double f) { return kLeft + (std::log10(f) - l0) / span * (kRight - kLeft); };

    double lo = INFINITY, hi = -INFINITY;
    for (const band::Point& p : points_)
        for (double db : {band::decibels(p.nearEnd), band::decibels(p.farEnd)}) {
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
        {kMagTop, kMagBottom, mag, QStringLiteral("电压幅值 (dB, 20·lg|V|/1V), 导线 %1").arg(csv_.conductor)},
        {kPhaseTop, kPhaseBottom, phase, QStringLiteral("电压幅角 (°)")}};
    for (const Panel& p : panels) {
        auto y = [&](double v) {
            return p.bottom - (v - p.axis.lo) / (p.axis.hi - p.axis.lo) * (p.bottom - p.top);
        };
        canvas_->printAt(kLeft, p.top - 22, p.title);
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
        for (int end = 0; end < 2; ++end) {
            const auto value = [&](const band::Point& pt) {
                const std::complex<double> v = end == 0 ? pt.nearEnd : pt.farEnd;
                return &p == &panels[0] ? band::decibels(v) : band::degrees(v);
            };
            const QColor& color = end == 0 ? kNear : kFar;
            for (size_t k = 1; k < points_.size(); ++k) {
                const double a = value(points_[k - 1]), b = value(points_[k]);
                // A phase passing ±180° wraps; the jump is not drawn.
                if (&p == &panels[1] && std::abs(b - a) > 180) continue;
                canvas_->line(x(points_[k - 1].f), y(a), x(points_[k].f), y(b), color, 1);
            }
        }
    }
    canvas_->printAt(kRight - 120, kPhaseBottom + 4, QStringLiteral("频率 (赫兹)"));
    canvas_->printAt(kRight - 200, kMagTop - 22, QStringLiteral("— 近端"), kNear);
    canvas_->printAt(kRight - 100, kMagTop - 22, QStringLiteral("— 远端"), kFar);
}

void bandwindow::mouseMoveEvent(QMouseEvent* event) {
    readAt(canvas_->mapFrom(this, event->position().toPoint()).x());
    QWidget::mouseMoveEvent(event);
}

void bandwindow::readAt(double px) {
    if (points_.empty() || px < kLeft || px > kRight) return;
    const double l0 = std::log10(range_.start), l1 = std::log10(range_.stop);
    const double f = std::pow(10.0, l0 + (px - kLeft) / (kRight - kLeft) * (l1 - l0));
    const auto nearest =
        std::min_element(points_.begin(), points_.end(), [f](const band::Point& a, const band::Point& b) {
            return std::abs(std::log(a.f / f)) < std::abs(std::log(b.f / f));
        });
    readout_->setText(QStringLiteral("f = %1 赫兹   近端 %2 dB %3°   远端 %4 dB %5°")
                          .arg(brief(nearest->f), brief(band::decibels(nearest->nearEnd)),
                               brief(band::degrees(nearest->nearEnd)), brief(band::decibels(nearest->farEnd)),
                               brief(band::degrees(nearest->farEnd))));
}

std::string bandwindow::csvText() const {
    std::ostringstream text;
    exchange::writeBandCsv(text, csv_);
    return text.str();
}

void bandwindow::exportData() {
    if (points_.empty()) return;
    const ui::SaveChoice choice =
        ui::askSaveFile(this, QStringLiteral("导出数据"), {QStringLiteral("CSV 数据表 (*.csv)")},
                        QStringLiteral("band.csv"));
    if (choice.path.isEmpty()) return;
    const std::string s = csvText();
    if (!ui::saveWhole(choice.path, QByteArray(s.data(), static_cast<qsizetype>(s.size()))))
        ui::showFileError(this);
}
