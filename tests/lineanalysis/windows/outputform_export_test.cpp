// The results window hands its results on: the shown values copied with their labels,
// the nine steps exported as CSV, the plots saved as PNG, SVG and PDF and printed.
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QSvgRenderer>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "canvas.h"
#include "datafiles.h"
#include "exportreadback.h"
#include "exporttest.h"
#include "forminput.h"
#include "numtext.h"
#include "outputform.h"
#include "plotexport.h"
#include "recordfile.h"
#include "recordwriter.h"
#include "uitest.h"

namespace {

const QString kOut = QStringLiteral("outputform");

// Each test starts from the same state: a result file of nine known steps, an input task of known
// length and frequency, and the results window already showing that run. The tests compare what
// leaves the window with the floats kept here, not with what the window holds.
class OutputExport : public uitest::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        const std::string path = ui::dataFilePath("c:\\dynamic.det");
        {
            // The writer lives in its own block and its close is checked, so the records are
            // complete before showRun is given the path.
            testrecords::RecordWriter f(path);
            for (int k = 1; k <= 9; ++k) {
                // Within a step no two of the four values are equal, so a swapped column or label
                // shows up. Step 5, for example, holds 0.5, -52.5, 1/7 and 165.25.
                steps_.nearMag[k] = 0.1f * k;
                steps_.nearPhase[k] = -10.5f * k;
                steps_.farMag[k] = 1.0f / (k + 2);
                steps_.farPhase[k] = 170.25f - k;
                // The nine steps of a series lie together: near magnitudes in records 1 to 9, near
                // phases in 10 to 18, far magnitudes in 19 to 27, far phases in 28 to 36.
                f.write(k, steps_.nearMag[k]);
                f.write(9 + k, steps_.nearPhase[k]);
                f.write(18 + k, steps_.farMag[k]);
                f.write(27 + k, steps_.farPhase[k]);
            }
            ASSERT_TRUE(f.close());
        }
        auto* in = ui::windowAs<forminput>("forminput");
        // Step k runs at (15 + k)/20 of this length, so the steps go from 1.04 at step 1 through
        // 1.3 at step 5 to 1.56 at step 9. The CSV and readout tests rely on these numbers.
        in->task.LEN = 1.3f;
        in->task.F = 3e7f;
        SweepRun run;  // a length sweep of the task
        // The run takes a copy of the task, so the length has to be set in the input window's task
        // before this line.
        run.task = in->task;
        ASSERT_TRUE(output().showRun(run, path));
        output().show();
    }

    static outputform& output() { return *ui::windowAs<outputform>(kOut); }

    // The dialog's answer is set before the action is triggered. The path comes back exactly as
    // typed: a caller that gave a name without a suffix must append it before reading the file.
    static QString saveThroughDialog(const char* action, const QString& name, const QString& suffix) {
        const QString path = exporttest::exportFolder() + QLatin1Char('/') + name;
        exporttest::answerSaveDialog(path, suffix);
        exporttest::action(kOut, action)->trigger();
        return path;
    }

    SweepResult steps_;
};

// Gives the text expected in a box for a single, so the comparisons can be exact instead of within
// a tolerance.
QString single(float v) { return QString::fromStdString(numtext::formatSingle(v)); }

