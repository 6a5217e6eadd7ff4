/*
 * Shows the L and C matrices of the wire wizard in two lists and keeps the latest sets ready for
 * export. Form1_chang passes each solution to present. finishWireWizard is a free function because
 * both windows end the wizard through it.
 */
#include "Form2_chang.h"

#include <QCoreApplication>

#include "characteristicdialog.h"
#include "controls.h"
#include "matrixexporter.h"
#include "registry.h"
#include "resultactions.h"
#include "handover.h"

Form2_chang::Form2_chang() : ui::Window(tr("常规传输线CL矩阵向导_结果表单"), 9240, 6900) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    const QFont font = ui::font(QStringLiteral("宋体"), 10.5);
    auto* heading = ui::label(this, "Label1", tr("输出电感和电容矩阵"), {240, 120, 8760, 420});
    heading->setFont(ui::font(QStringLiteral("宋体"), 12, true));
    heading->setAlignment(Qt::AlignCenter);
    ui::label(this, "Label2", tr("L矩阵"), {240, 660, 4260, 330})->setFont(font);
    ui::label(this, "Label3", tr("C矩阵"), {4740, 660, 4260, 330})->setFont(font);
    listL_ = ui::listBox(this, "Listl", {240, 1020, 4260, 4920});
    listC_ = ui::listBox(this, "Listc", {4740, 1020, 4260, 4920});
    ui::makeListsCopyable(this, {listL_, listC_});
    exporter_ = new MatrixExporter(this, linetypes::Wizard::wire);
    addCharacteristicAction(this, exporter_);
    auto* done = ui::button(this, "Command1", tr("完成"), {4020, 6180, 1200, 495});
    done->setFont(font);
    // Needs no this: the function finds the windows by their registered names.
    connect(done, &QPushButton::clicked, this, [] { finishWireWizard(); });
}

void Form2_chang::present(const wizard::Solution& solution) {
    // Two names only, since this window has no list for a third matrix.
    presentSolution(this, {"Listl", "Listc"}, exporter_, solution);
}

void Form2_chang::frameClosed() { finishWireWizard(); }

// Leaves the analysis' sweep choice alone; cancelling in the entry window withdraws it before
// coming here.
void finishWireWizard() {
    ui::discardWindow(QStringLiteral("Form2_chang"));
    ui::discardWindow(QStringLiteral("Form1_chang"));
}
