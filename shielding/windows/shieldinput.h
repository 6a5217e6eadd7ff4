#pragma once
// The one compute skeleton of the four calculator windows: the source, the typed texts
// and the picked metals go to the calculator's checks and computation; a refusal shows its
// message box, a value the result window.
#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "shieldcalc.h"
#include "topics.h"

namespace shieldwin {

// boxes in the order of the calculator's fields, lists one per metal; source is the
// window the source was picked on, sourceChoice what was picked there.
void calculate(QWidget* calculator, shielding::Calculator which, const QWidget* source,
               shielding::Source sourceChoice, const std::vector<const QLineEdit*>& boxes,
               const std::vector<const QComboBox*>& lists, topic::Topic topic);

}  // namespace shieldwin
