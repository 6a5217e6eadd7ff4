#pragma once
// The shield-material list of every calculator window. The metal is the position of
// the picked entry; the text only shows it.
#include <QComboBox>
#include <cstdint>

#include "controls.h"

namespace shieldwin {

// A list of the six metals, reading "--请选择--" with nothing picked.
QComboBox* materialList(QWidget* parent, const QString& name, ui::Place at);

// Back to no pick: position -1, text "--请选择--".
void resetMaterialList(QComboBox* list);

// The picked position (0 copper .. 5 aluminium), -1 for none.
int16_t pickedMetal(const QComboBox* list);

}  // namespace shieldwin
