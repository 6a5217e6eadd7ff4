// emcalc-cli microstrip and stripline: the wizard's own numbers in every format, the
// synthesis confirmed by a forward run, and each refusal with its message and status 2.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

#include "clirun.h"
#include "matrixpair.h"
#include "planelines.h"

namespace {

// Sets what clirun::run returns (status, out and err) against results the tests compute directly
// with the plane functions. The geometry for that comes from defaults(), so the summary and det
// comparisons hold only while the command's own defaults agree with the wizard's initial texts.
// The synthesis test takes another path: it reads the value one command found and feeds it to a
// second command. The refusal table needs no geometry. The tests share no state and can run in any
// order.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// Takes the initial texts in the order parameters() lists them, since check() receives them by
// position, not by name. Only the geometry is kept from the check, so the initial texts themselves
// must be valid entries.
plane::Geometry defaults(plane::Kind kind) {
    std::vector<std::string> texts;
    for (const wizard::Parameter& p : plane::parameters(kind)) texts.emplace_back(p.initial);
    return plane::check(kind, texts).geometry;
}

TEST(CliPlane, SummaryIsTheWizardsOwnFigures) {
    for (plane::Kind kind : {plane::Kind::microstrip, plane::Kind::stripline}) {
        const plane::Geometry g = defaults(kind);
        const plane::Run r = plane::run(g, &linetypes::swept::planeHeight);
        // No geometry option is passed, so the command has to fall back on its own defaults, and
        // its sweep has to be the height that planeHeight selects above.
        const clirun::Run cli = clirun::run({kind == plane::Kind::microstrip ? "microstrip" : "stripline", "--sweep",
                                             "height", "--format", "summary"});
        ASSERT_EQ(cli.status, 0) << cli.err;
        EXPECT_EQ(cli.out, joined(plane::matrixRun(g, &linetypes::swept::planeHeight, r.sets).figures));
        // The equality above would also hold if both sides had lost a figure, so the two that
        // matter are looked for by name.
        EXPECT_NE(cli.out.find("Zdiff = "), std::string::npos);
        EXPECT_NE(cli.out.find("εr,eff = "), std::string::npos);
    }
}

TEST(CliPlane, EveryFormatIsWritten) {
    for (const char* format : {"csv", "spice", "rlgc"}) {
        const clirun::Run cli = clirun::run({"microstrip", "--lands", "3", "--cover-thickness", "0.02", "--format", format});
        EXPECT_EQ(cli.status, 0) << format << cli.err;
        EXPECT_FALSE(cli.out.empty()) << format;
    }
    // det: the pair the window writes, holding the solver's doubles.
    QTemporaryDir dir;
    const clirun::Run cli = clirun::run({"stripline", "--lands", "3", "--format", "det", "--into", dir.path()});
    ASSERT_EQ(cli.status, 0) << cli.err;
    // The command overrides the lands alone, so the expected geometry is the default one with that
    // single field changed; the null sweep below matches the absent --sweep.
    plane::Geometry g = defaults(plane::Kind::stripline);
    g.lands = 3;
    QTemporaryDir own;
    const std::string mine = own.path().toStdString(), theirs = dir.path().toStdString();
    ASSERT_TRUE(records::writeMatrixPair({mine + "/plane_L.det", mine + "/plane_c.det"},
                                         plane::matrixSets(plane::run(g, nullptr).sets)));
    for (const char* file : {"/plane_L.det", "/plane_c.det"}) {
        QFile a(QString::fromStdString(mine + file)), b(QString::fromStdString(theirs + file));
        // Both files must open first: two unopened files would each read as empty and compare
        // equal.
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << file;
        EXPECT_EQ(a.readAll(), b.readAll()) << file;
    }
}

// The width or gap found, entered again, gives the target within 0.01 ohm.
TEST(CliPlane, ASynthesisIsConfirmedByAForwardRun) {
    // The target option has to follow every geometry option in arguments, because the forward run
    // keeps just what stands before it.
    struct Case {
        const char* name;
        QStringList arguments;
        const char* solvedOption;
        const char* figure;
        double ohms;
    };
    const Case cases[] = {
        {"50 ohm", {"microstrip", "--lands", "1", "--height", "1.6", "--er", "4.5", "--target-z0", "50"}, "--width",
         "Z1 = ", 50},
        {"100 ohm differential", {"microstrip", "--target-zdiff", "100", "--solve", "gap"}, "--gap", "Zdiff = ", 100},
    };
    for (const Case& c : cases) {
        const clirun::Run found = clirun::run(c.arguments + QStringList{"--format", "summary"});
        ASSERT_EQ(found.status, 0) << c.name << found.err;
        const std::string first = found.out.substr(0, found.out.find('\n'));
        // The value lies between "= " and " mm". Were the line "w = 2.95 mm", eq would be 2 and mm
        // 8, so four characters from position 4 give "2.95".
        const size_t eq = first.find("= "), mm = first.find(" mm");
        ASSERT_NE(mm, std::string::npos) << first;
        const QString value = QString::fromStdString(first.substr(eq + 2, mm - eq - 2));
        // Cuts the list at the first --target option. The 50 ohm case keeps its first seven
        // arguments; the differential case keeps "microstrip" alone, which also drops --solve gap.
        QStringList again = c.arguments.mid(0, c.arguments.indexOf(c.arguments.filter("--target").first()));
        again << c.solvedOption << value << "--format" << "summary";
        const clirun::Run forward = clirun::run(again);
        ASSERT_EQ(forward.status, 0) << forward.err;
        const size_t at = forward.out.find(c.figure);
        ASSERT_NE(at, std::string::npos);
        // stod stops at the first character that is not part of the number, so whatever follows
        // the figure does no harm.
        EXPECT_NEAR(std::stod(forward.out.substr(at + std::strlen(c.figure))), c.ohms, 0.01) << c.name;
    }
}

TEST(CliPlane, RefusalsSayWhyWithStatus2) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // A message may be part of the full text, as it is searched for in err. Some rows refuse one
    // value, such as 12 lands where 1 to 9 are allowed; others refuse a combination, such as a gap
    // sweep with a single land.
    const Case cases[] = {
        {{"microstrip", "--width", "0"}, "线宽应大于0 mm且不大于1000 mm"},
        {{"microstrip", "--lands", "12"}, "导体数目应为1到9的整数"},
        {{"stripline", "--height", "0.03"}, "导体超出两平面之间的介质"},
        // Regression: a stripline entry beyond the shared rows was named from the microstrip rows.
        {{"stripline", "--offset", "x"}, "偏离中心距离应不小于-1000 mm且不大于1000 mm"},
        {{"microstrip", "--cover-er", "0.5"}, "覆盖层相对介电常数应不小于1且不大于1000"},
        {{"microstrip", "--sweep", "er"}, "--sweep takes width, gap or height"},
        {{"microstrip", "--lands", "1", "--sweep", "gap"}, "单根导体没有线间距可扫描"},
        {{"microstrip", "--lands", "1", "--target-z0", "500"}, "目标阻抗无法达到: 线宽在 0.004 mm 至 4 mm 之间时"},
        {{"microstrip", "--target-z0", "50"}, "目标特性阻抗 Z0 只用于单根导体"},
        {{"microstrip", "--lands", "1", "--target-zdiff", "100"}, "目标差分阻抗 Zdiff 只用于一对导体"},
        {{"microstrip", "--target-zdiff", "100", "--solve", "height"}, "--solve takes width or gap"},
        {{"microstrip", "--target-zdiff", "abc"}, "the target is a positive number of ohms"},
        {{"microstrip", "--target-zdiff", "100", "--sweep", "width"}, "no --sweep with it"},
        {{"stripline", "--format", "gerber"}, "--format takes"},
    };
    for (const Case& c : cases) {
        const clirun::Run r = clirun::run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // A refusal must come before anything is written, so that a caller reading standard output
        // gets no partial result.
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
