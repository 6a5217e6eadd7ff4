// emcalc-cli touchstone end to end: the written file, read back as a Touchstone client
// reads it and closed with the task's sources and terminations, gives the voltages that
// emcalc-cli line gives at the entered frequency; scikit-rf reads the files of 1, 3 and 9
// conductors as the same numbers; a band it cannot write is refused.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <complex>
#include <numbers>
#include <sstream>

#include "clirun.h"
#include "linetasks.h"
#include "taskfiles.h"

namespace {

using cd = std::complex<double>;
using Eigen::MatrixXcd;

// Every task file of these tests goes through here, so they all write their quantities in the same
// form.
QJsonObject numbersTask(const testlines::Line& line) {
    return taskfiles::taskFile(line, taskfiles::Quantities::numbers);
}

// A Touchstone file's option line and, per frequency, its S-matrix: the numbers after the
// frequency are the matrix row by row (column by column for two ports).
struct Touchstone {
    // The whole line with its leading #. In the other two members, S[k] is the matrix at f[k].
    std::string option;
    std::vector<double> f;
    std::vector<MatrixXcd> S;
};

// The text does not say how many ports it has, so the caller passes the count. All numbers are
// first gathered into one row, whatever the line breaks, because the matrix of a file with many
// ports is spread over several lines; only then are they cut into blocks.
Touchstone readTouchstone(const std::string& text, int ports) {
    Touchstone t;
    std::istringstream in(text);
    std::vector<double> numbers;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind('!', 0) == 0) continue;
        if (line.rfind('#', 0) == 0) {
            t.option = line;
            continue;
        }
        std::istringstream row(line);
        for (double v; row >> v;) numbers.push_back(v);
    }
    // One frequency and a real and imaginary part for each element: 9 numbers for two ports, 649
    // for the 18 ports of nine conductors.
    const size_t block = 1 + 2 * size_t(ports) * ports;
    // An incomplete block at the end is dropped, so a file that was cut short shows up as too few
    // frequencies.
    for (size_t k = 0; k + block <= numbers.size(); k += block) {
        t.f.push_back(numbers[k]);
        MatrixXcd s(ports, ports);
        for (int e = 0; e < ports * ports; ++e) {
            const cd v(numbers[k + 1 + 2 * e], numbers[k + 2 + 2 * e]);
            // For two ports the second pair, e = 1, goes to s(1, 0); for any other count it goes
            // to s(0, 1). Without this case the transmission terms of a one-conductor line would
            // be swapped.
            if (ports == 2)
                s(e % 2, e / 2) = v;
            else
                s(e / ports, e % ports) = v;
        }
        t.S.push_back(s);
    }
    return t;
}

// Step 5 of emcalc-cli line: the near-end and far-end voltage at the entered length and frequency.
std::pair<cd, cd> fifthStep(const std::string& csv) {
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        // The comma belongs to the match, and the match must be at the start: neither 50 nor 15 is
        // taken for step 5.
        if (line.rfind("5,", 0) != 0) continue;
        std::vector<double> v;
        std::stringstream row(line);
        for (std::string col; std::getline(row, col, ',');) v.push_back(std::stod(col));
        // The phases are in degrees, while std::polar wants radians.
        const double d = std::numbers::pi / 180;
        // Columns 2 and 3 are magnitude and phase at the near end, 4 and 5 those at the far end;
        // the row therefore needs at least six columns.
        return {std::polar(v[2], v[3] * d), std::polar(v[4], v[5] * d)};
    }
    // Without a row for step 5 both voltages are zero.
    return {};
}

