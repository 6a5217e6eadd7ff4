/*
 * Leads the user through three stages: a configuration, its medium, then the wires one at a time.
 * The controls of all three configurations are built at the start and shown or hidden by index k,
 * which is also the layout and the WireKind. Confirming the medium resets the wire table and
 * starts at wire 1; nextWire and lastWire move cur_ while storing what was typed. Numbers live in
 * wires_ and the typed texts in wireTexts_, both indexed from 1, and compute sends the texts to
 * runWizard and a solution to Form2_chang.
 */
#include "Form1_chang.h"

#include <QCoreApplication>
#include <optional>

#include "Form2_chang.h"
#include "controls.h"
#include "forminput.h"
#include "handover.h"
#include "language.h"
#include "messagebox.h"
#include "numtext.h"
#include "registry.h"
#include "wireentry.h"

namespace {

// What the window itself shows of each configuration: its button, and the names of its sweep
// options; the labels of the entries come from the wizard's table.
struct KindTexts {
    // Marked for translation in the table and translated by tr when the button is built.
    const char* button;
    const char* optionER;
    const char* optionRadius;
};

// The order must match the layouts of the wizard's description and the values of WireKind, since
// one index k selects all three.
constexpr KindTexts kTexts[3] = {
    {QT_TRANSLATE_NOOP("Form1_chang", "    多  根  平     行  导  体"), "Option1", "Option6"},
    {QT_TRANSLATE_NOOP("Form1_chang", "    屏 蔽 线 内      多 根 导 体"), "Option3", "Option5"},
    {QT_TRANSLATE_NOOP("Form1_chang", "    多根导体和一      无界理想平板"), "Option4", "Option7"},
};

const wizard::Description& described() { return wizard::description(linetypes::Wizard::wire); }
QString named(const char* base, int k) { return ui::arrayName(QString::fromLatin1(base), k); }

QString plain(double v) { return QString::fromStdString(numtext::formatDouble(v)); }

std::string text(const QLineEdit* box) { return box ? ui::utf8(box) : std::string(); }
}  // namespace

Form1_chang::Form1_chang() : ui::Window(tr("常规传输线CL矩阵向导"), 9240, 7500) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    const QString headingText = tr(" 各 向 同 性 媒 质，  各 线 距 离 较 远 的") +
                                QString(24, QLatin1Char(' ')) +
                                tr("情 况 下 计 算 电 感 矩 阵 和 电 容 矩 阵");
    auto* heading = ui::label(this, "Label100(0)", headingText, {240, 120, 8760, 660});
    heading->setWordWrap(true);
    heading->setFont(ui::font(QStringLiteral("宋体"), 10.5, true));
    // Every configuration is built before anything is hidden or served, because the loops below
    // and serve touch the controls of all three.
    for (int k = 0; k < kKinds; ++k) build(k);
    auto* cancel = ui::button(this, "Command5", tr("取消"), {7800, 6360, 1200, 450});
    connect(cancel, &QPushButton::clicked, this, &Form1_chang::cancel);

    for (int k = 0; k < kKinds; ++k) {
        frame1_[k]->hide();
        frame2_[k]->hide();
        textN_[k]->setText(QStringLiteral("0"));
        textN_[k]->setEnabled(false);
        command2_[k]->hide();
    }
    // Comes last, so that the count of an analysis already open replaces the 0 set above.
    if (forminput* input = existingAnalysis()) serve(input);
}

void Form1_chang::serve(forminput* input) {
    input_ = input;
    // One conductor of the analysis is the reference and is not counted: nn = 4 shows 3. All three
    // boxes are filled because the configuration may not be chosen yet.
    for (QLineEdit* n : textN_) n->setText(QString::number(input->nn - 1));
}

