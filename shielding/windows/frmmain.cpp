/*
 * Builds the shielding menu and opens the source window for the chosen entry. The constructor
 * makes one radio button per topic in kTopics; confirm() clears both source windows, then passes
 * the topic to the one it shows. Control comes back through returnFrom(), which shows the menu
 * with nothing chosen.
 */
#include "frmmain.h"

#include <algorithm>

#include "controls.h"
#include "frmsub1.h"
#include "frmsub6.h"
#include "messagebox.h"
#include "placement.h"
#include "registry.h"
#include "topics.h"

namespace {
// The entries, top to bottom; each one's caption is its topic's.
constexpr topic::Topic kTopics[] = {topic::Topic::solid, topic::Topic::holeArray, topic::Topic::doubleLayer,
                                    topic::Topic::enclosure};
}  // namespace

frmmain::frmmain() : ui::Window(tr("电磁屏蔽效能计算"), 6600, 5400) {
    ui::withoutMaximise(this);
    setFont(ui::font(QStringLiteral("宋体"), 9, true));
    ui::label(this, "Label1", tr("电磁兼容屏蔽效能计算(1.0版)"), {600, 360, 5400, 600})
        ->setFont(ui::font(QStringLiteral("宋体"), 18, true));
    // Button i stands for kTopics[i], and confirm() relies on this pairing, so the array's order
    // fixes both the layout and the routing. The rows start at 1320 and lie 600 apart, which puts
    // the fourth at 3120.
    for (int i = 0; i < 4; ++i) {
        opt_[i] = ui::option(this, QStringLiteral("Opt%1").arg(i + 1), topic::caption(kTopics[i]),
                             {1560, 1320 + 600 * i, 4200, 375});
        opt_[i]->setFont(ui::font(QStringLiteral("宋体"), 10.5, true));
    }
    auto* ok = ui::button(this, "Com1", tr("确 定"), {840, 4080, 1215, 495});
    auto* back = ui::button(this, "Com3", tr("返 回"), {2640, 4080, 1215, 495});
    auto* quit = ui::button(this, "Com2", tr("退 出"), {4440, 4080, 1215, 495});
    connect(ok, &QPushButton::clicked, this, &frmmain::confirm);
    connect(back, &QPushButton::clicked, this, [this] {
        ui::clearOptions({opt_[0], opt_[1], opt_[2], opt_[3]});
        ui::returnToStart(this);
    });
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
    ui::centreOnScreen(this);
}

void frmmain::returnFrom(QWidget* from) {
    from->hide();
    ui::clearOptions({opt_[0], opt_[1], opt_[2], opt_[3]});
    show();
}

void frmmain::confirm() {
    auto* sub1 = ui::windowAs<Frmsub1>(QStringLiteral("Frmsub1"));
    auto* sub6 = ui::windowAs<Frmsub6>(QStringLiteral("Frmsub6"));
    // Both are cleared before either is shown, so a source picked on an earlier visit does not
    // carry over to another calculator.
    sub1->clearChoice();
    sub6->clearChoice();
    // The first three entries share Frmsub1, which reads the topic set here to decide which
    // calculator follows. The topic therefore has to be set before the window is used.
    for (int i = 0; i < 3; ++i) {
        if (!opt_[i]->isChecked()) continue;
        hide();
        topic::setTopic(sub1, kTopics[i]);
        sub1->show();
    }
    // The enclosure has a source window of its own.
    if (opt_[3]->isChecked()) {
        hide();
        topic::setTopic(sub6, kTopics[3]);
        sub6->show();
    }
    // With nothing checked, neither branch above has hidden the menu, so it stays open behind the
    // message.
    if (!std::ranges::any_of(opt_, [](const QRadioButton* o) { return o->isChecked(); }))
        ui::showMessage(this, tr("请任意选择一种情况!"), tr("电磁屏蔽效能计算"), ui::Icon::Question);
}
