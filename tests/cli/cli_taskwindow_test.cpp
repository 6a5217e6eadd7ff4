// Task files between the input window and emcalc-cli: a task saved from the window runs in
// emcalc-cli line to the window's nine steps bit for bit, a task written for the command
// opens in the window and runs to the command's numbers bit for bit, for each line type and
// each swept quantity; open and save go through Qt's own file dialog, and a bad file leaves
// the window as it was.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <sstream>

#include "clirun.h"
#include "datafiles.h"
#include "exporttest.h"
#include "forminput.h"
#include "linestepscheck.h"
#include "linetasks.h"
#include "matrixcsv.h"
#include "linetypes.h"
#include "numtext.h"
#include "recordfile.h"
#include "taskdocument.h"
#include "taskfiles.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::type;

const QString kIn = QStringLiteral("forminput");

QString single(float v) { return QString::fromStdString(numtext::formatSingle(v)); }
forminput* input() { return ui::windowAs<forminput>(kIn); }
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

enum class Swept { length, frequency, wizard };

struct Case {
    const char* name;
    linetypes::Wizard wizard;
    Swept swept;
    int16_t n;
};
const Case kCases[] = {
    {"PCB, length", linetypes::Wizard::pcb, Swept::length, 3},
    {"ribbon, frequency", linetypes::Wizard::ribbon, Swept::frequency, 2},
    {"wires, the wizard's quantity", linetypes::Wizard::wire, Swept::wizard, 3},
    {"PCB, the wizard's quantity, one conductor", linetypes::Wizard::pcb, Swept::wizard, 1},
    {"wires, length, nine conductors", linetypes::Wizard::wire, Swept::length, 9},
    {"ground plane, frequency", linetypes::Wizard::plane, Swept::frequency, 2},
    {"ground plane, the wizard's quantity", linetypes::Wizard::plane, Swept::wizard, 4},
};

double stepFactor(int s) { return 0.6 + s / 10.0; }
double unit(int) { return 1; }

// The wizard's pair as the wizard writes it, and its sweep reported as the wizard reports it.
void computeWizard(const testlines::Line& line, const Case& c) {
    const linetypes::LineType& t = linetypes::lineType(c.wizard);
    const bool sweep = c.swept == Swept::wizard;
    ASSERT_TRUE(testlines::writeMatrixSets(line, sweep ? 9 : 1, sweep ? stepFactor : unit,
                                           ui::dataFilePath(q(t.fileL)), ui::dataFilePath(q(t.fileC))));
    if (sweep) input()->reportWizardSweep(&t.sweeps.front());
}

// The task typed into the window up to its last element, as a user types it; after 确 定
// the wizard computes its pair (by default as computeWizard writes it).
void typeTask(const testlines::Line& line, const Case& c, void (*wizardRun)() = nullptr) {
    const LineTask& t = line.task;
    uitest::win(kIn)->show();
    type(kIn, "TextNP1", QString::number(t.NP1));
    type(kIn, "TextLEN", single(t.LEN));
    type(kIn, "TextNOUT", QString::number(t.NOUT));
    type(kIn, "TextR0", single(t.R0));
    type(kIn, "TextR0FREQ", single(t.R0FREQ));
    type(kIn, "TextF", single(t.F));
    if (c.swept == Swept::frequency) uitest::check(kIn, "Option4");
    type(kIn, "Combo1", q(linetypes::lineType(c.wizard).combo));
    click(kIn, "Command1");
    if (wizardRun) wizardRun();
    else computeWizard(line, c);
    for (int k = 1; k <= t.N; ++k) {
        type(kIn, "TextRDC", single(t.RDC[k]));
        type(kIn, "TextRFREQ", single(t.RFREQ[k]));
        type(kIn, "TextVSR", single(t.VS[k][0]));
        type(kIn, "TextVSI", single(t.VS[k][1]));
        type(kIn, "TextVLR", single(t.VL[k][0]));
        type(kIn, "TextVLI", single(t.VL[k][1]));
        click(kIn, k < t.N ? "Commandnext1" : "Commandenter1");
    }
    for (int i = 1; i <= t.N; ++i)
        for (int j = i; j <= t.N; ++j) {
            type(kIn, "TextZSR", single(t.ZS[i][j][0]));
            type(kIn, "TextZSI", single(t.ZS[i][j][1]));
            type(kIn, "TextZLR", single(t.ZL[i][j][0]));
            type(kIn, "TextZLI", single(t.ZL[i][j][1]));
            if (i < t.N || j < t.N) click(kIn, "Commandnext2");
        }
}

