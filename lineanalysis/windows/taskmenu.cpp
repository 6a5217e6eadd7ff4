/*
 * Saves the input window's task to a file, opens such files into the window and keeps a list of
 * recent ones. Saving runs from complete through windowTask, which gathers and checks a Document,
 * to the file. Opening goes the other way: the document is read and checked, its matrices are put
 * into the line type's pair of matrix files, and only then does enter work the window's own
 * controls, which read that pair. The last inputs of each wizard are kept for the whole process
 * with the write they produced, so that saving can tell whether the pair on disk is still that
 * wizard's work.
 */
#include "taskmenu.h"

#include <QCoreApplication>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <map>

#include "datafiles.h"
#include "elementorder.h"
#include "forminput.h"
#include "language.h"
#include "linemessages.h"
#include "linetypes.h"
#include "messagebox.h"
#include "pairsets.h"
#include "registry.h"
#include "resultactions.h"
#include "savefile.h"
#include "taskcsv.h"
#include "taskdocument.h"
#include "taskinputs.h"
#include "wizardopening.h"

namespace {

using taskdocument::Document;
using taskdocument::Problem;

// The list length also keeps the shortcut digits in showRecent to 1 through 8.
constexpr int kRecentTasks = 8;
const QString kRecentKey = QStringLiteral("recentTasks");
QString errorTitle() { return QCoreApplication::translate("taskmenu", "error"); }
// Object names of the general boxes, in the field order of Document's general data. windowTask and
// enter both go by position, so the order here has to match theirs.
const char* const kGeneral[] = {"TextNP1", "TextLEN", "TextNOUT", "TextR0", "TextR0FREQ", "TextF"};
const char* const kConductor[] = {"TextRDC", "TextRFREQ", "TextVSR", "TextVSI", "TextVLR", "TextVLI"};
// Only the impedance boxes: L and C of an element are not typed in but come from the matrix files.
const char* const kElement[] = {"TextZSR", "TextZSI", "TextZLR", "TextZLI"};

QString u(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QStringList taskFilters() { return {QCoreApplication::translate("taskmenu", "任务文件 (*.emcalc.json)"), QStringLiteral("JSON (*.json)")}; }

QLineEdit* box(forminput* in, const char* name) { return ui::control<QLineEdit>(in, QString::fromLatin1(name)); }
QPushButton* button(forminput* in, const char* name) {
    return ui::control<QPushButton>(in, QString::fromLatin1(name));
}

void say(forminput* in, const QString& text) { ui::showMessage(in, text, errorTitle(), ui::Icon::Exclamation); }

// What the window says of a file it does not open: the problem, the file and the field.
QString refusalText(const QString& path, const taskdocument::Refusal& r) {
    const QString file = shown(path);
    const QString field = u(r.field);
    switch (r.problem) {
    // No default case; a refusal without a problem leaves the switch and gives just the file name.
    case Problem::none: break;
    case Problem::unreadable: return QCoreApplication::translate("taskmenu", "无法读取任务文件 %1").arg(file);
    case Problem::notRegularFile: return QCoreApplication::translate("taskmenu", "%1 不是普通文件,不能作为任务打开").arg(file);
    case Problem::tooLarge: return QCoreApplication::translate("taskmenu", "任务文件 %1 大于 16 MiB,不能打开").arg(file);
    case Problem::notJson:
        return QCoreApplication::translate("taskmenu", "任务文件 %1 不是 JSON 文本(第 %2 行第 %3 列)").arg(file).arg(r.line).arg(r.column);
    case Problem::notObject: return QCoreApplication::translate("taskmenu", "任务文件 %1 不是 JSON 对象").arg(file);
    case Problem::otherFormat:
        return QCoreApplication::translate("taskmenu", "%1 是“%2”格式的文件,不是 emcalc 任务文件").arg(file, u(r.detail));
    case Problem::newerVersion:
        return QCoreApplication::translate("taskmenu", "任务文件 %1 是第 %2 版,本程序只能打开第 %3 版及更早的任务文件")
            .arg(file)
            .arg(r.version)
            .arg(taskdocument::kVersion);
    case Problem::fieldMissing:
    case Problem::refusedValue:
        // Both problems can carry a code of the window's own messages, and then that message is
        // shown with the field. Without a code the text says that the field is missing.
        if (r.windowCode)
            return QCoreApplication::translate("taskmenu", "任务文件 %1 中的 %2:%3").arg(file, field, language::translated("linemessages", linemessages::text(*r.windowCode)));
        return QCoreApplication::translate("taskmenu", "任务文件 %1 缺少 %2").arg(file, field);
    case Problem::fieldWrong: return QCoreApplication::translate("taskmenu", "任务文件 %1 中的 %2 不合要求").arg(file, field);
    }
    return file;
}

QString csvLead(const QString& task, const QString& csv) {
    return QCoreApplication::translate("taskmenu", "任务文件 %1 的矩阵取自矩阵 CSV 文件 %2,").arg(shown(task), shown(csv));
}

// What the window says of a task's matrix CSV that gives it no matrices.
QString csvRefusalText(const QString& task, const QString& csv, int set, const taskdocument::CsvRefusal& r) {
    using Fit = taskdocument::CsvRefusal::Fit;
    using exchange::MatrixCsvProblem;
    const QString lead = csvLead(task, csv);
    // A misfit with the task is reported before a fault of the file itself. The second switch is
    // reached only when the fit is in order.
    switch (r.fit) {
    case Fit::fits: break;
    case Fit::wrongOrder: return lead + QCoreApplication::translate("taskmenu", "其矩阵的阶数不是 NP1 - 1");
    case Fit::noSuchSet: return lead + QCoreApplication::translate("taskmenu", "它没有第 %1 组矩阵").arg(set);
    case Fit::notNineSets: return lead + QCoreApplication::translate("taskmenu", "它没有九组矩阵,不能扫描向导的参数");
    }
    switch (r.file) {
    case MatrixCsvProblem::none:
    case MatrixCsvProblem::unreadable: break;
    case MatrixCsvProblem::notRegularFile: return lead + QCoreApplication::translate("taskmenu", "它不是普通文件");
    case MatrixCsvProblem::tooLarge: return lead + QCoreApplication::translate("taskmenu", "它大于 16 MiB");
    case MatrixCsvProblem::notMatrices: return lead + QCoreApplication::translate("taskmenu", "它不是由完整的 L、C 矩阵组成的矩阵 CSV 文件");
    case MatrixCsvProblem::beyondSingle: return lead + QCoreApplication::translate("taskmenu", "L 和 C 必须是单精度范围内的数");
    }
    // Reached for an unreadable file, and also when neither part of the refusal names a problem.
    return lead + QCoreApplication::translate("taskmenu", "它无法读取");
}

// Whether the window stands where its final "确定" runs the task: the matrix section
// entered to its last element, with a wizard's pair of matrix files chosen.
bool complete(forminput* in) {
    // isHidden tells whether the button itself was hidden, so the answer does not depend on the
    // input window being on screen, as isVisible would. isEnabled is also false when a parent is
    // disabled.
    const QPushButton* run = button(in, "Commandenter2");
    return ui::control<QGroupBox>(in, QStringLiteral("Frame2"))->isEnabled() && !run->isHidden() &&
           run->isEnabled() && in->lineType() && !in->str_L.isEmpty() && !in->str_c.isEmpty();
}

// The task the window holds, as its final "确定" would run it: the stored conductors and
// elements, the last element as its boxes show it, L and C of the wizard's pair. A
// message when the pair cannot be read or was written anew under the entered elements.
std::optional<Document> windowTask(forminput* in) {
    // Needs a window for which complete() holds, because the line type is used without a test;
    // saveTo checks this just before the call.
    const LineTask& t = in->task;
    const linetypes::LineType* type = in->lineType();
    Document d;
    d.line = std::string(type->key);
    // The general data are saved as typed, whereas the stored conductors and elements are turned
    // back from numbers into text.
    d.general = {utf8(box(in, kGeneral[0])->text()), utf8(box(in, kGeneral[1])->text()),
                 utf8(box(in, kGeneral[2])->text()), utf8(box(in, kGeneral[3])->text()),
                 utf8(box(in, kGeneral[4])->text()), utf8(box(in, kGeneral[5])->text())};
    // The quantity counts only while boolen is 1. Otherwise dynamicSet decides: 1 is saved as a
    // frequency sweep, any other value as a length sweep.
    const linetypes::SweptQuantity* swept = in->boolen == 1 ? in->sweptWizardQuantity : nullptr;
    d.sweep = swept ? taskdocument::Sweep::wizard
              : in->dynamicSet == 1 ? taskdocument::Sweep::frequency
                                    : taskdocument::Sweep::length;
    using taskdocument::quantityText;
    // Conductors are numbered from 1 in the task, while the document's list starts at 0.
    for (int c = 1; c <= t.N; ++c)
        d.conductors.push_back({quantityText(t.RDC[c]), quantityText(t.RFREQ[c]), quantityText(t.VS[c][0]),
                                quantityText(t.VS[c][1]), quantityText(t.VL[c][0]), quantityText(t.VL[c][1])});
    const Element last{t.N, t.N};
    // Walks the elements with nextElement, the same order in which enter types them back. The last
    // element is not stored until the final button is pressed, so its values are taken from the
    // boxes.
    for (Element e{1, 1};; e = nextElement(e, t.N)) {
        const auto& zs = t.ZS[e.i][e.j];
        const auto& zl = t.ZL[e.i][e.j];
        if (e == last)
            d.elements.push_back({utf8(box(in, kElement[0])->text()), utf8(box(in, kElement[1])->text()),
                                  utf8(box(in, kElement[2])->text()), utf8(box(in, kElement[3])->text())});
        else
            d.elements.push_back({quantityText(zs[0]), quantityText(zs[1]), quantityText(zl[0]), quantityText(zl[1])});
        if (e == last) break;
    }
    const records::PairPaths pair{ui::dataFilePath(in->str_L), ui::dataFilePath(in->str_c)};
    // A wizard sweep needs its whole group of sets, a length or frequency sweep just one.
    const auto sets = records::readPairSets(pair, t.N, swept ? int(taskdocument::kSweepSets) : 1);
    if (!sets) {
        ui::showFileError(in);
        return std::nullopt;
    }
    // The entered elements belong to one particular write of the pair. If the files were written
    // again since, saving would join old impedances to new L and C, so the task is refused.
    if (!in->elementsFrom() || *in->elementsFrom() != sets->generation) {
        say(in, language::translated("linemessages", linemessages::text(linemessages::Code::rewritten)));
        return std::nullopt;
    }
    const WizardRunInputs* run = lastWizardRun(type->wizard);
    // The wizard's own inputs, from which it computes these matrices again, while the pair is
    // their write and the analysis takes the sets they give.
    if (run && run->generation == sets->generation &&
        (swept ? run->inputs.sweep && run->inputs.sweep->key == swept->key : !run->inputs.sweep)) {
        d.matrices.source = taskdocument::Matrices::Source::wizard;
        d.matrices.wizard = wizard::taskInputs(wizard::description(type->wizard), run->inputs);
    }
    // The fallback stores the matrices as read, and names the swept quantity when there is one,
    // since no wizard inputs are there to tell it.
    if (d.matrices.source != taskdocument::Matrices::Source::wizard) {
        d.matrices.source = taskdocument::Matrices::Source::given;
        d.matrices.sets = sets->sets;
        if (swept) d.matrices.swept = std::string(swept->key);
    }
    // The last element as the final "确定" would refuse it.
    if (const taskdocument::Refusal r = taskdocument::check(d)) {
        // A refusal without a window message of its own is shown as the general request to enter
        // data.
        say(in, language::translated("linemessages", linemessages::text(r.windowCode.value_or(linemessages::Code::enterData))));
        return std::nullopt;
    }
    return d;
}

// The window's task files: the file it was opened from or saved to last, and the list of
// recent tasks, kept across sessions.
class TaskFiles : public QObject {
  public:
    // Becomes a child of the input window, which therefore owns it, and is found again through its
    // object name. The actions have to exist before refresh and the menu before showRecent.
    explicit TaskFiles(forminput* input) : QObject(input), input_(input) {
        setObjectName(QStringLiteral("taskFiles"));
        QAction* open = ui::windowAction(input, QStringLiteral("actionOpenTask"), QCoreApplication::translate("taskmenu", "打开任务…"),
                                         QKeySequence::Open);
        save_ = ui::windowAction(input, QStringLiteral("actionSaveTask"), QCoreApplication::translate("taskmenu", "保存任务…"),
                                 QKeySequence::Save);
        saveAs_ = ui::windowAction(input, QStringLiteral("actionSaveTaskAs"), QCoreApplication::translate("taskmenu", "另存为…"),
                                   QKeySequence::SaveAs);
        recent_ = new QMenu(QCoreApplication::translate("taskmenu", "最近的任务"), input);
        recent_->setObjectName(QStringLiteral("menuRecentTasks"));
        input->addAction(recent_->menuAction());
        connect(open, &QAction::triggered, this, [this] {
            const QString path = ui::askOpenFile(input_, QCoreApplication::translate("taskmenu", "打开任务"), taskFilters());
            if (!path.isEmpty()) openTask(input_, path);
        });
        // current_ is empty until a task was opened or saved, so the first save asks for a file
        // just as "另存为…" does.
        connect(save_, &QAction::triggered, this, [this] { saveTo(current_); });
        connect(saveAs_, &QAction::triggered, this, [this] { saveTo(QString()); });
        // Every button may change whether the task is complete; these run after the window's own.
        for (QPushButton* b : input->findChildren<QPushButton*>()) connect(b, &QPushButton::clicked, this, [this] { refresh(); });
        refresh();
        showRecent();
    }

    // Called by openTask once the window has accepted the whole task; from then on a plain save
    // goes to this file.
    void opened(const QString& path) {
        current_ = path;
        remember(path);
        refresh();
    }

    void refresh() {
        const bool on = complete(input_);
        save_->setEnabled(on);
        saveAs_->setEnabled(on);
    }

  private:
    void saveTo(QString path) {
        // Looks again, because the state may have changed without a button click since the last
        // refresh, and windowTask relies on a complete window.
        refresh();
        if (!save_->isEnabled()) return;
        // Gathered before a file name is asked for, so a task that cannot be saved never opens the
        // dialog.
        const std::optional<Document> d = windowTask(input_);
        if (!d) return;
        if (path.isEmpty()) {
            // The file the task came from, else one named for its line type.
            const QString proposed = current_.isEmpty()
                                         ? QString::fromStdString(d->line) + QStringLiteral("_task.emcalc.json")
                                         : QFileInfo(current_).fileName();
            path = ui::askSaveFile(input_, QCoreApplication::translate("taskmenu", "保存任务"), taskFilters(), proposed).path;
            if (path.isEmpty()) return;
        }
        // On failure current_ and the recent list stay as they were.
        if (!taskdocument::save(ui::localPath(path), *d)) {
            say(input_, QCoreApplication::translate("taskmenu", "无法写入任务文件 %1,原有文件保持不变").arg(shown(path)));
            return;
        }
        current_ = path;
        remember(path);
    }

    // Moves the file to the front of the list. Opening the third of eight again leaves eight
    // entries with that one first; a ninth file pushes out the one used longest ago. Making the
    // path absolute lets one file reached by two relative paths count once.
    void remember(const QString& path) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        QSettings settings;
        QStringList list = settings.value(kRecentKey).toStringList();
        list.removeAll(absolute);
        list.prepend(absolute);
        while (list.size() > kRecentTasks) list.removeLast();
        settings.setValue(kRecentKey, list);
        // The menu is built from the settings, so they have to be written first. QSettings objects
        // for the same location in one process see each other's changes at once.
        showRecent();
    }

    // The path has to be spelled as it is in the list; showRecent passes the stored entry itself.
    void forget(const QString& path) {
        QSettings settings;
        QStringList list = settings.value(kRecentKey).toStringList();
        list.removeAll(path);
        settings.setValue(kRecentKey, list);
        showRecent();
    }

    void showRecent() {
        recent_->clear();
        const QStringList list = QSettings().value(kRecentKey).toStringList();
        // The limit is applied here as well, since the stored list need not have been cut to the
        // present length.
        for (int k = 0; k < list.size() && k < kRecentTasks; ++k) {
            const QString path = list[k];
            // The ampersand makes the digit the entry's keyboard shortcut in the menu.
            QAction* a = recent_->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(shown(path)));
            a->setObjectName(ui::arrayName(QStringLiteral("actionRecentTask"), k));
            connect(a, &QAction::triggered, this, [this, path] {
                // Tested when the entry is chosen, not when the menu is built, as the file may
                // vanish in between. Only then is the entry dropped; a file that exists but is
                // refused stays listed.
                if (!QFileInfo(path).isFile()) {
                    say(input_, QCoreApplication::translate("taskmenu", "任务文件 %1 已不存在,已从最近的任务中移去").arg(shown(path)));
                    forget(path);
                    return;
                }
                openTask(input_, path);
            });
        }
        recent_->menuAction()->setEnabled(!list.isEmpty());
    }

