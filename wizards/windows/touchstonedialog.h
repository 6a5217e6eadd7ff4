#pragma once
// The small dialog the Touchstone export of a wizard's result asks its line length, band
// and reference impedance in.
#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;

struct TouchstoneChoice {
    double length = 0;                // m
    std::vector<double> frequencies;  // Hz, increasing
    double z0 = 50;                   // ohm
};

class TouchstoneDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TouchstoneDialog(QWidget* parent);
    // What the user entered once it is a line and a band; nothing when cancelled.
    static std::optional<TouchstoneChoice> ask(QWidget* parent);

  private:
    void accept() override;

    QLineEdit *length_, *start_, *stop_, *points_, *z0_;
    QCheckBox* log_;
    TouchstoneChoice choice_;
};
