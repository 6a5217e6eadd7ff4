#pragma once
// The common end of every shielding calculation: the result window shows the value.
#include <QStringView>

class QWidget;

namespace shieldwin {

// Shows the effectiveness (dB) in the result window in place of the calculator. The
// result window takes the topic as its caption when the source window carries it, so
// that its "返 回" finds the calculator again. The value must be finite.
void showresult(QWidget* calculator, QStringView topic, const QWidget* source, double value);
void showresult(QWidget* calculator, QStringView topic, const QWidget* source, float value);

}  // namespace shieldwin
