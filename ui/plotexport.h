#pragma once
// A part of a drawing surface as a picture for reports: PNG (at twice the surface's
// pixels), SVG and PDF (one page), the latter two as vector drawings; or printed.
#include <QByteArray>
#include <QRect>

class QPrinter;

namespace ui {

class Canvas;

enum class PlotFormat { png, svg, pdf };

// The area (in the surface's pixels) as a file of the format.
QByteArray renderPlot(const Canvas& canvas, const QRect& area, PlotFormat format);

// The area on the printer's page, as large as fits.
void printPlot(const Canvas& canvas, const QRect& area, QPrinter& printer);

}  // namespace ui
