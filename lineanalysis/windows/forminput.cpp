/*
 * Takes a line calculation through three entry stages in one window: general data, then each
 * conductor, then each matrix element, and finally runs the sweep and shows its results. The texts
 * of the stage in hand are checked and stored in task, whose conductor, elementI and elementJ are
 * the cursors the step buttons move. confirmGeneral opens the conductor stage and the line type's
 * wizard, endConductors opens the matrix stage, and runAnalysis ends it. The L and C values come
 * from files, and elementsFrom_ remembers which write of those files the entry began with; when a
 * later read reports another one, the element entry starts again at (1, 1).
 */
#include "forminput.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "busy.h"
#include "circleshape.h"
#include "computation.h"
#include "controls.h"
#include "datafiles.h"
#include "language.h"
#include "linemessages.h"
#include "linetypes.h"
#include "messagebox.h"
#include "newtask.h"
#include "numtext.h"
#include "periodictimer.h"
#include "placement.h"
#include "registry.h"
#include "responsesweep.h"
#include "taskmenu.h"
#include "wizardopening.h"

namespace {

// One colour per tick: a full round of the three colours takes 900 ms.
constexpr int kBlinkMs = 300;
const QColor kMarkerGrey(192, 192, 192);  // a marker before its section is reached
const QColor kMarkerDark(12, 12, 12);     // a marker whose section is not the active one
// blinkPhase_ indexes this array and blink() wraps it at 3, so a change in the number of colours
// has to be made there as well.
const QColor kBlinkColors[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};

QString u(const char* text) { return QString::fromUtf8(text); }
// The length is passed along because a string_view need not end in a zero byte.
QString u(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// An empty name stays empty instead of going through ui::dataFilePath, so a line type not yet
// chosen reaches the matrix reader as an empty path.
std::string matrixFilePath(const QString& name) {
    return name.isEmpty() ? std::string() : ui::dataFilePath(name);
}

// The texts come out in the order of the boxes. Callers rely on positions, so the order in which a
// section fills its array is also the order of the fields in the task entry.
template <size_t K>
std::array<std::string, K> textsOf(const std::array<QLineEdit*, K>& boxes) {
    std::array<std::string, K> texts;
    for (size_t k = 0; k < K; ++k) texts[k] = ui::utf8(boxes[k]);
    return texts;
}

// The counterpart of textsOf. Both arrays share K, so a mismatch in the number of boxes and texts
// does not compile.
template <size_t K>
void setTexts(const std::array<QLineEdit*, K>& boxes, const std::array<std::string, K>& texts) {
    for (size_t k = 0; k < K; ++k) boxes[k]->setText(QString::fromStdString(texts[k]));
}

// Right of the input window, top edges level, moved left as far as needed to stay on screen.
void placeBesideWindow(QWidget* wizard, const QWidget* input) {
    // QRect::right() is the last pixel inside the rectangle, so the first free column is one
    // further.
    int x = input->frameGeometry().right() + 1;
    if (const QScreen* screen = input->screen()) {
        const QRect free = screen->availableGeometry();
        // With free columns 0 to 1279, a wizard 500 wide and x = 900, the inner minimum gives 1280
        // - 500 = 780. The outer maximum comes last so that a wizard wider than the screen keeps
        // its left edge visible and overflows on the right.
        x = qMax(free.left(), qMin(x, free.right() + 1 - wizard->frameGeometry().width()));
    }
    wizard->move(x, input->y());
}

template <size_t K>
void enableAll(const std::array<QLineEdit*, K>& boxes, bool on) {
    for (QLineEdit* b : boxes) b->setEnabled(on);
}
}  // namespace

// The sections and markers are built before the timer starts, since blink() paints a marker and
// the starting marker exists only after buildMarkers.
forminput::forminput()
    : ui::Window(tr("多导体传输线频率响应程序"), 10545, 8910), task(taskentry::newLineTask()) {
    setFont(ui::font(QStringLiteral("宋体"), 9));
    move(ui::twips(2000), ui::twips(1500));
    setFixedSize(size());
    ui::withoutMaximise(this);

    buildGeneralSection();
    buildConductorSection();
    buildMatrixSection();
    buildMarkers();

    auto* newTask = ui::button(this, "Command2", tr("新任务"), {5160, 8160, 1500, 495});
    newTask->setToolTip(tr("重头开始一次计算任务"));
    auto* back = ui::button(this, "Command3", tr("返 回"), {7020, 8160, 1500, 495});
    auto* quit = ui::button(this, "Command6", tr("退 出"), {8880, 8160, 1500, 495});
    quit->setToolTip(tr("关闭程序"));
    // Both discard this window: nothing of it may run after them.
    connect(newTask, &QPushButton::clicked, [] { startNewTask(); });
    connect(back, &QPushButton::clicked, this, [this] { ui::returnToStart(this); });
    connect(quit, &QPushButton::clicked, [] {
        ui::discardWindow(QStringLiteral("forminput"));
        ui::exitProgram();
    });

    // dynamicSet and name11 go together: 0 with "( L )", 1 with "( f )". The two option buttons
    // set the same pairs, so a new choice has to keep both in step.
    dynamicSet = 0;
    name11 = QStringLiteral("( L )");
    // shape2_ marks the general section, shape1_ the conductors and shape3_ the matrices; the
    // numbers do not follow the order of entry.
    blinking_ = shape2_;
    auto* timer1 = new ui::PeriodicTimer(
        kBlinkMs, [this] { blink(); }, this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setEnabled(true);
    addTaskActions(this);
}

// Returns null when there is no window for the type's name. A window that is not an AnalysisWizard
// is still shown and placed, but is not connected to the input window.
QWidget* openWizard(forminput* input, const linetypes::LineType& type) {
    QWidget* wizard = ui::window(QString::fromUtf8(type.window.data(), qsizetype(type.window.size())));
    if (!wizard) return nullptr;
    if (auto* served = dynamic_cast<AnalysisWizard*>(wizard)) served->serve(input);
    wizard->show();  // first: its frame's size is known once it is shown
    placeBesideWindow(wizard, input);
    wizard->raise();
    return wizard;
}

// A null quantity means the wizard sweeps nothing, and the title suffix falls back to the one for
// dynamicSet. dynamicSet itself is left alone here; runAnalysis replaces it when boolen is 1. Just
// the pointer is kept, so the quantity has to outlive its use in the run.
void forminput::reportWizardSweep(const linetypes::SweptQuantity* quantity) {
    sweptWizardQuantity = quantity;
    boolen = quantity ? 1 : 0;
    name11 = u(quantity ? quantity->titleSuffix : linetypes::analysisTitleSuffix(dynamicSet));
}

// Captions, names and initial texts are parallel arrays, and confirmGeneral passes the boxes on by
// position: NP1, LEN, NOUT, R0, R0FREQ, F. Reordering one of them means reordering all.
void forminput::buildGeneralSection() {
    frame3_ = ui::frame(this, "Frame3", tr("总体及参考导线参数"), {600, 120, 9800, 3120});
    frame3_->setToolTip(tr("导线参数输入区"));
    const QString captions[] = {
        tr("导 线 总 数 NP1 (包括参考导体在内)"),          tr("导 线 长 度 LEN(米)"),
        tr("要 求 输 出 端 点 电 压 的 导 线 标 号 NOUT"), tr("参 考 导 线 的 直 流 阻 抗  R0(欧/米)"),
        tr("参 考 导 线 的 转 折 频 率  R0FREQ(赫兹)"),    tr("传 输 线 频 率  F(赫兹)"),
    };
    const char* names[] = {"TextNP1", "TextLEN", "TextNOUT", "TextR0", "TextR0FREQ", "TextF"};
    const char* initial[] = {"", "", "1", "1.291", "14.218e6", "1e6"};
    const QFont labelFont = ui::font(QStringLiteral("宋体"), 10.5);
    for (int k = 0; k < 6; ++k) {
        const int y = 360 + 420 * k;
        ui::label(frame3_, ui::arrayName("Label10", k), captions[k], {200, y, 4900, 330})->setFont(labelFont);
        generalTexts_[k] = ui::textBox(frame3_, names[k], u(initial[k]), {5150, y, 1500, 330});
    }
    // The two options stand beside the boxes for the quantities they choose: y = 780 is row 1, the
    // length, and y = 360 + 420 * 5 = 2460 is row 5, the frequency.
    auto* option5 = ui::option(frame3_, "Option5", QString(), {6720, 360 + 420, 300, 330});
    auto* option4 = ui::option(frame3_, "Option4", QString(), {6720, 360 + 420 * 5, 300, 330});
    connect(option5, &QRadioButton::clicked, this, [this] {
        dynamicSet = 0;
        name11 = QStringLiteral("( L )");
    });
    connect(option4, &QRadioButton::clicked, this, [this] {
        dynamicSet = 1;
        name11 = QStringLiteral("( f )");
    });

    ui::label(frame3_, "Label3", tr("导线型号及CL矩阵向导..."), {7200, 360, 2400, 330});
    QStringList lineTypes;
    for (const linetypes::LineType& t : linetypes::lineTypes())
        lineTypes << language::translated("linetypes", t.combo);
    // The entries must stay in the order of linetypes::lineTypes(), because the keys are attached
    // below by the same index.
    combo1_ = ui::comboBox(frame3_, "Combo1", lineTypes, {7200, 780, 2400, 360});
    // Each entry carries its line type's key: what the entry means never depends on its text.
    for (int k = 0; k < combo1_->count(); ++k) combo1_->setItemData(k, u(linetypes::lineTypes()[k].key));
    // A typed line type stays what was typed; it never becomes a fourth entry.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    // Nothing is preselected, and confirmGeneral refuses an empty text, so the user has to name a
    // line type first.
    combo1_->setCurrentIndex(-1);
    combo1_->setEditText(QString());

    // Outside the frame: it stays usable when the frame is disabled.
    auto* confirm = ui::button(this, "Command1", tr("确 定"), {7800, 2420, 2400, 495});
    confirm->setToolTip(tr("导线参数全部输入完毕后点击此键"));
    connect(confirm, &QPushButton::clicked, this, &forminput::confirmGeneral);
}

// Builds the boxes for one conductor at a time; showConductor refills them for each conductor. The
// frame stays disabled until confirmGeneral has accepted the general data.
void forminput::buildConductorSection() {
    frame1_ = ui::frame(this, "Frame1", tr("各导线输入数据"), {600, 3360, 4000, 4560});
    frame1_->setToolTip(tr("外部信号源参数输入区"));
    ui::label(frame1_, "Label1", tr("导线"), {240, 360, 600, 330});
    num_ = ui::label(frame1_, "num", QStringLiteral("1"), {900, 360, 600, 330});
    const QString captions[] = {
        tr("直流阻抗    RDC"),
        tr("转折频   RFREQ"),
        tr("信号源的实部    VSR"),
        tr("信号源的虚部    VSI"),
        tr("负载上的电压源的实部    VLR"),
        tr("负载上的电压源的虚部    VLI"),
    };
    const char* symbols[] = {"RDC", "RFREQ", "VSR", "VSI", "VLR", "VLI"};
    const char* initial[] = {"", "14.218e6", "", "0", "0", "0"};
    for (int k = 0; k < 6; ++k) {
        const int y = 780 + 480 * k;
        // The symbol gives both object names: "RDC" makes "LabelRDC" and "TextRDC".
        ui::label(frame1_, u("Label") + u(symbols[k]), captions[k], {160, y, 2450, 330});
        conductorTexts_[k] =
            ui::textBox(frame1_, u("Text") + u(symbols[k]), u(initial[k]), {2650, y, 1200, 330});
    }
    commandlast1_ = ui::button(frame1_, "Commandlast1", tr("上 一 个"), {240, 3840, 1500, 450});
    commandnext1_ = ui::button(frame1_, "Commandnext1", tr("下 一 个"), {2350, 3840, 1500, 450});
    commandnext1_->setToolTip(tr("外部信号源参数输入区"));
    // This button occupies the same rectangle as Commandnext1, so the two must not be visible
    // together. showConductor sets their visibility for each conductor.
    commandenter1_ = ui::button(frame1_, "Commandenter1", tr("确 定"), {2350, 3840, 1500, 450});
    connect(commandlast1_, &QPushButton::clicked, this, &forminput::backConductor);
    connect(commandnext1_, &QPushButton::clicked, this, &forminput::forwardConductor);
    connect(commandenter1_, &QPushButton::clicked, this, &forminput::endConductors);
    commandlast1_->hide();
    commandenter1_->hide();
    frame1_->setEnabled(false);
}

// One matrix element is shown at a time, across four rows: source impedance, load impedance, L and
// C. elementTexts_ holds ZSR, ZSI, ZLR, ZLI, L, C in that order, and other methods address L and C
// as 4 and 5.
void forminput::buildMatrixSection() {
    frame2_ = ui::frame(this, "Frame2", tr("矩阵形式参数"), {5160, 3360, 5280, 4560});
    frame2_->setToolTip(tr("导线间参数阵表单,阻抗部分可据实际更改"));
    ui::label(frame2_, ui::arrayName("Label6", 0), tr("元 素"), {120, 300, 660, 330});
    ui::label(frame2_, ui::arrayName("Label6", 1), tr("实 部"), {780, 300, 2100, 330});
    ui::label(frame2_, ui::arrayName("Label6", 2), tr("虚 部"), {3000, 300, 2100, 330});
    const QString titles[] = {
        tr("源 端 阻 抗 矩 阵 形 式 ZSR  ZSI"),
        tr("导 线 负 载 阻 抗 矩 阵 形式ZLR ZLI"),
        tr("L 矩 阵"),
        tr("C 矩 阵"),
    };
    const QString titleNames[] = {ui::arrayName("Label4", 0), ui::arrayName("Label4", 1),
                                  ui::arrayName("Label5", 0), ui::arrayName("Label5", 1)};
    for (int row = 0; row < 4; ++row) {
        const int y = 660 + 800 * row;
        ui::label(frame2_, titleNames[row], titles[row], {120, y, 5000, 330});
        elementLabels_[row] = ui::label(frame2_, ui::arrayName("element", row), QStringLiteral("1  1"),
                                        {120, y + 360, 660, 330});
    }
    // The impedance rows have a real and an imaginary column; L and C one wide box each.
    const char* names[] = {"TextZSR", "TextZSI", "TextZLR", "TextZLI"};
    // An even k is a real part in the left column, an odd k an imaginary part in the right one,
    // and k / 2 is the row. For k = 3 that gives x = 3000 and y = 660 + 800 + 360 = 1820, the
    // imaginary load impedance, preset to 0.
    for (int k = 0; k < 4; ++k)
        elementTexts_[k] = ui::textBox(frame2_, u(names[k]), u(k % 2 ? "0" : ""),
                                       {k % 2 ? 3000 : 780, 660 + 800 * (k / 2) + 360, 2100, 330});
    elementTexts_[4] = ui::textBox(frame2_, "TextL", QString(), {780, 660 + 1600 + 360, 4320, 330});
    elementTexts_[5] = ui::textBox(frame2_, "TextC", QString(), {780, 660 + 2400 + 360, 4320, 330});

    commandlast2_ = ui::button(frame2_, "Commandlast2", tr("上 一 个"), {780, 3960, 1500, 450});
    commandnext2_ = ui::button(frame2_, "Commandnext2", tr("下 一 个"), {3000, 3960, 1500, 450});
    // Shares its place with Commandnext2; showElementButtons decides which of them is seen.
    commandenter2_ = ui::button(frame2_, "Commandenter2", tr("确定"), {3000, 3960, 1500, 450});
    connect(commandlast2_, &QPushButton::clicked, this, &forminput::backElement);
    connect(commandnext2_, &QPushButton::clicked, this, &forminput::forwardElement);
    connect(commandenter2_, &QPushButton::clicked, this, &forminput::runAnalysis);
    commandlast2_->hide();
    commandenter2_->hide();
    frame2_->setEnabled(false);
}

void forminput::buildMarkers() {
    // Each section's marker sits left of its frame, joined to it by a short thick line.
    struct Marker {
        // A reference to the member pointer, so that the loop below sets shape1_, shape2_ and
        // shape3_ themselves through the table.
        ui::CircleShape*& shape;
        const char* name;
        const char* line;
        ui::Place circle;
        ui::Place joint;
    };
    const Marker markers[] = {
        {shape2_, "Shape2", "Line2", {120, 1500, 300, 300}, {420, 1628, 180, 45}},
        {shape1_, "Shape1", "Line1", {120, 5400, 300, 300}, {420, 5528, 180, 45}},
        {shape3_, "Shape3", "Line3", {4700, 5400, 300, 300}, {5000, 5528, 160, 45}},
    };
    for (size_t k = 0; k < std::size(markers); ++k) {
        const Marker& m = markers[k];
        m.shape = new ui::CircleShape(this);
        m.shape->setObjectName(u(m.name));
        m.shape->setGeometry(ui::twips(m.circle.x), ui::twips(m.circle.y), ui::twips(m.circle.w),
                             ui::twips(m.circle.h));
        m.shape->setFillColor(kMarkerGrey);
        auto* line = new QFrame(this);
        line->setObjectName(u(m.line));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(3);
        line->setGeometry(ui::twips(m.joint.x), ui::twips(m.joint.y), ui::twips(m.joint.w),
                          ui::twips(m.joint.h));
        markerLines_[k] = line;
    }
    showLaterMarkers(false);
}

// The general section's marker and line are left out, as they are visible from the start. The
// casts give the list a single element type, which the loop needs to deduce it.
void forminput::showLaterMarkers(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(shape1_), static_cast<QWidget*>(shape3_),
                       static_cast<QWidget*>(markerLines_[1]), static_cast<QWidget*>(markerLines_[2])})
        w->setVisible(on);
}