TEST_F(OutputExport, CopyTakesTheStepAndTheFourValuesWithTheirLabels) {
    // The window opens on the middle step, 5, so one click back reaches step 4, labelled 15 + 4 =
    // 19 twentieths.
    uitest::click(kOut, "Command1");  // step 4
    std::vector<bool> enabled;
    // The state of the boxes is taken before the copy and compared afterwards: copying must not
    // leave a box enabled or disabled differently.
    for (const char* t : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        enabled.push_back(uitest::enabled(kOut, t));
    exporttest::press(kOut, QKeySequence::Copy);
    EXPECT_EQ(exporttest::clipboardText(), "节点数据:\t19/20\n近端电压幅值\t" + single(steps_.nearMag[4]) +
                                               "\n近端电压幅角\t" + single(steps_.nearPhase[4]) +
                                               "\n远端电压幅值\t" + single(steps_.farMag[4]) +
                                               "\n远端电压幅角\t" + single(steps_.farPhase[4]) + "\n");
    std::vector<bool> after;
    for (const char* t : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        after.push_back(uitest::enabled(kOut, t));
    EXPECT_EQ(after, enabled);
    QStringList menu;
    for (QAction* a : uitest::win(kOut)->actions()) menu << a->text();
    EXPECT_EQ(menu, (QStringList{"复制", "导出数据…", "保存图像…", "打印…", "频率特性…"}));
    // With this policy Qt builds the context menu from the widget's own actions, so the list
    // checked above is the menu the user gets, in that order.
    EXPECT_EQ(uitest::win(kOut)->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(OutputExport, CtrlCInATextBoxCopiesTheValuesUnlessTextIsSelected) {
    auto* box = uitest::win(kOut)->findChild<QLineEdit*>("Text3");
    exporttest::press(kOut, QKeySequence::Copy, box);
    // A freshly opened run shows 0 as its step label, not 20/20, until a page button is used.
    EXPECT_TRUE(exporttest::clipboardText().startsWith("节点数据:\t0\n"))
        << exporttest::clipboardText().toStdString();
    box->setText("0.25");
    // Three characters from position 0 of "0.25" are selected, so the box's own copy must win and
    // give "0.2".
    box->setSelection(0, 3);
    exporttest::press(kOut, QKeySequence::Copy, box);
    EXPECT_EQ(exporttest::clipboardText(), "0.2");
}

TEST_F(OutputExport, DataCsvHoldsEveryStepAsTheResultFileHoldsIt) {
    const QString path = saveThroughDialog("actionExportData", "line", "*.csv");
    EXPECT_EQ(exporttest::proposedName(), "line_results.csv");
    std::istringstream in(readback::readText((path + ".csv").toStdString()));
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') rows.push_back(line);
    // The lines starting with # are left out above, which leaves the header and nine steps.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "step,swept,near_mag_V,near_phase_deg,far_mag_V,far_phase_deg");
    for (int k = 1; k <= 9; ++k) {
        std::istringstream row(rows[k]);
        std::string f[6];
        // A row with too few columns leaves its last fields empty; they then parse to nothing and
        // the zero they are compared as fails the test.
        for (std::string& field : f) std::getline(row, field, ',');
        EXPECT_EQ(f[0], std::to_string(k));
        float length = 0;
        std::from_chars(f[1].data(), f[1].data() + f[1].size(), length);
        // The product is formed in double and rounded to single once, at the end. Rounding in
        // between could change the last bit and break the exact comparison.
        EXPECT_EQ(length, float(1.3f * double(15 + k) / 20)) << f[1];  // the length the step was run with
        if (k == 5) {
            EXPECT_EQ(f[1], "1.3");  // in its own precision, not widened to 1.2999999523162842
        }
        const float expected[4] = {steps_.nearMag[k], steps_.nearPhase[k], steps_.farMag[k],
                                   steps_.farPhase[k]};
        for (int v = 0; v < 4; ++v) {
            float back = 0;
            std::from_chars(f[2 + v].data(), f[2 + v].data() + f[2 + v].size(), back);
            EXPECT_EQ(back, expected[v]) << k << " " << v;
        }
    }
    EXPECT_NE(readback::readText((path + ".csv").toStdString()).find("# swept: 导线长度 L (m)\n# swept key: length\n"),
              std::string::npos);
}

TEST_F(OutputExport, PlotsAreSavedAsVectorSvgAndAOnePagePdf) {
    uitest::click(kOut, "Command2");  // plot the four series
    // A name typed without a suffix takes the chosen type's.
    const QString svg = saveThroughDialog("actionSavePlot", "plots", "*.svg") + ".svg";
    EXPECT_EQ(exporttest::proposedName(), "line_results.png");
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // The drawing is cropped to the plot area and moved to the origin, at one unit per pixel.
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), output().plotArea().size()));
    const std::string svgText = readback::readText(svg.toStdString());
    EXPECT_EQ(svgText.find("<image"), std::string::npos) << svgText;  // drawn, not a bitmap
    EXPECT_NE(svgText.find("<polyline"), std::string::npos) << svgText;
    EXPECT_NE(svgText.find("近端电压幅值"), std::string::npos);  // the titles as text

    // This name already has its suffix, so the returned path is the file itself and nothing is
    // appended.
    const QString pdf = saveThroughDialog("actionSavePlot", "plots.pdf", "*.pdf");
    const std::string pdfText = readback::readText(pdf.toStdString());
    ASSERT_EQ(pdfText.rfind("%PDF-", 0), 0u);
    size_t pages = 0;
    // The search text also matches the page tree's "/Type /Pages", so the 12 characters at each
    // hit are compared to count single pages only.
    for (size_t at = pdfText.find("/Type /Page"); at != std::string::npos;
         at = pdfText.find("/Type /Page", at + 1))
        if (pdfText.compare(at, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 1u);
    EXPECT_NE(pdfText.find("/Count 1"), std::string::npos);

    const QString png = saveThroughDialog("actionSavePlot", "plots.png", "*.png");
    const QImage image(png);
    // The bitmap has twice the plot area's pixels in each direction.
    EXPECT_EQ(image.size(), output().plotArea().size() * 2);
}

TEST_F(OutputExport, PrintingPutsThePlotsOnOnePage) {
    uitest::click(kOut, "Command2");
    const QString path = exporttest::exportFolder() + "/printed.pdf";
    QPrinter printer;
    // PDF output to a file needs no printer, and calling printPlot directly leaves out the print
    // dialog.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ui::printPlot(*output().canvas(), output().plotArea(), printer);
    const std::string pdf = readback::readText(path.toStdString());
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

// The pointer over a plotted step reads its values beside it: the step, the swept value and
// the panel's value with its unit, over the plots, which stay as drawn.
TEST_F(OutputExport, ThePointerOverAStepReadsItsValuesWithoutTouchingThePlots) {
    QWidget* canvas = ui::control(uitest::win(kOut), "canvas");
    auto* readout = ui::control<QLabel>(uitest::win(kOut), "LabelStepReadout");
    ASSERT_TRUE(canvas && readout);
    auto moveTo = [&](double x, double y) {  // drawing units: 1 × 26.7/15 pixels
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y * 26.7 / 15.0),
                         canvas->mapToGlobal(QPointF(x, y * 26.7 / 15.0)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the readout can be checked straight
        // after the move.
        QCoreApplication::sendEvent(canvas, &move);
    };
    moveTo(241 + 75, 45);
    EXPECT_FALSE(readout->isVisible());  // nothing plotted yet
    uitest::click(kOut, "Command2");
    const QImage plotted = output().canvas()->image();
    struct Case {
        double x, y;  // drawing units
        const char* text;
    };
    // Step k stands at 25k from 241 in the left panels and from 461 in the right ones. The second
    // case is 10 units past step 9 and still reads step 9, so the pointer need not be exactly on a
    // step.
    const Case cases[] = {
        {241 + 75, 45, "第 3 步  导线长度 L = 1.17 m\n近端电压幅值 = 0.3 V"},
        {241 + 25 * 9 + 10, 75, "第 9 步  导线长度 L = 1.56 m\n近端电压幅值 = 0.9 V"},
        {461 + 25, 20, "第 1 步  导线长度 L = 1.04 m\n近端电压幅角 = -10.5°"},
        {241 + 125, 150, "第 5 步  导线长度 L = 1.3 m\n远端电压幅值 = 0.1428571 V"},
        {461 + 200, 179,
         "第 8 步  导线长度 L = 1.4949999 m\n远端电压幅角 = 162.25°"},  // the single length run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        moveTo(c.x, c.y);
        EXPECT_TRUE(readout->isVisible());
        EXPECT_EQ(readout->text(), QString::fromUtf8(c.text));
    }
    // Off the panels, no readout.
    for (auto [x, y] : {std::pair{100.0, 45.0}, {241 + 75.0, 95.0}, {720.0, 45.0}}) {
        // The three points lie left of the panels, in the gap between the upper and lower ones,
        // and right of the frame.
        moveTo(x, y);
        EXPECT_FALSE(readout->isVisible()) << x << " " << y;
    }
    // The readout is brought back over step 3 first, so that the leave event has something to
    // hide.
    moveTo(241 + 75, 45);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(canvas, &leave);
    EXPECT_FALSE(readout->isVisible());
    // The readout is a label of its own above the canvas, so the image must equal the one taken
    // before the pointer moved over the plots.
    EXPECT_EQ(output().canvas()->image(), plotted);
}

}  // namespace
