#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "linetask.h"
#include "linetypes.h"
#include "taskentry.h"
#include "window.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace ui {
class CircleShape;
}  // namespace ui

// The line-analysis input window: the general data, the conductors and the matrix
// elements of one task, entered section by section. Its public variables are what the
// wizards and the results window read and set.
class forminput : public ui::Window {
    Q_OBJECT
  public:
    forminput();

    int16_t nn = 0;          // NP1, conductors including the reference
    int16_t dynamicSet = 0;  // swept quantity: 0 length, 1 frequency, -10 a wizard quantity
    int16_t boolen = 0;      // 1 when a wizard wrote nine sweep sets
    QString name11;          // plot-title suffix naming the swept quantity
    QString str_L;           // L matrix file of the chosen wizard, e.g. "c:\pcb_L.det"
    QString str_c;           // its C matrix file
    // The wizard quantity whose nine sets the wizard wrote; none when it swept none. Set
    // with boolen and name11, by reportWizardSweep.
    const linetypes::SweptQuantity* sweptWizardQuantity = nullptr;

    // A wizard reports its sweep: the quantity it swept (boolen 1, name11 its title
    // suffix), or none (boolen 0, name11 naming the analysis' own swept quantity).
    void reportWizardSweep(const linetypes::SweptQuantity* quantity);

    LineTask task;

    // The line type whose wizard Command1 opened, whose pair str_L and str_c name.
    const linetypes::LineType* lineType() const { return lineType_; }
    // The write of the matrix-file pair the entered elements come from, once the element
    // entry has started: what a saved task's matrices must still be.
    const std::optional<records::Generation>& elementsFrom() const { return elementsFrom_; }

  private:
    void buildGeneralSection();
    void buildConductorSection();
    void buildMatrixSection();
    void buildMarkers();
    // The conductor and matrix markers, shown once the general data are confirmed.
    void showLaterMarkers(bool on);

    void confirmGeneral();    // Command1
    void forwardConductor();  // Commandnext1
    void backConductor();     // Commandlast1
    void endConductors();     // Commandenter1
    void forwardElement();    // Commandnext2
    void backElement();       // Commandlast2
    void runAnalysis();       // Commandenter2
    void blink();             // Timer1
    // The pair was written anew under the entered elements: says so and starts the
    // element entry again at (1, 1) from the new write.
    void enterElementsAgain();

    taskentry::ConductorTexts conductorEntry() const;
    // Makes c (element e) the current conductor (element) and shows it with these texts.
    void showConductor(int16_t c, const taskentry::ConductorTexts& texts);
    taskentry::ElementTexts elementEntry() const;
    void showElement(Element e, const taskentry::ElementTexts& texts);
    void showElementButtons();
    // L and C of the elements from the chosen wizard's files; reports a file fault.
    std::optional<taskentry::MatrixRead> readMatrixFiles(std::span<const Element> es);
    // Whether what was read comes from the write the entry started with; starts the entry
    // again (and false) when it does not.
    bool sameWrite(const taskentry::MatrixRead& read);
    void showInputError(const QString& text);

    QGroupBox* frame3_;
    QGroupBox* frame1_;
    QGroupBox* frame2_;
    QComboBox* combo1_;
    std::array<QLineEdit*, 6> generalTexts_{};    // NP1, LEN, NOUT, R0, R0FREQ, F
    std::array<QLineEdit*, 6> conductorTexts_{};  // RDC, RFREQ, VSR, VSI, VLR, VLI
    std::array<QLineEdit*, 6> elementTexts_{};    // ZSR, ZSI, ZLR, ZLI, L, C
    QLabel* num_;
    std::array<QLabel*, 4> elementLabels_{};
    QPushButton* commandlast1_;
    QPushButton* commandnext1_;
    QPushButton* commandenter1_;
    QPushButton* commandlast2_;
    QPushButton* commandnext2_;
    QPushButton* commandenter2_;
    ui::CircleShape* shape1_;
    ui::CircleShape* shape2_;
    ui::CircleShape* shape3_;
    std::array<QFrame*, 3> markerLines_{};  // joining Shape1..3 to their frames
    std::optional<records::Generation> elementsFrom_;
    const linetypes::LineType* lineType_ = nullptr;
    ui::CircleShape* blinking_ = nullptr;   // the active section's marker
    int16_t blinkPhase_ = 0;                // 0 red, 1 green, 2 blue
};
