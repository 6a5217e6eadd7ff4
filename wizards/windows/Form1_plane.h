#pragma once
#include <QPointer>
#include <QString>

#include "linetypes.h"
#include "planesolver.h"
#include "window.h"
#include "wizardtable.h"
#include "wizardopening.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// The ground-plane wizard: microstrip or stripline is picked, the lands and the dielectric
// are entered, "计算" computes L, C and C0 (or nine sets for a dynamic analysis), writes the
// matrix files and shows them in the result window. The planes are the reference: the
// analysis' conductor count less one is the number of lands.
class Form1_plane : public ui::Window, public AnalysisWizard {
    Q_OBJECT
  public:
    Form1_plane();

    void serve(forminput* input) override;
    bool computeTask(const wizard::Inputs& inputs) override;
    plane::Kind kind() const { return kind_; }
    // The entry of the given row (0 lands, 1 width, 2 gap, ...).
    QLineEdit* entry(int row) const;

  protected:
    void frameClosed() override;  // as "取消"

  private:
    void showKind(plane::Kind kind);
    void compute();
    void chooseSweep(const wizard::Parameter& p);
    void cancel();

    QPointer<forminput> input_;
    plane::Kind kind_ = plane::Kind::microstrip;
    const linetypes::SweptQuantity* sweep_ = nullptr;  // once a sweep option was pressed
};
