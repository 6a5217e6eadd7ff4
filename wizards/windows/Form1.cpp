/*
 * Builds the entry window for board lines and runs one calculation per press of the compute
 * button. The entry texts are checked as a group, the calculation works on copies of the checked
 * inputs, and its result goes first to the matrix files and then to the result window. Any failure
 * or cancellation on that path stops it before the result window is touched. A chosen sweep is
 * kept here for the calculation and also reported to the analysis task, if there is one.
 */
#include "Form1.h"

#include "Form2.h"
#include "busy.h"
#include "calculationrun.h"
#include "canvas.h"
#include "controls.h"
#include "forminput.h"
#include "handover.h"
#include "matrixexport.h"
#include "messagebox.h"
#include "pcbconstants.h"
#include "pcbwizard.h"
#include "registry.h"

namespace {

// The entry rows top to bottom: label text and the index of the entry box in Text1.
struct Row {
    const char* label;
    int box;
};
// The box numbers do not follow the row order: row 0 holds box 4 and row 4 holds box 3. Code that
// calls entry() needs the box number, while the layout and the sweep options use the row number.
constexpr Row rows[] = {{"导体数目", 4},       {"导体分段数目", 0},   {"参考导线标号", 1},
                        {"导体宽度(毫米)", 2}, {"导体间距(毫米)", 3}, {"板厚度(毫米)", 5},
                        {"板相对介电常数", 6}};
constexpr int rowTop = 360;  // twips inside the frame
constexpr int rowPitch = 480;

}  // namespace

Form1::Form1() : ui::Window(QStringLiteral("PCB线CL矩阵向导"), 7440, 5640) {
    // The surface that is printed on lies under every control.
    canvas_ = new ui::Canvas(this, 1.0 / 15, 1.0 / 15);

    ui::label(this, "Label1", QStringLiteral("计算PCB中的单位长度电容和电感矩阵"), {480, 240, 6000, 375})
        ->setFont(ui::font(QStringLiteral("宋体"), 12, true));
    ui::label(this, "Label2", QStringLiteral("清输入参数"), {480, 720, 3000, 300});
    auto* frame = ui::frame(this, "Frame1", QString(), {360, 1080, 5040, 3960});
    for (int r = 0; r < 7; ++r) {
        // Row 4, for example, lies at 360 + 4·480 = 2280, and its option button uses the same sum
        // to stand level with it.
        const int y = rowTop + r * rowPitch;
        ui::label(frame, ui::arrayName("Label5", r), QString::fromUtf8(rows[r].label), {240, y, 2280, 300});
        ui::textBox(frame, ui::arrayName("Text1", rows[r].box), QString(), {2640, y - 30, 1680, 330});
    }
    // Each option stands beside its row and sweeps the quantity of that row's entry box.
    struct SweepOption {
        const char* name;
        int row;
        PcbSweep sweep;
        const char* quantity;
    };
    for (const SweepOption o :
         {SweepOption{"Option2", 4, PcbSweep::spacing, "导体间距"},
          SweepOption{"Option1", 5, PcbSweep::thickness, "板厚度"},
          SweepOption{"Option3", 6, PcbSweep::permittivity, "板相对介电常数"}}) {
        auto* opt = ui::option(frame, o.name, QString(), {4440, rowTop + o.row * rowPitch, 330, 300});
        // o is captured by value because the loop variable is gone when the signal fires. toggled
        // also fires when an option is cleared, which must not count as a choice.
        connect(opt, &QRadioButton::toggled, this, [this, o](bool on) {
            if (on) chooseSweep(o.sweep, QString::fromUtf8(o.quantity));
        });
    }
    auto* go = ui::button(this, "Command1", QStringLiteral("计算"), {5760, 1800, 1215, 495});
    auto* back = ui::button(this, "Command2", QStringLiteral("取消"), {5760, 2760, 1215, 495});
    connect(go, &QPushButton::clicked, this, &Form1::compute);
    connect(back, &QPushButton::clicked, this, &Form1::cancel);

    entry(4)->setText(QStringLiteral("0"));
    // The count comes from the task through serve(), so the user cannot edit it; it stays 0 when
    // no analysis exists.
    entry(4)->setEnabled(false);
    entry(0)->setText(QStringLiteral("10"));
    entry(5)->setText(QStringLiteral("1.194"));
    entry(6)->setText(QStringLiteral("4.7"));
    if (forminput* input = existingAnalysis()) serve(input);
}

void Form1::serve(forminput* input) {
    // input_ is a QPointer and becomes null if the task's window is destroyed while the wizard is
    // open.
    input_ = input;
    entry(4)->setText(QString::number(input->nn));
}

QLineEdit* Form1::entry(int index) const {
    return ui::control<QLineEdit>(const_cast<Form1*>(this), ui::arrayName("Text1", index));
}

void Form1::print(const QString& text) { canvas_->print(text); }

void Form1::chooseSweep(PcbSweep sweep, const QString& quantity) {
    dynIndex = sweep;
    ui::showMessage(this, QStringLiteral("对 '%1' 进行动态分析").arg(quantity), QStringLiteral("程序信息"),
                    ui::Icon::Information);
    chooseWizardSweep(input_, sweptQuantity(sweep));
}

void Form1::compute() {
    // The order here is that of the rows on the window, not of the box numbers: count, segments,
    // reference, width, spacing, thickness, permittivity.
    const PcbTexts texts{ui::utf8(entry(4)), ui::utf8(entry(0)), ui::utf8(entry(1)), ui::utf8(entry(2)),
                         ui::utf8(entry(3)), ui::utf8(entry(5)), ui::utf8(entry(6))};
    const PcbChecked checked = checkPcbTexts(texts);
    if (checked.outcome != PcbOutcome::ok)
        return showWizardMessage(this, wizardmessages::pcbMessage(checked.outcome));

    PcbRun run;
    {
        ui::BusyCursor busy;
        // Only run is captured by reference, to bring the result out; inputs and sweep are copies,
        // so the calculation does not read the window's members.
        const RunEnd end = runCalculation(this, [&run, inputs = checked.inputs, sweep = dynIndex](
                                                    Progress& p) { run = pcbRun(inputs, sweep, &p); });
        // A close request during the calculation ends up here, because frameClosed leaves the
        // closing to this call.
        if (end == RunEnd::closed) return cancel();
        if (end == RunEnd::cancelled) return;  // abandoned: nothing written, nothing shown
    }
    if (run.outcome == PcbOutcome::singular) return reportSingularMatrix(this);
    if (run.outcome != PcbOutcome::ok) return showWizardMessage(this, wizardmessages::kUnreasonable);
    // The files come first: if writing them does not succeed, the result window gets neither lines
    // nor a new last run.
    if (!writeWizardPair(this, linetypes::Wizard::pcb, pcbMatrixSets(run.sets))) return;

    auto* results = ui::windowAs<Form2>(QStringLiteral("Form2"));
    results->append(pcbListLines(run.sets));
    results->setLastRun(pcbMatrixRun(texts, checked.inputs, dynIndex, run.sets));
    results->show();
}

void Form1::frameClosed() {
    if (!abandonCalculation(this)) cancel();  // else the calculation's end closes the wizard
}

void Form1::cancel() {
    // The sweep is given up while input_ can still be read, before this window is discarded.
    giveUpWizardSweep(input_);
    ui::discardWindow(QStringLiteral("Form1"));
}
