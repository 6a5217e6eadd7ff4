// emcalc-cli pcb, ribbon and wires against the wizard windows: the CSV holds the very
// doubles of the window's matrix files, det writes the same files byte for byte, and what
// a window refuses the command refuses with its message and status 2.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>

#include "clirun.h"
#include "datafiles.h"
#include "exportreadback.h"
#include "forminput.h"
#include "linetypes.h"
#include "uitest.h"
#include "wizardopening.h"

namespace {

using linetypes::Wizard;
using uitest::click;
using uitest::type;

// One user action in a wizard window. runWindow picks the action: a null text checks an option, a
// control whose name starts with "Command" is clicked and its text ignored, and for the rest the
// text is typed. Button rows therefore need a text that is not null, and "" will do.
struct Entry {
    const char* control;
    const char* text;  // typed; a check of an option when text is null
};

// The same line described twice, as window entries and as command arguments. The tests compare the
// two results exactly, so a value changed in one has to be changed in the other.
struct Case {
    const char* name;
    Wizard wizard;
    // Counts the reference conductor too. For pcb and ribbon it equals --lands or --wires, but for
    // the wires command it is one more: nn 3 goes with --wires 2.
    int nn;  // the analysis window's conductor count, NP1
    std::vector<Entry> entries;
    const char* go;  // the computing button
    // Holds no --format, -o or --into: the tests append those, so one case serves several output
    // formats.
    QStringList arguments;
};

const char* const kWire = "Form1_chang";

// Tests below also pick rows by index: kCases[0] has to stay an unswept pcb line and kCases[1] the
// pcb line sweeping the thickness, so new rows belong after these two.
const Case kCases[] = {
    {"pcb", Wizard::pcb, 3,
     {{"Text1(0)", "10"}, {"Text1(1)", "1"}, {"Text1(2)", "0.3"}, {"Text1(3)", "0.2"}, {"Text1(5)", "1.194"},
      {"Text1(6)", "4.7"}},
     "Command1",
     {"pcb", "--lands", "3", "--segments", "10", "--reference", "1", "--width", "0.3", "--spacing", "0.2",
      "--thickness", "1.194", "--permittivity", "4.7"}},
    {"pcb, thickness swept", Wizard::pcb, 4,
     {{"Text1(0)", "8"}, {"Text1(1)", "2"}, {"Text1(2)", "0.5"}, {"Text1(3)", "0.3"}, {"Text1(5)", "1.6"},
      {"Text1(6)", "4.2"}, {"Option1", nullptr}},
     "Command1",
     {"pcb", "--lands", "4", "--segments", "8", "--reference", "2", "--width", "0.5", "--spacing", "0.3",
      "--thickness", "1.6", "--permittivity", "4.2", "--sweep", "thickness"}},
    {"ribbon", Wizard::ribbon, 3,
     {{"Textnf", "5"}, {"Textiref", "2"}, {"Textrw", "0.19"}, {"Texttd", "0.25"}, {"Texter", "3.5"},
      {"Texts", "1.27"}},
     "commandenter",
     {"ribbon", "--wires", "3", "--terms", "5", "--reference", "2", "--radius", "0.19", "--insulation", "0.25",
      "--permittivity", "3.5", "--pitch", "1.27"}},
    {"ribbon, spacing swept", Wizard::ribbon, 4,
     {{"Textnf", "4"}, {"Textiref", "1"}, {"Textrw", "0.2"}, {"Texttd", "0.2"}, {"Texter", "3"}, {"Texts", "1.5"},
      {"Option1", nullptr}},
     "commandenter",
     {"ribbon", "--wires", "4", "--terms", "4", "--reference", "1", "--radius", "0.2", "--insulation", "0.2",
      "--permittivity", "3", "--pitch", "1.5", "--sweep", "pitch"}},
    {"wires in a shield, radius swept", Wizard::wire, 3,
     {{"Command1(1)", ""}, {"textER(1)", "2.3"}, {"TextMUR(1)", "1"}, {"TextR0(1)", "5"}, {"Command2(1)", ""},
      {"Option5", nullptr}, {"TextR(1)", "0.5"}, {"TextX(1)", "2"}, {"TextY(1)", "0"}, {"CommandNEXT(1)", ""},
      {"TextR(1)", "0.4"}, {"TextX(1)", "2.5"}, {"TextY(1)", "120"}},
     "Commandenter(1)",
     {"wires", "--layout", "shield", "--wires", "2", "--er", "2.3", "--mur", "1", "--r0", "5", "--wire", "0.5,2,0",
      "--wire", "0.4,2.5,120", "--sweep", "radius"}},
    {"wires above a plane", Wizard::wire, 4,
     {{"Command1(2)", ""}, {"textER(2)", "1"}, {"TextMUR(2)", "1"}, {"Command2(2)", ""}, {"TextR(2)", "0.5"},
      {"TextX(2)", "0.01"}, {"TextY(2)", "0"}, {"CommandNEXT(2)", ""}, {"TextR(2)", "0.5"}, {"TextX(2)", "0.012"},
      {"TextY(2)", "0.004"}, {"CommandNEXT(2)", ""}, {"TextR(2)", "0.3"}, {"TextX(2)", "0.02"},
      {"TextY(2)", "-0.01"}},
     "Commandenter(2)",
     {"wires", "--layout", "plane", "--wires", "3", "--er", "1", "--mur", "1", "--wire", "0.5,0.01,0", "--wire",
      "0.5,0.012,0.004", "--wire", "0.3,0.02,-0.01"}},
    // The boxes the user leaves as the window starts them are the options left out; the sweep
    // named by its quantity's key.
    {"pcb, the boxes as they start", Wizard::pcb, 3,
     {{"Text1(1)", "1"}, {"Text1(2)", "0.3"}, {"Text1(3)", "0.2"}, {"Option3", nullptr}},
     "Command1",
     {"pcb", "--lands", "3", "--reference", "1", "--width", "0.3", "--spacing", "0.2", "--sweep",
      "pcb.permittivity"}},
    {"ribbon, the boxes as they start", Wizard::ribbon, 3,
     {{"Textrw", "0.19"}, {"Texts", "1.27"}},
     "commandenter",
     {"ribbon", "--wires", "3", "--radius", "0.19", "--pitch", "1.27"}},
};

// Each row breaks one rule and must draw a single message from the window. In "ribbon, overlap",
// radius plus insulation is 0.5 + 0.25 = 0.75, and twice that, 1.5, exceeds the pitch of 1.27. In
// the last row two wires are announced but the second is left blank, which the command sees as one
// --wire too few.
const Case kRefusals[] = {
    {"pcb, spacing", Wizard::pcb, 3,
     {{"Text1(0)", "10"}, {"Text1(1)", "1"}, {"Text1(2)", "0.3"}, {"Text1(3)", "0"}, {"Text1(5)", "1.194"},
      {"Text1(6)", "4.7"}},
     "Command1",
     {"pcb", "--lands", "3", "--segments", "10", "--reference", "1", "--width", "0.3", "--spacing", "0",
      "--thickness", "1.194", "--permittivity", "4.7"}},
    {"pcb, reference", Wizard::pcb, 3,
     {{"Text1(0)", "10"}, {"Text1(1)", "4"}, {"Text1(2)", "0.3"}, {"Text1(3)", "0.2"}, {"Text1(5)", "1.194"},
      {"Text1(6)", "4.7"}},
     "Command1",
     {"pcb", "--lands", "3", "--segments", "10", "--reference", "4", "--width", "0.3", "--spacing", "0.2",
      "--thickness", "1.194", "--permittivity", "4.7"}},
    {"ribbon, overlap", Wizard::ribbon, 3,
     {{"Textnf", "5"}, {"Textiref", "2"}, {"Textrw", "0.5"}, {"Texttd", "0.25"}, {"Texter", "3.5"},
      {"Texts", "1.27"}},
     "commandenter",
     {"ribbon", "--wires", "3", "--terms", "5", "--reference", "2", "--radius", "0.5", "--insulation", "0.25",
      "--permittivity", "3.5", "--pitch", "1.27"}},
    {"ribbon, missing", Wizard::ribbon, 3,
     {{"Textnf", "5"}, {"Textiref", "2"}, {"Textrw", "0.19"}, {"Texttd", "0.25"}, {"Texter", "3.5"}},
     "commandenter",
     {"ribbon", "--wires", "3", "--terms", "5", "--reference", "2", "--radius", "0.19", "--insulation", "0.25",
      "--permittivity", "3.5"}},
    {"wires overlapping", Wizard::wire, 3,
     {{"Command1(0)", ""}, {"textER(0)", "1"}, {"TextMUR(0)", "1"}, {"TextR0(0)", "0.5"}, {"Command2(0)", ""},
      {"TextR(0)", "0.5"}, {"TextX(0)", "0.01"}, {"TextY(0)", "0"}, {"CommandNEXT(0)", ""}, {"TextR(0)", "0.5"},
      {"TextX(0)", "0.0105"}, {"TextY(0)", "0"}},
     "Commandenter(0)",
     {"wires", "--layout", "free", "--wires", "2", "--er", "1", "--mur", "1", "--r0", "0.5", "--wire", "0.5,0.01,0",
      "--wire", "0.5,0.0105,0"}},
    {"wires, the last one missing", Wizard::wire, 3,
     {{"Command1(2)", ""}, {"textER(2)", "1"}, {"TextMUR(2)", "1"}, {"Command2(2)", ""}, {"TextR(2)", "0.5"},
      {"TextX(2)", "0.01"}, {"TextY(2)", "0"}, {"CommandNEXT(2)", ""}},
     "Commandenter(2)",
     {"wires", "--layout", "plane", "--wires", "2", "--er", "1", "--mur", "1", "--wire", "0.5,0.01,0"}},
};

// The name is read up to its terminating null, so the window names in the line type table must be
// null-terminated.
QString windowOf(Wizard w) { return QString::fromUtf8(linetypes::lineType(w).window.data()); }

// Path of the wizard's L file, or of its C file when capacitance is true, in the data folder the
// windows use. Callers loop over {false, true} to handle the pair.
std::string pairFile(Wizard w, bool capacitance) {
    const linetypes::LineType& t = linetypes::lineType(w);
    const std::string_view name = capacitance ? t.fileC : t.fileL;
    return ui::dataFilePath(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

// The wizard as the analysis window opens it, filled in and computed.
void runWindow(const Case& c) {
    // The tests count the messages of a single case, so none may carry over from the case before.
    uitest::reset();
    // A pair keeps the records beyond a shorter write: each case starts without one.
    for (bool capacitance : {false, true}) QFile::remove(QString::fromStdString(pairFile(c.wizard, capacitance)));
    auto* input = ui::windowAs<forminput>(QStringLiteral("forminput"));
    // Set before the wizard opens, because no case enters a conductor count in the wizard itself.
    input->nn = static_cast<int16_t>(c.nn);
    openWizard(input, linetypes::lineType(c.wizard));
    const QString w = windowOf(c.wizard);
    // The order of entries matters: the wires wizard takes its wires one after another through the
    // same boxes, so TextR(1) gets 0.5, CommandNEXT(1) moves on, and TextR(1) then gets 0.4 for
    // the second wire.
    for (const Entry& e : c.entries) {
        // The null test comes first, since the other two branches expect a text or a button. The
        // prefix match below is case-sensitive, so a button named like the ribbon's "commandenter"
        // would be typed into if listed as an entry; it is given as the go button instead.
        if (!e.text) uitest::check(w, e.control);
        else if (QString::fromUtf8(e.control).startsWith(u"Command")) click(w, e.control);
        else type(w, e.control, QString::fromUtf8(e.text));
    }
    click(w, c.go);
}

// Messages after the sweep option's note.
std::vector<ui::Message> refusals() {
    std::vector<ui::Message> m;
    // Filters by title and not by position, so the same check serves swept cases, which have the
    // note, and unswept ones, which do not.
    for (const ui::Message& x : uitest::messages())
        if (x.title != u"程序信息") m.push_back(x);
    return m;
}

// Stricter than ==: 0.0 and -0.0 count as different, while two NaNs with the same bits count as
// equal.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A file that cannot be opened reads as empty, so it differs from any file with content.
QByteArray bytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class CliWizardTest : public uitest::WindowTest {};

// For each case the window runs first and leaves its pair in the data folder; the command then
// runs twice, into a temporary folder, so the window's files stay in place for both comparisons.
TEST_F(CliWizardTest, CsvHoldsTheWindowsRecordFilesBitForBit) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        runWindow(c);
        ASSERT_TRUE(refusals().empty()) << refusals()[0].text.toStdString();
        QTemporaryDir dir;
        const QString csvPath = dir.filePath(QStringLiteral("m.csv"));
        const clirun::Run cli = clirun::run(c.arguments + QStringList{"--format", "csv", "-o", csvPath});
        ASSERT_EQ(cli.status, 0) << cli.err;
        const readback::MatrixCsv csv = readback::readMatrixCsv(csvPath.toStdString());
        ASSERT_TRUE(csv.ok);
        // The number of sets and the matrix order come from the highest set and row numbers in the
        // CSV. The order is not c.nn, because the matrices leave out the reference conductor: nn 3
        // gives n 2.
        int sets = 0, n = 0;
        for (const auto& [key, v] : csv.values) sets = std::max(sets, std::get<0>(key)), n = std::max(n, std::get<2>(key));
        EXPECT_EQ(sets, c.arguments.contains("--sweep") ? 9 : 1);
        // The matrix files count sets from 0 and the CSV from 1, hence s + 1 in the lookups below.
        for (int s = 0; s < sets; ++s) {
            const auto l = readback::readMatrixFileSet(pairFile(c.wizard, false), n, s);
            const auto cc = readback::readMatrixFileSet(pairFile(c.wizard, true), n, s);
            // Index into the stored upper triangle, row by row: for n = 3 the pairs (1,1), (1,2),
            // (1,3), (2,2), (2,3), (3,3) are k = 0 to 5. The CSV has the full matrix, so each
            // stored value is checked at (i, j) and at (j, i).
            size_t k = 0;
            for (int i = 1; i <= n; ++i)
                for (int j = i; j <= n; ++j, ++k)
                    for (auto [a, b] : {std::pair{i, j}, std::pair{j, i}}) {
                        // at() throws for an absent entry, so a gap in the CSV fails the test and
                        // is not compared as a zero.
                        EXPECT_TRUE(sameBits(csv.values.at({s + 1, "L", a, b}), l.at(k))) << s << a << b;
                        EXPECT_TRUE(sameBits(csv.values.at({s + 1, "C", a, b}), cc.at(k))) << s << a << b;
                    }
        }
        // det writes the window's pair, byte for byte.
        const clirun::Run det = clirun::run(c.arguments + QStringList{"--format", "det", "--into", dir.path()});
        ASSERT_EQ(det.status, 0) << det.err;
        for (bool capacitance : {false, true}) {
            const std::string window = pairFile(c.wizard, capacitance);
            // The part after the last slash: the command must give its files the same names as the
            // window's pair.
            const std::string name = window.substr(window.rfind('/') + 1);
            EXPECT_EQ(bytes(dir.filePath(QString::fromStdString(name)).toStdString()), bytes(window)) << name;
        }
    }
}

TEST_F(CliWizardTest, RefusesWithTheWindowsMessageAndStatusTwo) {
    for (const Case& c : kRefusals) {
        SCOPED_TRACE(c.name);
        runWindow(c);
        // Asserted, not merely expected, because refusals()[0] is read below.
        ASSERT_EQ(refusals().size(), 1u);
        const clirun::Run cli = clirun::run(c.arguments);
        EXPECT_EQ(cli.status, 2);
        EXPECT_EQ(cli.out, "");
        // The window's text stands alone on the line, without the "emcalc-cli pcb: " prefix that
        // errors in the options themselves carry.
        EXPECT_EQ(cli.err, refusals()[0].text.toStdString() + "\n");
    }
}

TEST_F(CliWizardTest, DetGoesToTheDataFolderTheWindowsReadByDefault) {
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Changes the child process alone. Without --into the command writes to its default data
    // folder, which this places under the temporary home, so the user's own files are left
    // untouched.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(EMCALC_CLI), kCases[0].arguments + QStringList{"--format", "det"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    // The capital L and small c matter on a case-sensitive file system.
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("emcalc/pcb_L.det"))));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("emcalc/pcb_c.det"))));
}