    forminput* input_;
    QAction* save_;
    QAction* saveAs_;
    QMenu* recent_;
    QString current_;
};

// Held outside any window, so the runs outlast an input window that is discarded for a new task.
// The static map is created on first use.
std::map<linetypes::Wizard, WizardRunInputs>& wizardRuns() {
    static std::map<linetypes::Wizard, WizardRunInputs> runs;
    return runs;
}

TaskFiles* taskFiles(forminput* in) { return in->findChild<TaskFiles*>(QStringLiteral("taskFiles")); }

// Types the task into the window and presses its buttons, section by section, as a user
// enters it; false when the window refused something on the way (its message shown).
bool enter(forminput* in, const Document& d, const linetypes::LineType& type,
           const linetypes::SweptQuantity* swept) {
    // Starts from a fresh task, so that values of the one entered before cannot remain behind a
    // refusal.
    in->task = taskentry::newLineTask();
    auto* combo = ui::control<QComboBox>(in, QStringLiteral("Combo1"));
    combo->setCurrentIndex(combo->findText(u(type.combo)));
    const std::string* general[] = {&d.general.NP1, &d.general.LEN,    &d.general.NOUT,
                                    &d.general.R0,  &d.general.R0FREQ, &d.general.F};
    for (int k = 0; k < 6; ++k) box(in, kGeneral[k])->setText(QString::fromStdString(*general[k]));
    // The sweep options are in the general section, which is disabled once it was confirmed.
    const bool frequency = d.sweep == taskdocument::Sweep::frequency;
    ui::control<QRadioButton>(in, QStringLiteral("Option4"))->setChecked(frequency);
    ui::control<QRadioButton>(in, QStringLiteral("Option5"))->setChecked(!frequency);
    // Set directly, so that the choice does not rest on signals of the radio buttons: setChecked
    // does not emit clicked. It has to come before reportWizardSweep, which without a wizard
    // quantity names the analysis' own swept quantity.
    in->dynamicSet = frequency ? 1 : 0;
    in->reportWizardSweep(nullptr);
    button(in, "Command1")->click();
    const int16_t n = in->task.N;
    // A refusal of the general data shows as a conductor count that does not match. NP1 includes
    // the reference, so a document with three conductors needs an NP1 of 4.
    if (n != int16_t(d.conductors.size())) return false;
    for (int16_t c = 1; c <= n; ++c) {
        for (int k = 0; k < 6; ++k) box(in, kConductor[k])->setText(QString::fromStdString(d.conductors[c - 1][k]));
        button(in, c < n ? "Commandnext1" : "Commandenter1")->click();
        // An accepted press moves on to the next conductor: with n = 3 the presses at 1 and 2
        // leave 2 and 3. The last press leaves 3 whether or not it was accepted, so the test of
        // Frame2 after the loop catches a refusal there.
        if (in->task.conductor != (c < n ? c + 1 : n)) return false;
    }
    if (!ui::control<QGroupBox>(in, QStringLiteral("Frame2"))->isEnabled()) return false;
    std::size_t k = 0;
    for (Element e{1, 1};; e = nextElement(e, n), ++k) {
        for (int z = 0; z < 4; ++z) box(in, kElement[z])->setText(QString::fromStdString(d.elements[k][z]));
        // The last element is typed but not confirmed, which would run the analysis. The window is
        // left just before its final button, the state that complete() looks for.
        if (e == Element{n, n}) break;
        button(in, "Commandnext2")->click();
        // A refused element leaves the window where it was, so the position tells whether the
        // press was accepted.
        if (Element{in->task.elementI, in->task.elementJ} != nextElement(e, n)) return false;
    }
    // As the wizard's sweep option reports it.
    if (swept) in->reportWizardSweep(linetypes::sweptByKey(swept->key));
    return true;
}

}  // namespace

