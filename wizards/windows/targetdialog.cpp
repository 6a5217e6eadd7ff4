/*
 * Searches for the track width or gap that gives a wanted impedance, starting from the geometry of
 * the last run. setGeometry has to come before open, which fits the caption and the options to the
 * number of lands. solve then checks the ohms, runs the synthesis as a calculation and shows the
 * value found or the reason for none. A found value also goes into the wizard's entry box if that
 * window still exists and has the same kind of geometry.
 */
#include "targetdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <cmath>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Form1_plane.h"
#include "busy.h"
#include "calculationrun.h"
#include "handover.h"
#include "numtext.h"
#include "planesynthesis.h"
#include "registry.h"
#include "shortest.h"
#include "wizardmessages.h"

TargetDialog::TargetDialog(QWidget* window) : QDialog(window) {
    setObjectName(QStringLiteral("targetDialog"));
    setWindowTitle(tr("目标阻抗"));
    caption_ = new QLabel(this);
    target_ = new QLineEdit(this);
    target_->setObjectName(QStringLiteral("TextTarget"));
    width_ = new QRadioButton(tr("求线宽"), this);
    width_->setObjectName(QStringLiteral("OptionSolve(0)"));
    gap_ = new QRadioButton(tr("求线间距"), this);
    gap_->setObjectName(QStringLiteral("OptionSolve(1)"));
    // Radio buttons with the same parent exclude each other, so one of the two stays checked and
    // solve needs to ask only the gap button.
    width_->setChecked(true);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("LabelResult"));
    result_->setWordWrap(true);
    result_->setMinimumWidth(420);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* go = buttons->addButton(tr("计算"), QDialogButtonBox::ActionRole);
    go->setObjectName(QStringLiteral("CommandSolve"));
    QPushButton* close = buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CommandClose"));
    connect(go, &QPushButton::clicked, this, &TargetDialog::solve);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* solveFor = new QHBoxLayout;
    solveFor->addWidget(width_);
    solveFor->addWidget(gap_);
    auto* form = new QFormLayout(this);
    form->addRow(caption_, target_);
    form->addRow(solveFor);
    form->addRow(result_);
    form->addRow(buttons);
}

void TargetDialog::setGeometry(const plane::Geometry& g) {
    geometry_ = g;
    hasRun_ = true;
}

void TargetDialog::open() {
    if (!hasRun_) return;
    const bool pair = geometry_.lands == 2;
    caption_->setText(pair ? tr("目标差分阻抗 Zdiff (Ω)") : tr("目标特性阻抗 Z0 (Ω)"));
    gap_->setEnabled(pair);
    // A single land has no gap to solve for, so a gap choice left from an earlier pair is turned
    // back to width before solve can read it.
    if (!pair) width_->setChecked(true);
    result_->clear();
    show();
    raise();
}

void TargetDialog::solve() {
    const auto ohms = numtext::parseDouble(target_->text().toStdString());
    // The negated comparison also refuses NaN, which is not greater than 0; infinity passes it and
    // is caught by isfinite.
    if (!ohms || !(*ohms > 0) || !std::isfinite(*ohms)) {
        result_->setText(tr("请输入目标阻抗(大于 0 的欧姆数)"));
        return;
    }
    const plane::SolveFor what = gap_->isChecked() ? plane::SolveFor::gap : plane::SolveFor::width;
    // The same test on the land count as in open, so a pair is solved for Zdiff and a single land
    // for Z0.
    const plane::Target target = geometry_.lands == 2 ? plane::Target::zdiff : plane::Target::z0;
    plane::Synthesis found;
    {
        ui::BusyCursor busy;
        // The geometry, the target and the ohms are captured by value, so the task reads no member
        // of the dialog.
        const RunEnd end = runCalculation(parentWidget(), [&found, g = geometry_, target, ohms = *ohms, what](Progress&) {
            found = plane::synthesize(g, target, ohms, what);
        });
        if (end == RunEnd::closed) {  // the result window was closed meanwhile: the wizard ends
            ui::discardWindow(QStringLiteral("Form1_plane"));
            ui::discardWindow(QStringLiteral("Form2_plane"));
            // The result window is this dialog's parent, so nothing of the dialog may be touched
            // once it has been discarded.
            return;
        }
        if (end != RunEnd::finished) return;  // cancelled, or memory ran out (after its message)
    }
    if (found.outcome != plane::Synthesis::Outcome::ok) {
        const auto say = [](const char* chinese) { return QCoreApplication::translate("plane", chinese).toStdString(); };
        // A failed search gets the wizards' general message; the other outcomes are explained by
        // plane::refusal, which needs to know whether width or gap was sought.
        result_->setText(found.outcome == plane::Synthesis::Outcome::failed
                             ? shownText(wizardmessages::message(wizard::Code::unreasonable))
                             : QString::fromStdString(plane::refusal(found, what, say)));
        return;
    }
    const double value = what == plane::SolveFor::width ? found.geometry.width : found.geometry.gap;
    // One text serves both the dialog and the entry box, so the wizard receives exactly the digits
    // shown.
    const QString text = QString::fromStdString(exchange::shortest(value));
    // The impedance shown is found.achieved to three decimals, not the ohms typed: 49.99961 reads
    // 50.000.
    result_->setText(tr("%1 = %2 mm 时 %3 = %4 Ω")
                         .arg(what == plane::SolveFor::width ? tr("线宽") : tr("线间距"), text,
                              target == plane::Target::z0 ? QStringLiteral("Z0") : QStringLiteral("Zdiff"),
                              QString::number(found.achieved, 'f', 3)));
    // The wizard takes the value found, ready for "计算".
    if (!ui::windowExists(QStringLiteral("Form1_plane"))) return;
    // Entry 1 takes the width and entry 2 the gap. A wizard now set to another kind keeps its
    // entries, because the value belongs to the geometry of the last run.
    if (auto* wizard = ui::windowAs<Form1_plane>(QStringLiteral("Form1_plane")); wizard->kind() == geometry_.kind)
        wizard->entry(what == plane::SolveFor::width ? 1 : 2)->setText(text);
}