// A swept run's nine RLGC files are written all or none: a folder in the place of the
// fifth leaves no file of the set behind.
TEST(CliWizardRlgc, ASetThatCannotBeWrittenWholeLeavesNoFile) {
    QTemporaryDir dir;
    // The nine sets go to line_1.rlgc to line_9.rlgc. A folder with the fifth name blocks that
    // file while the other eight names stay free.
    ASSERT_TRUE(QDir(dir.path()).mkdir("line_5.rlgc"));
    const Case& swept = kCases[1];
    const clirun::Run cli =
        clirun::run(swept.arguments + QStringList{"--format", "rlgc", "-o", dir.filePath("line.rlgc")});
    // Status 1 is a failure to write; refused input gives 2.
    EXPECT_EQ(cli.status, 1);
    // Lists files and not folders, so the blocking folder itself does not count as a leftover.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    // rmdir removes only an empty folder, so its success also shows that nothing was put inside.
    ASSERT_TRUE(QDir(dir.path()).rmdir("line_5.rlgc"));
    // The same run with the obstacle gone: its success shows that the folder was the cause of the
    // failure. Exactly nine files also means no temporary file remains.
    const clirun::Run written =
        clirun::run(swept.arguments + QStringList{"--format", "rlgc", "-o", dir.filePath("line.rlgc")});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 9);
}

