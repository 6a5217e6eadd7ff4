/*
 * Checks the ui building blocks that windows rest on: the busy cursor, shapes, canvas, timer,
 * window registry and control names. The tests that use WindowTest start with no windows, which
 * the registry test depends on.
 */
#include <QImage>
#include <QRadioButton>

#include "busy.h"
#include "canvas.h"
#include "circleshape.h"
#include "periodictimer.h"
#include "uitest.h"

#include <QApplication>
#include <stdexcept>

namespace {

using uitest::WindowTest;

// The exception unwinds the scope of `busy`, whose destructor has to take the cursor off again. A
// null override cursor means that none is left on Qt's stack.
TEST_F(WindowTest, BusyCursorIsRestoredWhenTheHandlerThrows) {
    try {
        ui::BusyCursor busy;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowTest, CircleShapeFillColorIsAProperty) {
    ui::CircleShape c;
    // setProperty returns true only for a property the class declares; for an unknown name Qt adds
    // a dynamic one and returns false.
    EXPECT_TRUE(c.setProperty("fillColor", QColor(Qt::red)));
    EXPECT_EQ(c.fillColor(), QColor(Qt::red));
}

TEST_F(WindowTest, CanvasDrawsInItsOwnUnitsAndKeepsTheImage) {
    QWidget host;
    host.resize(200, 200);
    // One unit is 2 pixels across and 4 down, so the box from (10, 10) to (50, 20) covers pixels
    // 20 to 100 by 40 to 80.
    ui::Canvas canvas(&host, 2.0, 4.0);
    canvas.box(10, 10, 50, 20, Qt::black, Qt::white);
    canvas.line(0, 30, 50, 30, Qt::blue, 2);
    EXPECT_EQ(canvas.image().pixelColor(30, 60), QColor(Qt::white));   // inside the box
    EXPECT_EQ(canvas.image().pixelColor(20, 40), QColor(Qt::black));   // its left border at x = 10 units
    EXPECT_EQ(canvas.image().pixelColor(100, 60), QColor(Qt::black));  // its right border at x = 50 units
    EXPECT_NE(canvas.image().pixelColor(101, 60), QColor(Qt::black));  // and not a pixel beyond
    EXPECT_EQ(canvas.image().pixelColor(50, 120), QColor(Qt::blue));   // y = 30 units is 120 pixels down
    // Showing and hiding the host must not wipe what was drawn earlier.
    host.show();
    host.hide();
    EXPECT_EQ(canvas.image().pixelColor(50, 120), QColor(Qt::blue));
}

TEST_F(WindowTest, CanvasPrintMovesToTheNextLine) {
    QWidget host;
    host.resize(300, 100);
    ui::Canvas canvas(&host, 1.0, 1.0);
    canvas.printAt(5, 5, QStringLiteral("SINGULAR MATRIX"));
    EXPECT_GT(canvas.printPosition().y(), 5);
    // The next line starts in the column of printAt, not at the left edge or after the text.
    EXPECT_EQ(canvas.printPosition().x(), 5);
}

TEST_F(WindowTest, PeriodicTimerTicksWhileEnabled) {
    int ticks = 0;
    ui::PeriodicTimer t(300, [&] { ++ticks; });
    t.setEnabled(true);
    EXPECT_TRUE(t.isEnabled());
    // The tick is called by hand, so the test does not wait for the interval.
    t.tick();
    t.setEnabled(false);
    EXPECT_FALSE(t.isEnabled());
    EXPECT_EQ(ticks, 1);
}

TEST_F(WindowTest, WindowsAreCreatedOnFirstReferenceAndKept) {
    EXPECT_FALSE(ui::windowExists("frmstart"));
    QWidget* first = uitest::win("frmstart");
    EXPECT_EQ(first->objectName(), "frmstart");
    uitest::check("frmstart", "Opt1");
    EXPECT_EQ(uitest::win("frmstart"), first);
    EXPECT_TRUE(uitest::checked("frmstart", "Opt1"));
    // The next reference builds a new window, in which the earlier choice of Opt1 is gone.
    ui::discardWindow("frmstart");
    EXPECT_FALSE(uitest::checked("frmstart", "Opt1"));
}

TEST(ControlNames, ArrayElementsCarryTheirIndex) { EXPECT_EQ(ui::arrayName("Text1", 4), "Text1(4)"); }

}  // namespace
