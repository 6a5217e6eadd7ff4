// Every window's texts, disabled, stay readable: each is grabbed as drawn, in the light and
// the dark colours of a platform, and the contrast of its text against its background is
// measured from the pixels. Built twice: at scale 1 and, as legibility_hidpi_test, at 2.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressDialog>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <map>

#include "datafiles.h"
#include "forminput.h"
#include "help.h"
#include "linetasks.h"
#include "outputform.h"
#include "palette.h"
#include "recordwriter.h"
#include "uitest.h"

namespace {

#ifdef EMCALC_SCALE_2
// Qt reads QT_SCALE_FACTOR while the application object is constructed, so the variable is set
// during static initialization, ahead of main. The tests assert the result, so a failed qputenv
// cannot pass for a run at scale 2.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "2");  // before the application starts
constexpr double kScale = 2;
#else
constexpr bool kScaled = true;
constexpr double kScale = 1;
#endif

// Names as uitest::win takes them. The first test requires at least one measurable text in each,
// so a window that shows none would fail there.
const char* const kWindows[] = {
    "frmstart",    "frmmain",     "Frmsub1",    "Frmsub6",        "Frmsub8",         "Frmsub3",
    "Frmsub2",     "Frmsub9",     "Frmsub10",   "Frmsub5",        "Frmsub7",         "forminput",
    "outputform",  "Form1",       "Form2",      "forminput_bian", "formoutput_bian", "Form1_chang",
    "Form2_chang", "Form1_plane", "Form2_plane"};

// A dark desktop's colours, as a platform theme gives them.
QPalette darkPlatform() {
    // The one-colour constructor derives the remaining roles from this button colour; the loops
    // below then fix the text roles and the base by hand.
    QPalette p(QColor(0x35, 0x35, 0x35));
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        p.setColor(group, QPalette::Text, Qt::white);
        p.setColor(group, QPalette::WindowText, Qt::white);
        p.setColor(group, QPalette::ButtonText, Qt::white);
    }
    // Has to follow the loop above, which also paints the disabled group white. By the WCAG
    // formula this grey reaches only about 2.1:1 on the 0x2a base, so the dark case starts from
    // colours that need mending.
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x5a, 0x5a, 0x5a));
    return p;
}

// Where a control draws its text, in its own coordinates.
QRect textArea(QWidget* w) {
    // Frames, check marks and arrows have to stay outside the returned rectangle: measure() takes
    // the pixel that stands out most, and would credit their contrast to the text.
    QStyle* style = w->style();
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        // initFrom copies state, palette and geometry but not the title, which the style needs to
        // work out how wide the label is.
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Any button that is neither radio nor check box is treated as a push button. For those
        // two the contents rectangle leaves out the indicator.
        const bool push = !button->inherits("QRadioButton") && !button->inherits("QCheckBox");
        const auto element = push ? QStyle::SE_PushButtonContents
                                  : (button->inherits("QRadioButton") ? QStyle::SE_RadioButtonContents
                                                                      : QStyle::SE_CheckBoxContents);
        return style->subElementRect(element, &option, button);
    }
    // Three logical pixels on each side keep the frame out.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->rect().adjusted(3, 3, -3, -3);
    // The viewport's geometry is already in the edit's own coordinates and excludes frame and
    // scroll bars.
    if (auto* text = qobject_cast<QTextEdit*>(w)) return text->viewport()->geometry();
    // A strip as wide as the box is high is cut off at the right for the arrow: a 120x24 box
    // leaves 93x18 starting at (3, 3).
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->rect().adjusted(3, 3, -combo->height(), -3);
    return w->contentsRect();
}

// The defaults stand for an area without pixels. Their ratio of 0 is no contrast at all, so
// lowestWhenDisabled looks at inked before it compares ratios.
struct Measure {
    QRgb back = 0;
    double ratio = 0;
    bool inked = false;  // some pixel differs from the background
};