testlines::Line lineOf(const Case& c) {
    testlines::Line line = testlines::coupled(c.n, 1.3f, 40e6f);
    line.task.NOUT = c.n;
    return line;
}

// The nine steps of the command's CSV equal the result file the window wrote.
void expectCliEqualsResultFile(const clirun::Run& cli) {
    ASSERT_EQ(cli.status, 0) << cli.err;
    records::RecordFile result(ui::dataFilePath(QStringLiteral("c:\\dynamic.det")));
    linesteps::expectCsvEqualsResultFile(cli.out, result);
}

QString path(const char* name) { return exporttest::exportFolder() + QLatin1Char('/') + QString::fromUtf8(name); }

QByteArray bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& file, const QByteArray& content) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void openThroughDialog(const QString& file) {
    exporttest::answerOpenDialog(file);
    exporttest::action(kIn, "actionOpenTask")->trigger();
}

// To a file that does not exist yet: Qt's dialog would ask before replacing one.
void saveAsThroughDialog(const QString& file) {
    QFile::remove(file);
    exporttest::answerSaveDialog(file, QStringLiteral("*.emcalc.json"));
    exporttest::action(kIn, "actionSaveTaskAs")->trigger();
}

class TaskWindowTest : public uitest::WindowTest {};

TEST_F(TaskWindowTest, ATaskSavedFromTheWindowRunsInTheCommandToTheWindowsStepsBitForBit) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        uitest::reset();
        const testlines::Line line = lineOf(c);
        typeTask(line, c);
        EXPECT_TRUE(exporttest::action(kIn, "actionSaveTaskAs")->isEnabled());
        const QString file = path("saved.emcalc.json");
        saveAsThroughDialog(file);
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        EXPECT_EQ(exporttest::proposedName(),
                  QString::fromUtf8(linetypes::lineType(c.wizard).key.data()) + QStringLiteral("_task.emcalc.json"));
        click(kIn, "Commandenter2");
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        expectCliEqualsResultFile(clirun::run({"line", file}));
        taskdocument::Document d;
        ASSERT_FALSE(taskdocument::read(file.toStdString(), d));
        EXPECT_EQ(d.line, linetypes::lineType(c.wizard).key);
        EXPECT_EQ(d.sweep, c.swept == Swept::length      ? taskdocument::Sweep::length
                           : c.swept == Swept::frequency ? taskdocument::Sweep::frequency
                                                         : taskdocument::Sweep::wizard);
    }
}

// Where a task written for the command takes its L and C from.
enum class Matrices {
    given,          // the task's own "L" and "C"
    csv,            // a wizard's matrix CSV beside the task
    csvWithoutKey,  // a CSV written before the swept quantity's key was, named by its export name
};

struct Written {
    Case line;
    Matrices matrices;
    int set;  // the CSV's set the task names, 0 for none
};

std::vector<Written> writtenCases() {
    using linetypes::Wizard;
    std::vector<Written> cases;
    for (const Case& c : kCases) cases.push_back({c, Matrices::given, 0});
    const Written fromCsv[] = {
        {{"PCB, length, set 5 of a wizard's CSV", Wizard::pcb, Swept::length, 3}, Matrices::csv, 5},
        {{"PCB, frequency, set 2 of a wizard's CSV", Wizard::pcb, Swept::frequency, 2}, Matrices::csv, 2},
        {{"PCB, the wizard's quantity, a wizard's CSV", Wizard::pcb, Swept::wizard, 3}, Matrices::csv, 0},
        {{"wires, length, a CSV of one set", Wizard::wire, Swept::length, 2}, Matrices::csv, 0},
        {{"wires, frequency, set 9 of a wizard's CSV", Wizard::wire, Swept::frequency, 3}, Matrices::csv, 9},
        {{"wires, the wizard's quantity, a CSV without the key", Wizard::wire, Swept::wizard, 3},
         Matrices::csvWithoutKey, 0},
        {{"ground plane, the wizard's quantity, a wizard's CSV", Wizard::plane, Swept::wizard, 2}, Matrices::csv, 0},
    };
    cases.insert(cases.end(), std::begin(fromCsv), std::end(fromCsv));
    return cases;
}

