// emcalc-cli band against the band window: the same task gives the same CSV, character
// for character, as the window copies; a band that is none is refused.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <charconv>
#include <sstream>

#include "bandresponse.h"
#include "bandwindow.h"
#include "canvas.h"
#include "clirun.h"
#include "datafiles.h"
#include "forminput.h"
#include "linetasks.h"
#include "numtext.h"
#include "outputform.h"
#include "recordfile.h"
#include "recordwriter.h"
#include "taskfiles.h"
#include "uitest.h"

namespace {

// Each quantity as it reads back from the text typed for it.
float typed(float v) { return *numtext::parseSingle(numtext::formatSingle(v)); }
testlines::Line asTyped(testlines::Line line) {
    LineTask& t = line.task;
    for (float* v : {&t.LEN, &t.R0, &t.R0FREQ, &t.F}) *v = typed(*v);
    for (int i = 1; i <= t.N; ++i) {
        t.RDC[i] = typed(t.RDC[i]);
        t.RFREQ[i] = typed(t.RFREQ[i]);
        for (SingleComplex* z : {&t.VS[i], &t.VL[i]}) *z = {typed((*z)[0]), typed((*z)[1])};
        for (int j = 1; j <= t.N; ++j)
            for (SingleComplex* z : {&t.ZS[i][j], &t.ZL[i][j]}) *z = {typed((*z)[0]), typed((*z)[1])};
    }
    return line;
}

class CliBandTest : public uitest::WindowTest {
  protected:
    // The band window of the results window for the line's task, at the given band; its
    // copied CSV.
    static QString windowCsv(const testlines::Line& line, const char* start, const char* stop,
                             const char* points) {
        LineTask task = line.task;
        task.L = line.L;
        task.C = line.C;
        ui::windowAs<forminput>("forminput")->task = task;
        const std::string result = ui::dataFilePath("c:\\dynamic.det");
        {
            testrecords::RecordWriter f(result);
            for (int r = 1; r <= 36; ++r) f.write(r, 0);
            EXPECT_TRUE(f.close());
        }
        auto* out = ui::windowAs<outputform>("outputform");
        EXPECT_TRUE(out->showRun(testlines::runOf(task), result));
        out->show();
        out->findChild<QAction*>("actionBand")->trigger();
        auto* w = out->findChild<bandwindow*>("bandWindow");
        w->findChild<QLineEdit*>("TextStart")->setText(start);
        w->findChild<QLineEdit*>("TextStop")->setText(stop);
        w->findChild<QLineEdit*>("TextPoints")->setText(points);
        w->findChild<QPushButton*>("CommandBand")->click();
        w->findChild<QAction*>("actionCopy")->trigger();
        return QApplication::clipboard()->text();
    }
};

TEST_F(CliBandTest, TheCsvIsTheBandWindowsCharacterForCharacter) {
    for (int16_t n : {1, 3}) {
        SCOPED_TRACE(n);
        uitest::reset();
        // The output conductor is the last one, so for n = 3 the coupling from the other
        // conductors counts too.
        testlines::Line line = testlines::coupled(n, 1.2f, 30e6f);
        line.task.NOUT = n;
        // The rounding has to come before both uses, since the window and the task file must start
        // from the same values.
        line = asTyped(line);
        const QString copied = windowCsv(line, "1e5", "3e9", "57");
        QTemporaryDir dir;
        const clirun::Run cli = clirun::run({"band", taskfiles::writeTask(dir, taskfiles::taskFile(line)),
                                             "--start", "1e5", "--stop", "3e9", "--points", "57", "--log"});
        ASSERT_EQ(cli.status, 0) << cli.err;
        EXPECT_EQ(cli.out, copied.toStdString());
        // The 57 points give one line each, and five further lines bring the count to 62.
        EXPECT_EQ(std::count(cli.out.begin(), cli.out.end(), '\n'), 57 + 1 + 4);
    }
}

TEST_F(CliBandTest, ABandThatIsNoneIsRefused) {
    QTemporaryDir dir;
    const QString task = taskfiles::writeTask(dir, taskfiles::taskFile(testlines::coupled(2, 1.2f, 30e6f)));
    // In turn: a start of zero, a logarithmic band that runs downwards, a point count that is not
    // whole, and no point count at all.
    const QStringList cases[] = {{"--start", "0", "--stop", "1e6", "--points", "11"},
                                 {"--start", "1e6", "--stop", "1e5", "--points", "11", "--log"},
                                 {"--start", "1e5", "--stop", "1e6", "--points", "2.5"},
                                 {"--start", "1e5", "--stop", "1e6"}};
    for (const QStringList& c : cases) {
        const clirun::Run cli = clirun::run(QStringList{"band", task} + c);
        EXPECT_EQ(cli.status, 2) << c.join(' ').toStdString();
        EXPECT_EQ(cli.out, "");
        // rfind with position 0 matches only at the start, so the message must begin with the
        // command's name.
        EXPECT_EQ(cli.err.rfind("emcalc-cli band: ", 0), 0u) << cli.err;
    }
    // Linear spacing: the points evenly apart.
    const clirun::Run cli = clirun::run({"band", task, "--start", "1e6", "--stop", "3e6", "--points", "3"});
    ASSERT_EQ(cli.status, 0) << cli.err;
    // Three points from 1e6 to 3e6 lie (3e6 - 1e6) / 2 = 1e6 apart, so the middle one is 2e6.
    // Logarithmic spacing would put it near 1.73e6, and this search would fail.
    EXPECT_NE(cli.out.find("\n2e+06,"), std::string::npos) << cli.out;
}

// The rows of a band CSV after its header: frequency, near dB and degrees, far dB and degrees.
std::vector<std::array<double, 5>> rowsOf(const std::string& csv) {
    std::vector<std::array<double, 5>> rows;
    std::istringstream in(csv);
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (!header) {
            header = true;
            continue;
        }
        std::array<double, 5> row{};
        const char* at = line.data();
        for (double& v : row) {
            at = std::from_chars(at, line.data() + line.size(), v).ptr;
            if (*at == ',') ++at;
        }
        rows.push_back(row);
    }
    return rows;
}

