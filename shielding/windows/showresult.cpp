/*
 * Swaps the calculator for the result window, whose caption is left as it was if the source
 * window's title differs from the topic.
 */
#include "showresult.h"

#include <QLineEdit>

#include "frmsub3.h"
#include "registry.h"

namespace shieldwin {

void showresult(QWidget* calculator, QStringView topic, const QWidget* source, const std::string& text) {
    auto* result = ui::windowAs<Frmsub3>(QStringLiteral("Frmsub3"));
    if (source->windowTitle() == topic) result->setWindowTitle(topic.toString());
    result->showValue(QString::fromStdString(text));
    calculator->hide();
    result->show();
}

}  // namespace shieldwin
