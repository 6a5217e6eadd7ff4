/*
 * Holds the last run of a result window and writes it in one of five formats. setRun replaces the
 * run, enables or disables the action and emits runChanged. exportRun asks for a path and a type,
 * then fills either one text stream or a list of named files, and a single step at the end writes
 * whichever was filled. A refusal returns before that step.
 */
#include "matrixexporter.h"

#include <QAction>
#include <QWidget>
#include <sstream>

#include "characteristic.h"
#include "linetouchstone.h"
#include "matrixcsv.h"
#include "messagebox.h"
#include "ngspicecpl.h"
#include "resultactions.h"
#include "rlgc.h"
#include "savefile.h"
#include "spicemodal.h"
#include "stagedfile.h"
#include "touchstonedialog.h"

namespace {

// The save dialog's file types, in its order.
enum Format { csv, ngspice, rlgc, cpl, touchstone };

bool save(const QString& path, const std::ostringstream& text) {
    const std::string s = text.str();
    return ui::saveWhole(path, QByteArray(s.data(), static_cast<qsizetype>(s.size())));
}

}  // namespace

MatrixExporter::MatrixExporter(QWidget* window, linetypes::Wizard wizard)
    : QObject(window), window_(window), wizard_(wizard) {
    action_ =
        ui::windowAction(window, QStringLiteral("actionExport"), tr("导出…"), QKeySequence::Save);
    action_->setEnabled(false);
    connect(action_, &QAction::triggered, this, &MatrixExporter::exportRun);
}

void MatrixExporter::setRun(exchange::MatrixRun run) {
    run_ = std::move(run);
    action_->setEnabled(!run_.sets.empty());
    // Emitted last, because listeners read the new run through run() in their slots.
    emit runChanged();
}

void MatrixExporter::exportRun() {
    if (run_.sets.empty()) return;
    // The filters stand in the order of Format, since choice.filter is compared with its values; a
    // new type must go into both at the same place. The Touchstone extension counts two ports for
    // each line, so a run with n = 3 offers *.s6p.
    const ui::SaveChoice choice = ui::askSaveFile(
        window_, tr("导出矩阵"),
        {tr("CSV 矩阵表 (*.csv)"), tr("ngspice 子电路, 无损线的模式模型 (*.cir)"),
         tr("W 元件 RLGC 文件 (*.rlgc)"),
         tr("ngspice CPL 子电路, 须另加损耗 (*.cir)"),
         tr("Touchstone 文件, 一段无损线 (*.s%1p)").arg(2 * run_.n)},
        QString::fromLatin1(linetypes::lineType(wizard_).key) + QStringLiteral("_matrices.csv"));
    if (choice.path.isEmpty()) return;
    const auto unreasonable = [this] {
        ui::showMessage(window_, tr("参数不合理,无法计算!"), tr("error"), ui::Icon::Exclamation);
    };
    // The chosen case fills just one of these: rlgc and touchstone the files, the others the text.
    // An empty list therefore means, at the end, that the text is to be saved.
    std::vector<std::pair<std::string, std::string>> files;
    std::ostringstream text;
    switch (choice.filter) {
    case rlgc: files = exchange::rlgcSetFiles(run_, ui::localPath(choice.path)); break;
    case ngspice: {
        std::vector<exchange::LineModes> modes;
        // The modes come first, as the subcircuit is written from them; without them the export
        // stops with a message.
        if (!characteristic::runModes(run_, modes)) return unreasonable();
        exchange::writeSpiceModal(text, run_, modes);
        break;
    }
    case cpl:
        if (!exchange::writeNgspiceCpl(text, run_))
            return ui::showMessage(window_,
                                   tr("ngspice 的 CPL 模型至多 %1 条线, 本线有 %2 条; "
                                      "请导出 ngspice 子电路 (模式模型)")
                                       .arg(exchange::kCplMaxLines)
                                       .arg(run_.n),
                                   tr("error"), ui::Icon::Exclamation);
        break;
    case touchstone: {
        const std::optional<TouchstoneChoice> line = TouchstoneDialog::ask(window_);
        // Cancelling the parameter dialog ends the export without a message.
        if (!line) return;
        const int ports = 2 * run_.n;
        const int promised = exchange::promisedPorts(ui::localPath(choice.path));
        // Zero means the file name promises no port count and is accepted. For n = 3 there are 6
        // ports, so a promised 4 is refused and a promised 6 passes.
        if (promised != 0 && promised != ports)
            return ui::showMessage(window_,
                                   tr("本线有 %1 个端口, Touchstone 文件名须以 %2 结尾")
                                       .arg(ports)
                                       .arg(QString::fromStdString(exchange::touchstoneExtension(ports))),
                                   tr("error"), ui::Icon::Exclamation);
        if (runtouchstone(run_, line->length, line->frequencies, line->z0, ui::localPath(choice.path), files) !=
            TouchstoneStatus::ok)
            return unreasonable();
        break;
    }
    // The CSV table is written here, as csv has no case of its own.
    default: exchange::writeMatrixCsv(text, run_);
    }
    // Several files are all written or none.
    const bool saved = files.empty() ? save(choice.path, text) : fileio::replaceFiles(files);
    if (!saved) ui::showFileError(window_);
}
