#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

namespace ui {

// A periodic timer calling one function each interval while enabled.
class PeriodicTimer : public QObject {
    Q_OBJECT
public:
    PeriodicTimer(int intervalMs, std::function<void()> onTick, QObject* parent = nullptr);
    void setEnabled(bool on);
    bool isEnabled() const { return timer_.isActive(); }
    void tick() { onTick_(); }  // one period's work at once, as the timer would do it

private:
    QTimer timer_;
    std::function<void()> onTick_;
};

}  // namespace ui