// Call it once for a window, after its buttons are connected. The window deletes the object.
void addTaskActions(forminput* input) { new TaskFiles(input); }

// Opens a task in an order that leaves the window's entries alone until the document has passed
// its check and the matrix pair is in place. The pair must be written before enter runs, because
// the element entry takes L and C from it and is tied to that write.
bool openTask(forminput* in, const QString& path) {
    Document d;
    taskdocument::Refusal r = taskdocument::read(ui::localPath(path), d);
    if (!r) r = taskdocument::check(d);
    if (r) {
        say(in, refusalText(path, r));
        return false;
    }
    using Source = taskdocument::Matrices::Source;
    if (d.matrices.source == Source::csv) {
        // The CSV's sets become the task's matrices, as if the task had given them.
        std::string csv;
        taskdocument::MatrixCsvSets sets;
        // Only a wizard sweep needs nine sets; for a length or frequency sweep the CSV supplies
        // one.
        const bool nine = d.sweep == taskdocument::Sweep::wizard;
        const int n = int(d.conductors.size());
        taskdocument::CsvRefusal wrong = taskdocument::csvMatrices(ui::localPath(path), d.matrices, n, nine, csv, sets);
        if (wrong) {
            say(in, csvRefusalText(path, u(csv), d.matrices.csvSet, wrong));
            return false;
        }
        // The sets alone do not tell which quantity was varied, and the window has to be given one
        // for a wizard sweep.
        if (nine && !sets.quantity) {
            say(in, csvLead(path, u(csv)) + QCoreApplication::translate("taskmenu", "它没有写明九组矩阵扫描的是本程序向导的哪个参数"));
            return false;
        }
        // From here on the task is handled like one that carries its matrices. Saved again, it no
        // longer refers to the CSV, since windowTask writes either wizard inputs or the matrices
        // themselves.
        d.matrices.source = Source::given;
        d.matrices.sets = sets.sets;
        if (nine) d.matrices.swept = std::string(sets.quantity->key);
    }
    // A task that names no line type (as emcalc-cli's first tasks) is entered as a PCB line.
    const linetypes::LineType& type =
        d.line.empty() ? linetypes::lineTypes().front() : *linetypes::byKey(d.line);
    // This holds for given matrices; for a wizard's inputs the sweep named there replaces it
    // below.
    const linetypes::SweptQuantity* swept = linetypes::sweptByKey(d.matrices.swept);
    if (d.matrices.source == Source::wizard) {
        // The wizard computes the pair from the task's inputs, as a press of its button does.
        wizard::Inputs inputs;
        if (const taskdocument::Refusal wrong =
                wizard::inputsOfTask(wizard::description(type.wizard), d.matrices.wizard, inputs)) {
            say(in, refusalText(path, wrong));
            return false;
        }
        auto* w = dynamic_cast<AnalysisWizard*>(ui::window(u(type.window)));
        if (!w || !w->computeTask(inputs)) return false;  // the wizard said why
        swept = inputs.sweep;
    } else {
        // The wizard's pair holds the task's matrices, as if its wizard had just computed them.
        const records::PairPaths pair{ui::dataFilePath(u(type.fileL)), ui::dataFilePath(u(type.fileC))};
        // Writes over the files of this line type's wizard, so its earlier run no longer describes
        // the pair and a later save stores the matrices.
        if (pair.L.empty() || !records::writeMatrixPair(pair, d.matrices.sets)) {
            ui::showFileError(in);
            return false;
        }
    }
    // A refusal part of the way leaves the window with what was typed up to then. The file is then
    // neither made current nor listed, but the save actions are still brought up to date.
    const bool entered = enter(in, d, type, swept);
    if (TaskFiles* files = taskFiles(in)) {
        if (entered) files->opened(path);
        files->refresh();
    }
    return entered;
}

void rememberWizardRun(linetypes::Wizard wizard, const wizard::Inputs& inputs, const records::Generation& generation) {
    // Keeps one run for each wizard; a new one replaces the last.
    wizardRuns()[wizard] = {inputs, generation};
}

// Null until the wizard has reported a run. The pointer leads into the map, whose entries stay in
// place, but the next run of the same wizard overwrites what it points to.
const WizardRunInputs* lastWizardRun(linetypes::Wizard wizard) {
    const auto run = wizardRuns().find(wizard);
    return run == wizardRuns().end() ? nullptr : &run->second;
}
