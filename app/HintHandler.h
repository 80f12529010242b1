#pragma once
#include <QObject>
#include <QPointer>

class QWidget;

namespace app {

class StatusBar;

// The application's hint handler: whenever the mouse comes to rest on a control of the
// window (or a menu item of it), the status bar shows that control's hint, empty when it
// has none, and a busy pointer left by an operation is set back to the normal arrow.
// A control's hint is its status tip, or else its tool tip.
class HintHandler : public QObject {
    Q_OBJECT
public:
    HintHandler(QWidget* window, StatusBar* statusBar);
    ~HintHandler() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void hintChanged(const QString& hint);

private:
    bool belongsToWindow(QObject* object) const;

    QPointer<QWidget> m_window;
    QPointer<StatusBar> m_statusBar;
};

}  // namespace app
