#include "computation.h"

#include <QLineEdit>

#include "controls.h"
#include "messagebox.h"
#include "numtext.h"
#include "outputform.h"
#include "registry.h"

void showRunResults(QWidget* input, const SweepRun& run, const std::string& resultPath) {
    // Everything the results window shows belongs to this run.
    auto* out = ui::windowAs<outputform>(QStringLiteral("outputform"));
    if (!out->showRun(run, resultPath)) return ui::showFileError(input);
    out->show();
    out->raise();  // in front of the input window, which stays open behind it
    const SweepResult& r = run.result;
    const auto shown = [](float v) { return QString::fromStdString(numtext::formatSingle(v)); };
    ui::control<QLineEdit>(out, QStringLiteral("Text1"))->setText(shown(r.nearMag[sweep::kMiddleStep]));
    ui::control<QLineEdit>(out, QStringLiteral("Text2"))->setText(shown(r.nearPhase[sweep::kMiddleStep]));
    ui::control<QLineEdit>(out, QStringLiteral("Text3"))->setText(shown(r.farMag[sweep::kMiddleStep]));
    ui::control<QLineEdit>(out, QStringLiteral("Text4"))->setText(shown(r.farPhase[sweep::kMiddleStep]));
}