// The wizard's matrix CSV of the line: nine sets sweeping the wizard's first quantity, set s
// the line's L and C times stepFactor(s), unless the task takes the one set of a plain run.
void writeWizardCsv(const QString& file, const testlines::Line& line, const Written& w) {
    const linetypes::SweptQuantity& q = linetypes::lineType(w.line.wizard).sweeps.front();
    const bool nine = w.line.swept == Swept::wizard || w.set > 0;
    exchange::MatrixRun run;
    run.wizard = std::string(linetypes::lineType(w.line.wizard).combo);
    run.n = w.line.n;
    if (nine) run.swept = std::string(q.exportName);
    if (nine && w.matrices == Matrices::csv) run.sweptKey = std::string(q.key);
    for (int s = 0; s < (nine ? 9 : 1); ++s) {
        exchange::MatrixSet set;
        for (int i = 1; i <= run.n; ++i)
            for (int j = 1; j <= run.n; ++j) {
                set.L.push_back(double(line.L[i][j]) * (nine ? stepFactor(s) : 1));
                set.C.push_back(double(line.C[i][j]) * (nine ? stepFactor(s) : 1));
            }
        if (nine) set.sweptValue = std::to_string(s);
        run.sets.push_back(set);
    }
    std::ofstream out(file.toStdString());
    exchange::writeMatrixCsv(out, run);
}

TEST_F(TaskWindowTest, ATaskWrittenForTheCommandOpensInTheWindowAndRunsToTheCommandsNumbers) {
    // Each task opens into the window as the one before left it: run, of another line type,
    // conductor count and sweep.
    for (const Written& w : writtenCases()) {
        const Case& c = w.line;
        SCOPED_TRACE(c.name);
        const testlines::Line line = lineOf(c);
        // A task as the command's users write it, typed quantities and all, naming its line type and
        // sweep; nine sets of L and C for the wizard's quantity.
        QJsonObject task = taskfiles::taskFile(line);
        task["line"] = q(linetypes::lineType(c.wizard).key);
        task["sweep"] = c.swept == Swept::length ? "length" : c.swept == Swept::frequency ? "frequency" : "wizard";
        QTemporaryDir dir;
        if (w.matrices != Matrices::given) {
            task.remove("L"), task.remove("C");
            QJsonObject csv{{"csv", "wizard.csv"}};  // beside the task
            if (w.set) csv["set"] = w.set;
            task["matrices"] = csv;
            writeWizardCsv(dir.filePath("wizard.csv"), line, w);
        } else if (c.swept == Swept::wizard) {
            QJsonArray L, C;
            for (int s = 0; s < 9; ++s) {
                QJsonArray l, cc;
                for (int i = 1; i <= c.n; ++i) {
                    QJsonArray lr, cr;
                    for (int j = 1; j <= c.n; ++j) {
                        lr.append(double(line.L[i][j]) * stepFactor(s));
                        cr.append(double(line.C[i][j]) * stepFactor(s));
                    }
                    l.append(lr), cc.append(cr);
                }
                L.append(l), C.append(cc);
            }
            task["L"] = L, task["C"] = C;
            task["swept"] = q(linetypes::lineType(c.wizard).sweeps.front().key);
        }
        const QString file = taskfiles::writeTask(dir, task);
        const clirun::Run cli = clirun::run({"line", file});
        uitest::win(kIn)->show();
        openThroughDialog(file);
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        EXPECT_TRUE(uitest::shown(kIn, "Commandenter2"));
        EXPECT_EQ(uitest::text(kIn, "Combo1"), q(linetypes::lineType(c.wizard).combo));
        EXPECT_EQ(uitest::checked(kIn, "Option4"), c.swept == Swept::frequency);
        click(kIn, "Commandenter2");
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        expectCliEqualsResultFile(cli);
    }
}

TEST_F(TaskWindowTest, OpenThenSaveGivesTheFileBackByteForByte) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        uitest::reset();
        typeTask(lineOf(c), c);
        const QString file = path("task.emcalc.json");
        saveAsThroughDialog(file);
        const QByteArray saved = bytes(file);
        ASSERT_FALSE(saved.isEmpty());
        uitest::reset();
        uitest::win(kIn)->show();
        openThroughDialog(file);
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        QFile::remove(file);
        exporttest::press(kIn, QKeySequence::Save);  // to the file it was opened from, without asking
        EXPECT_EQ(bytes(file), saved);
        const QString again = path("again.emcalc.json");
        saveAsThroughDialog(again);
        EXPECT_EQ(bytes(again), saved);
    }
}

