#include "matrixexporter.h"

#include <QAction>
#include <QWidget>
#include <sstream>

#include "matrixcsv.h"
#include "messagebox.h"
#include "ngspicecpl.h"
#include "resultactions.h"
#include "rlgc.h"
#include "savefile.h"
#include "stagedfile.h"

namespace {

enum Format { csv, ngspice, rlgc };

bool save(const QString& path, const std::ostringstream& text) {
    const std::string s = text.str();
    return ui::saveWhole(path, QByteArray(s.data(), static_cast<qsizetype>(s.size())));
}

}  // namespace

MatrixExporter::MatrixExporter(QWidget* window, linetypes::Wizard wizard)
    : QObject(window), window_(window), wizard_(wizard) {
    action_ =
        ui::windowAction(window, QStringLiteral("actionExport"), QStringLiteral("导出…"), QKeySequence::Save);
    action_->setEnabled(false);
    connect(action_, &QAction::triggered, this, &MatrixExporter::exportRun);
}

void MatrixExporter::setRun(exchange::MatrixRun run) {
    run_ = std::move(run);
    action_->setEnabled(!run_.sets.empty());
    emit runChanged();
}

void MatrixExporter::exportRun() {
    if (run_.sets.empty()) return;
    const ui::SaveChoice choice =
        ui::askSaveFile(window_, QStringLiteral("导出矩阵"),
                        {QStringLiteral("CSV 矩阵表 (*.csv)"), QStringLiteral("ngspice 子电路 (*.cir)"),
                         QStringLiteral("W 元件 RLGC 文件 (*.rlgc)")},
                        QString::fromLatin1(linetypes::lineType(wizard_).key) + QStringLiteral("_matrices.csv"));
    if (choice.path.isEmpty()) return;
    bool saved = true;
    if (choice.filter == rlgc) {
        // One file per set, all of them or none.
        saved = fileio::replaceFiles(exchange::rlgcSetFiles(run_, ui::localPath(choice.path)));
    } else {
        std::ostringstream text;
        if (choice.filter == ngspice)
            exchange::writeNgspiceCpl(text, run_);
        else
            exchange::writeMatrixCsv(text, run_);
        saved = save(choice.path, text);
    }
    if (!saved) ui::showFileError(window_);
}
