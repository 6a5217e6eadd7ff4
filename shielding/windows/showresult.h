#pragma once
// The common end of every shielding calculation: the result window shows the value.
#include <string>

#include "topics.h"

class QWidget;

namespace shieldwin {

// Shows the effectiveness as its result text in the result window in place of the
// calculator. The result window takes the calculator's topic (and its caption) when the
// source window was given that topic, so that its "返 回" finds the calculator again.
void showresult(QWidget* calculator, topic::Topic topic, const QWidget* source, const std::string& text);

}  // namespace shieldwin
