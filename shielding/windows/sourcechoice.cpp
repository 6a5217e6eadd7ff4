/*
 * Builds the field-source choice inside a window supplied by the owner and answers questions about
 * it. The radio buttons themselves hold the state: source() looks for the checked one each time,
 * and chosen() and returnFrom() both build on that. The owner connects the OK and back buttons,
 * while the quit button is wired here. The class is no QObject, so its texts are translated
 * through QCoreApplication with an explicit context.
 */
#include "sourcechoice.h"

#include <QCoreApplication>
#include <QRadioButton>

#include "controls.h"
#include "messagebox.h"
#include "window.h"

namespace {
constexpr int kOptionsTop = 960, kOptionPitch = 540;  // twips
}

// buttonsTop has to lie below the last option. Two options end at 960 + 540 + 375 = 1875, clear of
// the 2280 that Frmsub6 passes; a third would end at 2415 and overlap.
SourceChoice::SourceChoice(QWidget* window, std::span<const SourceOption> options, int buttonsTop)
    : window_(window) {
    const QFont text = ui::font(QStringLiteral("宋体"), 10.5, true);
    const QFont buttons = ui::font(QStringLiteral("宋体"), 9, true);
    ui::label(window, "Lab1", QCoreApplication::translate("shielding", "请选择场源情况："),
              {480, 360, 3600, 375})
        ->setFont(text);
    for (size_t k = 0; k < options.size(); ++k) {
        // Names count from 1 and positions from 0: the second option is "Opt2" and stands at 960 +
        // 540 = 1500.
        QRadioButton* o = ui::option(window, QStringLiteral("Opt%1").arg(k + 1),
                                     QCoreApplication::translate("shielding", options[k].caption),
                                     {960, kOptionsTop + int(k) * kOptionPitch, 4200, 375});
        o->setFont(text);
        // Button and source are stored as a pair, so the span of options is not needed after
        // construction.
        options_.emplace_back(o, options[k].source);
    }
    back_ = ui::button(window, "Comm1", QCoreApplication::translate("shielding", "返 回"),
                       {720, buttonsTop, 1215, 495});
    ok_ = ui::button(window, "Comm2", QCoreApplication::translate("shielding", "确 定"),
                     {2400, buttonsTop, 1215, 495});
    auto* quit = ui::button(window, "Comm4", QCoreApplication::translate("shielding", "退 出"),
                            {4080, buttonsTop, 1215, 495});
    for (QPushButton* b : {back_, ok_, quit}) b->setFont(buttons);
    QObject::connect(quit, &QPushButton::clicked, [] { ui::exitProgram(); });
}

std::optional<shielding::Source> SourceChoice::source() const {
    for (const auto& [option, source] : options_)
        if (option->isChecked()) return source;
    return std::nullopt;
}

void SourceChoice::clear() {
    for (const auto& [option, source] : options_) ui::clearOptions({option});
}

// Only the missing choice brings up the message; the caller just has to stop when this gives
// false.
bool SourceChoice::chosen(const QString& title) const {
    if (source()) return true;
    ui::showMessage(window_, QCoreApplication::translate("shielding", "请任意选择一种情况!"), title,
                    ui::Icon::Question);
    return false;
}

void SourceChoice::returnFrom(QWidget* from) {
    // The test has to come before clear(), which removes the very choice it looks for. After a
    // successful return the window shows no choice, so a second call does nothing until a source
    // is picked again.
    if (!source()) return;
    clear();
    from->hide();
    window_->show();
}