// Creates the controls of configuration k and connects them with k captured, so that one set of
// handlers serves all three.
void Form1_chang::build(int k) {
    const KindTexts& t = kTexts[k];
    const wizard::Layout& layout = described().layouts[size_t(k)];
    const auto& medium = layout.parameters;  // N, ER, MUR and, but above a plane, R0
    const auto& wire = layout.item;          // R, X, Y
    command1_[k] = ui::button(this, named("Command1", k), tr(t.button), {240, 960 + k * 900, 3000, 720});
    // The layout chosen stays pressed in: all three grey out once the medium is entered.
    command1_[k]->setCheckable(true);
    connect(command1_[k], &QPushButton::clicked, this, [this, k] { chooseKind(k); });

    // Medium: the three frames share one place.
    frame1_[k] = ui::frame(this, named("Frame1", k), QString(), {3480, 900, 5520, 2160});
    ui::label(frame1_[k], named("LabelN", k), language::translated("wizard", medium[0].label),
              {120, 300, 3000, 330});
    textN_[k] = ui::textBox(frame1_[k], named("TextN", k), QString(), {3240, 300, 1440, 330});
    ui::label(frame1_[k], named("LabelER", k), language::translated("wizard", medium[1].label),
              {120, 720, 3000, 330});
    textER_[k] = ui::textBox(frame1_[k], named("textER", k), QString(), {3240, 720, 1440, 330});
    optionER_[k] = ui::option(frame1_[k], QString::fromUtf8(t.optionER), QString(), {4800, 720, 420, 330});
    ui::label(frame1_[k], named("LabelMUR", k), language::translated("wizard", medium[2].label),
              {120, 1140, 3000, 330});
    textMUR_[k] = ui::textBox(frame1_[k], named("TextMUR", k), QString(), {3240, 1140, 1440, 330});
    // textR0_[k] stays null for a layout without a fourth parameter; code that goes through the
    // medium boxes has to test for that.
    if (medium.size() > 3) {
        ui::label(frame1_[k], named("LabelR0", k), language::translated("wizard", medium[3].label),
                  {120, 1560, 3000, 330});
        textR0_[k] = ui::textBox(frame1_[k], named("TextR0", k), QString(), {3240, 1560, 1440, 330});
    }
    // A child of the window and not of frame1_, so it has to be shown and hidden separately from
    // the frame.
    command2_[k] = ui::button(this, named("Command2", k), tr("确  定"), {7800, 3180, 1200, 450});
    connect(command2_[k], &QPushButton::clicked, this, [this, k] { confirmMedium(k); });

    // Wires: the three frames share another place.
    frame2_[k] = ui::frame(this, named("Frame2", k), tr("导线参数"), {240, 3780, 8760, 2340});
    ui::label(frame2_[k], named("Labelwire", k), tr("导 线 :"), {120, 300, 900, 330});
    num_[k] = ui::label(frame2_[k], named("num", k), QStringLiteral("1"), {1080, 300, 600, 330});
    ui::label(frame2_[k], named("LabelR", k), language::translated("wizard", wire[0].label),
              {120, 720, 3000, 330});
    textR_[k] = ui::textBox(frame2_[k], named("TextR", k), QString(), {3240, 720, 1440, 330});
    optionRadius_[k] = ui::option(frame2_[k], QString::fromUtf8(t.optionRadius), QString(), {4800, 720, 420, 330});
    ui::label(frame2_[k], named("LabelX", k), language::translated("wizard", wire[1].label),
              {120, 1140, 3000, 330});
    textX_[k] = ui::textBox(frame2_[k], named("TextX", k), QString(), {3240, 1140, 1440, 330});
    ui::label(frame2_[k], named("LabelY", k), language::translated("wizard", wire[2].label),
              {120, 1560, 3000, 330});
    textY_[k] = ui::textBox(frame2_[k], named("TextY", k), QString(), {3240, 1560, 1440, 330});
    commandLast_[k] = ui::button(frame2_[k], named("CommandLAST", k), tr("上一个"), {5640, 1560, 1320, 450});
    commandNext_[k] = ui::button(frame2_[k], named("CommandNEXT", k), tr("下一个"), {7200, 1560, 1320, 450});
    // Takes the same place as the button for the next wire; the handlers keep just one of the two
    // visible, this one on the last wire.
    commandEnter_[k] = ui::button(frame2_[k], named("Commandenter", k), tr("确 定"), {7200, 1560, 1320, 450});
    connect(commandLast_[k], &QPushButton::clicked, this, [this, k] { lastWire(k); });
    connect(commandNext_[k], &QPushButton::clicked, this, [this, k] { nextWire(k); });
    connect(commandEnter_[k], &QPushButton::clicked, this, [this, k] { compute(k); });

    // A sweep option counts only when the user picks it, not when it is cleared.
    // Picking one clears the other of the same configuration.
    connect(optionER_[k], &QRadioButton::toggled, this, [this, k, &p = medium[1]](bool on) {
        if (on) chooseSweep(p, optionRadius_[k]);
    });
    connect(optionRadius_[k], &QRadioButton::toggled, this, [this, k, &p = wire[0]](bool on) {
        if (on) chooseSweep(p, optionER_[k]);
    });
}

