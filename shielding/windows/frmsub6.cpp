#include "frmsub6.h"

#include <QPushButton>

#include "frmmain.h"
#include "frmsub7.h"
#include "placement.h"
#include "registry.h"

namespace {
constexpr SourceOption kSources[] = {
    {QT_TRANSLATE_NOOP("shielding", "在低阻磁场源的情况"), shielding::Source::magnetic},
    {QT_TRANSLATE_NOOP("shielding", "在高阻抗电场源的近场情况"), shielding::Source::electric}};
}  // namespace

Frmsub6::Frmsub6() : ui::Window(QString(), 6000, 3600), choice_(this, kSources, 2280) {
    connect(choice_.ok(), &QPushButton::clicked, this, &Frmsub6::confirm);
    // The source choice stays: the menu's "确 定" clears it before this window is shown again.
    connect(choice_.back(), &QPushButton::clicked, this,
            [this] { ui::windowAs<frmmain>(QStringLiteral("frmmain"))->returnFrom(this); });
    ui::centreOnScreen(this);
}

void Frmsub6::confirm() {
    // This title reads 屏蔽 where the topic key reads 屏效.
    if (!choice_.chosen(tr("长方体导体壳体屏蔽计算"))) return;
    hide();
    auto* box = ui::windowAs<Frmsub7>(QStringLiteral("Frmsub7"));
    box->clearInputs();
    box->show();
}
