/*
 * Builds and reads the metal list used by the calculators. Entries are added in the order of
 * metalNames(), and the position alone identifies the metal, so translating the texts cannot
 * change which one is meant.
 */
#include "materiallist.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "language.h"
#include "materials.h"

namespace shieldwin {

QComboBox* materialList(QWidget* parent, const QString& name, ui::Place at) {
    QStringList entries;
    for (const shielding::MetalName& m : shielding::metalNames())
        entries << language::translated("shielding", m.entry);
    QComboBox* list = ui::comboBox(parent, name, entries, at);
    // Only a picked entry names a metal, so typed text could only mislead.
    list->lineEdit()->setReadOnly(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    resetMaterialList(list);
    return list;
}

void resetMaterialList(QComboBox* list) {
    // The order matters: on an editable list, setting position -1 also empties the edit text, so
    // the prompt has to be written afterwards.
    list->setCurrentIndex(-1);
    list->setEditText(QCoreApplication::translate("shielding", "--请选择--"));
}

// With nothing picked, -1 is passed on unchanged; callers must not use it as an index.
int16_t pickedMetal(const QComboBox* list) { return static_cast<int16_t>(list->currentIndex()); }

}  // namespace shieldwin