TEST(CliTouchstone, ClosedWithTheTerminationsGivesTheLineVoltages) {
    // One conductor gives two ports and so covers the special element order; 3 and 9 give 6 and 18
    // ports.
    for (int n : {1, 3, 9}) {
        SCOPED_TRACE(n);
        testlines::Line line = testlines::coupled(static_cast<int16_t>(n), 0.9f, 20e6f);
        // Selects the last conductor for the output of line, which is why v(n - 1) and v(2 * n -
        // 1) are compared below.
        line.task.NOUT = static_cast<int16_t>(n);
        QTemporaryDir dir;
        const QString task = taskfiles::writeTask(dir, numbersTask(line));
        const clirun::Run steps = clirun::run({"line", task});
        ASSERT_EQ(steps.status, 0) << steps.err;
        // The band is a single point at the 20e6 the task was made with, so that the matrix and
        // the voltages of line belong to the same frequency.
        const clirun::Run ts =
            clirun::run({"touchstone", task, "--start", "20e6", "--stop", "20e6", "--points", "1"});
        ASSERT_EQ(ts.status, 0) << ts.err;
        const Touchstone t = readTouchstone(ts.out, 2 * n);
        // The 50 is more than a matter of format: it is the reference impedance with which the
        // matrix is turned into Zp below.
        EXPECT_EQ(t.option, "# HZ S RI R 50");
        ASSERT_EQ(t.S.size(), 1u);
        // Port voltages V = Zp·I with Zp = z0 (1 − S)⁻¹ (1 + S); each port sees its source in
        // series with its termination.
        const MatrixXcd I = MatrixXcd::Identity(2 * n, 2 * n);
        const MatrixXcd zp = 50.0 * (I - t.S[0]).partialPivLu().solve(I + t.S[0]);
        // Rows 0 to n - 1 are the near ends and n to 2n - 1 the far ends. The blocks between them
        // stay zero, because the terminations join conductors at one end and never one end to the
        // other.
        MatrixXcd term = MatrixXcd::Zero(2 * n, 2 * n);
        Eigen::VectorXcd source(2 * n);
        const LineTask& k = line.task;
        // The task's arrays count conductors from 1, the matrices from 0, and the last index is 0
        // for the real and 1 for the imaginary part. With n = 3 the second conductor, i = 1, has
        // its near end in row 1 and its far end in row 4.
        for (int i = 0; i < n; ++i) {
            source(i) = cd(k.VS[i + 1][0], k.VS[i + 1][1]);
            source(n + i) = cd(k.VL[i + 1][0], k.VL[i + 1][1]);
            for (int j = 0; j < n; ++j) {
                term(i, j) = cd(k.ZS[i + 1][j + 1][0], k.ZS[i + 1][j + 1][1]);
                term(n + i, n + j) = cd(k.ZL[i + 1][j + 1][0], k.ZL[i + 1][j + 1][1]);
            }
        }
        // The inner solve gives the port currents, driven by the sources through Zp and the
        // terminations in series; multiplying by Zp turns them into port voltages.
        const Eigen::VectorXcd v = zp * (zp + term).partialPivLu().solve(source);
        const auto [nearEnd, farEnd] = fifthStep(steps.out);
        EXPECT_LT(std::abs(v(n - 1) - nearEnd), 2e-5) << v(n - 1) << nearEnd;
        EXPECT_LT(std::abs(v(2 * n - 1) - farEnd), 2e-5) << v(2 * n - 1) << farEnd;
    }
}

