/*
 * Lists the characteristic figures of a result window's last run in a dialog that is made on first
 * use and then kept. The action and the exporter's runChanged signal both end in showRun, which
 * refills the list from the run the exporter holds. Closing only hides the dialog, so the next
 * trigger finds it again by its object name under the window.
 */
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

void CharacteristicDialog::showRun(const exchange::MatrixRun& run) {
    list_->clear();
    // In the language installed; the run's own figures, which a copy takes, are Chinese, as its
    // exports write them.
    const std::vector<std::string> shown =
        characteristic::runFigures(run, characteristic::kShownDigits, [](const char* chinese) {
            // A text with no translation installed comes back unchanged, so it shows in Chinese.
            return QCoreApplication::translate("characteristic", chinese).toStdString();
        });
    for (size_t k = 0; k < shown.size(); ++k) {
        auto* item = new QListWidgetItem(QString::fromStdString(shown[k]), list_);
        // Shown line k and run.figures[k] are paired by position, so both must hold the same
        // figures in the same order.
        if (k < run.figures.size())
            item->setData(ui::kCopiedTextRole, QString::fromStdString(run.figures[k]));
    }
}

void addCharacteristicAction(QWidget* window, const MatrixExporter* exporter) {
    QAction* action = ui::windowAction(window, QStringLiteral("actionCharacteristic"),
                                       CharacteristicDialog::tr("特性参数…"));
    auto dialogOf = [window] {
        // The name must equal the one the constructor sets; otherwise each trigger would make
        // another dialog.
        return window->findChild<CharacteristicDialog*>(QStringLiteral("characteristicDialog"));
    };
    QObject::connect(action, &QAction::triggered, window, [window, exporter, dialogOf] {
        const exchange::MatrixRun& run = exporter->run();
        if (run.sets.empty()) return;
        // One dialog per window.
        CharacteristicDialog* dialog = dialogOf();
        if (!dialog) dialog = new CharacteristicDialog(window);
        dialog->showRun(run);
        dialog->show();
        dialog->raise();
    });
    // An open dialog shows the figures of the run just made, not of an earlier one.
    QObject::connect(exporter, &MatrixExporter::runChanged, window, [exporter, dialogOf] {
        // A hidden dialog may keep old figures, because the action calls showRun before it shows
        // the dialog again.
        if (CharacteristicDialog* dialog = dialogOf(); dialog && dialog->isVisible())
            dialog->showRun(exporter->run());
    });
}
