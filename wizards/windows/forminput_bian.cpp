/*
 * Takes the entries of the ribbon-cable wizard and starts its computation. A press gathers the box
 * texts and the chosen sweep in ribboncl; computeTask passes them to runWizard and hands a
 * solution to the result window, found by name in the window registry. The analysis window served
 * supplies the conductor count and is told when a sweep is picked or given up; the pointer to it
 * turns null by itself when that window is destroyed.
 */
#include "forminput_bian.h"

#include <QApplication>
#include <QStyle>

#include "controls.h"
#include "forminput.h"
#include "formoutput_bian.h"
#include "handover.h"
#include "language.h"
#include "messagebox.h"
#include "registry.h"

namespace {

const QString kWizard = QStringLiteral("forminput_bian");
const QString kResults = QStringLiteral("formoutput_bian");

// The label and the box of each row of the wizard's table, top to bottom.
constexpr std::pair<const char*, const char*> kRows[7] = {
    {"labeln", "Textn"},   {"Labelnf", "Textnf"}, {"Labeliref", "Textiref"}, {"Labelrw", "Textrw"},
    {"Labeltd", "Texttd"}, {"Labeler", "Texter"}, {"Labels", "Texts"},
};
// Only their circles show: each stands beside the row whose quantity it sweeps.
constexpr std::pair<const char*, int> kOptions[] = {{"Option2", 4}, {"Option1", 6}};
// Row r stands at 1440 + 540 * r, so the option for row 4 lies at 3600 and the one for row 6 at
// 4680.
constexpr int kRowTop = 1440, kRowStep = 540;

const wizard::Description& described() { return wizard::description(linetypes::Wizard::ribbon); }
QString u(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

forminput_bian::forminput_bian() : ui::Window(tr("扁平线CL矩阵向导"), 7935, 6660) {
    move(ui::twips(2025), ui::twips(1155));
    const QFont heading = ui::font(QStringLiteral("宋体"), 14.25);
    ui::label(this, "Label1", tr("计 算 N*N 通 用 电 容 矩 阵"), {720, 240, 6600, 420})->setFont(heading);
    ui::label(this, "Label2", tr("及 (N-1)*(N-1) 传 输 线 电 容 和 电 感 矩阵"), {720, 720, 6600, 420})
        ->setFont(heading);

    const auto& rows = described().layouts[0].parameters;
    // kRows, texts_ and the description's parameters run in step, so the first layout needs at
    // least seven parameters in the order of kRows.
    for (int r = 0; r < 7; ++r) {
        const int y = kRowTop + r * kRowStep;
        ui::label(this, kRows[r].first, language::translated("wizard", rows[r].label), {720, y, 3120, 315});
        texts_[r] = ui::textBox(this, kRows[r].second, u(rows[r].initial), {3960, y, 1695, 315});
    }
    // The conductor count cannot be typed here: it comes from the analysis through serve, or stays
    // at the table's initial value when there is no analysis.
    texts_[0]->setEnabled(false);
    if (forminput* input = existingAnalysis()) serve(input);

    for (const auto& [name, row] : kOptions) {
        // The slot keeps a reference to the table's row, not a copy, so the description has to
        // outlive this window.
        auto* option = ui::option(this, name, QString(), {5820, kRowTop + row * kRowStep, 300, 315});
        connect(option, &QRadioButton::clicked, this, [this, &p = rows[row]] { chooseSweep(p); });
    }

    auto* enter = ui::button(this, "commandenter", tr("计算"), {1800, 5520, 1455, 495});
    auto* cancel = ui::button(this, "commandreturn", tr("取消"), {4440, 5520, 1455, 495});
    connect(enter, &QPushButton::clicked, this, &forminput_bian::ribboncl);
    connect(cancel, &QPushButton::clicked, this, &forminput_bian::cancel);

    auto* picture = ui::label(this, "Picture1", QString(), {6480, 1440, 720, 720});
    picture->setPixmap(style()->standardPixmap(QStyle::SP_ComputerIcon));
}

void forminput_bian::serve(forminput* input) {
    input_ = input;
    texts_[0]->setText(QString::number(input->nn));
}

void forminput_bian::frameClosed() {
    if (!abandonCalculation(this)) cancel();  // else the calculation's end closes the wizard
}

void forminput_bian::cancel() {
    giveUpWizardSweep(input_);
    unloadRibbonWizard();
}

void forminput_bian::chooseSweep(const wizard::Parameter& p) {
    sweep_ = p.sweep;
    ui::showMessage(this, language::translated("wizard", p.sweepNotice), tr("程序信息"),
                    ui::Icon::Information);
    // The sweep is dereferenced without a test, so a row named in kOptions must have a swept
    // quantity.
    chooseWizardSweep(input_, *p.sweep);
}

void forminput_bian::ribboncl() {
    wizard::Inputs inputs;
    // The texts go in box order, N first and S last; the disabled N box is read like the others.
    for (QLineEdit* box : texts_) inputs.texts.push_back(ui::utf8(box));
    inputs.sweep = sweep_;
    computeTask(inputs);
}

bool forminput_bian::computeTask(const wizard::Inputs& inputs) {
    WizardRun run = runWizard(this, described(), inputs);
    // cancel discards this window, so no member may be used after it.
    if (run.end == RunEnd::closed) return cancel(), false;
    if (!run.solution) return false;
    auto* results = ui::windowAs<formoutput_bian>(kResults);
    results->present(*run.solution);
    results->show();
    return true;
}

void unloadRibbonWizard() {
    // The result window may not have been made yet when the wizard is cancelled before its first
    // solution.
    ui::discardWindow(kResults);
    ui::discardWindow(kWizard);
}