// The background is the commonest colour of the text area; the text, its pixel that stands
// out most from it (strokes cover whole pixels somewhere, antialiased edges do not count).
Measure measure(QWidget* w) {
    const QImage image = w->grab().toImage();
    const double dpr = image.devicePixelRatio();
    // Clipping to the widget keeps the pixel reads below inside the grabbed image.
    const QRect logical = textArea(w).intersected(w->rect());
    // textArea answers in logical units while the image is in device pixels: at scale 2 an area of
    // 93x18 at (3, 3) becomes 186x36 at (6, 6).
    const QRect area(QPoint(int(logical.left() * dpr), int(logical.top() * dpr)),
                     QSize(int(logical.width() * dpr), int(logical.height() * dpr)));
    // Alpha is forced to opaque, so pixels that differ only in transparency count as one colour.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    if (counts.empty()) return {};
    QRgb back = counts.begin()->first;
    // The strict comparison lets the lowest colour value win a tie, since the map is ordered, so
    // the result is repeatable.
    for (const auto& [rgb, n] : counts)
        if (n > counts[back]) back = rgb;
    Measure m;
    m.back = back;
    // 1 is the contrast of a colour with itself, and so the floor when the area holds a single
    // colour.
    m.ratio = 1;
    for (const auto& [rgb, n] : counts) {
        m.ratio = std::max(m.ratio, ui::contrast(QColor(rgb), QColor(back)));
        m.inked = m.inked || rgb != back;
    }
    return m;
}

// Serves only to tell whether a control has a text to measure; widgets of other kinds, and buttons
// with just an icon, give an empty string.
QString shownText(QWidget* w) {
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText().left(100);
    return {};
}

class Legibility : public uitest::WindowTest {
  protected:
    void TearDown() override {
        // The palette belongs to the whole application and would outlast the test, so the mended
        // standard palette is put back for whatever runs next.
        QApplication::setPalette(ui::legiblePalette(QApplication::style()->standardPalette()));
        uitest::WindowTest::TearDown();
    }

    // Every text control of the window drawn disabled, with a value in boxes left empty;
    // the lowest contrast found, and where.
    struct Lowest {
        // 21:1, black on white, is the highest ratio there is. A window where nothing was measured
        // keeps it and would pass the contrast check, which is why the tests also require measured
        // to be above 0.
        double ratio = 21;
        std::string control;
        int measured = 0;
    };
    Lowest lowestWhenDisabled(const QString& name) { return lowestWhenDisabled(uitest::win(name)); }
    Lowest lowestWhenDisabled(QWidget* window) {
        Lowest lowest;
        window->show();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Asks whether the control would show along with its window, so controls hidden on
            // purpose are passed over.
            if (!w->isVisibleTo(window)) continue;
            auto* edit = qobject_cast<QLineEdit*>(w);
            // An empty line edit stays in, because it is given a sample value below.
            if (shownText(w).trimmed().isEmpty() && !edit) continue;
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !edit &&
                !qobject_cast<QComboBox*>(w) && !qobject_cast<QGroupBox*>(w) && !qobject_cast<QTextEdit*>(w))
                continue;
            const QString before = edit ? edit->text() : QString();
            if (edit && before.isEmpty()) edit->setText(QStringLiteral("67.753 dB"));
            // Disabling a group box greys its children too; restoring the state right after the
            // grab gives them back before their own turn.
            const bool wasEnabled = w->isEnabled();
            w->setEnabled(false);
            const Measure m = measure(w);
            w->setEnabled(wasEnabled);
            if (edit) edit->setText(before);
            if (!m.inked) continue;  // nothing of the text is inside the window
            ++lowest.measured;
            const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->objectName();
            // The running count is carried over, as the assignment replaces the whole struct. Of
            // equal ratios the first control found is kept.
            if (m.ratio < lowest.ratio) lowest = {m.ratio, name.toStdString(), lowest.measured};
        }
        window->hide();
        return lowest;
    }
};

