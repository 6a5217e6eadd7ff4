#pragma once
#include <QPointer>
#include <QString>

#include "wizardtable.h"
#include "window.h"
#include "wizardopening.h"

class QLineEdit;
namespace ui {
class Canvas;
}

// The printed-circuit-board lines wizard: the lands and the board are entered, "计算"
// computes L, C and C0 (or nine sets of them for a dynamic analysis), writes the matrix
// files and shows them in the result window.
class Form1 : public ui::Window, public AnalysisWizard {
    Q_OBJECT
  public:
    Form1();

    // Shows the task's conductor count; the sweep is reported to that task.
    void serve(forminput* input) override;
    bool computeTask(const wizard::Inputs& inputs) override;

    // Prints a line of text on the window at its current print position.
    void print(const QString& text);

  protected:
    void frameClosed() override;  // as "取消"

  private:
    void compute();
    void chooseSweep(const wizard::Parameter& p);
    void cancel();
    QLineEdit* entry(int index) const;

    ui::Canvas* canvas_;
    QPointer<forminput> input_;
    // The quantity swept, once an option was pressed (the window's dynIndex).
    const linetypes::SweptQuantity* sweep_ = nullptr;
};
