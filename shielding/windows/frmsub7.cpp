/*
 * Collects frequency, wall thickness, metal and the three dimensions of a rectangular box, then
 * runs the enclosure calculation. Unlike the solid and double-layer windows it takes its field
 * source from Frmsub6, which offers a magnetic and an electric source. Frmsub6 opens this window
 * after a choice, and compute reads that choice again on each click. The result window can lead
 * back here directly, without passing through the source choice.
 */
#include "frmsub7.h"

#include "controls.h"
#include "frmsub6.h"
#include "materiallist.h"
#include "placement.h"
#include "registry.h"
#include "shieldinput.h"
#include "topics.h"

namespace {

// These columns serve the three upper rows. The dimensions have columns of their own, because
// three label and box pairs share one line.
constexpr int labelX = 600;
constexpr int labelWidth = 2880;
constexpr int boxX = 3600;
constexpr int boxWidth = 2160;
constexpr int rowHeight = 375;
// One height for all three dimension pairs and the label after them, so the line moves as a whole.
constexpr int sizeRowY = 3120;
}  // namespace

Frmsub7::Frmsub7() : ui::Window(tr("长方体导体壳体屏效计算"), 7800, 5100) {
    ui::withoutMaximise(this);
    setFont(ui::font(QStringLiteral("宋体"), 9));
    const QFont bold = ui::font(QStringLiteral("宋体"), 9, true);
    ui::label(this, "Lab1", tr("请输入下面的参数："), {360, 240, 3000, rowHeight})->setFont(bold);
    ui::label(this, "Lab2", tr("频率f(KHZ):"), {labelX, 840, labelWidth, rowHeight});
    text1_ = ui::textBox(this, "Text1", QString(), {boxX, 840, boxWidth, rowHeight});
    ui::label(this, "Lab3", tr("壁厚l(cm):"), {labelX, 1440, labelWidth, rowHeight});
    text2_ = ui::textBox(this, "Text2", QString(), {boxX, 1440, boxWidth, rowHeight});
    ui::label(this, "Lab4", tr("屏蔽体的材料:"), {labelX, 2040, labelWidth, rowHeight});
    combo1_ = shieldwin::materialList(this, "Combo1", {boxX, 2040, boxWidth, rowHeight});
    ui::label(this, "Label1", tr("长方体的尺寸参数："), {360, 2640, 3000, rowHeight});
    // The pairs repeat every 2280 twips: labels at 360, 2640 and 4920, each 900 wide, with a 1200
    // wide box directly after. The last box ends at 5820 + 1200 = 7020.
    ui::label(this, "Label2", tr("长a(cm)"), {360, sizeRowY, 900, rowHeight});
    text3_ = ui::textBox(this, "Text3", QString(), {1260, sizeRowY, 1200, rowHeight});
    ui::label(this, "Label4", tr("宽b(cm)"), {2640, sizeRowY, 900, rowHeight});
    text4_ = ui::textBox(this, "Text4", QString(), {3540, sizeRowY, 1200, rowHeight});
    ui::label(this, "Label3", tr("高h(cm)"), {4920, sizeRowY, 900, rowHeight});
    text5_ = ui::textBox(this, "Text5", QString(), {5820, sizeRowY, 1200, rowHeight});
    ui::label(this, "Lab6", QString(), {7080, sizeRowY, 480, rowHeight});
    auto* back = ui::button(this, "Comm1", tr("返 回"), {1080, 3960, 1215, 495});
    auto* ok = ui::button(this, "Comm2", tr("确 定"), {3240, 3960, 1215, 495});
    auto* quit = ui::button(this, "Comm4", tr("退 出"), {5400, 3960, 1215, 495});
    for (QPushButton* b : {back, ok, quit}) b->setFont(bold);
    connect(ok, &QPushButton::clicked, this, &Frmsub7::compute);
    // returnFrom clears the source choice before it shows Frmsub6, so a source has to be picked
    // again before this window can be reached from there.
    connect(back, &QPushButton::clicked, this,
            [this] { ui::windowAs<Frmsub6>(QStringLiteral("Frmsub6"))->returnFrom(this); });
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
    ui::centreOnScreen(this);
}

void Frmsub7::clearInputs() {
    for (QLineEdit* b : {text1_, text2_, text3_, text4_}) b->clear();
    shieldwin::resetMaterialList(combo1_);
}

void Frmsub7::compute() {
    // Frmsub6 is only hidden when it opens this window, so its choice is still set here, also
    // after a round trip through the result window. A second calculation then uses the same
    // source.
    const auto* sources = ui::windowAs<Frmsub6>(QStringLiteral("Frmsub6"));
    const std::optional<shielding::Source> source = sources->source();
    if (!source) return;  // only reached through a source choice
    // Text order is frequency, wall thickness, length a, width b, height h. The enclosure has one
    // metal for all its walls, hence the single list.
    shieldwin::calculate(this, shielding::Calculator::enclosure, sources, *source,
                         {text1_, text2_, text3_, text4_, text5_}, {combo1_}, topic::Topic::enclosure);
}
