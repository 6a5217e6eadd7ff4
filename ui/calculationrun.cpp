#include "calculationrun.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <atomic>
#include <exception>
#include <limits>
#include <new>
#include <thread>

#include "messagebox.h"

namespace {

constexpr int kPollMs = 100;         // the dialog follows the calculation at this interval
constexpr int kDialogAfterMs = 500;  // shorter work shows no dialog
constexpr int kBarSteps = 1000;

// Holds back the user's input to every window but the progress dialog while a calculation
// runs; painting and timers go on. Of the windows' frames only the calculating window's and
// the dialog's close: another window's close could discard that window under its running
// handler.
class InputHold : public QObject {
  public:
    InputHold(QWidget* window, QWidget* dialog) : window_(window), dialog_(dialog) {
        qApp->installEventFilter(this);
    }
    ~InputHold() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            if (target == window_ || target == dialog_ || !target->isWidgetType()) return false;
            event->ignore();
            return true;
        }
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
                break;
            default:
                return false;
        }
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget) return false;  // the window system's side: it hands the event to a widget
        return !(dialog_->isVisible() && (widget == dialog_ || dialog_->isAncestorOf(widget)));
    }

  private:
    QWidget* window_;
    QWidget* dialog_;
};

struct ActiveRun {
    QWidget* window = nullptr;
    Progress* progress = nullptr;
    bool closed = false;
};
ActiveRun* active = nullptr;  // at most one: the program waits on it modally

QString passText(const Progress::State& s) {
    if (s.passes <= 1) return QCoreApplication::translate("ui", "正在计算……");
    return QCoreApplication::translate("ui", "正在计算 %1 组参数,已完成 %2 组……")
        .arg(s.passes)
        .arg(s.passesDone);
}

}  // namespace

RunEnd runCalculation(QWidget* window, const std::function<void(Progress&)>& calculation) {
    Progress progress;
    ActiveRun run{window, &progress, false};
    ActiveRun* outer = active;
    active = &run;

    QEventLoop loop;
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    bool outOfMemory = false;

    QProgressDialog dialog(window);
    dialog.setObjectName(QStringLiteral("progressDialog"));
    dialog.setWindowTitle(window->windowTitle());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setMinimumDuration(std::numeric_limits<int>::max());  // shown below, by the clock
    dialog.setRange(0, kBarSteps);
    auto* cancel = new QPushButton(QCoreApplication::translate("ui", "取消"), &dialog);
    cancel->setObjectName(QStringLiteral("progressCancel"));
    dialog.setCancelButton(cancel);
    dialog.hide();
    QObject::connect(&dialog, &QProgressDialog::canceled, [&] { progress.cancel(); });
    // Escape cancels as "取消" does. Qt's dialog takes the key through shortcuts of its own, one
    // more with each cancel button set, so that it is ambiguous and cancelled nothing; and while
    // the dialog is not the active window the key rejects it, which only hid it.
    for (QShortcut* escape : dialog.findChildren<QShortcut*>()) {
        QObject::connect(escape, &QShortcut::activated, [&] { progress.cancel(); });
        QObject::connect(escape, &QShortcut::activatedAmbiguously, [&] { progress.cancel(); });
    }
    QObject::connect(&dialog, &QDialog::rejected, [&] { progress.cancel(); });
    InputHold hold(window, &dialog);

    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    bool updating = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done) return loop.quit();
        if (updating || clock.elapsed() < kDialogAfterMs) return;
        updating = true;  // a modal dialog's setValue lets events in, this one among them
        const Progress::State s = progress.state();
        dialog.setLabelText(passText(s));
        if (!dialog.isVisible()) dialog.show();
        dialog.setValue(static_cast<int>(s.fraction * kBarSteps));
        updating = false;
    });
    std::thread worker([&] {
        try {
            calculation(progress);
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    poll.start(kPollMs);

    // The loop also ends when the program is asked to end; the calculation is then stopped.
    if (!done) loop.exec();
    if (!done) progress.cancel();
    worker.join();
    poll.stop();
    active = outer;
    if (failure) std::rethrow_exception(failure);
    // Rethrown, it would leave the button's handler through the event loop and end the program.
    if (outOfMemory && !run.closed)
        ui::showMessage(window, QCoreApplication::translate("ui", "内存不足,计算未完成"), QCoreApplication::translate("ui", "error"),
                        ui::Icon::Critical);
    if (run.closed) return RunEnd::closed;
    if (outOfMemory) return RunEnd::failed;
    return progress.cancelled() ? RunEnd::cancelled : RunEnd::finished;
}

bool abandonCalculation(QWidget* window) {
    if (!active || active->window != window) return false;
    active->closed = true;
    active->progress->cancel();
    return true;
}
