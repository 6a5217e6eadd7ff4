// emcalc-cli pcb, ribbon and wires with the circuit models: Touchstone files of a length
// of the line straight from the wizard's double-precision matrices (against scikit-rf's own
// line model, and one file per set of a sweep), the modal SPICE model for every line count,
// and the CPL form refused where ngspice's CPL model fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "clirun.h"

namespace {

// The arguments begin with the subcommand itself, so callers append further options behind them.
// Land 1 is the reference, which leaves lands - 1 signal conductors: pcb(2) gives one line with 2
// ports, pcb(3) two lines with 4 ports.
QStringList pcb(int lands) {
    return {"pcb",
            "--lands",
            QString::number(lands),
            "--segments",
            "10",
            "--reference",
            "1",
            "--width",
            "0.3",
            "--spacing",
            "0.2",
            "--thickness",
            "1.194",
            "--permittivity",
            "4.7"};
}
// Four decades in 60 equal logarithmic steps, 15 to a decade. The sweep test looks for this length
// and start frequency as text in the files (LEN = 0.75 m, first row 1e+06), so a change here must
// be made there too.
const QStringList kBand{"--length", "0.75", "--start", "1e6", "--stop", "1e10", "--points", "61", "--log"};

// A file that cannot be opened reads as empty text, so a missing output fails the caller's search
// for a string.
std::string readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

TEST(WizardTouchstone, ALosslessLineIsScikitRfsLineModel) {
    // The status is nonzero both when the interpreter is absent and when the import fails; either
    // way the test is skipped. The comparison below starts the same interpreter by the same path.
    if (std::system("/usr/bin/python3 -c 'import skrf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no scikit-rf";
    struct Case {
        const char* name;
        QStringList arguments;
    };
    // Each case has one signal conductor besides its reference, a land, a plane or the other wire,
    // so all of them fit the one .s2p name used below.
    const Case cases[] = {
        {"a board land over its reference land", pcb(2)},
        {"a wire above a plane",
         {"wires", "--layout", "plane", "--wires", "1", "--er", "2.2", "--mur", "1", "--wire", "0.5,0.01,0"}},
        {"two ribbon wires",
         {"ribbon", "--wires", "2", "--terms", "5", "--reference", "1", "--radius", "0.19", "--insulation",
          "0.25", "--permittivity", "3.5", "--pitch", "1.27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath("line.s2p");
        const clirun::Run r =
            clirun::run(c.arguments + kBand + QStringList{"--format", "touchstone", "-o", file});
        ASSERT_EQ(r.status, 0) << r.err;
        QProcess py;
        // The comparison is made by the script at SKRF_LINE, which gets the file as its only
        // argument. Its exit code is the verdict, and its output is shown only on failure.
        py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(SKRF_LINE), file});
        py.waitForFinished(60000);
        EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardOutput().toStdString()
                                    << py.readAllStandardError().toStdString();
    }
}

TEST(WizardTouchstone, ASweepWritesOneFilePerSetWithTheLinesPorts) {
    QTemporaryDir dir;
    const QString file = dir.filePath("board.s4p");
    // No -o here, so that the refusals at the end can reuse the same run without a file or with a
    // wrong one.
    const QStringList sweep = pcb(3) + QStringList{"--sweep", "spacing", "--format", "touchstone"} + kBand;
    const clirun::Run r = clirun::run(sweep + QStringList{"-o", file});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string names;
    for (int k = 1; k <= 9; ++k)
        names += dir.filePath("board_" + QString::number(k) + ".s4p").toStdString() + "\n";
    // Standard output lists the paths written, one a line in set order; the set number goes
    // between the base name and the suffix, as in board_1.s4p.
    EXPECT_EQ(r.out, names);
    for (int k = 1; k <= 9; ++k) {
        const std::string text = readAll(dir.filePath("board_" + QString::number(k) + ".s4p"));
        // All near ends are numbered before the far ends, so with two signal conductors port 3 is
        // the far end of conductor 1.
        EXPECT_NE(
            text.find("! port 1: conductor 1, near end (z = 0)\n! port 2: conductor 2, near end (z = 0)\n"
                      "! port 3: conductor 1, far end (z = LEN)\n"),
            std::string::npos);
        EXPECT_NE(text.find("! set " + std::to_string(k) + ": "), std::string::npos);
        EXPECT_NE(text.find("! LEN = 0.75 m"), std::string::npos);
        // The first data row must follow the option line directly. The 50 is the reference
        // impedance used when --z0 is not given.
        EXPECT_NE(text.find("\n# HZ S RI R 50\n1e+06 "), std::string::npos);
    }
    // The name given serves only as a pattern for the numbered ones.
    EXPECT_FALSE(QFile::exists(file));

    // Nine files cannot go to standard output, nor a file named for other ports.
    struct Refusal {
        QStringList more;
        const char* err;
    };
    const Refusal refusals[] = {
        {{}, "emcalc-cli pcb: a sweep's sets need -o FILE: one Touchstone file each, FILE_1 to FILE_9\n"},
        {{"-o", dir.filePath("board.s2p")}, "emcalc-cli pcb: the line has 4 ports; name the file .s4p, not "},
    };
    for (const Refusal& x : refusals) {
        const clirun::Run bad = clirun::run(sweep + x.more);
        EXPECT_EQ(bad.status, 2);
        // Only the start is compared, as the second message goes on after the text given here.
        EXPECT_EQ(bad.err.rfind(x.err, 0), 0u) << bad.err;
        EXPECT_EQ(bad.out, "");
    }
}

TEST(WizardTouchstone, ALineAndABandItCannotTakeAreRefused) {
    struct Case {
        QStringList band;
        const char* err;
    };
    // Each case breaks one rule. The nan length has its own case because nan compares false with
    // every number, so a plain "length <= 0" test would let it pass.
    const Case cases[] = {
        {{"--start", "1e6", "--stop", "1e9", "--points", "11"}, "--length must be a length above 0 m"},
        {{"--length", "0", "--start", "1e6", "--stop", "1e9", "--points", "11"},
         "--length must be a length above 0 m"},
        {{"--length", "nan", "--start", "1e6", "--stop", "1e9", "--points", "11"},
         "--length must be a length above 0 m"},
        {{"--length", "1", "--start", "1e9", "--stop", "1e6", "--points", "11"},
         "the frequencies must not be negative and must increase from --start to --stop"},
        {{"--length", "1", "--start", "0", "--stop", "1e6", "--points", "11", "--log"},
         "a logarithmic band must start above 0 Hz"},
        {{"--length", "1", "--start", "1", "--stop", "1e6", "--points", "11", "--z0", "0"},
         "--z0 must be an impedance from 0.001 to 1e6 ohm"},
    };
    for (const Case& c : cases) {
        const clirun::Run r = clirun::run(pcb(2) + QStringList{"--format", "touchstone"} + c.band);
        EXPECT_EQ(r.status, 2) << c.err;
        // The whole of standard error is compared, so a second message would fail too. With no -o,
        // the empty standard output shows that no partial file was printed.
        EXPECT_EQ(r.err, std::string("emcalc-cli pcb: ") + c.err + "\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(WizardSpice, TheModalModelTakesEveryLineCountAndCplAtMostEight) {
    struct Case {
        int lands;
        bool cpl;  // the CPL form is written
    };
    // The CPL limit counts signal lines, not lands: 9 lands make 8 lines, the most it takes, and
    // 10 lands make 9, the first count refused.
    const Case cases[] = {{2, true}, {9, true}, {10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lands);
        const int n = c.lands - 1;
        // Near-end nodes come first, then far-end ones, each group closed by its reference: 3
        // lands give " n1 n2 nref f1 f2 fref".
        std::string ports;
        for (const char* end : {"n", "f"}) {
            for (int i = 1; i <= n; ++i) ports += " " + std::string(end) + std::to_string(i);
            ports += std::string(" ") + end + "ref";
        }
        const clirun::Run spice = clirun::run(pcb(c.lands) + QStringList{"--format", "spice"});
        EXPECT_EQ(spice.status, 0) << spice.err;
        EXPECT_NE(spice.out.find(".subckt emcalc_set1" + ports + " params: len=1\n"), std::string::npos);
        // Finding the element numbered n, for example "T9 mn9" with 10 lands, shows that the model
        // reaches the last of its n modes.
        EXPECT_NE(spice.out.find("\nT" + std::to_string(n) + " mn" + std::to_string(n)), std::string::npos);

        QTemporaryDir dir;
        const QString file = dir.filePath("lands.cir");
        const clirun::Run cpl = clirun::run(pcb(c.lands) + QStringList{"--format", "cpl", "-o", file});
        if (c.cpl) {
            EXPECT_EQ(cpl.status, 0) << cpl.err;
            // The CPL text goes to the file, not to standard output, and must carry its note on
            // resistance.
            EXPECT_NE(readAll(file).find("needs R > 0"), std::string::npos);
        } else {
            EXPECT_EQ(cpl.status, 2);
            EXPECT_EQ(cpl.err,
                      "emcalc-cli pcb: ngspice's CPL model takes at most 8 lines, this run has 9; "
                      "--format spice writes the exact modal model\n");
            // The refusal must leave no file behind, not even an empty one.
            EXPECT_FALSE(QFile::exists(file));
        }
    }
}

}  // namespace
