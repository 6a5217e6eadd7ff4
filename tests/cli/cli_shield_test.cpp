// emcalc-cli shield against the calculator windows: for each calculator, what the result
// window shows, and the window's own message for what it refuses.
#include <QComboBox>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "clirun.h"
#include "uitest.h"

namespace {

// Keeps each calculation twice in one table row, as window entries and as command arguments, so
// that a single loop can run both and compare the texts. walk() resets the windows, goes from the
// start window through the menu and source choices to the calculator and presses its button. The
// tests then look at the result window or the recorded messages, which belong to the latest walk
// only. The remaining tests use the command alone, for usage errors, help text and the places
// output can go.
struct Input {
    const char* control;
    const char* text;  // a list entry's position for a list, else the text typed
};

// The three numbers become option names, so 2 selects "Opt2". What a source number means depends
// on sourceWindow: in Frmsub1 the options 1, 2 and 3 are plane, magnetic and electric, while in
// Frmsub6 magnetic is 1 and electric is 2. The arguments leave out the leading "shield", which the
// tests put in front.
struct Case {
    const char* name;
    int entry, source, shape;  // menu entry, source option, hole shape (0 none)
    const char *sourceWindow, *calculator;
    std::vector<Input> inputs;
    QStringList arguments;  // the same for emcalc-cli
};

// Control numbers have no fixed meaning across calculators: the frequency is Text1 for a solid
// wall but Text2 for holes, so each row needs its own pairing with the options. Metals are given
// to the command by English name, Chinese name or list position; position 3 pairs with both 铁 and
// iron, and the circular holes pass 4 as it stands.
const Case kCases[] = {
    {"solid, plane wave", 1, 1, 0, "Frmsub1", "Frmsub2",
     {{"Text1", "1"}, {"Text2", "0.01"}, {"Combo1", "0"}},
     {"solid", "--source", "plane", "--material", "copper", "--f", "1", "--l", "0.01"}},
    {"solid, magnetic, iron", 1, 2, 0, "Frmsub1", "Frmsub2",
     {{"Text1", "0.3"}, {"Text2", "0.05"}, {"Text3", "10"}, {"Combo1", "3"}},
     {"solid", "--source", "magnetic", "--material", "铁", "--f", "0.3", "--l", "0.05", "--r", "10"}},
    // Thin walls before a near source take the multiple-reflection correction.
    {"solid, foil before a loop", 1, 2, 0, "Frmsub1", "Frmsub2",
     {{"Text1", "0.001"}, {"Text2", "0.001"}, {"Text3", "1"}, {"Combo1", "0"}},
     {"solid", "--source", "magnetic", "--material", "copper", "--f", "0.001", "--l", "0.001", "--r", "1"}},
    {"solid, thin wall before a wire", 1, 3, 0, "Frmsub1", "Frmsub2",
     {{"Text1", "10"}, {"Text2", "0.002"}, {"Text3", "50"}, {"Combo1", "2"}},
     {"solid", "--source", "electric", "--material", "gold", "--f", "10", "--l", "0.002", "--r", "50"}},
    {"rectangular holes", 2, 1, 1, "Frmsub1", "Frmsub9",
     {{"Com1", "5"}, {"Text1", "0.5"}, {"Text2", "1000"}, {"Text3", "0.5"}, {"Text4", "0.2"}, {"Text5", "0.1"},
      {"Text6", "2"}},
     {"rect-holes", "--source", "plane", "--material", "aluminium", "--l", "0.5", "--f", "1000", "--w", "0.5",
      "--k", "0.2", "--b", "0.1", "--n", "2"}},
    {"circular holes, electric", 2, 3, 2, "Frmsub1", "Frmsub10",
     {{"Com1", "4"}, {"Text1", "0.5"}, {"Text2", "100"}, {"Text3", "0.4"}, {"Text5", "0.1"}, {"Text4", "3"},
      {"Text6", "20"}},
     {"round-holes", "--source", "electric", "--material", "4", "--l", "0.5", "--f", "100", "--D", "0.4", "--b",
      "0.1", "--n", "3", "--r", "20"}},
    {"double layer", 3, 2, 0, "Frmsub1", "Frmsub5",
     {{"Text1", "1000"}, {"Text2", "0.01"}, {"Text3", "5"}, {"Text5", "0.02"}, {"Text6", "1"}, {"Combo1", "0"},
      {"Combo2", "3"}},
     {"double", "--source", "magnetic", "--material", "copper", "--material2", "iron", "--f", "1000", "--l1",
      "0.01", "--r1", "5", "--l2", "0.02", "--r2", "1"}},
    {"enclosure", 4, 1, 0, "Frmsub6", "Frmsub7",
     {{"Text1", "100"}, {"Text2", "0.1"}, {"Text3", "30"}, {"Text4", "20"}, {"Text5", "10"}, {"Combo1", "5"}},
     {"enclosure", "--source", "magnetic", "--material", "铝", "--f", "100", "--t", "0.1", "--a", "30", "--b",
      "20", "--h", "10"}},
};

// The refused entries: the window's message, and status 2.
const Case kRefusals[] = {
    {"field missing", 1, 1, 0, "Frmsub1", "Frmsub2", {{"Text1", "1"}, {"Combo1", "0"}},
     {"solid", "--source", "plane", "--material", "copper", "--f", "1"}},
    {"distance missing", 3, 3, 0, "Frmsub1", "Frmsub5",
     {{"Text1", "1000"}, {"Text2", "0.01"}, {"Text5", "0.02"}, {"Text6", "1"}, {"Combo1", "0"}, {"Combo2", "3"}},
     {"double", "--source", "electric", "--material", "copper", "--material2", "iron", "--f", "1000", "--l1",
      "0.01", "--l2", "0.02", "--r2", "1"}},
    {"not a number", 2, 1, 1, "Frmsub1", "Frmsub9",
     {{"Com1", "5"}, {"Text1", "0.5"}, {"Text2", "1e3x"}, {"Text3", "0.5"}, {"Text4", "0.2"}, {"Text5", "0.1"},
      {"Text6", "2"}},
     {"rect-holes", "--source", "plane", "--material", "aluminium", "--l", "0.5", "--f", "1e3x", "--w", "0.5",
      "--k", "0.2", "--b", "0.1", "--n", "2"}},
    {"no metal", 4, 2, 0, "Frmsub6", "Frmsub7",
     {{"Text1", "100"}, {"Text2", "0.1"}, {"Text3", "30"}, {"Text4", "20"}, {"Text5", "10"}},
     {"enclosure", "--source", "electric", "--f", "100", "--t", "0.1", "--a", "30", "--b", "20", "--h", "10"}},
    {"wall as thick as the box", 4, 1, 0, "Frmsub6", "Frmsub7",
     {{"Text1", "100"}, {"Text2", "30"}, {"Text3", "3"}, {"Text4", "2"}, {"Text5", "1"}, {"Combo1", "0"}},
     {"enclosure", "--source", "magnetic", "--material", "copper", "--f", "100", "--t", "30", "--a", "3", "--b",
      "2", "--h", "1"}},
};

void walk(const Case& c) {
    // Clears what the previous row left behind, so that the messages counted after the walk come
    // from this row alone.
    uitest::reset();
    uitest::win("frmstart")->show();
    uitest::check("frmstart", "Opt1");
    uitest::click("frmstart", "Command1");
    uitest::check("frmmain", QStringLiteral("Opt%1").arg(c.entry));
    uitest::click("frmmain", "Com1");
    uitest::check(c.sourceWindow, QStringLiteral("Opt%1").arg(c.source));
    uitest::click(c.sourceWindow, "Comm2");
    // Only menu entry 2, the holes, passes through the shape window; with shape 0 the calculator
    // follows the source window directly.
    if (c.shape) {
        uitest::check("Frmsub8", QStringLiteral("Opt%1").arg(c.shape));
        uitest::click("Frmsub8", "Com5");
    }
    // A control the row does not mention is left untouched, which is how the refusal rows get
    // their missing field or metal.
    for (const Input& in : c.inputs) {
        // The kind of control decides how text is used: the cast gives null for anything but a
        // list, so "3" picks a position in a list and is typed as a number elsewhere.
        if (qobject_cast<QComboBox*>(ui::control(uitest::win(c.calculator), QString::fromUtf8(in.control))))
            uitest::pick(c.calculator, in.control, QString::fromUtf8(in.text).toInt());
        else
            uitest::type(c.calculator, in.control, QString::fromUtf8(in.text));
    }
    // Ends in one of two ways that the callers tell apart: Frmsub3 becomes visible with the
    // result, or a message is recorded and it stays hidden.
    uitest::click(c.calculator, "Comm2");
}

class CliShieldTest : public uitest::WindowTest {};

TEST_F(CliShieldTest, PrintsWhatTheResultWindowShows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        walk(c);
        // Checked before the result is read, so that a row refused by mistake reports the window's
        // message. That message is fetched only when the check fails, when the list is known to
        // hold one.
        ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
        ASSERT_TRUE(uitest::visible("Frmsub3"));
        const clirun::Run cli = clirun::run(QStringList{"shield"} + c.arguments);
        EXPECT_EQ(cli.status, 0) << cli.err;
        EXPECT_EQ(cli.out, uitest::text("Frmsub3", "Text1").toStdString() + "\n");
        // The unrounded value is the same number, to more digits.
        const clirun::Run raw = clirun::run(QStringList{"shield"} + c.arguments + QStringList{"--raw"});
        // The tolerance is one percent of the rounded figure: a printed 20 accepts raw values from
        // 19.8 to 20.2.
        EXPECT_NEAR(std::stod(raw.out), std::stod(cli.out), 0.01 * std::abs(std::stod(cli.out)));
    }
}

