#pragma once
// What the two field-source windows share: the prompt, one option per source, the row of
// "返 回", "确 定" and "退 出", and the choice read, refused when missing, and cleared.
#include <optional>
#include <span>
#include <vector>

#include "source.h"

class QPushButton;
class QRadioButton;
class QString;
class QWidget;

// One option of the choice, top to bottom: its caption and the source it stands for.
struct SourceOption {
    const char* caption;
    shielding::Source source;
};

class SourceChoice {
  public:
    // Builds the prompt, the options "Opt1", "Opt2", ... from the top down and the button
    // row "Comm1", "Comm2", "Comm4" at buttonsTop (twips) on window.
    SourceChoice(QWidget* window, std::span<const SourceOption> options, int buttonsTop);

    QPushButton* back() const { return back_; }
    QPushButton* ok() const { return ok_; }

    // The chosen source; none before a choice.
    std::optional<shielding::Source> source() const;
    void clear();
    // Without a choice, asks for one in a box titled title and gives false.
    bool chosen(const QString& title) const;
    // Back here from a calculator: when a source is chosen, the choice is cleared, `from`
    // hidden and the window shown; otherwise nothing happens.
    void returnFrom(QWidget* from);

  private:
    QWidget* window_;
    std::vector<std::pair<QRadioButton*, shielding::Source>> options_;
    QPushButton* back_;
    QPushButton* ok_;
};