// A matrix CSV of sets of n x n matrices, the first L value as given.
std::string csvOf(int sets, int n, const std::string& first = "4e-07", const std::string& swept = "none") {
    std::string t = "# swept: " + swept + "\nset,quantity,i,j,value\n";
    for (int s = 1; s <= sets; ++s)
        for (const char* m : {"L", "C"})
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) {
                    const bool l = *m == 'L';
                    const std::string v = s == 1 && l && i == 1 && j == 1 ? first
                                          : l                            ? (i == j ? "4e-07" : "1e-07")
                                                                         : (i == j ? "9e-11" : "-2e-11");
                    t += std::to_string(s) + "," + m + "," + std::to_string(i) + "," + std::to_string(j) + "," + v +
                         "\n";
                }
    return t;
}

// Every text, option, drop-down and enabled state of the window, and its task.
struct Snapshot {
    QStringList texts;
    QList<bool> states;
    QByteArray task;
    int16_t boolen = 0, dynamicSet = 0;
    QString name11, strL;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() {
    Snapshot s;
    QWidget* w = uitest::win(kIn);
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) s.texts << e->objectName() + "=" + e->text();
    for (QComboBox* b : w->findChildren<QComboBox*>()) s.texts << b->currentText();
    for (QRadioButton* r : w->findChildren<QRadioButton*>()) s.states << r->isChecked();
    for (QWidget* c : w->findChildren<QWidget*>()) s.states << c->isEnabled() << c->isHidden();
    const LineTask& t = input()->task;
    s.task = QByteArray(reinterpret_cast<const char*>(&t), sizeof t);
    s.boolen = input()->boolen, s.dynamicSet = input()->dynamicSet, s.name11 = input()->name11;
    s.strL = input()->str_L;
    return s;
}