TEST_F(CliShieldTest, RefusesWithTheWindowsMessageAndStatusTwo) {
    for (const Case& c : kRefusals) {
        SCOPED_TRACE(c.name);
        walk(c);
        // Exactly one message is required before its text is used below; none would leave nothing
        // to index, and a second would go unnoticed.
        ASSERT_EQ(uitest::messages().size(), 1u);
        EXPECT_FALSE(uitest::visible("Frmsub3"));
        const clirun::Run cli = clirun::run(QStringList{"shield"} + c.arguments);
        EXPECT_EQ(cli.status, 2);
        EXPECT_EQ(cli.out, "");
        // The message has to stand alone on its line, without the program's name before it.
        EXPECT_EQ(cli.err, uitest::messages()[0].text.toStdString() + "\n");
    }
}

TEST(CliShieldUsage, UnknownNamesAreUsageErrors) {
    // The third entry uses a source that solid accepts but enclosure does not, so names have to be
    // checked per calculator. The exact wording is left open here; only the status and some
    // message are required.
    for (const QStringList& a : {QStringList{"shield", "lead"}, QStringList{"shield", "solid", "--source", "sun"},
                                 QStringList{"shield", "enclosure", "--source", "plane"},
                                 QStringList{"shield", "solid", "--source", "plane", "--material", "wood"},
                                 QStringList{"shield", "solid", "--bogus", "1"}}) {
        const clirun::Run cli = clirun::run(a);
        EXPECT_EQ(cli.status, 2) << a.join(' ').toStdString();
        EXPECT_FALSE(cli.err.empty());
    }
}

