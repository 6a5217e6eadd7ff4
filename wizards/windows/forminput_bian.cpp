/*
 * Takes the seven texts of the ribbon-cable wizard through one run and hands the results on.
 * ribboncl parses the texts, computes the sets on a worker thread through runCalculation, writes
 * the matrix files and only then fills the result window. The conductor count comes from the
 * analysis the wizard serves, and a chosen sweep is reported back to it. Closing the frame goes
 * through abandonCalculation first, so a running calculation ends before the window does.
 */
#include "forminput_bian.h"

#include <QApplication>
#include <QStyle>

#include "busy.h"
#include "calculationrun.h"
#include "controls.h"
#include "forminput.h"
#include "formoutput_bian.h"
#include "handover.h"
#include "matrixexport.h"
#include "messagebox.h"
#include "registry.h"

namespace {

// Both names must match those given to registerWindow in registerWizardWindows.
const QString kWizard = QStringLiteral("forminput_bian");
const QString kResults = QStringLiteral("formoutput_bian");

struct Row {
    const char* label;
    const char* labelName;
    const char* textName;
    const char* initial;
};

// The seven input rows, top to bottom, in the order the computation reads them.
constexpr Row kRows[7] = {
    {"总的传输线数目  N", "labeln", "Textn", ""},
    {"傅立叶系数的个数  NF", "Labelnf", "Textnf", "10"},
    {"参考导体的数目  IREF", "Labeliref", "Textiref", "1"},
    {"导线半径  RW (毫米)", "Labelrw", "Textrw", ""},
    {"绝缘层厚度  TD (毫米)", "Labeltd", "Texttd", "0.254"},
    {"绝缘层相对介电常数  ER", "Labeler", "Texter", "3.5"},
    {"相邻线的距离 S (毫米)", "Labels", "Texts", ""},
};
// The option circles use the same row arithmetic as the text boxes: the TD row is at 1440 + 4 *
// 540 = 3600 and the S row at 1440 + 6 * 540 = 4680.
constexpr int kRowTop = 1440, kRowStep = 540, kTdRow = 4, kSRow = 6;

}  // namespace

forminput_bian::forminput_bian() : ui::Window(QStringLiteral("扁平线CL矩阵向导"), 7935, 6660) {
    move(ui::twips(2025), ui::twips(1155));
    const QFont heading = ui::font(QStringLiteral("宋体"), 14.25);
    ui::label(this, "Label1", QStringLiteral("计 算 N*N 通 用 电 容 矩 阵"), {720, 240, 6600, 420})
        ->setFont(heading);
    ui::label(this, "Label2", QStringLiteral("及 (N-1)*(N-1) 传 输 线 电 容 和 电 感 矩阵"),
              {720, 720, 6600, 420})
        ->setFont(heading);

    for (int r = 0; r < 7; ++r) {
        const int y = kRowTop + r * kRowStep;
        ui::label(this, kRows[r].labelName, QString::fromUtf8(kRows[r].label), {720, y, 3120, 315});
        texts_[r] =
            ui::textBox(this, kRows[r].textName, QString::fromUtf8(kRows[r].initial), {3960, y, 1695, 315});
    }
    // The count is not typed here: serve fills it from the analysis, and ribboncl still reads it
    // as the first text.
    texts_[0]->setEnabled(false);
    if (forminput* input = existingAnalysis()) serve(input);

    // Only their circles show: each stands beside the quantity it sweeps.
    auto* option2 = ui::option(this, "Option2", QString(), {5820, kRowTop + kTdRow * kRowStep, 300, 315});
    auto* option1 = ui::option(this, "Option1", QString(), {5820, kRowTop + kSRow * kRowStep, 300, 315});
    connect(option1, &QRadioButton::clicked, this, [this] { chooseSweep(ribbon::Sweep::Spacing); });
    connect(option2, &QRadioButton::clicked, this, [this] { chooseSweep(ribbon::Sweep::Thickness); });

    auto* enter = ui::button(this, "commandenter", QStringLiteral("计算"), {1800, 5520, 1455, 495});
    auto* cancel = ui::button(this, "commandreturn", QStringLiteral("取消"), {4440, 5520, 1455, 495});
    connect(enter, &QPushButton::clicked, this, &forminput_bian::ribboncl);
    connect(cancel, &QPushButton::clicked, this, &forminput_bian::cancel);

    auto* picture = ui::label(this, "Picture1", QString(), {6480, 1440, 720, 720});
    picture->setPixmap(style()->standardPixmap(QStyle::SP_ComputerIcon));
}

