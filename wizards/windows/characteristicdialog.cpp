#include "characteristicdialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "characteristic.h"
#include "matrixexporter.h"
#include "resultactions.h"

CharacteristicDialog::CharacteristicDialog(QWidget* window) : QDialog(window) {
    setObjectName(QStringLiteral("characteristicDialog"));
    setWindowTitle(tr("特性参数"));
    resize(560, 420);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListFigures"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("关闭"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CommandClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    ui::makeListsCopyable(this, {list_});
}

void CharacteristicDialog::showLines(const std::vector<std::string>& lines) {
    list_->clear();
    for (const std::string& line : lines) list_->addItem(QString::fromStdString(line));
}

namespace {
// The figures in the language installed; the run's own are Chinese, as its exports write them.
std::vector<std::string> shownFigures(const exchange::MatrixRun& run) {
    return characteristic::runFigures(run, [](const char* chinese) {
        return QCoreApplication::translate("characteristic", chinese).toStdString();
    });
}
}  // namespace

void addCharacteristicAction(QWidget* window, const MatrixExporter* exporter) {
    QAction* action = ui::windowAction(window, QStringLiteral("actionCharacteristic"),
                                       CharacteristicDialog::tr("特性参数…"));
    auto dialogOf = [window] {
        return window->findChild<CharacteristicDialog*>(QStringLiteral("characteristicDialog"));
    };
    QObject::connect(action, &QAction::triggered, window, [window, exporter, dialogOf] {
        const exchange::MatrixRun& run = exporter->run();
        if (run.sets.empty()) return;
        // One dialog per window.
        CharacteristicDialog* dialog = dialogOf();
        if (!dialog) dialog = new CharacteristicDialog(window);
        dialog->showLines(shownFigures(run));
        dialog->show();
        dialog->raise();
    });
    // An open dialog shows the figures of the run just made, not of an earlier one.
    QObject::connect(exporter, &MatrixExporter::runChanged, window, [exporter, dialogOf] {
        if (CharacteristicDialog* dialog = dialogOf(); dialog && dialog->isVisible())
            dialog->showLines(shownFigures(exporter->run()));
    });
}
