/*
 * Displays the value of a finished calculation and leads on from it, either back to the window
 * named by the current topic or to frmmain. showresult prepares it: it may set the topic, then
 * sets the text, then shows the window. The topic stored on the window is what back relies on, so
 * the way back does not depend on the translated caption.
 */
#include "frmsub3.h"

#include "controls.h"
#include "frmmain.h"
#include "placement.h"
#include "registry.h"
#include "resultactions.h"
#include "topics.h"

Frmsub3::Frmsub3() : ui::Window(tr("非实心型屏蔽体效能计算"), 6000, 3000) {
    setFont(ui::font(QStringLiteral("宋体"), 10.5));
    auto* lab1 = ui::label(this, "Lab1", tr("根据以上输入参数，屏效为："), {360, 480, 4200, 375});
    text1_ = ui::textBox(this, "Text1", QString(), {1200, 1080, 2400, 450});
    text1_->setAlignment(Qt::AlignRight);
    text1_->setFont(ui::font(QStringLiteral("宋体"), 12, true));
    auto* lab2 = ui::label(this, "Lab2", QStringLiteral("dB"), {3720, 1140, 600, 375});
    // The calculation, its label, the value and its unit, as shown.
    ui::makeValuesCopyable(this, [this, lab1, lab2] {
        // Title, label and value are read when the lambda runs, so the text follows the latest
        // result. A value of 35.2 gives the title on one line and the label followed by "35.2 dB"
        // on the next.
        return windowTitle() + QLatin1Char('\n') + lab1->text() + text1_->text() + QLatin1Char(' ') +
               lab2->text() + QLatin1Char('\n');
    });
    auto* back = ui::button(this, "Comm1", tr("返 回"), {1080, 2040, 1215, 495});
    auto* done = ui::button(this, "Comm2", tr("完 成"), {3240, 2040, 1215, 495});
    for (QPushButton* b : {back, done}) b->setFont(ui::font(QStringLiteral("宋体"), 9, true));
    connect(back, &QPushButton::clicked, this, &Frmsub3::back);
    connect(done, &QPushButton::clicked, this,
            [this] { ui::windowAs<frmmain>(QStringLiteral("frmmain"))->returnFrom(this); });
    ui::centreOnScreen(this);
}

void Frmsub3::showValue(const QString& text) {
    text1_->setText(text);
    // A disabled box still accepts setText, so the next result can replace this one without
    // enabling it first.
    text1_->setEnabled(false);
}

void Frmsub3::back() {
    // Back to the calculator that produced the result.
    const std::optional<topic::Topic> t = topic::topicOf(this);
    if (!t) return;  // no result shown yet: nowhere to go back to
    hide();
    // The window is only shown, not cleared, so a calculator keeps the values typed before. For a
    // hole array the topic names Frmsub8, the shape choice.
    ui::window(topic::entry(*t).calculator.toString())->show();
}
