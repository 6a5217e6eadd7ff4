#pragma once
#include <QWidget>
#include <functional>

namespace ui {

// Pixels of a size given in twips (1/1440 inch, 15 twips a pixel).
constexpr int twips(double t) { return static_cast<int>(t / 15.0 + 0.5); }

// A top-level window of the program. Closing it through its frame does what
// frameClosed() does: by default it ends the program, as every "退 出" does.
class Window : public QWidget {
    Q_OBJECT
public:
    Window(const QString& caption, int widthTwips, int heightTwips);

protected:
    virtual void frameClosed();
    void closeEvent(QCloseEvent* event) override;
};

// Ends the whole program at once, from any window.
void exitProgram();

// Tests see the end of the program here instead; an empty function restores it.
void setExitInterceptor(std::function<void()> interceptor);

// Hides `from`, shows the start window with neither choice made.
void returnToStart(QWidget* from);

}  // namespace ui