void forminput_bian::serve(forminput* input) {
    input_ = input;
    texts_[0]->setText(QString::number(input->nn));
}

// While ribboncl waits in runCalculation it is still on the stack, so the window must not go yet;
// RunEnd::closed makes ribboncl call cancel itself.
void forminput_bian::frameClosed() {
    if (!abandonCalculation(this)) cancel();  // else the calculation's end closes the wizard
}

// The task is told before the windows are unloaded, because input_ belongs to this window.
void forminput_bian::cancel() {
    giveUpWizardSweep(input_);
    unloadRibbonWizard();
}

void forminput_bian::chooseSweep(ribbon::Sweep sweep) {
    sweepchoice_ = sweep;
    const bool spacing = sweep == ribbon::Sweep::Spacing;
    ui::showMessage(this,
                    spacing ? QStringLiteral("对 '相邻线的距离' 进行动态分析")
                            : QStringLiteral("对 '绝缘层厚度' 进行动态分析"),
                    QStringLiteral("程序信息"), ui::Icon::Information);
    chooseWizardSweep(input_, spacing ? linetypes::swept::ribbonSpacing : linetypes::swept::ribbonInsulation);
}

void forminput_bian::ribboncl() {
    ribbon::Texts texts;
    for (int r = 0; r < 7; ++r) texts[r] = ui::utf8(texts_[r]);
    ribbon::Input in;
    std::vector<ribbon::Set> sets;
    ribbon::Status status = ribbon::readInput(texts, in);
    if (status == ribbon::Status::Ok) {
        ui::BusyCursor busy;
        // The worker gets the input and the sweep by value but writes status and sets by
        // reference. That works because runCalculation joins the thread before it returns, so both
        // outlive the worker and are read only after it.
        const RunEnd end = runCalculation(this, [&status, &sets, in, sweep = sweepchoice_](Progress& p) {
            status = ribbon::ribboncl(in, sweep, sets, &p);
        });
        if (end == RunEnd::closed) return cancel();
        if (end == RunEnd::cancelled) return;  // abandoned: nothing written, nothing shown
    }
    if (status != ribbon::Status::Ok) {
        report(status);
        return;
    }
    // Nothing is written unless every set of the run was computed.
    if (!writeWizardPair(this, linetypes::Wizard::ribbon, ribbon::matrixSets(sets))) return;
    auto* results = ui::windowAs<formoutput_bian>(kResults);
    // The input values are listed once per run, then the matrices once per set, so a run of nine
    // sets makes ten appends.
    results->append({}, {}, {}, ribbon::inputLines(in));
    for (const ribbon::Set& set : sets)
        results->append(ribbon::lLines(set), ribbon::cLines(set), ribbon::c0Lines(set), {});
    results->setLastRun(ribbonMatrixRun(in, sweepchoice_, sets));
    results->show();
}

void forminput_bian::report(ribbon::Status status) {
    // A run abandoned by the user has nothing to tell.
    if (status == ribbon::Status::Ok || status == ribbon::Status::Cancelled) return;
    // A singular matrix is also printed in the printed-circuit-board wizard's window, hence the
    // shared path.
    if (status == ribbon::Status::Singular) return reportSingularMatrix(this);
    showWizardMessage(this, wizardmessages::ribbonMessage(status));
}

// Called from both windows, so that neither stays behind when the other is closed.
void unloadRibbonWizard() {
    ui::discardWindow(kResults);
    ui::discardWindow(kWizard);
}
