/*
 * Forwards the timeouts of an owned timer to one stored function; the timer starts disabled.
 */
#include "periodictimer.h"

namespace ui {

PeriodicTimer::PeriodicTimer(int intervalMs, std::function<void()> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick)) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { onTick_(); });
}

void PeriodicTimer::setEnabled(bool on) {
    // Starting a running timer would restart its current interval, so repeated enabling is
    // ignored.
    if (on && !timer_.isActive()) timer_.start();
    if (!on) timer_.stop();
}

}  // namespace ui
