/*
 * Asks for the shape of the holes and opens the matching hole-array calculator with emptied
 * inputs. The field source was picked earlier on Frmsub1 and is not touched here; the calculator
 * reads it from there itself. This window is also where the result window's back button leads
 * after a hole-array calculation.
 */
#include "frmsub8.h"

#include "controls.h"
#include "frmsub1.h"
#include "holearraywindow.h"
#include "placement.h"
#include "registry.h"

Frmsub8::Frmsub8() : ui::Window(tr("非实心屏蔽体的计算"), 5400, 3300) {
    ui::label(this, "Label2", tr("请选择孔的形状："), {480, 360, 3000, 375})
        ->setFont(ui::font(QStringLiteral("宋体"), 10.5, true));
    opt1_ = ui::option(this, "Opt1", tr("矩形孔"), {960, 1020, 1800, 375});
    opt2_ = ui::option(this, "Opt2", tr("圆形孔"), {960, 1620, 1800, 375});
    auto* ok = ui::button(this, "Com5", tr("确 定"), {600, 2400, 1215, 495});
    auto* back = ui::button(this, "Command3", tr("返 回"), {2160, 2400, 1215, 495});
    auto* quit = ui::button(this, "Command4", tr("退  出"), {4200, 600, 735, 2295});
    connect(ok, &QPushButton::clicked, this, &Frmsub8::confirm);
    connect(back, &QPushButton::clicked, this,
            [this] { ui::windowAs<Frmsub1>(QStringLiteral("Frmsub1"))->returnFrom(this); });
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
    ui::centreOnScreen(this);
}

void Frmsub8::confirm() {
    // No shape chosen: nothing happens.
    const QString next = opt1_->isChecked()   ? QStringLiteral("Frmsub9")
                         : opt2_->isChecked() ? QStringLiteral("Frmsub10")
                                              : QString();
    if (next.isEmpty()) return;
    // Both names belong to windows derived from HoleArrayWindow, so one pointer type serves either
    // shape. A further shape would need the same base for this call to hold.
    auto* calculator = ui::windowAs<HoleArrayWindow>(next);
    calculator->show();
    hide();
    // Each input box is created with its own name as text, so without this call a new window would
    // show "Text1", "Text2" and so on as its values.
    calculator->clearInputs();
}
