/*
 * Collects frequency, wall thickness, metal and source distance for a solid shield and passes them
 * to the shared calculation. The field source is not entered here: compute reads it from the
 * Frmsub1 window at the moment of the click. A refusal leaves this window open with its inputs
 * untouched, while a value replaces it with the result window.
 */
#include "frmsub2.h"

#include "controls.h"
#include "frmsub1.h"
#include "materiallist.h"
#include "placement.h"
#include "registry.h"
#include "shieldinput.h"
#include "topics.h"

Frmsub2::Frmsub2() : ui::Window(tr("实心屏蔽体的屏效计算"), 6600, 4800) {
    ui::withoutMaximise(this);
    setFont(ui::font(QStringLiteral("宋体"), 9));
    ui::label(this, "Lab1", tr("请输入下面的参数："), {360, 240, 3000, 375})
        ->setFont(ui::font(QStringLiteral("宋体"), 9, true));
    ui::label(this, "Lab2", tr("频率f(MHZ):"), {600, 840, 2880, 375});
    text1_ = ui::textBox(this, "Text1", QString(), {3600, 840, 2160, 375});
    ui::label(this, "Lab3", tr("壁厚l(cm):"), {600, 1440, 2880, 375});
    text2_ = ui::textBox(this, "Text2", QString(), {3600, 1440, 2160, 375});
    ui::label(this, "Lab4", tr("屏蔽体的材料:"), {600, 2040, 2880, 375});
    combo1_ = shieldwin::materialList(this, "Combo1", {3600, 2040, 2160, 375});
    ui::label(this, "Lab6", tr("源到屏蔽体的距离r(cm):"), {600, 2640, 2880, 375});
    text3_ = ui::textBox(this, "Text3", QString(), {3600, 2640, 2160, 375});
    auto* back = ui::button(this, "Comm1", tr("返 回"), {720, 3600, 1215, 495});
    auto* ok = ui::button(this, "Comm2", tr("确 定"), {2640, 3600, 1215, 495});
    auto* quit = ui::button(this, "Comm4", tr("退 出"), {4560, 3600, 1215, 495});
    for (QPushButton* b : {back, ok, quit}) b->setFont(ui::font(QStringLiteral("宋体"), 9, true));
    connect(ok, &QPushButton::clicked, this, &Frmsub2::compute);
    connect(back, &QPushButton::clicked, this,
            [this] { ui::windowAs<Frmsub1>(QStringLiteral("Frmsub1"))->returnFrom(this); });
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
    ui::centreOnScreen(this);
}

void Frmsub2::clearInputs() {
    for (QLineEdit* box : {text1_, text2_, text3_}) box->clear();
    // The list needs its own reset, because both its position and the prompt shown in place of an
    // entry have to be put back.
    shieldwin::resetMaterialList(combo1_);
}

void Frmsub2::compute() {
    // The window is needed as well as its choice: showresult compares the topic kept on it with
    // the one passed below before it retitles the result window.
    const auto* sources = ui::windowAs<Frmsub1>(QStringLiteral("Frmsub1"));
    const std::optional<shielding::Source> source = sources->source();
    if (!source) return;  // only reached through a source choice
    // Boxes go in as frequency, thickness, distance. The metal travels in its own list, although
    // its row on screen lies between thickness and distance.
    shieldwin::calculate(this, shielding::Calculator::solid, sources, *source, {text1_, text2_, text3_}, {combo1_},
                         topic::Topic::solid);
}
