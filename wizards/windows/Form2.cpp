/*
 * Shows the L, C and general capacitance matrices of each run in three lists and offers them for
 * export. Form1 calls present after every successful run, and presentSolution fills the lists and
 * passes the sets to the exporter. Closing the window or pressing the button ends the whole
 * wizard, entry window included.
 */
#include "Form2.h"

#include "characteristicdialog.h"
#include "controls.h"
#include "matrixexporter.h"
#include "handover.h"
#include "registry.h"
#include "resultactions.h"

Form2::Form2() : ui::Window(tr("PCB线CL矩阵向导_结果表单"), 10800, 6600) {
    const QFont heading = ui::font(QStringLiteral("宋体"), 12, true);
    ui::label(this, "Label1", tr("输出电感和电容矩阵"), {3600, 240, 3600, 375})->setFont(heading);
    ui::label(this, "Label2", tr("单位长度电感矩阵"), {360, 840, 3240, 300});
    ui::label(this, "Label3", tr("单位长度电容矩阵"), {3780, 840, 3240, 300});
    ui::label(this, "Label4", tr("通用电容矩阵"), {7200, 840, 3240, 300});
    ui::makeListsCopyable(this, {ui::listBox(this, "LIST1", {360, 1200, 3240, 3960}),
                                 ui::listBox(this, "List2", {3780, 1200, 3240, 3960}),
                                 ui::listBox(this, "List3", {7200, 1200, 3240, 3960})});
    // Created before the characteristic action, which is given the exporter.
    exporter_ = new MatrixExporter(this, linetypes::Wizard::pcb);
    addCharacteristicAction(this, exporter_);
    auto* done = ui::button(this, "Command1", tr("完成"), {4800, 5460, 1215, 495});
    connect(done, &QPushButton::clicked, this, &Form2::finish);
}

void Form2::present(const wizard::Solution& solution) {
    // The names must match the list boxes built above, in the order L, C, C0.
    presentSolution(this, {"LIST1", "List2", "List3"}, exporter_, solution);
}

void Form2::frameClosed() { finish(); }

// The wizard ends; the sweep choice stays with the analysis window.
void Form2::finish() {
    ui::discardWindow(QStringLiteral("Form1"));
    ui::discardWindow(QStringLiteral("Form2"));
}
