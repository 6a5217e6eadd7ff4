/*
 * Shows the three matrices of a ground-plane run, offers them for export and opens the target
 * impedance dialog. present takes the solution together with the geometry it was computed from, so
 * lists, exporter and dialog all refer to the same run. The window can have a calculation of its
 * own running, which is why closing it differs from the other result windows.
 */
#include "Form2_plane.h"

#include <QListWidget>

#include "calculationrun.h"
#include "characteristicdialog.h"
#include "controls.h"
#include "handover.h"
#include "matrixexporter.h"
#include "registry.h"
#include "resultactions.h"
#include "targetdialog.h"

Form2_plane::Form2_plane() : ui::Window(tr("微带线/带状线CL矩阵向导_结果表单"), 10800, 6600) {
    const QFont heading = ui::font(QStringLiteral("宋体"), 12, true);
    ui::label(this, "Label1", tr("输出电感和电容矩阵"), {3600, 240, 3600, 375})->setFont(heading);
    ui::label(this, "Label2", tr("单位长度电感矩阵"), {360, 840, 3240, 300});
    ui::label(this, "Label3", tr("单位长度电容矩阵"), {3780, 840, 3240, 300});
    ui::label(this, "Label4", tr("真空中的电容矩阵"), {7200, 840, 3240, 300});
    ui::makeListsCopyable(this, {ui::listBox(this, "LIST1", {360, 1200, 3240, 3960}),
                                 ui::listBox(this, "List2", {3780, 1200, 3240, 3960}),
                                 ui::listBox(this, "List3", {7200, 1200, 3240, 3960})});
    exporter_ = new MatrixExporter(this, linetypes::Wizard::plane);
    addCharacteristicAction(this, exporter_);
    // Exists from the start, because present hands it a geometry whether or not it is ever opened.
    target_ = new TargetDialog(this);
    QAction* target = ui::windowAction(this, QStringLiteral("actionTarget"), tr("目标阻抗…"));
    connect(target, &QAction::triggered, target_, &TargetDialog::open);
    auto* done = ui::button(this, "Command1", tr("完成"), {4800, 5460, 1215, 495});
    connect(done, &QPushButton::clicked, this, &Form2_plane::finish);
}

void Form2_plane::present(const wizard::Solution& solution, const plane::Geometry& geometry) {
    presentSolution(this, {"LIST1", "List2", "List3"}, exporter_, solution);
    // Replaced on every run, so the dialog works from the latest geometry while the lists keep the
    // earlier lines too.
    target_->setGeometry(geometry);
}

// A synthesis running is abandoned first; its end closes the wizard.
void Form2_plane::frameClosed() {
    if (!abandonCalculation(this)) finish();
}

void Form2_plane::finish() {
    ui::discardWindow(QStringLiteral("Form1_plane"));
    ui::discardWindow(QStringLiteral("Form2_plane"));
}
