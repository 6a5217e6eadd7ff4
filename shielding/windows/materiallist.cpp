/*
 * Builds and resets the metal list, whose entry order is the metal number used by the calculation;
 * moving an entry changes what pickedMetal() reports.
 */
#include "materiallist.h"

#include <QLineEdit>

namespace shieldwin {

QComboBox* materialList(QWidget* parent, const QString& name, ui::Place at) {
    QComboBox* list =
        ui::comboBox(parent, name,
                     {QStringLiteral("---铜---"), QStringLiteral("---银---"), QStringLiteral("---金---"),
                      QStringLiteral("---铁---"), QStringLiteral("--黄铜--"), QStringLiteral("---铝---")},
                     at);
    // Only a picked entry names a metal, so typed text could only mislead.
    list->lineEdit()->setReadOnly(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    resetMaterialList(list);
    return list;
}

void resetMaterialList(QComboBox* list) {
    list->setCurrentIndex(-1);
    // The prompt has to follow the index change, because setting index -1 replaces the edit text
    // with an empty one.
    list->setEditText(QStringLiteral("--请选择--"));
}

int16_t pickedMetal(const QComboBox* list) { return static_cast<int16_t>(list->currentIndex()); }

}  // namespace shieldwin
