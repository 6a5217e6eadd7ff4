#include "shieldinput.h"

#include <algorithm>

#include "controls.h"
#include "materiallist.h"
#include "messagebox.h"
#include "numtext.h"

namespace shieldwin {

bool allFilled(QWidget* win, QStringView title, const std::vector<const QLineEdit*>& boxes) {
    if (std::ranges::none_of(boxes, [](const QLineEdit* b) { return b->text().isEmpty(); })) return true;
    ui::showMessage(win, QStringLiteral("请输入参数!"), title.toString(), ui::Icon::Question);
    return false;
}

bool readNumbers(QWidget* win, QStringView title, const std::vector<NumberField>& fields) {
    for (const NumberField& f : fields) {
        if (f.box->text().isEmpty()) {
            *f.value = 0;
            continue;
        }
        const std::optional<float> v = numtext::parseSingle(ui::utf8(f.box));
        if (!v) {
            refuseInputs(win, title);
            return false;
        }
        *f.value = *v;
    }
    return true;
}

bool materialsPicked(QWidget* win, QStringView title, std::initializer_list<const QComboBox*> lists) {
    if (std::ranges::none_of(lists, [](const QComboBox* l) { return pickedMetal(l) < 0; })) return true;
    ui::showMessage(win, QStringLiteral("请选择屏蔽体的材料!"), title.toString(), ui::Icon::Question);
    return false;
}

void refuseInputs(QWidget* win, QStringView title) {
    ui::showMessage(win, QStringLiteral("输入的参数不合理!"), title.toString(), ui::Icon::Exclamation);
}

}  // namespace shieldwin