TEST(CliTouchstone, ScikitRfReadsTheWrittenFiles) {
    // A machine whose system Python cannot import skrf skips the test, so a pass elsewhere is
    // needed before the file format is changed.
    if (std::system("/usr/bin/python3 -c 'import skrf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no scikit-rf";
    for (int n : {1, 3, 9}) {
        SCOPED_TRACE(n);
        QTemporaryDir dir;
        const QString task =
            taskfiles::writeTask(dir, numbersTask(testlines::coupled(static_cast<int16_t>(n), 0.5f, 1e6f)));
        // The extension carries the port count, .s2p, .s6p or .s18p, and the command refuses a
        // name that does not fit the line.
        const QString file = dir.filePath(QStringLiteral("line.s%1p").arg(2 * n));
        const clirun::Run ts = clirun::run(
            {"touchstone", task, "--start", "1e4", "--stop", "2e9", "--points", "5", "--log", "-o", file});
        ASSERT_EQ(ts.status, 0) << ts.err;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const Touchstone t = readTouchstone(f.readAll().toStdString(), 2 * n);
        ASSERT_EQ(t.f.size(), 5u);
        // What scikit-rf finds, printed to full precision.
        const std::string script =
            "import contextlib,io,sys\n"
            "with contextlib.redirect_stdout(io.StringIO()):\n"  // its note on a missing matplotlib
            "  import skrf\n"
            "n=skrf.Network(sys.argv[1])\n"
            "print(n.nports, repr(float(n.z0[0][0].real)))\n"
            "for k in range(len(n.f)):\n"
            "  print(repr(float(n.f[k])), ' '.join(repr(float(x)) for s in n.s[k].flatten() for x in "
            "(s.real, s.imag)))\n";
        QProcess py;
        // After -c the script sees the file name as sys.argv[1].
        py.start(QStringLiteral("/usr/bin/python3"), {"-c", QString::fromStdString(script), file});
        ASSERT_TRUE(py.waitForFinished(60000));
        // The script prints with repr, which gives enough digits to read back the same double.
        // That is why the comparisons below can ask for equality and need no tolerance.
        std::istringstream out(py.readAllStandardOutput().toStdString());
        int ports = 0;
        double z0 = 0;
        out >> ports >> z0;
        EXPECT_EQ(ports, 2 * n);
        EXPECT_EQ(z0, 50);
        for (size_t k = 0; k < t.f.size(); ++k) {
            double f0 = 0;
            out >> f0;
            EXPECT_EQ(f0, t.f[k]);
            // flatten goes through the matrix row by row for every port count, so no special case
            // for two ports is needed here, unlike in the file itself.
            for (int i = 0; i < 2 * n; ++i)
                for (int j = 0; j < 2 * n; ++j) {
                    double re = 0, im = 0;
                    out >> re >> im;
                    EXPECT_EQ(cd(re, im), t.S[k](i, j)) << k << ' ' << i << ' ' << j;
                }
        }
    }
}

TEST(CliTouchstone, RefusesABandItCannotWrite) {
    QTemporaryDir dir;
    const QString task = taskfiles::writeTask(dir, numbersTask(testlines::coupled(2, 0.5f, 1e6f)));
    // One fault in each band: stop below start, a logarithmic band from zero, no points, a
    // negative reference impedance, and no start.
    for (const QStringList& band :
         {QStringList{"--start", "1e9", "--stop", "1e6", "--points", "3"},
          QStringList{"--start", "0", "--stop", "1e6", "--points", "3", "--log"},
          QStringList{"--start", "1e6", "--stop", "1e9", "--points", "0"},
          QStringList{"--start", "1e6", "--stop", "1e9", "--points", "3", "--z0", "-5"},
          QStringList{"--stop", "1e9", "--points", "3"}}) {
        const clirun::Run ts = clirun::run(QStringList{"touchstone", task} + band);
        EXPECT_EQ(ts.status, 2) << band.join(' ').toStdString();
        EXPECT_EQ(ts.out, "");
    }
}

// Each refused band says what is wrong with it, the same for band and touchstone.
TEST(CliTouchstone, EachRefusedBandSaysWhy) {
    QTemporaryDir dir;
    const QString task = taskfiles::writeTask(dir, numbersTask(testlines::coupled(2, 0.5f, 1e6f)));
    // The text in why is searched for as a part of the message. 100002 is just above the largest
    // count, and 1 and 1.0000000000000002 are neighbouring doubles, so five different frequencies
    // do not fit between them.
    const struct Case {
        QStringList band;
        const char* why;
    } cases[] = {
        {{"--start", "1e6", "--stop", "1e9", "--points", "100002"},
         "--points must be a whole number from 1 to 100001"},
        {{"--start", "1e6", "--stop", "1e9", "--points", "2.5"}, "--points must be a whole number"},
        {{"--start", "inf", "--stop", "1e9", "--points", "3"}, "--start must be a finite frequency"},
        {{"--start", "nan", "--stop", "1e9", "--points", "3"}, "--start must be a finite frequency"},
        {{"--start", "abc", "--stop", "1e9", "--points", "3"}, "--start must be a finite frequency"},
        {{"--start", "1e6", "--stop", "inf", "--points", "3"}, "--stop must be a finite frequency"},
        {{"--start", "1", "--stop", "1.0000000000000002", "--points", "5"}, "too close together"},
        {{"--stop", "1e9", "--points", "3"}, "--start, --stop and --points are needed"},
    };
    for (const Case& c : cases)
        for (const char* command : {"touchstone", "band"}) {
            SCOPED_TRACE(std::string(command) + " " + c.band.join(' ').toStdString());
            const clirun::Run r = clirun::run(QStringList{command, task} + c.band);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        }
    // 0, -5 and 1e-9 lie below the range, 1e300 and inf above it; nan and abc are no usable number
    // at all.
    for (const char* z0 : {"0", "-5", "1e-9", "1e300", "inf", "nan", "abc"}) {
        const clirun::Run r =
            clirun::run({"touchstone", task, "--start", "1e6", "--stop", "1e9", "--points", "3", "--z0", z0});
        EXPECT_EQ(r.status, 2) << z0;
        EXPECT_NE(r.err.find("--z0 must be an impedance from 0.001 to 1e6 ohm"), std::string::npos) << r.err;
    }
    // Both take 40000 points; a start of -0 is written as 0.
    for (const char* command : {"touchstone", "band"}) {
        const clirun::Run r =
            clirun::run(QStringList{command, task, "--start", "1", "--stop", "1e9", "--points", "40000"});
        EXPECT_EQ(r.status, 0) << command << r.err;
    }
    const clirun::Run zero =
        clirun::run({"touchstone", task, "--start", "-0", "--stop", "1e9", "--points", "2"});
    ASSERT_EQ(zero.status, 0) << zero.err;
    std::istringstream lines(zero.out);
    std::string line;
    // Stops with line holding the first row of data. A zero that kept its sign would begin with
    // "-0" and fail the comparison below.
    while (std::getline(lines, line) && (line.empty() || line[0] == '!' || line[0] == '#')) {
    }
    EXPECT_EQ(line.substr(0, 2), "0 ") << line;
}

// A negative length or resistance models a line that gives power: refused. A file name
// whose .s<k>p promises another port count than the line's 2N is refused, nothing written.
TEST(CliTouchstone, RefusesANegativeLineAndAWrongPortCount) {
    QTemporaryDir dir;
    const QStringList band{"--start", "1e6", "--stop", "1e9", "--points", "3"};
    // Gives a sound line with one change applied. The parameter is a plain function pointer, so
    // the lambdas passed to it cannot capture anything.
    const auto negative = [](void (*change)(testlines::Line&)) {
        testlines::Line line = testlines::coupled(2, 0.5f, 1e6f);
        change(line);
        return line;
    };
    for (const testlines::Line& line : {negative([](testlines::Line& l) { l.task.LEN = -0.5f; }),
                                        negative([](testlines::Line& l) { l.task.R0 = -1.0f; }),
                                        negative([](testlines::Line& l) { l.task.RDC[2] = -1.0f; })}) {
        const QString task = taskfiles::writeTask(dir, numbersTask(line));
        for (const char* command : {"touchstone", "band"}) {
            const clirun::Run r = clirun::run(QStringList{command, task} + band);
            EXPECT_EQ(r.status, 2) << command;
            EXPECT_NE(r.err.find("LEN, R0 and RDC must not be negative"), std::string::npos) << r.err;
        }
    }
    const QString task = taskfiles::writeTask(dir, numbersTask(testlines::coupled(3, 0.5f, 1e6f)));
    // Three conductors have six ports, so only the second name fits.
    const QString wrong = dir.filePath("wrong.s4p"), right = dir.filePath("right.s6p");
    const clirun::Run refused = clirun::run(QStringList{"touchstone", task, "-o", wrong} + band);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(".s6p"), std::string::npos) << refused.err;
    EXPECT_FALSE(QFile::exists(wrong));
    // Task and band are the same as in the refused run, which leaves the file name as the only
    // reason for the refusal.
    const clirun::Run written = clirun::run(QStringList{"touchstone", task, "-o", right} + band);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(QFile::exists(right));
}

}  // namespace
