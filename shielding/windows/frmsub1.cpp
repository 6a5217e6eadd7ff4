/*
 * Asks for the field source and then opens the calculator window that the menu entry calls for.
 * The choice itself lives in choice_, which also supplies the two buttons; confirm() reads the
 * topic that frmmain stored on this window with setTopic, so that call must come first.
 */
#include "frmsub1.h"

#include <QPushButton>

#include "frmmain.h"
#include "frmsub2.h"
#include "frmsub5.h"
#include "placement.h"
#include "registry.h"
#include "topics.h"

namespace {
constexpr SourceOption kSources[] = {
    {QT_TRANSLATE_NOOP("shielding", "在远场平面波情况"), shielding::Source::planeWave},
    {QT_TRANSLATE_NOOP("shielding", "在低阻磁场源的情况"), shielding::Source::magnetic},
    {QT_TRANSLATE_NOOP("shielding", "在高阻抗电场源的近场情况"), shielding::Source::electric}};
}  // namespace

Frmsub1::Frmsub1() : ui::Window(QString(), 6000, 4200), choice_(this, kSources, 2880) {
    connect(choice_.ok(), &QPushButton::clicked, this, &Frmsub1::confirm);
    connect(choice_.back(), &QPushButton::clicked, this, [this] {
        ui::windowAs<frmmain>(QStringLiteral("frmmain"))->returnFrom(this);
        clearChoice();
    });
    ui::centreOnScreen(this);
}

void Frmsub1::confirm() {
    // Without an accepted choice this window stays open.
    if (!choice_.chosen(windowTitle())) return;
    hide();
    const std::optional<topic::Topic> t = topic::topicOf(this);
    if (t == topic::Topic::solid) {
        auto* solid = ui::windowAs<Frmsub2>(QStringLiteral("Frmsub2"));
        // Inputs are cleared before showing, so the calculator does not reopen with the values of
        // an earlier visit.
        solid->clearInputs();
        solid->show();
    } else if (t == topic::Topic::holeArray) {
        ui::window(QStringLiteral("Frmsub8"))->show();
    } else if (t == topic::Topic::doubleLayer) {
        auto* layers = ui::windowAs<Frmsub5>(QStringLiteral("Frmsub5"));
        layers->clearInputs();
        layers->show();
    }
}
