/*
 * Builds the start window and leads from it to one of two others. The confirm button reads the
 * radio buttons, hides this window and shows the chosen one, which the window registry supplies by
 * name. The context menu offers program information and a language, which is only stored: the
 * texts on screen stay as they are until the next start.
 */
#include "frmstart.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "about.h"
#include "controls.h"
#include "languagechoice.h"
#include "messagebox.h"
#include "registry.h"

frmstart::frmstart() : ui::Window(tr("电磁兼容计算程序"), 5760, 3690) {
    const QFont bold = ui::font(QStringLiteral("宋体"), 10.5, true);
    ui::label(this, "Label1", tr("请选择计算内容："), {480, 360, 3600, 375})->setFont(bold);
    opt1_ = ui::option(this, "Opt1", tr("电磁屏蔽效能的计算"), {960, 960, 3600, 375});
    opt2_ = ui::option(this, "Opt2", tr("多导体传输线串绕的计算"), {960, 1560, 3600, 375});
    auto* ok = ui::button(this, "Command1", tr("确 定"), {960, 2400, 1335, 495});
    auto* quit = ui::button(this, "Command2", tr("退 出"), {3120, 2400, 1335, 495});
    // A braced list needs a single element type, and these pointers are of different classes,
    // hence the casts to QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(opt1_), static_cast<QWidget*>(opt2_), static_cast<QWidget*>(ok),
                       static_cast<QWidget*>(quit)})
        w->setFont(bold);
    connect(ok, &QPushButton::clicked, this, &frmstart::confirm);
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
    shell::addAboutAction(this);
    addLanguageChoice();
}

void frmstart::addLanguageChoice() {
    // Named in both languages and each language in itself: found by whoever cannot read the other.
    auto* menu = new QMenu(this);
    // An action group is exclusive by default, so ticking one language clears the other.
    auto* group = new QActionGroup(menu);
    struct Entry {
        const char* name;
        const char* text;
        language::Language language;
    };
    for (const Entry& e : {Entry{"actionLanguageZh", "中文", language::Language::Chinese},
                           Entry{"actionLanguageEn", "English", language::Language::English}}) {
        QAction* a = menu->addAction(QString::fromUtf8(e.text));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setCheckable(true);
        // The tick begins at the language in use, which need not be the stored one: --lang takes
        // precedence over that.
        a->setChecked(language::current() == e.language);
        group->addAction(a);
        // The language is copied into the lambda because e refers to a temporary list that is gone
        // after the loop.
        connect(a, &QAction::triggered, this, [this, chosen = e.language] { chooseLanguage(chosen); });
    }
    auto* choice = new QAction(QStringLiteral("语言/Language"), this);
    choice->setObjectName(QStringLiteral("actionLanguage"));
    choice->setMenu(menu);
    addAction(choice);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void frmstart::chooseLanguage(language::Language chosen) {
    // A failed write ends here with the error, so the message about the next start appears only
    // once the choice is stored.
    if (!shell::storeLanguage(chosen)) return ui::showFileError(this);
    ui::showMessage(this, tr("所选的语言在下次启动时生效。"), windowTitle(), ui::Icon::Information);
}

void frmstart::confirm() {
    if (opt1_->isChecked()) {
        // Hidden, not closed, so the window keeps its state. With neither option ticked it stays
        // visible and the message below asks for a choice.
        hide();
        ui::window(QStringLiteral("frmmain"))->show();
    }
    if (opt2_->isChecked()) {
        hide();
        ui::window(QStringLiteral("forminput"))->show();
    }
    if (!opt1_->isChecked() && !opt2_->isChecked())
        ui::showMessage(this, tr("请任意选择一种情况!"), tr("电磁兼容计算程序"), ui::Icon::Question);
}
