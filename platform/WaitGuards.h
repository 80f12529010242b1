#pragma once
#include <QPointer>
#include <QWidget>

namespace platform {
// The hourglass: an override cursor restored when the scope ends, also on an exception.
class HourglassGuard {
public:
    HourglassGuard();
    ~HourglassGuard();
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;
};

// Suspends the display of a widget for the scope.
class UpdatesSuspendedGuard {
public:
    explicit UpdatesSuspendedGuard(QWidget* widget);
    ~UpdatesSuspendedGuard();
    UpdatesSuspendedGuard(const UpdatesSuspendedGuard&) = delete;
    UpdatesSuspendedGuard& operator=(const UpdatesSuspendedGuard&) = delete;

private:
    QPointer<QWidget> m_widget;
    bool m_wasEnabled = true;
};
}  // namespace platform