// What a wizard command cannot take is refused before anything is computed or written:
// an argument none of them takes, and an --into that is no existing folder.
TEST(CliWizardUsage, ExtraArgumentsAndAMissingIntoFolderAreRefused) {
    QTemporaryDir dir;
    // Several levels are missing, so the check of "no" below would notice even the first of them
    // being created.
    const QString missing = dir.filePath("no/such/folder");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const clirun::Run extra = clirun::run(c.arguments + QStringList{"stray"});
        EXPECT_EQ(extra.status, 2);
        EXPECT_NE(extra.err.find("unexpected argument"), std::string::npos) << extra.err;
        const clirun::Run into = clirun::run(c.arguments + QStringList{"--format", "det", "--into", missing});
        EXPECT_EQ(into.status, 2);
        EXPECT_NE(into.err.find("is not an existing folder"), std::string::npos) << into.err;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));
    }
}

// --help shows what a left-out option takes, and the CSV names the swept quantity by its key
// beside its name.
TEST(CliWizardTable, HelpShowsTheDefaultsAndTheCsvTheSweptKey) {
    const clirun::Run help = clirun::run({"pcb", "--help"});
    EXPECT_EQ(help.status, 0);
    // The two defaults are the values the first pcb case types out in full. Spread evenly over
    // nine sets, 0.6 to 1.4 times means steps of 0.1.
    for (const char* expected : {"--thickness", "Default: 1.194.", "Default: 4.7.", "0.6 to 1.4 times"})
        EXPECT_NE(help.out.find(expected), std::string::npos) << expected << "\n" << help.out;
    const clirun::Run wires = clirun::run({"wires", "--help"});
    for (const char* expected : {"--layout", "free, shield or plane", "--wire <R,X,Y>", "free: R,X,Y;", "shield: R,D,THETA;"})
        EXPECT_NE(wires.out.find(expected), std::string::npos) << expected << "\n" << wires.out;

    // Without --format the CSV goes to standard output. The leading line break in the expected
    // text makes the match begin at the start of a line, and the key must follow directly after
    // the name.
    const clirun::Run csv = clirun::run(kCases[1].arguments);
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_NE(csv.out.find("\n# swept: 板厚度 (mm)\n# swept key: pcb.thickness\n"), std::string::npos) << csv.out;
    // width is a valid option of pcb but not a quantity it can sweep, so the refusal has to list
    // the three it can.
    const clirun::Run refused = clirun::run({"pcb", "--lands", "3", "--sweep", "width"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "emcalc-cli pcb: --sweep takes spacing, thickness or permittivity\n");
}

}  // namespace
