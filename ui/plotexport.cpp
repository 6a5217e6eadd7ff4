/*
 * Turns part of a canvas into file bytes or a printed page by replaying its drawing through a
 * QPainter. Both entry points pick a paint device and a target rectangle and leave the mapping to
 * draw(). The file formats write into a memory buffer, which is complete once the painter has
 * ended.
 */
#include "plotexport.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include "canvas.h"

namespace ui {

namespace {

// Replays the area into the painter, scaled to fill `target`, keeping its proportions.
void draw(const Canvas& canvas, const QRect& area, QPainter& p, const QRectF& target) {
    // The smaller ratio makes both sides fit: an area of 400 x 300 on a target of 600 x 800 gets
    // min(1.5, 2.67) = 1.5 and covers 600 x 450 at the top left. The area must not be empty, as
    // its sides are divisors.
    const double scale = qMin(target.width() / area.width(), target.height() / area.height());
    p.translate(target.topLeft());
    p.scale(scale, scale);
    // Acts on a point before the scaling does, so the clip and fill below are in surface
    // coordinates.
    p.translate(-area.topLeft());
    p.setClipRect(area);
    p.fillRect(area, Qt::white);
    canvas.render(p);
}

}  // namespace

QByteArray renderPlot(const Canvas& canvas, const QRect& area, PlotFormat format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
        case PlotFormat::png: {
            QImage image(area.size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            {
                // The inner scope ends the painter before the image is saved.
                QPainter p(&image);
                draw(canvas, area, p, QRectF(QPointF(0, 0), QSizeF(area.size())));
            }
            image.save(&buffer, "PNG");
            break;
        }
        case PlotFormat::svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(area.size());
            svg.setViewBox(QRect(QPoint(0, 0), area.size()));
            svg.setTitle(QStringLiteral("emcalc"));
            // Declared after the generator, so it is destroyed first and finishes the drawing
            // before the bytes are returned.
            QPainter p(&svg);
            draw(canvas, area, p, QRectF(QPointF(0, 0), QSizeF(area.size())));
            break;
        }
        case PlotFormat::pdf: {
            QPdfWriter pdf(&buffer);
            pdf.setResolution(72);  // a surface pixel is a point
            pdf.setPageSize(QPageSize(QSizeF(area.size()), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setTitle(QStringLiteral("emcalc"));
            QPainter p(&pdf);
            draw(canvas, area, p, QRectF(0, 0, pdf.width(), pdf.height()));
            break;
        }
    }
    return bytes;
}

void printPlot(const Canvas& canvas, const QRect& area, QPrinter& printer) {
    QPainter p(&printer);
    // The painter's origin is the top left of the printable part of the page.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    draw(canvas, area, p, QRectF(0, 0, page.width(), page.height()));
}

}  // namespace ui
