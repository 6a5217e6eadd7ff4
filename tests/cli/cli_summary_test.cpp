// emcalc-cli pcb, ribbon and wires --format summary against the result windows' 特性参数…
// dialog: the same lines, and the same lines as comments of the CSV.
#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QTemporaryDir>

#include "clirun.h"
#include "forminput.h"
#include "resultactions.h"
#include "uitest.h"

namespace {

using uitest::click;
using uitest::type;

// Runs each wizard through its windows and again through the command, then compares the lines of
// the figures dialog with the summary and with the CSV comments. dialogLines() does the window
// half: it sets the conductor count, replays the entries in order, starts the run and reads the
// list the dialog shows. Its result is the expected text for both command runs. The refusal test
// reuses the first row's arguments, so that the format alone can be at fault.
struct Case {
    const char* name;
    const char* window;  // the wizard's input window
    const char* result;  // and its result window
    int nn;
    std::vector<std::pair<const char*, const char*>> entries;  // typed, clicked (text "") or checked (null)
    const char* go;
    QStringList arguments;
};

// The wires row has nn 3 for two wires, as the plane counts as a conductor. Its entries depend on
// their order: the same three controls are filled once per wire, with CommandNEXT(2) clicked in
// between.
const Case kCases[] = {
    {"pcb, permittivity swept", "Form1", "Form2", 3,
     {{"Text1(0)", "10"}, {"Text1(1)", "2"}, {"Text1(2)", "0.3"}, {"Text1(3)", "0.2"}, {"Text1(5)", "1.194"},
      {"Text1(6)", "4.7"}, {"Option3", nullptr}},
     "Command1",
     {"pcb", "--lands", "3", "--segments", "10", "--reference", "2", "--width", "0.3", "--spacing", "0.2",
      "--thickness", "1.194", "--permittivity", "4.7", "--sweep", "permittivity"}},
    {"ribbon", "forminput_bian", "formoutput_bian", 4,
     {{"Textnf", "5"}, {"Textiref", "1"}, {"Textrw", "0.19"}, {"Texttd", "0.25"}, {"Texter", "3.5"},
      {"Texts", "1.27"}},
     "commandenter",
     {"ribbon", "--wires", "4", "--terms", "5", "--reference", "1", "--radius", "0.19", "--insulation", "0.25",
      "--permittivity", "3.5", "--pitch", "1.27"}},
    {"wires above a plane", "Form1_chang", "Form2_chang", 3,
     {{"Command1(2)", ""}, {"textER(2)", "2.2"}, {"TextMUR(2)", "1"}, {"Command2(2)", ""}, {"TextR(2)", "0.5"},
      {"TextX(2)", "0.01"}, {"TextY(2)", "0"}, {"CommandNEXT(2)", ""}, {"TextR(2)", "0.5"}, {"TextX(2)", "0.01"},
      {"TextY(2)", "0.004"}},
     "Commandenter(2)",
     {"wires", "--layout", "plane", "--wires", "2", "--er", "2.2", "--mur", "1", "--wire", "0.5,0.01,0", "--wire",
      "0.5,0.01,0.004"}},
};

// The figures of the result window's dialog after the wizard's run, with every digit, as copied.
QStringList dialogLines(const Case& c) {
    uitest::reset();
    // The count is set directly because forminput is not walked through; it has to be in place
    // before the wizard's window is shown and run.
    ui::windowAs<forminput>(QStringLiteral("forminput"))->nn = static_cast<int16_t>(c.nn);
    uitest::win(c.window)->show();
    for (const auto& [control, text] : c.entries) {
        // The null text is tested first, as it marks an option to check. After that the control's
        // name decides, not the empty text: names starting with "Command" are clicked and the rest
        // are typed into.
        if (!text) uitest::check(c.window, control);
        else if (QString::fromUtf8(control).startsWith(u"Command")) click(c.window, control);
        else type(c.window, control, QString::fromUtf8(text));
    }
    click(c.window, c.go);
    QStringList lines;
    QWidget* result = uitest::win(c.result);
    auto* action = result->findChild<QAction*>(QStringLiteral("actionCharacteristic"));
    // A missing action, like a missing list below, gives no lines, which the test reports through
    // its check for an empty result.
    if (!action) return lines;
    action->trigger();
    auto* list = result->findChild<QListWidget*>(QStringLiteral("ListFigures"));
    for (int k = 0; list && k < list->count(); ++k)
        lines << list->item(k)->data(ui::kCopiedTextRole).toString();
    return lines;
}

class CliSummaryTest : public uitest::WindowTest {};

TEST_F(CliSummaryTest, SummaryIsTheResultWindowsFiguresLineForLine) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QStringList shown = dialogLines(c);
        ASSERT_FALSE(shown.isEmpty());
        const clirun::Run summary = clirun::run(c.arguments + QStringList{"--format", "summary"});
        ASSERT_EQ(summary.status, 0) << summary.err;
        // join puts line ends between the lines only, so the last one is added here.
        EXPECT_EQ(QString::fromStdString(summary.out), shown.join('\n') + '\n');
        const clirun::Run csv = clirun::run(c.arguments + QStringList{"--format", "csv"});
        ASSERT_EQ(csv.status, 0) << csv.err;
        // The line ends on both sides make this a match of a whole comment line, so a figure cut
        // short or followed by more text fails.
        for (const QString& line : shown)
            EXPECT_NE(csv.out.find("\n# " + line.toStdString() + "\n"), std::string::npos) << line.toStdString();
    }
}

TEST_F(CliSummaryTest, AnUnknownFormatIsRefused) {
    const clirun::Run cli = clirun::run(kCases[0].arguments + QStringList{"--format", "summaries"});
    EXPECT_EQ(cli.status, 2);
    EXPECT_EQ(cli.err, "emcalc-cli pcb: --format takes csv, spice, cpl, touchstone, rlgc, det or summary\n");
}

}  // namespace
