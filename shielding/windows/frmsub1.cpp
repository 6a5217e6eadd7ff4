#include "frmsub1.h"

#include "controls.h"
#include "frmmain.h"
#include "frmsub2.h"
#include "frmsub5.h"
#include "messagebox.h"
#include "placement.h"
#include "registry.h"
#include "topics.h"

Frmsub1::Frmsub1() : ui::Window(QString(), 6000, 4200) {
    const QFont text = ui::font(QStringLiteral("宋体"), 10.5, true);
    const QFont buttons = ui::font(QStringLiteral("宋体"), 9, true);
    ui::label(this, "Lab1", QStringLiteral("请选择场源情况："), {480, 360, 3600, 375})->setFont(text);
    opt1_ = ui::option(this, "Opt1", QStringLiteral("在远场平面波情况"), {960, 960, 4200, 375});
    opt2_ = ui::option(this, "Opt2", QStringLiteral("在低阻磁场源的情况"), {960, 1500, 4200, 375});
    opt3_ = ui::option(this, "Opt3", QStringLiteral("在高阻抗电场源的近场情况"), {960, 2040, 4200, 375});
    for (QRadioButton* o : {opt1_, opt2_, opt3_}) o->setFont(text);
    auto* back = ui::button(this, "Comm1", QStringLiteral("返 回"), {720, 2880, 1215, 495});
    auto* ok = ui::button(this, "Comm2", QStringLiteral("确 定"), {2400, 2880, 1215, 495});
    auto* quit = ui::button(this, "Comm4", QStringLiteral("退 出"), {4080, 2880, 1215, 495});
    for (QPushButton* b : {back, ok, quit}) b->setFont(buttons);
    connect(ok, &QPushButton::clicked, this, &Frmsub1::confirm);
    connect(back, &QPushButton::clicked, this, [this] {
        ui::windowAs<frmmain>(QStringLiteral("frmmain"))->returnFrom(this);
        clearChoice();
    });
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
    ui::centreOnScreen(this);
}

std::optional<shielding::Source> Frmsub1::source() const {
    if (opt1_->isChecked()) return shielding::Source::planeWave;
    if (opt2_->isChecked()) return shielding::Source::magnetic;
    if (opt3_->isChecked()) return shielding::Source::electric;
    return std::nullopt;
}

void Frmsub1::clearChoice() { ui::clearOptions({opt1_, opt2_, opt3_}); }

void Frmsub1::returnFrom(QWidget* from) {
    if (!source()) return;
    clearChoice();
    from->hide();
    show();
}

void Frmsub1::confirm() {
    if (!source()) {
        ui::showMessage(this, QStringLiteral("请任意选择一种情况!"), windowTitle(), ui::Icon::Question);
        return;
    }
    hide();
    const QString key = windowTitle();
    if (key == topic::solid) {
        auto* solid = ui::windowAs<Frmsub2>(QStringLiteral("Frmsub2"));
        solid->clearInputs();
        solid->show();
    } else if (key == topic::holeArray) {
        ui::window(QStringLiteral("Frmsub8"))->show();
    } else if (key == topic::doubleLayer) {
        auto* layers = ui::windowAs<Frmsub5>(QStringLiteral("Frmsub5"));
        layers->clearInputs();
        layers->show();
    }
}
