// The results window on a screen of scale 2: the plots are drawn at that scale, not
// a 1× picture enlarged.
#include <QImage>
#include <QPixmap>

#include "canvas.h"
#include "datafiles.h"
#include "forminput.h"
#include "outputform.h"
#include "recordfile.h"
#include "recordwriter.h"
#include "uitest.h"

namespace {

// Before the application starts: every screen of this test has twice the pixels.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "2");

class OutputHiDpi : public uitest::WindowTest {};

TEST_F(OutputHiDpi, GrabHasTwiceThePixelsAndSharpDrawing) {
    ASSERT_TRUE(kScaled);
    const std::string path = ui::dataFilePath("c:\\dynamic.det");
    {
        testrecords::RecordWriter f(path);
        for (int r = 1; r <= 36; ++r) f.write(r, 0.1 * r);
        ASSERT_TRUE(f.close());
    }
    ui::windowAs<forminput>("forminput");
    auto* out = ui::windowAs<outputform>("outputform");
    ASSERT_TRUE(out->showRun(SweepRun{}, path));
    out->show();
    uitest::click("outputform", "Command2");
    const QPixmap grab = out->grab();
    EXPECT_EQ(grab.devicePixelRatio(), 2.0);
    EXPECT_EQ(grab.size(), out->size() * 2);
    EXPECT_EQ(out->canvas()->image().devicePixelRatio(), 2.0);

    // An enlarged 1× picture is made of uniform 2 × 2 blocks; a drawing made at scale 2
    // has lines and letters that end inside them.
    const QImage image = grab.toImage();
    const QRect area(out->plotArea().topLeft() * 2, out->plotArea().size() * 2);
    int split = 0;
    for (int y = area.top(); y + 1 < area.bottom(); y += 2)
        for (int x = area.left(); x + 1 < area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++split;
        }
    EXPECT_GT(split, 100);
}

}  // namespace
