// F1 opens the guide inside the program at the section of the window it was pressed in;
// 关于… tells the version, licence and build.
#include "help.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "uitest.h"

namespace {

// Finds the help window from outside, as the user would see it, and tells which section it shows.
// The helpers are static and look the window up on each call, so no pointer is kept across a
// reset.
class Help : public uitest::WindowTest {
  protected:
    // Hides a help window left open by the test before the base class clears up, so that it is not
    // still on screen in the next one.
    void TearDown() override {
        if (QWidget* help = helpWindow()) help->hide();
        uitest::WindowTest::TearDown();
    }
    // The help window is searched among the top-level widgets by object name, as it is no child of
    // the window where F1 was pressed. Gives null as long as none has been created, which callers
    // have to allow for.
    static QWidget* helpWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("helpWindow")) return w;
        return nullptr;
    }
    static QTextBrowser* browser() {
        QWidget* help = helpWindow();
        return help ? help->findChild<QTextBrowser*>(QStringLiteral("helpBrowser")) : nullptr;
    }
    // The heading the help window opened at: the one at its cursor and at the top of its view.
    static QString headingShown() {
        // Gives an empty string without a help window or when the cursor is not in a heading, and
        // "(not in view)" when the cursor is right but the view stands elsewhere. Each differs
        // from the headings expected, so a comparison fails with a telling value.
        QTextBrowser* b = browser();
        if (!b) return {};
        const QTextBlock block = b->textCursor().block();
        if (block.blockFormat().headingLevel() == 0) return {};
        // The block's top in document coordinates, the same units as the scroll bar's value, so
        // the two can be compared directly. With a heading at 900 and a scroll bar that ends at
        // 700, the view has to stand at 700.
        const int top = static_cast<int>(b->document()->documentLayout()->blockBoundingRect(block).top());
        // The view stops short of a heading too near the end to reach the top.
        const int wanted = std::min(top, b->verticalScrollBar()->maximum());
        if (b->verticalScrollBar()->value() != wanted) return QStringLiteral("(not in view)");
        return block.text();
    }
};

TEST_F(Help, F1OpensTheGuideAtTheSectionOfTheWindow) {
    struct Case {
        const char* window;
        const char* control;  // where the key is pressed
        const char* heading;
    };
    // Some rows press the key in a field, an option or a button and others in the window itself,
    // so F1 has to work wherever the focus is. The heading depends on the window, not on the
    // control.
    const Case cases[] = {
        {"frmstart", "Opt1", "Starting"},
        {"Frmsub2", "Text1", "Solid plate"},
        {"Frmsub7", nullptr, "Closed box"},
        {"forminput", "TextNP1", "Multiconductor-line analysis"},
        {"Form1_chang", "Command5", "Round wires (常规传输线CL矩阵)"},
        {"formoutput_bian", nullptr, "Ribbon cables (扁平线CL矩阵)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        uitest::reset();
        // Hidden before each row, so that finding it visible further down is the work of this
        // row's key press.
        if (QWidget* help = helpWindow()) help->hide();
        QWidget* window = uitest::win(QString::fromLatin1(c.window));
        window->show();
        QWidget* target = c.control ? ui::control(window, QString::fromLatin1(c.control)) : window;
        // Stops at a misspelt control name, before a key is sent to a null widget.
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_F1);
        ASSERT_NE(helpWindow(), nullptr);
        EXPECT_TRUE(helpWindow()->isVisible());
        EXPECT_EQ(headingShown(), QString::fromUtf8(c.heading));
        EXPECT_TRUE(window->isVisible());  // the window stays as it was
    }
}