// Shows the medium of configuration k and hides that of the others. The chosen button is disabled
// but stays checked, while the other two remain open for a change of mind until the medium is
// confirmed.
void Form1_chang::chooseKind(int k) {
    kind_ = static_cast<WireKind>(k);
    for (int i = 0; i < kKinds; ++i) {
        command1_[i]->setEnabled(i != k);
        command1_[i]->setChecked(i == k);
        frame1_[i]->setVisible(i == k);
        command2_[i]->setVisible(i == k);
    }
    for (QLineEdit* box : {textER_[k], textMUR_[k], textR0_[k]}) {
        if (!box) continue;
        box->setEnabled(true);
        box->clear();
    }
}

// Starts the wire stage afresh. The old wires are dropped before the medium is checked, so a
// refused medium leaves no wires behind.
void Form1_chang::confirmMedium(int k) {
    for (int i = 0; i < kKinds; ++i) {
        textR_[i]->clear();
        textX_[i]->clear();
        textY_[i]->clear();
        commandLast_[i]->hide();
        commandNext_[i]->hide();
        commandEnter_[i]->hide();
        frame2_[i]->hide();
    }
    wires_ = WireTable{};
    wireTexts_ = {};

    int16_t n = 0;
    WireMedium medium;
    // Same order as the layout's parameters, because these texts later become the inputs of the
    // run unchanged.
    std::vector<std::string> texts{text(textN_[k]), text(textER_[k]), text(textMUR_[k])};
    if (textR0_[k]) texts.push_back(text(textR0_[k]));
    const WireEntry entry = readWireMedium(static_cast<WireKind>(k),
                                           {texts[0], texts[1], texts[2], textR0_[k] ? texts[3] : ""}, n, medium);
    // On a refusal the members keep their values, and the medium boxes and their button stay
    // usable, so the user can correct the entry and confirm again.
    if (entry != WireEntry::ok) return showWizardMessage(this, wizardmessages::message(wizard::wireCode(entry, false)));
    n_ = n;
    medium_ = medium;
    mediumTexts_ = std::move(texts);
    // From here the boxes are locked: the wires are checked against this medium, and the run uses
    // the texts as confirmed.
    for (QLineEdit* box : {textER_[k], textMUR_[k], textR0_[k]})
        if (box) box->setEnabled(false);
    command2_[k]->hide();
    frame2_[k]->show();
    for (QPushButton* b : command1_) b->setEnabled(false);
    // With a single wire there is no next one, so the button that computes appears at once; with
    // n_ = 3 the user first steps through wires 1 and 2.
    cur_ = 1;
    num_[k]->setText(QStringLiteral("1"));
    (n_ == 1 ? commandEnter_[k] : commandNext_[k])->show();
}

bool Form1_chang::anyWireBoxEmpty(int k) const {
    return textR_[k]->text().isEmpty() || textX_[k]->text().isEmpty() || textY_[k]->text().isEmpty();
}

// Two separate steps: a trial store decides whether the typed texts are kept, then enterWire
// checks the wire and decides whether the user may go on.
bool Form1_chang::enterCurrentWire(int k) {
    const std::vector<std::string> typed = currentWireTexts(k);
    // The trial store goes into a copy, so it leaves wires_ untouched.
    WireTable probe = wires_;  // the texts are kept whenever the table takes their numbers, refused or not
    if (!anyWireBoxEmpty(k) && storeWireTexts(cur_, typed[0], typed[1], typed[2], probe)) wireTexts_[size_t(cur_)] = typed;
    const WireEntry entry = enterWire(kind_, cur_, typed[0], typed[1], typed[2], wires_, medium_.R0);
    if (entry == WireEntry::ok) return true;
    showWizardMessage(this, wizardmessages::message(wizard::wireCode(entry, false)));
    return false;
}

std::vector<std::string> Form1_chang::currentWireTexts(int k) const {
    return {text(textR_[k]), text(textX_[k]), text(textY_[k])};
}

// The boxes show the stored numbers formatted again, not the text first typed, so the spelling may
// differ from what the user entered.
void Form1_chang::showWire(int k, int i) {
    textR_[k]->setText(plain(wires_[i].R));
    textX_[k]->setText(plain(wires_[i].X));
    textY_[k]->setText(plain(wires_[i].Y));
}