// Can run again after a first confirmation, since its button stays usable, and then restarts the
// conductor and element entry from their first positions. The step buttons are hidden first; after
// a refused entry they stay hidden, while success brings back those that fit the position.
void forminput::confirmGeneral() {
    for (QPushButton* b :
         {commandlast1_, commandlast2_, commandnext1_, commandnext2_, commandenter1_, commandenter2_})
        b->hide();
    const auto general = textsOf(generalTexts_);
    const taskentry::GeneralTexts texts{general[0], general[1], general[2],
                                        general[3], general[4], general[5]};
    // The empty line type is tested first, so in that case storeGeneral is not called and the task
    // stays as it was.
    if (combo1_->currentText().isEmpty() || !taskentry::storeGeneral(task, texts)) {
        showInputError(
            language::translated("linemessages", linemessages::text(linemessages::Code::enterParameters)));
    } else {
        nn = task.NP1;
        // Forgets which write of the matrix files the earlier elements came from. The cursor
        // returns to (1, 1) below, where endConductors records the write anew.
        elementsFrom_.reset();
        // The entry typed or picked; a text that is no entry opens no wizard.
        const int entry = combo1_->findText(combo1_->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (const linetypes::LineType* t =
                entry < 0 ? nullptr : linetypes::byKey(combo1_->itemData(entry).toString().toStdString())) {
            lineType_ = t;
            str_L = u(t->fileL);
            str_c = u(t->fileC);
            openWizard(this, *t);
        }
        frame1_->setEnabled(true);
        frame3_->setEnabled(false);
        // The conductor entry starts again, so its texts take input again.
        enableAll(conductorTexts_, true);
        showLaterMarkers(true);
        blinking_ = shape1_;
        // The timer paints just the marker in blinking_, so one that has stopped blinking would
        // keep its last colour unless it is darkened here.
        shape2_->setFillColor(kMarkerDark);
        shape3_->setFillColor(kMarkerDark);
        // Conductor 1 as it was entered, or its presets; so a second confirmation cannot
        // carry another conductor's texts into conductor 1.
        showConductor(1, taskentry::arrivingConductorTexts(task, 1));
        // Set before showElementButtons, which reads the cursor. The element boxes are not filled
        // yet; endConductors does that once the files have been read.
        task.elementI = task.elementJ = 1;
        for (QLabel* l : elementLabels_) l->setText(QStringLiteral("1  1"));
        showElementButtons();
    }
    // Done on both paths: the matrix entry stays locked until endConductors has read the first
    // element.
    for (QPushButton* b : {commandlast2_, commandnext2_, commandenter2_}) b->setEnabled(false);
    enableAll(elementTexts_, false);
}

// The current texts are stored before showConductor overwrites them. With N = 3 this moves 1 to 2
// and 2 to 3; at 3 it does nothing, as the last conductor is closed by endConductors.
void forminput::forwardConductor() {
    if (task.conductor >= task.N) return;
    if (!taskentry::storeConductor(task, task.conductor, conductorEntry())) {
        showInputError(
            language::translated("linemessages", linemessages::text(linemessages::Code::enterParameters)));
        return;
    }
    const auto c = static_cast<int16_t>(task.conductor + 1);
    showConductor(c, taskentry::arrivingConductorTexts(task, c));
}

void forminput::backConductor() {
    if (task.conductor <= 1) return;
    // Going back never complains: an incomplete entry is simply not kept.
    taskentry::storeConductor(task, task.conductor, conductorEntry());
    const auto c = static_cast<int16_t>(task.conductor - 1);
    // Stored texts exist for the previous conductor, because forwardConductor stores one before
    // leaving it. Presets are therefore not needed here, unlike on the way forward.
    showConductor(c, taskentry::conductorTexts(task, c));
}

// Completeness is checked and the files are read before anything is stored, so a failure leaves
// the task and the conductor stage as they were.
void forminput::endConductors() {
    const auto texts = conductorEntry();
    if (!taskentry::conductorComplete(texts)) {
        showInputError(
            language::translated("linemessages", linemessages::text(linemessages::Code::enterData)));
        return;
    }
    // The element being entered, (1, 1) unless the conductor entry is closed a second time.
    const Element e{task.elementI, task.elementJ};
    const auto read = readMatrixFiles({&e, 1});
    // readMatrixFiles has already shown the message.
    if (!read) return;
    // An entry that starts at (1, 1) reads every element afresh on its way to (N, N).
    if (e == Element{1, 1}) elementsFrom_ = read->generation;
    else if (!sameWrite(*read)) return;
    taskentry::storeConductor(task, task.conductor, texts);
    for (QPushButton* b : {commandlast2_, commandnext2_, commandenter2_}) b->setEnabled(true);
    enableAll(elementTexts_, true);
    showElement(e, taskentry::elementPreset(e, read->values[0]));
    // L and C come from the files and are for display only. enableAll above has just enabled all
    // six boxes, so these two have to be disabled after it.
    elementTexts_[4]->setEnabled(false);
    elementTexts_[5]->setEnabled(false);
    blinking_ = shape3_;
    shape1_->setFillColor(kMarkerDark);
    shape3_->setFillColor(kMarkerDark);
    frame2_->setEnabled(true);
    // The boxes are disabled but not the frame, so its buttons still respond and this stage can be
    // closed a second time while a later element is being entered.
    enableAll(conductorTexts_, false);
}

// False means more than a mismatch: the element entry has already been restarted, or its restart
// has failed with a message, so the caller must return without storing anything. An empty
// elementsFrom_ counts as a mismatch too.
bool forminput::sameWrite(const taskentry::MatrixRead& read) {
    if (elementsFrom_ == read.generation) return true;
    enterElementsAgain();
    return false;
}

// Puts the entry back to (1, 1) after the files were written anew, so that L and C values of two
// writes never mix in one task. The impedances stored so far are not cleared.
void forminput::enterElementsAgain() {
    ui::showMessage(this,
                    language::translated("linemessages", linemessages::text(linemessages::Code::rewritten)),
                    tr("error"), ui::Icon::Exclamation);
    // Nothing of the earlier write stays: every element is read again as it is entered.
    task.L = {};
    task.C = {};
    const Element first{1, 1};
    const auto read = readMatrixFiles({&first, 1});
    if (!read) {
        // With no known write, runAnalysis refuses to start, and the next forward step fails in
        // sameWrite and tries this restart again. The cursor stays where it was.
        elementsFrom_.reset();
        return;
    }
    elementsFrom_ = read->generation;
    showElement(first, taskentry::elementPreset(first, read->values[0]));
}

// Nothing is stored until the texts are complete and the files have been read from the expected
// write, so a refused step leaves both the task and the cursor unchanged.
void forminput::forwardElement() {
    const Element e{task.elementI, task.elementJ};
    const Element last{task.N, task.N};
    if (e == last) return;
    const auto texts = elementEntry();
    if (!taskentry::elementComplete(texts)) {
        showInputError(
            language::translated("linemessages", linemessages::text(linemessages::Code::enterParameters)));
        return;
    }
    // The element being left and the one arriving are read in one call, so one generation check
    // covers both. values[0] belongs to e, values[1] to the next element.
    const std::array<Element, 2> both{e, nextElement(e, task.N)};
    const auto read = readMatrixFiles(both);
    if (!read || !sameWrite(*read)) return;
    taskentry::storeElement(task, e, texts, false);
    taskentry::storeMatrixValues(task, e, read->values[0]);
    const Element next = both[1];
    // An element visited before shows what was stored for it; a new one shows its preset with the
    // L and C just read.
    showElement(next, taskentry::elementVisited(task, next)
                          ? taskentry::elementTexts(task, next)
                          : taskentry::elementPreset(next, read->values[1]));
}

// Needs no file read: forwardElement has stored the L and C of each element it left, so the
// previous one can be shown from the task.
void forminput::backElement() {
    const Element e{task.elementI, task.elementJ};
    if (e == Element{1, 1}) return;
    // Going back never complains: an incomplete entry is simply not kept.
    taskentry::storeElement(task, e, elementEntry(), true);
    const Element previous = previousElement(e, task.N);
    showElement(previous, taskentry::elementTexts(task, previous));
}

// Stores the last element, runs the sweep and sorts its outcome: a rewritten file restarts the
// element entry, a file error or an unreasonable line gives a message, and otherwise the results
// window opens.
void forminput::runAnalysis() {
    const auto texts = elementEntry();
    if (!taskentry::elementComplete(texts)) {
        showInputError(
            language::translated("linemessages", linemessages::text(linemessages::Code::enterData)));
        return;
    }
    // A wizard's quantity takes precedence over the option buttons, and it must do so before the
    // sweep is described below, where the quantity is passed on only for a negative dynamicSet.
    if (boolen == 1) dynamicSet = sweep::kWizardSets;
    taskentry::storeElement(task, {task.elementI, task.elementJ}, texts, false);

    // Without a wizard chosen there are no matrix files to read.
    if (str_L.isEmpty() || str_c.isEmpty() || !elementsFrom_) return ui::showFileError(this);
    // The check above makes it valid to dereference elementsFrom_. The sweep gets the expected
    // write along with the paths and can so report Rewritten when the files have changed since the
    // entry began.
    const SweepFiles files{ui::dataFilePath(QStringLiteral("c:\\dynamic.det")), ui::dataFilePath(str_L),
                           ui::dataFilePath(str_c), *elementsFrom_};
    // The run records what it sweeps: nothing a wizard does later relabels its results.
    const Sweep sweep{dynamicSet, lineType_, dynamicSet < 0 ? sweptWizardQuantity : nullptr, name11.toStdString()};
    SweepOutcome run;
    {
        ui::BusyCursor busy;  // for the run only: a message after it shows the normal pointer
        run = responsesweep(task, sweep, files);
    }
    if (run.status == SweepStatus::Rewritten) return enterElementsAgain();
    if (run.status == SweepStatus::FileError || run.status == SweepStatus::BadRecord)
        return ui::showFileError(this);
    // Filled in before the check for an unreasonable line, so that the user sees the L and C
    // concerned beside the message.
    elementTexts_[4]->setText(QString::fromStdString(numtext::formatDouble(run.currentL)));
    elementTexts_[5]->setText(QString::fromStdString(numtext::formatDouble(run.currentC)));
    if (run.status == SweepStatus::Unreasonable)
        return showInputError(
            language::translated("linemessages", linemessages::text(linemessages::Code::unreasonableLine)));
    showRunResults(this, run.run, files.result);
}

// The phase runs 0, 1, 2, 0 and is not reset when another marker takes over, so that marker begins
// with whichever colour is next.
void forminput::blink() {
    if (blinking_) blinking_->setFillColor(kBlinkColors[blinkPhase_]);
    blinkPhase_ = static_cast<int16_t>((blinkPhase_ + 1) % 3);
}

taskentry::ConductorTexts forminput::conductorEntry() const { return textsOf(conductorTexts_); }

// Moves the cursor and replaces the texts without storing the old ones; callers store first if the
// entry is to be kept.
void forminput::showConductor(int16_t c, const taskentry::ConductorTexts& texts) {
    task.conductor = c;
    num_->setText(QString::number(c));
    setTexts(conductorTexts_, texts);
    const StepButtons b = conductorButtons(c, task.N);
    commandlast1_->setVisible(b.last);
    commandnext1_->setVisible(b.next);
    commandenter1_->setVisible(b.enter);
}

taskentry::ElementTexts forminput::elementEntry() const { return textsOf(elementTexts_); }

// Like showConductor, this overwrites the boxes without storing them. The cursor is set first
// because showElementButtons reads it, and the four row labels all name the same element.
void forminput::showElement(Element e, const taskentry::ElementTexts& texts) {
    task.elementI = e.i;
    task.elementJ = e.j;
    for (QLabel* l : elementLabels_) l->setText(QStringLiteral("%1  %2").arg(e.i).arg(e.j));
    setTexts(elementTexts_, texts);
    showElementButtons();
}

void forminput::showElementButtons() {
    const StepButtons b = elementButtons({task.elementI, task.elementJ}, task.N);
    commandlast2_->setVisible(b.last);
    commandnext2_->setVisible(b.next);
    commandenter2_->setVisible(b.enter);
}

// Reads L and C for the given elements, with the values in the order of es. An empty result has
// already been reported to the user, so callers just return.
std::optional<taskentry::MatrixRead> forminput::readMatrixFiles(std::span<const Element> es) {
    auto values = taskentry::readMatrixElements(matrixFilePath(str_L), matrixFilePath(str_c), es, task.N);
    if (!values) ui::showFileError(this);
    return values;
}

void forminput::showInputError(const QString& text) {
    ui::showMessage(this, text, tr("error"), ui::Icon::Exclamation);
}
