/*
 * Shows the matrices of the ribbon-cable wizard and offers them for export. present hands a
 * solution to presentSolution, which appends its lines to the four boxes and gives its run to the
 * exporter; the export and the characteristic figures both read the run from there. The button and
 * the window's frame both unload the wizard along with this window.
 */
#include "formoutput_bian.h"

#include <QStyle>

#include "characteristicdialog.h"
#include "controls.h"
#include "forminput_bian.h"
#include "handover.h"
#include "matrixexporter.h"
#include "resultactions.h"

formoutput_bian::formoutput_bian() : ui::Window(tr("扁平线CL矩阵向导_结果表单"), 7935, 6660) {
    move(ui::twips(2025), ui::twips(1155));
    ui::label(this, "Label1", tr(" C L 矩 阵 计 算 结 果 "), {1110, 480, 5730, 420})
        ->setFont(ui::font(QStringLiteral("宋体"), 12));
    ui::label(this, "Label2", tr("传 输 线 电 感 矩 阵"), {1110, 1440, 2160, 300});
    ui::label(this, "Label3", tr("传 输 线 电 容 矩 阵"), {4680, 1440, 2160, 300});
    auto* label4 = ui::label(this, "Label4", tr("自 由 空 间 中 的 多 导 体 传 输 线 电 容 矩 阵"),
                             {1110, 3240, 2160, 900});
    label4->setWordWrap(true);
    label4->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    auto* label5 = ui::label(this, "Label5", tr("输 入 参 数"), {4680, 3240, 2160, 900});
    label5->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    listl_ = ui::listBox(this, "Listl", {1110, 1800, 2520, 1320});
    listc_ = ui::listBox(this, "Listc", {4680, 1800, 2520, 1320});
    listc0_ = ui::listBox(this, "Listc0", {1110, 4200, 2520, 1320});
    listinput_ = ui::listBox(this, "Listinput", {4680, 4200, 2520, 1320});
    ui::makeListsCopyable(this, {listl_, listc_, listc0_, listinput_});
    // Needed before the characteristic action, which keeps this pointer and listens to its
    // runChanged signal.
    exporter_ = new MatrixExporter(this, linetypes::Wizard::ribbon);
    addCharacteristicAction(this, exporter_);

    auto* done = ui::button(this, "Command2", tr("完成"), {3240, 5760, 1455, 495});
    // The matrix files already hold the results; forminput keeps the sweep choice.
    connect(done, &QPushButton::clicked, this, [] { unloadRibbonWizard(); });

    auto* picture = ui::label(this, "Picture1", QString(), {240, 360, 720, 720});
    picture->setPixmap(style()->standardPixmap(QStyle::SP_FileDialogDetailedView));
}

void formoutput_bian::present(const wizard::Solution& solution) {
    // The boxes are named in the order of solution.lists; another order would put lines under the
    // wrong captions. The names must match those given in the constructor.
    presentSolution(this, {"Listl", "Listc", "Listc0", "Listinput"}, exporter_, solution);
}

void formoutput_bian::frameClosed() { unloadRibbonWizard(); }
