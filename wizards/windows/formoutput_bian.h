#pragma once
#include <QListWidget>
#include <string>
#include <vector>

#include "matrixrun.h"
#include "window.h"

class MatrixExporter;

// The ribbon-cable wizard's result window: the L and C upper triangles, every element of
// C0 and the input values, appended run after run.
class formoutput_bian : public ui::Window {
    Q_OBJECT
  public:
    formoutput_bian();

    void append(const std::vector<std::string>& l, const std::vector<std::string>& c,
                const std::vector<std::string>& c0, const std::vector<std::string>& input);
    // The last run, every set of it, for the export.
    void setLastRun(exchange::MatrixRun run);

  protected:
    void frameClosed() override;

  private:
    QListWidget* listl_;
    QListWidget* listc_;
    QListWidget* listc0_;
    QListWidget* listinput_;
    MatrixExporter* exporter_;
};