TEST_F(Help, EveryWindowsSectionIsAHeadingOfTheGuideAndItsPicturesLoad) {
    // Opens the guide without a section, so that there is a browser whose document can be walked.
    shell::showHelp(QString());
    QTextDocument* guide = browser()->document();
    // Collects the headings in document order by their block format, so the text compared is what
    // the reader sees, without any markup.
    QStringList headings;
    for (QTextBlock b = guide->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0) headings << b.text();
    // value(0) gives an empty string for an empty list, so a guide that failed to load is reported
    // here instead of crashing the test.
    EXPECT_EQ(headings.value(0), "emcalc user guide");
    // Windows that take F1 are listed by object name. A new window belongs here too, or a section
    // renamed in the guide would go unnoticed for it.
    for (const char* w : {"frmstart",
                          "frmmain",
                          "Frmsub1",
                          "Frmsub6",
                          "Frmsub8",
                          "Frmsub3",
                          "Frmsub2",
                          "Frmsub9",
                          "Frmsub10",
                          "Frmsub5",
                          "Frmsub7",
                          "forminput",
                          "outputform",
                          "Form1",
                          "Form2",
                          "forminput_bian",
                          "formoutput_bian",
                          "Form1_chang",
                          "Form2_chang",
                          "Form1_plane",
                          "Form2_plane",
                          "targetDialog",
                          "characteristicDialog",
                          "bandWindow"}) {
        SCOPED_TRACE(w);
        // The whole heading has to match. A changed title in the guide therefore needs the same
        // change in what helpSection() gives.
        EXPECT_TRUE(headings.contains(shell::helpSection(QString::fromLatin1(w))));
    }
    // The pictures come from the program itself, as the guide names them.
    const QVariant picture =
        guide->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/Frmsub3.png")));
    // The resource may arrive as an image or as a pixmap, and value() gives a null object for a
    // type it cannot convert. One of the two holding a picture is enough.
    EXPECT_FALSE(picture.value<QImage>().isNull() && picture.value<QPixmap>().isNull());
}

TEST_F(Help, EscapeClosesTheHelpAndF1InItStaysPut) {
    uitest::win("frmstart")->show();
    QTest::keyClick(uitest::win("frmstart"), Qt::Key_F1);
    ASSERT_TRUE(helpWindow() && helpWindow()->isVisible());
    // The key goes to the browser inside the help window, which has no section of its own. It must
    // not jump away from the section already open.
    QTest::keyClick(browser(), Qt::Key_F1);
    EXPECT_EQ(headingShown(), "Starting");
    // Escape acts on the help window alone; the start window behind it stays open.
    QTest::keyClick(browser(), Qt::Key_Escape);
    EXPECT_FALSE(helpWindow()->isVisible());
    EXPECT_TRUE(uitest::visible("frmstart"));
}

TEST_F(Help, AboutInTheStartWindowsMenuGivesVersionLicenceAndBuild) {
    // As the program names itself at start (the tests' application has a name of its own).
    QCoreApplication::setApplicationVersion(QStringLiteral(EMCALC_TEST_VERSION));
    QWidget* start = uitest::win("frmstart");
    start->show();
    auto* about = start->findChild<QAction*>(QStringLiteral("actionAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), "关于…");
    EXPECT_TRUE(start->actions().contains(about));  // in the context menu
    // The box must not block: trigger() has to return with the box still open, or the checks below
    // would never be reached.
    about->trigger();
    auto* box = start->findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The macro is joined to the Chinese word inside one literal, so the version has to follow
    // that word directly after a blank.
    EXPECT_TRUE(box->text().contains(QStringLiteral("版本 " EMCALC_TEST_VERSION)));
    EXPECT_TRUE(box->text().contains(QStringLiteral("MIT")));
    // qVersion() names the Qt library loaded at run time, which can differ from the one compiled
    // against.
    EXPECT_TRUE(box->text().contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
    QTest::keyClick(box, Qt::Key_Escape);
    uitest::settle();
    // findChild would still find a box that was merely hidden. A null result after settle() means
    // that it is gone from the window's children, so opening it repeatedly does not pile up boxes.
    EXPECT_EQ(start->findChild<QMessageBox*>(QStringLiteral("aboutBox")), nullptr);
}

}  // namespace
