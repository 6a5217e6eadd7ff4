/*
 * Provides the common body of the hole-array calculators: the material row, the buttons, the input
 * rows and the step to the calculation. The base constructor runs first and fixes the window
 * height and button position from the announced number of rows; the derived constructor then adds
 * those rows one by one. Each row appends its box to inputs_, and compute sends the boxes in
 * exactly that order. The field source comes from Frmsub1, while the back button leads to the
 * shape choice.
 */
#include "holearraywindow.h"

#include "controls.h"
#include "frmsub1.h"
#include "materiallist.h"
#include "registry.h"
#include "shieldinput.h"
#include "topics.h"

namespace {
// Rows of label and box, in twips.
constexpr int firstRowY = 840;
constexpr int rowStep = 540;
constexpr int labelX = 480;
constexpr int labelWidth = 3240;
constexpr int boxX = 3840;
constexpr int boxWidth = 2160;
constexpr int rowHeight = 375;

// Index 0 is the material row and inputs start at 1: rowY(0) is 840, rowY(1) is 1380 and rowY(6)
// is 4080.
constexpr int rowY(int index) { return firstRowY + rowStep * index; }
}  // namespace

// rows must equal the highest index the derived constructor passes to row(), since the height is
// set before any input exists. Six rows give rowY(7) + 1200 = 4620 + 1200 = 5820, with the buttons
// at 4860; a seventh row would then run into the buttons.
HoleArrayWindow::HoleArrayWindow(const QString& caption, shielding::HoleShape shape, int rows)
    : ui::Window(caption, 6600, rowY(rows + 1) + 1200), shape_(shape) {
    setFont(ui::font(QStringLiteral("宋体"), 9));
    ui::label(this, "Lab2", tr("请输入下列参数："), {labelX, 240, 3000, rowHeight})
        ->setFont(ui::font(QStringLiteral("宋体"), 9, true));
    ui::label(this, "Lab5", tr("材料"), {labelX, rowY(0), labelWidth, rowHeight});
    material_ = shieldwin::materialList(this, "Com1", {boxX, rowY(0), boxWidth, rowHeight});
    const int buttonsY = rowY(rows + 1) + 240;
    auto* back = ui::button(this, "Comm1", tr("返 回"), {720, buttonsY, 1215, 495});
    auto* ok = ui::button(this, "Comm2", tr("确 定"), {2640, buttonsY, 1215, 495});
    auto* quit = ui::button(this, "Comm4", tr("退 出"), {4560, buttonsY, 1215, 495});
    for (QPushButton* b : {back, ok, quit}) b->setFont(ui::font(QStringLiteral("宋体"), 9, true));
    connect(ok, &QPushButton::clicked, this, &HoleArrayWindow::compute);
    // Goes back one step only: neither the source on Frmsub1 nor the inputs here are cleared.
    // Frmsub8 empties the inputs when it opens a calculator again.
    connect(back, &QPushButton::clicked, this, [this] {
        ui::window(QStringLiteral("Frmsub8"))->show();
        hide();
    });
    connect(quit, &QPushButton::clicked, this, [] { ui::exitProgram(); });
}

void HoleArrayWindow::row(int index, const QString& labelName, const QString& labelText,
                          const QString& boxName) {
    ui::label(this, labelName, labelText, {labelX, rowY(index), labelWidth, rowHeight});
    // The index only places the box on screen. Its place in the calculation is its position in
    // inputs_, so calls must come in field order.
    inputs_.push_back(ui::textBox(this, boxName, boxName, {boxX, rowY(index), boxWidth, rowHeight}));
}

void HoleArrayWindow::clearInputs() {
    for (QLineEdit* box : inputs_) box->clear();
    shieldwin::resetMaterialList(material_);
}

void HoleArrayWindow::compute() {
    const auto* sources = ui::windowAs<Frmsub1>(QStringLiteral("Frmsub1"));
    const std::optional<shielding::Source> source = sources->source();
    if (!source) return;  // only reached through a source choice
    // The shape picks the calculation, but both shapes share the one hole-array topic passed
    // below.
    const auto which = shape_ == shielding::HoleShape::rectangular ? shielding::Calculator::rectangularHoles
                                                                   : shielding::Calculator::circularHoles;
    // The iterator pair builds a new vector of pointers to const boxes, because a vector of
    // QLineEdit* does not convert to one by itself.
    shieldwin::calculate(this, which, sources, *source, {inputs_.begin(), inputs_.end()}, {material_},
                         topic::Topic::holeArray);
}
