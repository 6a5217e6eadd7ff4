/*
 * Collects the data of two plates and runs the double-layer calculation on them. The constructor
 * lays out one frequency row and then a block per plate with thickness, distance and metal, using
 * two local helpers that create a label with its box or list. compute joins the five texts and two
 * metals with the source read from Frmsub1 and leaves the checks and the display to the shared
 * calculate.
 */
#include "frmsub5.h"

#include "controls.h"
#include "frmsub1.h"
#include "materiallist.h"
#include "placement.h"
#include "registry.h"
#include "shieldinput.h"
#include "topics.h"

namespace {

// Label and box columns, in twips.
constexpr int labelX = 720;
// Labels end at 720 + 3240 = 3960, which leaves 120 twips before the boxes at 4080; the boxes end
// at 6240, inside the window width of 6900.
constexpr int labelWidth = 3240;
constexpr int boxX = 4080;
constexpr int boxWidth = 2160;
constexpr int rowHeight = 375;
}  // namespace

Frmsub5::Frmsub5() : ui::Window(tr("双层屏蔽体的效能计算"), 6900, 7000) {
    ui::withoutMaximise(this);
    setFont(ui::font(QStringLiteral("宋体"), 9));
    const QFont bold = ui::font(QStringLiteral("宋体"), 9, true);
    ui::label(this, "Lab1", tr("请输入下列参数："), {360, 240, 3000, rowHeight})->setFont(bold);
    // Builds one row at height y and returns the box, so that the constructor can keep it in a
    // member. The label needs no member because its text does not change here.
    const auto box = [this](const char* labelName, const QString& labelText, const char* boxName, int y) {
        ui::label(this, labelName, labelText, {labelX, y, labelWidth, rowHeight});
        return ui::textBox(this, boxName, QString(), {boxX, y, boxWidth, rowHeight});
    };
    // Same row shape with a metal list in place of the box. The label name comes in as a QString
    // because it is built by arrayName.
    const auto list = [this](const QString& labelName, const char* listName, int y) {
        ui::label(this, labelName, tr("屏蔽体的材料:"), {labelX, y, labelWidth, rowHeight});
        return shieldwin::materialList(this, listName, {boxX, y, boxWidth, rowHeight});
    };
    text1_ = box("Lab2", tr("频率f(kHz):"), "Text1", 840);
    // A plate heading stands 480 twips above its first row, and the rows within a plate follow at
    // 540: 1380, then 1860, 2400 and 2940.
    ui::label(this, "Label1", tr("第一层板:"), {360, 1380, 2400, rowHeight})->setFont(bold);
    text2_ = box("Lab3", tr("厚度l1(cm):"), "Text2", 1860);
    text3_ = box("Lab7", tr("到源的距离r1(cm):"), "Text3", 2400);
    // The two material labels share the name Lab4 and differ by index: the first plate has 1 and
    // the second has 0. The combo boxes are numbered the other way, in plate order.
    combo1_ = list(ui::arrayName("Lab4", 1), "Combo1", 2940);
    ui::label(this, "Label2", tr("第二层板:"), {360, 3540, 2400, rowHeight})->setFont(bold);
    text5_ = box("Label3", tr("厚度l2(cm):"), "Text5", 4020);
    text6_ = box("Label4", tr("与第一层板的距离r2(cm):"), "Text6", 4560);
    combo2_ = list(ui::arrayName("Lab4", 0), "Combo2", 5100);
    auto* back = ui::button(this, "Comm1", tr("返 回"), {840, 5880, 1215, 495});
    auto* ok = ui::button(this, "Comm2", tr("确 定"), {2840, 5880, 1215, 495});
    auto* quit = ui::button(this, "Comm4", tr("退 出"), {4840, 5880, 1215, 495});
    for (QPushButton* b : {back, ok, quit}) b->setFont(bold);
    connect(ok, &QPushButton::clicked, this, &Frmsub5::compute);
    connect(back, &QPushButton::clicked, this,
            [this] { ui::windowAs<Frmsub1>(QStringLiteral("Frmsub1"))->returnFrom(this); });
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
    ui::centreOnScreen(this);
}

void Frmsub5::clearInputs() {
    for (QLineEdit* b : {text1_, text2_, text3_, text5_, text6_}) b->clear();
    for (QComboBox* l : {combo1_, combo2_}) shieldwin::resetMaterialList(l);
}

void Frmsub5::compute() {
    const auto* sources = ui::windowAs<Frmsub1>(QStringLiteral("Frmsub1"));
    const std::optional<shielding::Source> source = sources->source();
    if (!source) return;  // only reached through a source choice
    // Order carries the meaning here: f, l1, r1, l2, r2 for the texts, then first plate and second
    // plate for the metals. Swapping the two lists would exchange the plates' metals without any
    // type error.
    shieldwin::calculate(this, shielding::Calculator::doubleLayer, sources, *source,
                         {text1_, text2_, text3_, text5_, text6_}, {combo1_, combo2_}, topic::Topic::doubleLayer);
}
