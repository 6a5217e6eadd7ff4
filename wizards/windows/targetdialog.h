#pragma once
// "目标阻抗…" (actionTarget) of the ground-plane wizard's result window: a target Z0 (one
// land) or Zdiff (a pair) and whether the width or the gap is to be found, for the geometry
// of the window's last run. What was found, or why nothing was, shows in the dialog
// (LabelResult); a found width or gap also goes into the wizard's entry box.
#include <QDialog>

#include "planesolver.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class TargetDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TargetDialog(QWidget* window);
    void setGeometry(const plane::Geometry& g);
    // Shows the dialog for the last run's land count; without a run there is nothing to solve.
    void open() override;

  private:
    void solve();

    plane::Geometry geometry_;
    bool hasRun_ = false;
    QLabel* caption_;
    QLineEdit* target_;
    QRadioButton* width_;
    QRadioButton* gap_;
    QLabel* result_;
};