// Moves on only if the current wire is accepted; otherwise cur_ and the boxes stay as they are for
// correction.
void Form1_chang::nextWire(int k) {
    if (!enterCurrentWire(k)) return;
    cur_ = static_cast<int16_t>(cur_ + 1);
    num_[k]->setText(QString::number(cur_));
    commandLast_[k]->show();
    // The last wire swaps the buttons: with n_ = 3, going from 2 to 3 hides the next button and
    // offers the computation.
    if (cur_ == n_) {
        commandNext_[k]->hide();
        commandEnter_[k]->show();
    }
    // A radius of 0 stands for a wire not entered yet, whose boxes start empty. Any other radius
    // means the user has been here before and gets the stored values back.
    if (wires_[cur_].R != 0) {
        showWire(k, cur_);
    } else {
        textR_[k]->clear();
        textX_[k]->clear();
        textY_[k]->clear();
    }
}

void Form1_chang::lastWire(int k) {
    // The old index is kept because the boxes still hold that wire after cur_ has moved.
    const int cur = cur_;
    cur_ = static_cast<int16_t>(cur - 1);
    num_[k]->setText(QString::number(cur_));
    // Going back never complains: what is not complete is not stored.
    if (!anyWireBoxEmpty(k)) {
        const std::vector<std::string> typed = currentWireTexts(k);
        // Text and number are updated together, so a store that fails leaves the earlier text of
        // the wire in place.
        if (storeWireTexts(cur, typed[0], typed[1], typed[2], wires_)) wireTexts_[size_t(cur)] = typed;
    }
    // Wire 1 has nothing before it. This case comes first because with n_ = 2 wire 1 is also n_ -
    // 1, and the back button must then be hidden, not shown.
    if (cur_ == 1) {
        commandLast_[k]->hide();
        commandNext_[k]->show();
        commandEnter_[k]->hide();
    } else if (cur_ == n_ - 1) {
        // Stepping back from the last wire: with n_ = 4, going from 4 to 3 brings the next button
        // back. Going from 3 to 2 needs no change.
        commandLast_[k]->show();
        commandNext_[k]->show();
        commandEnter_[k]->hide();
    }
    showWire(k, cur_);
}

void Form1_chang::compute(int k) {
    // The last wire is stored as its boxes read; the solver checks every wire as it was entered.
    const std::vector<std::string> typed = currentWireTexts(k);
    // The result of the store only decides whether the text is remembered; the run goes ahead
    // either way.
    if (storeWireTexts(cur_, typed[0], typed[1], typed[2], wires_)) wireTexts_[size_t(cur_)] = typed;
    wizard::Inputs inputs{k, mediumTexts_, {}, sweep_};
    // Items are listed from wire 1 on, slot 0 being unused. The current wire is taken from its
    // boxes even if it was not stored, so an empty or unreadable entry reaches the run as typed
    // and not as an older text.
    for (int i = 1; i <= cur_; ++i) inputs.items.push_back(i == cur_ ? typed : wireTexts_[size_t(i)]);
    computeTask(inputs);
}

bool Form1_chang::computeTask(const wizard::Inputs& inputs) {
    WizardRun run = runWizard(this, described(), inputs);
    // The wizard was closed while the run was going on, so the cancelling put off by frameClosed
    // is done now. A run that ended without a solution leaves the window open for another try.
    if (run.end == RunEnd::closed) return cancel(), false;
    if (!run.solution) return false;
    auto* result = ui::windowAs<Form2_chang>(QStringLiteral("Form2_chang"));
    result->present(*run.solution);
    result->show();
    return true;
}

// Records the quantity for the next run, tells the user, then reports it to the analysis. p must
// have a swept quantity, as it is dereferenced.
void Form1_chang::chooseSweep(const wizard::Parameter& p, QRadioButton* other) {
    sweep_ = p.sweep;
    ui::showMessage(this, language::translated("wizard", p.sweepNotice), tr("程序信息"),
                    ui::Icon::Information);
    chooseWizardSweep(input_, *p.sweep);
    // The two options sit in different frames, and Qt makes radio buttons exclusive only among the
    // children of one parent, so the other is cleared by hand. Its handler ignores being switched
    // off.
    ui::clearOptions({other});
}

void Form1_chang::frameClosed() {
    if (!abandonCalculation(this)) cancel();  // else the calculation's end closes the wizard
}

// The sweep is withdrawn here and not in finishWireWizard, which the result window also uses when
// the sweep is to stay.
void Form1_chang::cancel() {
    giveUpWizardSweep(input_);
    finishWireWizard();
}
