/*
 * Hands a finished value to the shared result window and swaps it in for the calculator, which is
 * hidden but keeps its inputs.
 */
#include "showresult.h"

#include <QLineEdit>

#include "frmsub3.h"
#include "registry.h"

namespace shieldwin {

void showresult(QWidget* calculator, topic::Topic topic, const QWidget* source, const std::string& text) {
    auto* result = ui::windowAs<Frmsub3>(QStringLiteral("Frmsub3"));
    // A source window without a topic gives an empty optional, which equals no topic. In that
    // case, or with a different topic, the result window keeps the topic and caption it had.
    if (topic::topicOf(source) == topic) topic::setTopic(result, topic);
    result->showValue(QString::fromStdString(text));
    calculator->hide();
    result->show();
}

}  // namespace shieldwin
