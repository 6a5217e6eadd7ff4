/*
 * Offers microstrip and stripline in one window by refilling a fixed set of rows. showKind sets
 * the labels, initial texts and visibility from plane::parameters, and compute reads back just the
 * rows of the current kind. serve fills and locks the first row from the analysis, which showKind
 * then respects. computeTask derives the geometry from the same texts as the run, so that
 * Form2_plane gets both the solution and the geometry behind it.
 */
#include "Form1_plane.h"

#include <QLabel>
#include <QLineEdit>

#include "Form2_plane.h"
#include "calculationrun.h"
#include "controls.h"
#include "forminput.h"
#include "handover.h"
#include "language.h"
#include "messagebox.h"
#include "planelines.h"
#include "registry.h"

namespace {

// Must not be less than the number of rows of either kind, or some entries would have no box. The
// frame's height follows from it: 360 + 8 * 480 = 4200.
constexpr int kRows = 8;       // the longer kind's entries
constexpr int rowTop = 360;    // twips inside the frame
constexpr int rowPitch = 480;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

Form1_plane::Form1_plane() : ui::Window(tr("微带线/带状线CL矩阵向导"), 7440, 6240) {
    ui::label(this, "Label1", tr("计算微带线和带状线的单位长度电容和电感矩阵"), {480, 240, 6480, 375})
        ->setFont(ui::font(QStringLiteral("宋体"), 12, true));
    auto* kinds = ui::frame(this, "Frame2", QString(), {360, 720, 5040, 480});
    auto* micro = ui::option(kinds, "OptionKind(0)", tr("微带线"), {240, 120, 1800, 300});
    auto* strip = ui::option(kinds, "OptionKind(1)", tr("带状线"), {2640, 120, 1800, 300});
    connect(micro, &QRadioButton::toggled, this, [this](bool on) {
        if (on) showKind(plane::Kind::microstrip);
    });
    connect(strip, &QRadioButton::toggled, this, [this](bool on) {
        if (on) showKind(plane::Kind::stripline);
    });
    auto* frame = ui::frame(this, "Frame1", QString(), {360, 1320, 5040, rowTop + kRows * rowPitch});
    for (int r = 0; r < kRows; ++r) {
        const int y = rowTop + r * rowPitch;
        ui::label(frame, ui::arrayName("Label5", r), QString(), {240, y, 2880, 300});
        ui::textBox(frame, ui::arrayName("Text1", r), QString(), {3240, y - 30, 1080, 330});
    }
    // A sweep option beside each row whose quantity the wizard sweeps; the rows of both kinds
    // put width, gap and height in the same places.
    const auto rows = plane::parameters(plane::Kind::microstrip);
    // The options are placed once, from the microstrip rows, and are not moved when the kind
    // changes.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        if (!rows[r].sweep) continue;
        auto* opt = ui::option(frame, ui::arrayName("OptionSweep", r), QString(), {4440, rowTop + r * rowPitch, 330, 300});
        // Only the row number is captured; the parameter is looked up when the option is pressed,
        // so it belongs to the kind shown at that moment.
        connect(opt, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on) chooseSweep(plane::parameters(kind_)[size_t(r)]);
        });
    }
    auto* go = ui::button(this, "Command1", tr("计算"), {5760, 2400, 1215, 495});
    auto* back = ui::button(this, "Command2", tr("取消"), {5760, 3360, 1215, 495});
    connect(go, &QPushButton::clicked, this, &Form1_plane::compute);
    connect(back, &QPushButton::clicked, this, &Form1_plane::cancel);
    // Emits toggled and so runs showKind for the first time, which fills the rows. It has to
    // follow the connections and the creation of the labels and boxes.
    micro->setChecked(true);
    if (forminput* input = existingAnalysis()) serve(input);
}

void Form1_plane::serve(forminput* input) {
    input_ = input;
    // The planes are the analysis' reference conductor.
    entry(0)->setText(QString::number(input->nn - 1));
    entry(0)->setEnabled(false);
}

QLineEdit* Form1_plane::entry(int row) const {
    return ui::control<QLineEdit>(const_cast<Form1_plane*>(this), ui::arrayName("Text1", row));
}

// The rows of the kind with their initial texts; the lands keep what the analysis gave.
void Form1_plane::showKind(plane::Kind kind) {
    // Set first, since compute and the sweep options choose their rows by it.
    kind_ = kind;
    const auto rows = plane::parameters(kind);
    for (int r = 0; r < kRows; ++r) {
        auto* label = ui::control<QLabel>(this, ui::arrayName("Label5", r));
        const bool used = r < static_cast<int>(rows.size());
        label->setVisible(used);
        entry(r)->setVisible(used);
        if (!used) continue;
        label->setText(language::translated("wizard", rows[r].label));
        // Row 0 is disabled once an analysis is served, and that is the sign to keep its count.
        // Without an analysis it gets its initial text like the other rows, and all texts typed
        // for the former kind are replaced.
        if (r > 0 || entry(0)->isEnabled()) entry(r)->setText(q(rows[r].initial));
    }
}

void Form1_plane::chooseSweep(const wizard::Parameter& p) {
    sweep_ = p.sweep;
    ui::showMessage(this, language::translated("wizard", p.sweepNotice), tr("程序信息"), ui::Icon::Information);
    chooseWizardSweep(input_, *p.sweep);
}

void Form1_plane::compute() {
    wizard::Inputs inputs;
    inputs.layout = kind_ == plane::Kind::stripline ? 1 : 0;
    // Hidden rows beyond the current kind's are left out, so the number of texts matches the
    // chosen layout.
    for (size_t r = 0; r < plane::parameters(kind_).size(); ++r) inputs.texts.push_back(ui::utf8(entry(int(r))));
    inputs.sweep = sweep_;
    computeTask(inputs);
}

bool Form1_plane::computeTask(const wizard::Inputs& inputs) {
    const plane::Kind kind = inputs.layout == 1 ? plane::Kind::stripline : plane::Kind::microstrip;
    // Taken before the run from the texts handed in, because the window's own boxes may hold
    // something else. It is used only if the run yields a solution.
    const plane::Geometry geometry = plane::check(kind, inputs.texts).geometry;
    WizardRun run = runWizard(this, wizard::description(linetypes::Wizard::plane), inputs);
    if (run.end == RunEnd::closed) return cancel(), false;
    if (!run.solution) return false;
    auto* results = ui::windowAs<Form2_plane>(QStringLiteral("Form2_plane"));
    results->present(*run.solution, geometry);
    results->show();
    return true;
}

void Form1_plane::frameClosed() {
    // A running calculation is abandoned first; computeTask then sees the run end as closed and
    // cancels.
    if (!abandonCalculation(this)) cancel();
}

void Form1_plane::cancel() {
    // The analysis is told before the window is discarded, while input_ is still at hand.
    giveUpWizardSweep(input_);
    ui::discardWindow(QStringLiteral("Form1_plane"));
}