TEST_F(TaskWindowTest, ABadFileLeavesTheWindowAsItWasAndSaysWhatIsWrong) {
    const std::string task = R"({"format": "emcalc-task", "version": 1, "NP1": 3, "LEN": 1, "NOUT": 1, "R0": 0,
        "R0FREQ": 1, "F": 1e6, "RDC": [1, 1], "RFREQ": [1, 1], "VS": [[1, 0], [0, 0]], "VL": [[0, 0], [0, 0]],
        "ZS": [[[50, 0], [0, 0]], [[0, 0], [50, 0]]], "ZL": [[[50, 0], [0, 0]], [[0, 0], [50, 0]]],
        "L": [[4e-7, 1e-7], [1e-7, 4e-7]], "C": [[9e-11, -2e-11], [-2e-11, 9e-11]])";
    // The task with its matrices from a CSV beside it.
    const auto csvTask = [&](const char* csv, const char* set, const char* sweep = "length") {
        return task.substr(0, task.find(", \"L\"")) + R"(, "sweep": ")" + sweep + R"(", "matrices": {"csv": ")" +
               csv + "\"" + set + "}}";
    };
    struct Bad {
        const char* name;
        std::string text;
        const char* says;     // part of the message
        std::string csv = {};  // bad.csv beside it
    };
    const Bad cases[] = {
        {"not JSON", "{\"NP1\": 3,", "不是 JSON 文本(第 1 行第 11 列)"},
        {"another format", R"({"format": "emcalc-shield", "version": 1})", "是“emcalc-shield”格式的文件"},
        {"a newer version", R"({"format": "emcalc-task", "version": 2})", "是第 2 版"},
        {"a field missing", task.substr(0, task.find(", \"C\"")) + "}", "缺少 C"},
        {"a field out of range", task + R"(, "line": "coax"})", "中的 line 不合要求"},
        {"a value the window refuses", task.substr(0, task.find("\"NOUT\": 1")) + "\"NOUT\": 5" +
                                           task.substr(task.find("\"NOUT\": 1") + 9) + "}",
         "中的 NOUT:请输入参数"},
        {"the last source missing", task.substr(0, task.find("[0, 0]], \"VL\"")) + "[\"\", 0]]" +
                                        task.substr(task.find("[0, 0]], \"VL\"") + 7) + "}",
         "中的 VS[2]:请输入数据"},
        {"a CSV that is not there", csvTask("gone.csv", ""), "它无法读取"},
        {"a CSV of no whole matrices", csvTask("bad.csv", ""), "不是由完整的 L、C 矩阵组成的",
         "set,quantity,i,j,value\n1,L,1,1,4e-07\n"},
        {"a CSV value that is no number", csvTask("bad.csv", ""), "单精度范围内", csvOf(1, 2, "nan")},
        {"a CSV value beyond single precision", csvTask("bad.csv", ""), "单精度范围内", csvOf(1, 2, "-1e39")},
        {"a CSV of another order", csvTask("bad.csv", ""), "阶数不是 NP1 - 1", csvOf(1, 3)},
        {"a CSV without the set named", csvTask("bad.csv", ", \"set\": 3"), "没有第 3 组矩阵", csvOf(2, 2)},
        {"a wizard sweep from a CSV of one set", csvTask("bad.csv", "", "wizard"), "没有九组矩阵", csvOf(1, 2)},
        {"a wizard sweep of a quantity the CSV does not name", csvTask("bad.csv", "", "wizard"), "没有写明",
         csvOf(9, 2, "4e-07", "别的参数 (mm)")},
        {"a CSV that is a folder", csvTask(".", ""), "不是普通文件"},
    };
    // A task half entered: the window is in its conductor section.
    uitest::win(kIn)->show();
    type(kIn, "TextNP1", "4");
    type(kIn, "TextLEN", "2");
    type(kIn, "Combo1", QStringLiteral("扁平线CL矩阵"));
    click(kIn, "Command1");
    type(kIn, "TextRDC", "7");
    type(kIn, "TextVSR", "3");
    click(kIn, "Commandnext1");
    type(kIn, "TextVSR", "2");
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    const Snapshot before = snapshot();
    QFile::remove(path("gone.csv"));
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.name);
        const QString file = path("bad.json");
        writeFile(file, QByteArray::fromStdString(b.text));
        writeFile(path("bad.csv"), QByteArray::fromStdString(b.csv));
        const std::size_t shown = uitest::messages().size();
        openThroughDialog(file);
        ASSERT_EQ(uitest::messages().size(), shown + 1);
        const QString said = uitest::messages().back().text;
        EXPECT_TRUE(said.contains(QString::fromUtf8(b.says))) << said.toStdString();
        EXPECT_TRUE(said.contains(file)) << said.toStdString();
        EXPECT_TRUE(snapshot() == before);
    }
    // A cancelled dialog opens nothing and says nothing.
    const std::size_t shown = uitest::messages().size();
    exporttest::answerOpenDialog(path("bad.json"), true);
    exporttest::action(kIn, "actionOpenTask")->trigger();
    EXPECT_EQ(uitest::messages().size(), shown);
    EXPECT_TRUE(snapshot() == before);
}