TEST_F(Legibility, DisabledTextsOfEveryWindowStandOutInLightAndDarkColours) {
    ASSERT_TRUE(kScaled);
    struct Case {
        const char* name;
        QPalette platform;
    };
    // Both platforms come from the style or from fixed colours, not from the application's current
    // palette, so the first case cannot influence the second.
    const Case cases[] = {{"light", QApplication::style()->standardPalette()}, {"dark", darkPlatform()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setPalette(ui::legiblePalette(c.platform));
        for (const char* name : kWindows) {
            SCOPED_TRACE(name);
            uitest::reset();
            const Lowest lowest = lowestWhenDisabled(QString::fromLatin1(name));
            EXPECT_GE(lowest.ratio, ui::kReadingContrast) << lowest.control;
            EXPECT_GT(lowest.measured, 0);
            // Proves that the scale factor really took effect; otherwise the build at scale 2
            // would quietly repeat the measurements of scale 1.
            EXPECT_EQ(uitest::win(QString::fromLatin1(name))->grab().devicePixelRatio(), kScale);
        }
    }
}

// The dialogs and windows beyond the window designs: the characteristic figures, the band
// window, the progress dialog, the help and the About box.
TEST_F(Legibility, DisabledTextsOfTheOtherDialogsStandOutToo) {
    ASSERT_TRUE(kScaled);
    auto* input = ui::windowAs<forminput>("forminput");
    input->nn = 3;
    uitest::win("Form1")->show();
    // Only the first entry spells out the pair type, which the others take over. Text1(4) is not
    // typed into.
    for (auto [box, value] : {std::pair{"Text1(0)", "10"},
                              {"Text1(1)", "2"},
                              {"Text1(2)", "0.3"},
                              {"Text1(3)", "0.2"},
                              {"Text1(5)", "1.194"},
                              {"Text1(6)", "4.7"}})
        uitest::type("Form1", box, value);
    uitest::click("Form1", "Command1");
    uitest::win("Form2")->findChild<QAction*>("actionCharacteristic")->trigger();
    // The action must return with the dialog still open as a child of Form2. The band window and
    // the About box below are fetched in the same way, each checked for null before use.
    auto* figures = uitest::win("Form2")->findChild<QDialog*>("characteristicDialog");
    ASSERT_TRUE(figures);

    testlines::Line line = testlines::single(250e-9f, 100e-12f, 1.0f, 50e6f);
    line.task.L = line.L;
    line.task.C = line.C;
    input->task = line.task;
    const std::string results = ui::dataFilePath("c:\\dynamic.det");
    {
        testrecords::RecordWriter f(results);
        for (int r = 1; r <= 36; ++r) f.write(r, 0.5);
        ASSERT_TRUE(f.close());
    }
    auto* out = ui::windowAs<outputform>("outputform");
    ASSERT_TRUE(out->showRun(testlines::runOf(line.task), results));
    out->show();
    out->findChild<QAction*>("actionBand")->trigger();
    auto* band = out->findChild<QWidget*>("bandWindow");
    ASSERT_TRUE(band);

    // Shown by lowestWhenDisabled like the others, without waiting for the dialog's own minimum
    // duration. It has no object name, hence the fallback in the trace below.
    QProgressDialog progress(QStringLiteral("正在计算……"), QStringLiteral("取消"), 0, 100);
    progress.setValue(30);
    QWidget* help = shell::showHelp(QStringLiteral("Starting"));
    uitest::win("frmstart")->findChild<QAction*>("actionAbout")->trigger();
    auto* about = uitest::win("frmstart")->findChild<QMessageBox*>("aboutBox");
    ASSERT_TRUE(about);

    struct Case {
        const char* name;
        QPalette platform;
    };
    const Case cases[] = {{"light", QApplication::style()->standardPalette()}, {"dark", darkPlatform()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setPalette(ui::legiblePalette(c.platform));
        // The casts give the list one element type. The same five windows serve both palettes, so
        // a palette change has to reach widgets that already exist.
        for (QWidget* w : {static_cast<QWidget*>(figures), band, static_cast<QWidget*>(&progress), help,
                           static_cast<QWidget*>(about)}) {
            SCOPED_TRACE(w->objectName().isEmpty() ? std::string("progress") : w->objectName().toStdString());
            const Lowest lowest = lowestWhenDisabled(w);
            EXPECT_GE(lowest.ratio, ui::kReadingContrast) << lowest.control;
            EXPECT_GT(lowest.measured, 0);
        }
    }
    help->hide();
    about->close();
}

// The platform's own disabled grey, drawn: the shielding result read 1.6:1.
TEST_F(Legibility, ThePlatformGreyFallsShortAndThePaletteMendsIt) {
    const QPalette platform = QApplication::style()->standardPalette();
    QApplication::setPalette(platform);
    // The bare platform palette is in force here, which shows that the pixel measurement does
    // catch an unreadable text; TearDown puts the mended palette back.
    EXPECT_LT(lowestWhenDisabled(QStringLiteral("Frmsub3")).ratio, 2.0);
    EXPECT_LT(ui::contrast(platform.color(QPalette::Disabled, QPalette::Text),
                           platform.color(QPalette::Disabled, QPalette::Base)),
              ui::kReadingContrast);
    // From here on nothing is drawn: the colours of the mended palettes are compared directly,
    // each text role with the background role it is drawn on.
    for (const QPalette& p : {ui::legiblePalette(platform), ui::legiblePalette(darkPlatform())})
        for (auto [text, back] :
             {std::pair{QPalette::Text, QPalette::Base}, std::pair{QPalette::WindowText, QPalette::Window},
              std::pair{QPalette::ButtonText, QPalette::Button}}) {
            EXPECT_GE(ui::contrast(p.color(QPalette::Disabled, text), p.color(QPalette::Disabled, back)),
                      ui::kPaletteContrast);
            // Still greyer than the active text, so disabled looks disabled.
            EXPECT_LT(ui::contrast(p.color(QPalette::Disabled, text), p.color(QPalette::Disabled, back)),
                      ui::contrast(p.color(QPalette::Active, text), p.color(QPalette::Active, back)));
        }
}

// All three layout buttons grey out once the medium is entered; the chosen one stays pressed in.
TEST_F(Legibility, TheChosenRoundWireLayoutStaysMarked) {
    const QString W = QStringLiteral("Form1_chang");
    uitest::win(W)->show();
    // Each click must leave exactly one button checked. The loop ends on layout 2, which the
    // entries with index 2 and the checks below build on.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        uitest::click(W, QStringLiteral("Command1(%1)").arg(k));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(uitest::checked(W, QStringLiteral("Command1(%1)").arg(i)), i == k);
    }
    uitest::type(W, "TextN(2)", "2");
    uitest::type(W, "textER(2)", "1");
    uitest::type(W, "TextMUR(2)", "1");
    uitest::click(W, "Command2(2)");
    // Measures the buttons in the state the window itself left them in, without disabling them
    // first. The commonest colour of a button's contents stands for its face.
    auto drawn = [&](int i) {
        return measure(ui::control(uitest::win(W), QStringLiteral("Command1(%1)").arg(i)));
    };
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(uitest::enabled(W, QStringLiteral("Command1(%1)").arg(i)));
    EXPECT_TRUE(uitest::checked(W, "Command1(2)"));
    // The chosen button's face differs from the other two, which look alike; all are readable.
    EXPECT_NE(drawn(2).back, drawn(1).back);
    EXPECT_EQ(drawn(0).back, drawn(1).back);
    for (int i = 0; i < 3; ++i) EXPECT_GE(drawn(i).ratio, ui::kReadingContrast);
}

}  // namespace
