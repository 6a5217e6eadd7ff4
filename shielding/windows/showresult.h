#pragma once
// The common end of every shielding calculation: the result window shows the value.
#include <QStringView>
#include <string>

class QWidget;

namespace shieldwin {

// Shows the effectiveness as its result text in the result window in place of the
// calculator. The result window takes the topic as its caption when the source window
// carries it, so that its "返 回" finds the calculator again.
void showresult(QWidget* calculator, QStringView topic, const QWidget* source, const std::string& text);

}  // namespace shieldwin