// The task files are reached through the context menu and shortcuts alone: the window shows
// nothing else until a task is opened.
TEST_F(TaskWindowTest, TheWindowIsAsSpecifiedUntilATaskIsOpened) {
    uitest::win(kIn)->show();
    QWidget* w = uitest::win(kIn);
    EXPECT_EQ(w->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList menu;
    for (QAction* a : w->actions()) menu << a->text();
    EXPECT_EQ(menu, (QStringList{"打开任务…", "保存任务…", "另存为…", "最近的任务"}));
    EXPECT_EQ(exporttest::action(kIn, "actionOpenTask")->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(exporttest::action(kIn, "actionSaveTask")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_FALSE(w->actions().back()->isEnabled());  // no recent task yet
    EXPECT_FALSE(w->findChild<QMenu*>(QStringLiteral("menuRecentTasks"))->isVisible());
    // Ctrl+O asks for a file; cancelled, nothing changes and nothing is said.
    const Snapshot before = snapshot();
    exporttest::answerOpenDialog(path("none.json"), true);
    exporttest::press(kIn, QKeySequence::Open);
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(TaskWindowTest, SavingIsOfferedOnceTheTaskIsComplete) {
    const Case c{"PCB", linetypes::Wizard::pcb, Swept::length, 2};
    uitest::win(kIn)->show();
    EXPECT_FALSE(exporttest::action(kIn, "actionSaveTask")->isEnabled());
    EXPECT_FALSE(exporttest::action(kIn, "actionSaveTaskAs")->isEnabled());
    typeTask(lineOf(c), c);
    EXPECT_TRUE(exporttest::action(kIn, "actionSaveTask")->isEnabled());
    click(kIn, "Commandlast2");  // away from the last element: the final "确定" is not on offer
    EXPECT_FALSE(exporttest::action(kIn, "actionSaveTask")->isEnabled());
    click(kIn, "Commandnext2");
    EXPECT_TRUE(exporttest::action(kIn, "actionSaveTask")->isEnabled());
    // The last element's texts as the final "确定" takes them: an empty one is refused with its message.
    type(kIn, "TextZLI", "");
    exporttest::action(kIn, "actionSaveTaskAs")->trigger();  // refused before any dialog asks for a name
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::messages()[0].text, QStringLiteral("请输入数据"));
}

TEST_F(TaskWindowTest, TheRecentListHoldsTheLastEightAndDropsAMissingFile) {
    const Case c{"PCB", linetypes::Wizard::pcb, Swept::length, 1};
    typeTask(lineOf(c), c);
    QStringList saved;
    for (int k = 0; k < 10; ++k) {
        saved.prepend(path(("task" + std::to_string(k) + ".emcalc.json").c_str()));
        saveAsThroughDialog(saved.front());
    }
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    auto* menu = uitest::win(kIn)->findChild<QMenu*>(QStringLiteral("menuRecentTasks"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(uitest::win(kIn)->actions().contains(menu->menuAction()));
    QStringList listed;
    for (QAction* a : menu->actions()) listed << a->text();
    ASSERT_EQ(listed.size(), 8);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(listed[k].endsWith(saved[k])) << listed[k].toStdString();
    // The list outlives the window.
    uitest::reset();
    menu = uitest::win(kIn)->findChild<QMenu*>(QStringLiteral("menuRecentTasks"));
    ASSERT_EQ(menu->actions().size(), 8);
    QFile::remove(saved[1]);
    menu->findChild<QAction*>(QStringLiteral("actionRecentTask(1)"))->trigger();
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_TRUE(uitest::messages()[0].text.contains(QStringLiteral("已不存在")));
    EXPECT_EQ(menu->actions().size(), 7);
    menu->findChild<QAction*>(QStringLiteral("actionRecentTask(2)"))->trigger();  // saved[3]
    EXPECT_EQ(uitest::messages().size(), 1u);
    EXPECT_TRUE(uitest::shown(kIn, "Commandenter2"));
    EXPECT_TRUE(menu->actions().front()->text().endsWith(saved[3]));  // the task opened last comes first
}

// The three wizards run in their own windows as a user runs them, for a line of three
// conductors (two signal conductors), the PCB wizard sweeping the permittivity.
void pcbWizard() {
    const char* texts[][2] = {{"Text1(0)", "10"},  {"Text1(1)", "1"},     {"Text1(2)", "0.3"},
                              {"Text1(3)", "0.2"}, {"Text1(5)", "1.194"}, {"Text1(6)", "4.7"}};
    for (auto& t : texts) type("Form1", t[0], t[1]);
    uitest::check("Form1", "Option3");
    click("Form1", "Command1");
}

void ribbonWizard() {
    type("forminput_bian", "Textrw", "0.5");
    type("forminput_bian", "Texts", "1.6");
    click("forminput_bian", "commandenter");
}

void wireWizard() {
    const QString w = QStringLiteral("Form1_chang");
    click(w, "Command1(0)");
    type(w, "textER(0)", "2.2");
    type(w, "TextMUR(0)", "1");
    type(w, "TextR0(0)", "0.5");
    click(w, "Command2(0)");
    type(w, "TextR(0)", "0.5");
    type(w, "TextX(0)", "0.01");
    type(w, "TextY(0)", "0");
    click(w, "CommandNEXT(0)");
    type(w, "TextR(0)", "0.4");
    type(w, "TextX(0)", "0");
    type(w, "TextY(0)", "0.012");
    click(w, "Commandenter(0)");
}

void planeWizard() {
    type("Form1_plane", "Text1(1)", "0.25");
    click("Form1_plane", "Command1");
}

TEST_F(TaskWindowTest, AWizardLineKeepsTheWizardsInputsAndIsComputedAgainWhenOpened) {
    struct WizardCase {
        Case c;
        void (*run)();
    };
    const WizardCase cases[] = {
        {{"PCB, the permittivity swept", linetypes::Wizard::pcb, Swept::wizard, 2}, pcbWizard},
        {{"ribbon, frequency", linetypes::Wizard::ribbon, Swept::frequency, 2}, ribbonWizard},
        {{"wires, length", linetypes::Wizard::wire, Swept::length, 2}, wireWizard},
        {{"ground plane, length", linetypes::Wizard::plane, Swept::length, 2}, planeWizard},
    };
    for (const WizardCase& w : cases) {
        SCOPED_TRACE(w.c.name);
        uitest::reset();
        typeTask(lineOf(w.c), w.c, w.run);
        // Picking a sweep option says what is swept; nothing else may have been said.
        const std::size_t notices = w.c.swept == Swept::wizard ? 1 : 0;
        ASSERT_EQ(uitest::messages().size(), notices);
        if (notices) {
            EXPECT_EQ(uitest::messages()[0].icon, ui::Icon::Information);
        }
        const QString file = path("wizard.emcalc.json");
        saveAsThroughDialog(file);
        taskdocument::Document d;
        ASSERT_FALSE(taskdocument::read(file.toStdString(), d));
        EXPECT_EQ(d.matrices.source, taskdocument::Matrices::Source::wizard);
        EXPECT_EQ(d.matrices.wizard.sweep.empty(), w.c.swept != Swept::wizard);
        click(kIn, "Commandenter2");
        ASSERT_EQ(uitest::messages().size(), notices) << uitest::messages().back().text.toStdString();
        const clirun::Run cli = clirun::run({"line", file});
        expectCliEqualsResultFile(cli);

        // Opened afresh, the wizard computes the pair again; the run is the command's.
        uitest::reset();
        const linetypes::LineType& t = linetypes::lineType(w.c.wizard);
        QFile::remove(QString::fromStdString(ui::dataFilePath(q(t.fileL))));
        QFile::remove(QString::fromStdString(ui::dataFilePath(q(t.fileC))));
        uitest::win(kIn)->show();
        openThroughDialog(file);
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        click(kIn, "Commandenter2");
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        expectCliEqualsResultFile(cli);
        const QByteArray saved = bytes(file);
        QFile::remove(file);
        exporttest::press(kIn, QKeySequence::Save);
        EXPECT_EQ(bytes(file), saved);
    }
}

TEST_F(TaskWindowTest, AWizardsInputsItRefusesLeaveTheWindowAsItWas) {
    const std::string task = R"({"format": "emcalc-task", "version": 1, "line": "pcb", "NP1": 3, "LEN": 1,
        "NOUT": 1, "R0": 0, "R0FREQ": 1, "F": 1e6, "RDC": [1, 1], "RFREQ": [1, 1], "VS": [[1, 0], [0, 0]],
        "VL": [[0, 0], [0, 0]], "ZS": [[[50, 0], [0, 0]], [[0, 0], [50, 0]]],
        "ZL": [[[50, 0], [0, 0]], [[0, 0], [50, 0]]], "wizard": {"inputs": )";
    struct Bad {
        const char* name;
        std::string inputs;
        const char* says;
    };
    const Bad cases[] = {
        {"an entry the wizard has not", R"({"lands": 3, "colour": "red"}})", "wizard.inputs.colour"},
        {"a width left out, as the wizard refuses it", R"({"lands": 3, "reference": 1, "spacing": 0.2}})",
         "参数不全!"},
    };
    uitest::win(kIn)->show();
    type(kIn, "TextNP1", "4");
    const Snapshot before = snapshot();
    QFile::remove(path("gone.csv"));
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.name);
        const QString file = path("bad.emcalc.json");
        writeFile(file, QByteArray::fromStdString(task + b.inputs + "}"));
        const std::size_t shown = uitest::messages().size();
        openThroughDialog(file);
        ASSERT_EQ(uitest::messages().size(), shown + 1);
        EXPECT_TRUE(uitest::messages().back().text.contains(QString::fromUtf8(b.says)))
            << uitest::messages().back().text.toStdString();
        EXPECT_TRUE(snapshot() == before);
    }
}

}  // namespace
