#include "showresult.h"

#include <QLineEdit>
#include <string>

#include "frmsub3.h"
#include "registry.h"
#include "resulttext.h"

namespace shieldwin {
namespace {
void display(QWidget* calculator, QStringView topic, const QWidget* source, const std::string& text) {
    auto* result = ui::windowAs<Frmsub3>(QStringLiteral("Frmsub3"));
    if (source->windowTitle() == topic) result->setWindowTitle(topic.toString());
    result->showValue(QString::fromStdString(text));
    calculator->hide();
    result->show();
}
}  // namespace

void showresult(QWidget* calculator, QStringView topic, const QWidget* source, double value) {
    display(calculator, topic, source, shielding::resulttext(value));
}

void showresult(QWidget* calculator, QStringView topic, const QWidget* source, float value) {
    display(calculator, topic, source, shielding::resulttext(value));
}

}  // namespace shieldwin
