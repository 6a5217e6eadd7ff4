/*
 * Gives a window two actions, made through windowAction, that turn part of a canvas into a saved
 * file or a printed page. Each handler runs its dialog first and calls area() only once that is
 * accepted, so the rectangle is the one current at that moment. The handlers keep the bare canvas
 * pointer, so the canvas must live as long as the actions can be triggered.
 */
#include "plotactions.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "canvas.h"
#include "messagebox.h"
#include "plotexport.h"
#include "resultactions.h"
#include "savefile.h"

namespace ui {

void addPlotActions(QWidget* window, const Canvas* canvas, std::function<QRect()> area,
                    const QString& proposedName) {
    QObject::connect(windowAction(window, QStringLiteral("actionSavePlot"), QCoreApplication::translate("ui", "保存图像…")),
                     &QAction::triggered, window, [window, canvas, area, proposedName] {
                         const SaveChoice choice = askSaveFile(
                             window, QCoreApplication::translate("ui", "保存图像"),
                             {QCoreApplication::translate("ui", "PNG 图像 (*.png)"), QCoreApplication::translate("ui", "SVG 矢量图 (*.svg)"),
                              QCoreApplication::translate("ui", "PDF 文档 (*.pdf)")},
                             proposedName);
                         if (choice.path.isEmpty()) return;
                         // In the order of the name filters above, because choice.filter is an
                         // index into that list: picking SVG gives 1, and formats[1] is
                         // PlotFormat::svg. A cancelled dialog leaves the index at -1, which the
                         // return on an empty path keeps from getting here.
                         constexpr PlotFormat formats[] = {PlotFormat::png, PlotFormat::svg, PlotFormat::pdf};
                         if (!saveWhole(choice.path, renderPlot(*canvas, area(), formats[choice.filter])))
                             showFileError(window);
                     });
    QObject::connect(windowAction(window, QStringLiteral("actionPrint"),
                                  QCoreApplication::translate("ui", "打印…"), QKeySequence::Print),
                     &QAction::triggered, window, [window, canvas, area] {
                         QPrinter printer;
                         QPrintDialog dialog(&printer, window);
                         dialog.setObjectName(QStringLiteral("printDialog"));
                         if (dialog.exec() != QDialog::Accepted) return;
                         printPlot(*canvas, area(), printer);
                     });
}

}  // namespace ui
