#pragma once
// "保存图像…" (actionSavePlot) and "打印…" (actionPrint, Ctrl+P) of a window with a plot:
// the part of its drawing surface that `area` gives, saved as PNG, SVG or PDF through
// Qt's own file dialog (proposing the name given, of the type of its suffix), or printed through
// its print dialog.
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace ui {

class Canvas;

void addPlotActions(QWidget* window, const Canvas* canvas, std::function<QRect()> area,
                    const QString& proposedName);

}  // namespace ui