// -o writes through what it names: a symbolic link stays a link with the new text in its
// target; a device or a pipe is written to, not replaced by a file.
TEST(CliOutput, WritesThroughLinksDevicesAndPipes) {
    namespace fs = std::filesystem;
    const QStringList shield{"shield", "solid", "--source", "plane", "--material", "copper", "--f", "1", "--l", "0.01"};
    // The text on standard output is the reference for the files below. It must not be empty, or
    // an output that was never written could still match it.
    const std::string want = clirun::run(shield).out;
    ASSERT_FALSE(want.empty());
    // Reads to the end of the file. For a pipe this means waiting for a writer to open it and then
    // until the last writer closes it.
    const auto read = [](const fs::path& p) {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    { std::ofstream(root / "target.txt") << "old"; }
    // The target is relative and so resolves from the link's own directory, whatever the working
    // directory is.
    fs::create_symlink("target.txt", root / "link.txt");
    const clirun::Run viaLink = clirun::run(shield + QStringList{"-o", QString::fromStdString((root / "link.txt").string())});
    EXPECT_EQ(viaLink.status, 0) << viaLink.err;
    // Both checks are needed: replacing the link by a plain file would give the right text under
    // link.txt but leave "old" in the target.
    EXPECT_TRUE(fs::is_symlink(root / "link.txt"));
    EXPECT_EQ(read(root / "target.txt"), want);

    const clirun::Run toNull = clirun::run(shield + QStringList{"-o", "/dev/null"});
    EXPECT_EQ(toNull.status, 0) << toNull.err;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const fs::path fifo = root / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reader must be under way before the command, since opening a pipe for writing waits for
    // a reader. The async policy forces a separate thread; a deferred call would start only at
    // get(), and the command before it would wait forever.
    std::future<std::string> reader = std::async(std::launch::async, [&] { return read(fifo); });
    const clirun::Run toFifo = clirun::run(shield + QStringList{"-o", QString::fromStdString(fifo.string())});
    EXPECT_EQ(toFifo.status, 0) << toFifo.err;
    EXPECT_EQ(reader.get(), want);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// The help writes the quantities as they are typed, --f; without a calculator it gives
// no calculator's units but points to the calculator's own help.
TEST(CliShieldUsage, HelpNamesTheQuantitiesAsTyped) {
    const clirun::Run all = clirun::run({"shield", "--help"});
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.out.find("  --f <VALUE>"), std::string::npos) << all.out;
    // The two leading spaces make this search exact: "  --f" does not contain "  -f", so only a
    // single-dash spelling would be found.
    EXPECT_EQ(all.out.find("  -f <VALUE>"), std::string::npos) << all.out;
    // The general help may mention no unit at the end of a line, whereas the solid and enclosure
    // help below must show MHz and cm beside their quantities.
    EXPECT_EQ(all.out.find("MHz\n"), std::string::npos) << all.out;
    const clirun::Run solid = clirun::run({"shield", "solid", "--help"});
    EXPECT_NE(solid.out.find("  --f <VALUE>          frequency, MHz"), std::string::npos) << solid.out;
    const clirun::Run box = clirun::run({"shield", "enclosure", "--help"});
    EXPECT_NE(box.out.find("  --h <VALUE>          height, cm"), std::string::npos) << box.out;
}

// Text that cannot reach standard output is a write failure, status 1, help included.
TEST(CliOutput, AFullStandardOutputIsAWriteFailure) {
    for (const char* args : {"--help", "--version", "shield --help",
                             "shield solid --source plane --material copper --f 1 --l 0.01"}) {
        // A shell is needed for the redirection. Every write to /dev/full fails as on a full disk;
        // the error text is discarded to keep the test log readable.
        const std::string command = std::string(EMCALC_CLI) + " " + args + " > /dev/full 2>/dev/null";
        // The result is a wait status, not the exit code, so it is unpacked with the macros below.
        // A program ended by a signal fails the first check, and one the shell cannot find gives
        // 127 instead of 1.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_EQ(WEXITSTATUS(status), 1) << args;
    }
}

}  // namespace
