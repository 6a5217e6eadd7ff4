/*
 * Carries one click on a calculator's OK button from the widgets to an answer. The typed texts and
 * picked positions are copied into an entry, shieldcompute turns that into either a refusal or a
 * text to show, and the outcome goes to a message box or to showresult. Texts are passed on as
 * typed, with no parsing here.
 */
#include "shieldinput.h"

#include "busy.h"
#include "controls.h"
#include "language.h"
#include "materiallist.h"
#include "messagebox.h"
#include "shieldmessages.h"
#include "showresult.h"

namespace shieldwin {

void calculate(QWidget* calculator, shielding::Calculator which, const QWidget* source,
               shielding::Source sourceChoice, const std::vector<const QLineEdit*>& boxes,
               const std::vector<const QComboBox*>& lists, topic::Topic topic) {
    shielding::ShieldEntry entry{sourceChoice, {}, {}};
    for (const QLineEdit* b : boxes) entry.texts.push_back(ui::utf8(b));
    for (const QComboBox* l : lists) entry.metals.push_back(pickedMetal(l));
    // The lambda limits the life of busy: it is destroyed on return, before a message box or the
    // result window appears.
    const shielding::ShieldAnswer answer = [&] {
        ui::BusyCursor busy;
        return shielding::shieldcompute(which, entry);
    }();
    if (answer.refusal) {
        const shielding::Message r = shielding::message(which, *answer.refusal);
        ui::showMessage(
            calculator, language::translated("shielding", r.text), language::translated("topic", r.title),
            r.icon == shielding::MessageIcon::question ? ui::Icon::Question : ui::Icon::Exclamation);
        // The calculator stays visible with its inputs, so the user can correct them and try
        // again.
        return;
    }
    showresult(calculator, topic, source, answer.shown);
}

}  // namespace shieldwin
