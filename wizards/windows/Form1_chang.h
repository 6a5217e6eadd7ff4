#pragma once
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

#include "window.h"
#include <string>
#include <vector>

#include "wirelines.h"
#include "wizardtable.h"
#include "wizardopening.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The conventional wire lines wizard: a configuration, its medium, then the wires one by
// one; computes L and C (or nine sets of them for a sweep), writes the matrix files and
// lists them in its result window.
class Form1_chang : public ui::Window, public AnalysisWizard {
    Q_OBJECT
  public:
    Form1_chang();

    // Shows the task's signal-conductor count; the sweep is reported to that task.
    void serve(forminput* input) override;
    bool computeTask(const wizard::Inputs& inputs) override;

  protected:
    void frameClosed() override;

  private:
    static constexpr int kKinds = 3;
    template <class T>
    using PerKind = std::array<T*, kKinds>;

    void build(int k);
    void chooseKind(int k);
    void confirmMedium(int k);
    void nextWire(int k);
    void lastWire(int k);
    void compute(int k);
    // A sweep option picked: p's quantity is swept, and the other option is cleared.
    void chooseSweep(const wizard::Parameter& p, QRadioButton* other);
    // "取消": the wizard and its result window close, and the analysis is told that no
    // wizard quantity is swept.
    void cancel();

    bool anyWireBoxEmpty(int k) const;
    // The wire boxes into entry cur_, checked against the wires before it; false after the
    // message of a refusal.
    bool enterCurrentWire(int k);
    std::vector<std::string> currentWireTexts(int k) const;
    void showWire(int k, int i);

    PerKind<QPushButton> command1_{}, command2_{}, commandLast_{}, commandNext_{}, commandEnter_{};
    PerKind<QGroupBox> frame1_{}, frame2_{};
    PerKind<QLineEdit> textN_{}, textER_{}, textMUR_{}, textR0_{}, textR_{}, textX_{}, textY_{};
    PerKind<QLabel> num_{};
    PerKind<QRadioButton> optionER_{}, optionRadius_{};

    WireKind kind_ = WireKind::aroundWire;
    const linetypes::SweptQuantity* sweep_ = nullptr;  // once an option was picked (the window's dynKind)
    int16_t n_ = 0;
    WireMedium medium_;
    std::vector<std::string> mediumTexts_;  // as confirmed
    WireTable wires_{};
    std::array<std::vector<std::string>, 11> wireTexts_{};  // each wire of wires_ as it was typed
    int16_t cur_ = 1;
    QPointer<forminput> input_;
};
