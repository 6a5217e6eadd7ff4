/*
 * Maps a calculator and a refusal to the message box that reports it. message() first gets the
 * calculator's titles and distance text from titles(), then lets the refusal choose the text,
 * which of the two titles applies and the icon. Only the distance text varies by calculator; the
 * other three texts are shared.
 */
#include "shieldmessages.h"

#include "trmark.h"

namespace shielding {

namespace {

// Each calculator's title of its messages, and of its missing-distance message, which
// some calculators title apart.
struct Titles {
    std::string_view title;
    std::string_view distanceTitle;
    std::string_view distanceText;
};

Titles titles(Calculator calculator) {
    constexpr std::string_view kDistance = EMCALC_TR("shielding", "请输入屏蔽体到场源的距离r!");
    switch (calculator) {
        case Calculator::solid:
            return {EMCALC_TR("topic", "实心屏蔽体的屏效计算"), EMCALC_TR("topic", "实心屏蔽体的屏效计算"),
                    kDistance};
        // The two titles differ here, so a missing distance appears under another heading than the
        // other refusals.
        case Calculator::rectangularHoles:
            return {EMCALC_TR("topic", "矩形孔阵的屏效计算"), EMCALC_TR("topic", "非实心屏蔽体的屏效计算"),
                    kDistance};
        case Calculator::circularHoles:
            return {EMCALC_TR("topic", "圆形孔阵的屏效计算"), EMCALC_TR("topic", "圆形孔阵的屏效计算"),
                    kDistance};
        case Calculator::doubleLayer:
            return {EMCALC_TR("topic", "导体平板的屏效计算"), EMCALC_TR("topic", "双层屏蔽体的屏效计算"),
                    EMCALC_TR("shielding", "请输入屏蔽体1到场源的距离r1!")};
        // The enclosure's form has distance index -1, so shieldcompute does not answer
        // enterDistance for it and the distance entries stay empty.
        case Calculator::enclosure:
            return {EMCALC_TR("topic", "长方体导体壳体屏效计算"), {}, {}};
    }
    return {};
}

}  // namespace

Message message(Calculator calculator, Refusal refusal) {
    const Titles t = titles(calculator);
    switch (refusal) {
        case Refusal::enterParameters:
            return {EMCALC_TR("shielding", "请输入参数!"), t.title, MessageIcon::question};
        case Refusal::enterDistance:
            return {t.distanceText, t.distanceTitle, MessageIcon::question};
        // The exclamation icon marks values that were entered but rejected; the question icon
        // marks something still to be entered or picked.
        case Refusal::unreasonable:
            return {EMCALC_TR("shielding", "输入的参数不合理!"), t.title, MessageIcon::exclamation};
        case Refusal::pickMaterial:
            return {EMCALC_TR("shielding", "请选择屏蔽体的材料!"), t.title, MessageIcon::question};
    }
    return {};
}

}  // namespace shielding
