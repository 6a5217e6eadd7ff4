/*
 * Builds the entry window from the wizard's table, so that labels and initial texts come from the
 * same rows the calculation uses. The boxes are read back as text in row order and go, with any
 * chosen sweep, through computeTask to runWizard; a solution is passed on to Form2. serve ties the
 * window to an analysis, which supplies the conductor count and is told of the sweep. The boxes
 * are found again by control name, so those names must stay as they are.
 */
#include "Form1.h"

#include "Form2.h"
#include "canvas.h"
#include "controls.h"
#include "forminput.h"
#include "handover.h"
#include "language.h"
#include "messagebox.h"
#include "registry.h"

namespace {

// The index in Text1 of the entry box of each row of the wizard's table, top to bottom.
constexpr int kBoxes[] = {4, 0, 1, 2, 3, 5, 6};
// The sweep options, each beside the row whose quantity it sweeps.
constexpr std::pair<const char*, int> kOptions[] = {{"Option2", 4}, {"Option1", 5}, {"Option3", 6}};
constexpr int rowTop = 360;  // twips inside the frame
constexpr int rowPitch = 480;

const wizard::Layout& table() { return wizard::description(linetypes::Wizard::pcb).layouts[0]; }
QString u(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

Form1::Form1() : ui::Window(tr("PCB线CL矩阵向导"), 7440, 5640) {
    // The surface that is printed on lies under every control.
    canvas_ = new ui::Canvas(this, 1.0 / 15, 1.0 / 15);

    ui::label(this, "Label1", tr("计算PCB中的单位长度电容和电感矩阵"), {480, 240, 6000, 375})
        ->setFont(ui::font(QStringLiteral("宋体"), 12, true));
    ui::label(this, "Label2", tr("清输入参数"), {480, 720, 3000, 300});
    auto* frame = ui::frame(this, "Frame1", QString(), {360, 1080, 5040, 3960});
    const auto& rows = table().parameters;
    for (int r = 0; r < 7; ++r) {
        const int y = rowTop + r * rowPitch;
        ui::label(frame, ui::arrayName("Label5", r), language::translated("wizard", rows[r].label),
                  {240, y, 2280, 300});
        // The control index is not the row: row 0 is Text1(4) and row 1 is Text1(0). With a pitch
        // of 480, row 6 starts at 360 + 6 * 480 = 3240.
        ui::textBox(frame, ui::arrayName("Text1", kBoxes[r]), u(rows[r].initial), {2640, y - 30, 1680, 330});
    }
    for (const auto& [name, row] : kOptions) {
        auto* opt = ui::option(frame, name, QString(), {4440, rowTop + row * rowPitch, 330, 300});
        // p refers into the wizard's description, which must therefore outlive the window.
        // Switching an option off also emits toggled, hence the test of on.
        connect(opt, &QRadioButton::toggled, this, [this, &p = rows[row]](bool on) {
            if (on) chooseSweep(p);
        });
    }
    auto* go = ui::button(this, "Command1", tr("计算"), {5760, 1800, 1215, 495});
    auto* back = ui::button(this, "Command2", tr("取消"), {5760, 2760, 1215, 495});
    connect(go, &QPushButton::clicked, this, &Form1::compute);
    connect(back, &QPushButton::clicked, this, &Form1::cancel);

    // Box 4 belongs to row 0, the conductor count; it is locked because the analysis decides it.
    entry(4)->setText(QStringLiteral("0"));  // until an analysis window is served
    entry(4)->setEnabled(false);
    if (forminput* input = existingAnalysis()) serve(input);
}

void Form1::serve(forminput* input) {
    input_ = input;
    entry(4)->setText(QString::number(input->nn));
}

QLineEdit* Form1::entry(int index) const {
    return ui::control<QLineEdit>(const_cast<Form1*>(this), ui::arrayName("Text1", index));
}

void Form1::print(const QString& text) { canvas_->print(text); }

void Form1::chooseSweep(const wizard::Parameter& p) {
    sweep_ = p.sweep;
    ui::showMessage(this, language::translated("wizard", p.sweepNotice), tr("程序信息"),
                    ui::Icon::Information);
    // p.sweep is dereferenced, so kOptions may name only rows that have a swept quantity.
    chooseWizardSweep(input_, *p.sweep);
}

void Form1::compute() {
    wizard::Inputs inputs;
    // Walking kBoxes puts the texts back into table order, whatever the control indices are.
    for (int box : kBoxes) inputs.texts.push_back(ui::utf8(entry(box)));
    inputs.sweep = sweep_;
    computeTask(inputs);
}

// Works from the inputs handed in and never reads the boxes, so a caller can supply inputs of its
// own.
bool Form1::computeTask(const wizard::Inputs& inputs) {
    WizardRun run = runWizard(this, wizard::description(linetypes::Wizard::pcb), inputs);
    if (run.end == RunEnd::closed) return cancel(), false;
    if (!run.solution) return false;
    auto* results = ui::windowAs<Form2>(QStringLiteral("Form2"));
    results->present(*run.solution);
    results->show();
    return true;
}

void Form1::frameClosed() {
    if (!abandonCalculation(this)) cancel();  // else the calculation's end closes the wizard
}

void Form1::cancel() {
    giveUpWizardSweep(input_);
    ui::discardWindow(QStringLiteral("Form1"));
}
