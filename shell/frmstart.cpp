#include "frmstart.h"

#include "about.h"
#include "controls.h"
#include "messagebox.h"
#include "registry.h"

frmstart::frmstart() : ui::Window(QStringLiteral("电磁兼容计算程序"), 5760, 3690) {
    const QFont bold = ui::font(QStringLiteral("宋体"), 10.5, true);
    ui::label(this, "Label1", QStringLiteral("请选择计算内容："), {480, 360, 3600, 375})->setFont(bold);
    opt1_ = ui::option(this, "Opt1", QStringLiteral("电磁屏蔽效能的计算"), {960, 960, 3600, 375});
    opt2_ = ui::option(this, "Opt2", QStringLiteral("多导体传输线串绕的计算"), {960, 1560, 3600, 375});
    auto* ok = ui::button(this, "Command1", QStringLiteral("确 定"), {960, 2400, 1335, 495});
    auto* quit = ui::button(this, "Command2", QStringLiteral("退 出"), {3120, 2400, 1335, 495});
    for (QWidget* w : {static_cast<QWidget*>(opt1_), static_cast<QWidget*>(opt2_), static_cast<QWidget*>(ok),
                       static_cast<QWidget*>(quit)})
        w->setFont(bold);
    connect(ok, &QPushButton::clicked, this, &frmstart::confirm);
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
    shell::addAboutAction(this);
}

void frmstart::confirm() {
    if (opt1_->isChecked()) {
        hide();
        ui::window(QStringLiteral("frmmain"))->show();
    }
    if (opt2_->isChecked()) {
        hide();
        ui::window(QStringLiteral("forminput"))->show();
    }
    if (!opt1_->isChecked() && !opt2_->isChecked())
        ui::showMessage(this, QStringLiteral("请任意选择一种情况!"), QStringLiteral("电磁兼容计算程序"),
                        ui::Icon::Question);
}