// The window solves the line once for all its conductors: each conductor's curves are what
// emcalc-cli band gives for it, number for number; NOUT alone is shown until others are chosen.
TEST_F(CliBandTest, EveryConductorsCurvesAreTheCommandLinesForThatConductor) {
    testlines::Line line = testlines::coupled(3, 1.2f, 30e6f);
    line.task.NOUT = 2;
    line = asTyped(line);
    const QString copied = windowCsv(line, "1e5", "3e9", "57");
    auto* w = uitest::win("outputform")->findChild<bandwindow*>("bandWindow");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->shownConductors(), std::vector<int>{2});
    QTemporaryDir dir;
    const QString task = taskfiles::writeTask(dir, taskfiles::taskFile(line));
    const QStringList band = {"band", task, "--start", "1e5", "--stop", "3e9", "--points", "57", "--log"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const clirun::Run cli = clirun::run(band + QStringList{"--conductor", QString::number(k)});
        ASSERT_EQ(cli.status, 0) << cli.err;
        const std::string named = k == 2 ? "conductor NOUT = 2\n" : "conductor " + std::to_string(k) + "\n";
        EXPECT_NE(cli.out.find(named), std::string::npos) << cli.out.substr(0, 200);
        const auto rows = rowsOf(cli.out);
        ASSERT_EQ(rows.size(), w->points().size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const band::Point& p = w->points()[i];
            const std::array<double, 5> shown = {
                p.f, band::decibels(p.nearEnds[k - 1]), band::degrees(p.nearEnds[k - 1]),
                band::decibels(p.farEnds[k - 1]), band::degrees(p.farEnds[k - 1])};
            ASSERT_EQ(rows[i], shown) << "row " << i;
        }
        // The conductor NOUT is the band's own, as the command line writes it by default.
        if (k == 2) {
            EXPECT_EQ(cli.out, copied.toStdString());
        }
    }
    // Another conductor chosen: both are drawn, with a legend; the line has no fourth.
    const QImage alone = w->canvas()->image();
    w->findChild<QAction*>("actionConductor(1)")->setChecked(true);
    EXPECT_EQ(w->shownConductors(), (std::vector<int>{1, 2}));
    EXPECT_NE(w->canvas()->image(), alone);
    EXPECT_FALSE(w->findChild<QAction*>("actionConductor(4)")->isVisible());
    // The last one shown stays.
    w->findChild<QAction*>("actionConductor(1)")->setChecked(false);
    w->findChild<QAction*>("actionConductor(2)")->setChecked(false);
    EXPECT_EQ(w->shownConductors(), std::vector<int>{2});
    EXPECT_EQ(w->canvas()->image(), alone);

    // A conductor the line has not is refused.
    for (const char* k : {"4", "0", "1.5", "x"}) {
        const clirun::Run cli = clirun::run(band + QStringList{"--conductor", k});
        EXPECT_EQ(cli.status, 2) << k;
        EXPECT_EQ(cli.out, "");
        EXPECT_NE(cli.err.find("--conductor must be a signal conductor of the line, 1 to "),
                  std::string::npos)
            << cli.err;
    }
}

}  // namespace
