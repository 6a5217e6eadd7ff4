#include "frmsub6.h"

#include "controls.h"
#include "frmmain.h"
#include "frmsub7.h"
#include "messagebox.h"
#include "placement.h"
#include "registry.h"

Frmsub6::Frmsub6() : ui::Window(QString(), 6000, 3600) {
    const QFont text = ui::font(QStringLiteral("宋体"), 10.5, true);
    const QFont buttons = ui::font(QStringLiteral("宋体"), 9, true);
    ui::label(this, "Lab1", QStringLiteral("请选择场源情况："), {480, 360, 3600, 375})->setFont(text);
    opt1_ = ui::option(this, "Opt1", QStringLiteral("在低阻磁场源的情况"), {960, 960, 4200, 375});
    opt2_ = ui::option(this, "Opt2", QStringLiteral("在高阻抗电场源的近场情况"), {960, 1500, 4200, 375});
    for (QRadioButton* o : {opt1_, opt2_}) o->setFont(text);
    auto* back = ui::button(this, "Comm1", QStringLiteral("返 回"), {720, 2280, 1215, 495});
    auto* ok = ui::button(this, "Comm2", QStringLiteral("确 定"), {2400, 2280, 1215, 495});
    auto* quit = ui::button(this, "Comm4", QStringLiteral("退 出"), {4080, 2280, 1215, 495});
    for (QPushButton* b : {back, ok, quit}) b->setFont(buttons);
    connect(ok, &QPushButton::clicked, this, &Frmsub6::confirm);
    // The source choice stays: the menu's "确 定" clears it before this window is shown again.
    connect(back, &QPushButton::clicked, this,
            [this] { ui::windowAs<frmmain>(QStringLiteral("frmmain"))->returnFrom(this); });
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
    ui::centreOnScreen(this);
}

std::optional<shielding::Source> Frmsub6::source() const {
    if (opt1_->isChecked()) return shielding::Source::magnetic;
    if (opt2_->isChecked()) return shielding::Source::electric;
    return std::nullopt;
}

void Frmsub6::clearChoice() { ui::clearOptions({opt1_, opt2_}); }

void Frmsub6::returnFrom(QWidget* from) {
    if (!source()) return;
    clearChoice();
    from->hide();
    show();
}

void Frmsub6::confirm() {
    if (!source()) {
        // This title reads 屏蔽 where the topic key reads 屏效.
        ui::showMessage(this, QStringLiteral("请任意选择一种情况!"), QStringLiteral("长方体导体壳体屏蔽计算"),
                        ui::Icon::Question);
        return;
    }
    hide();
    auto* box = ui::windowAs<Frmsub7>(QStringLiteral("Frmsub7"));
    box->clearInputs();
    box->show();
}
