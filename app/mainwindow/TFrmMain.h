#pragma once
#include <QMainWindow>
#include <QStringList>

#include "app/AppState.h"

namespace app {

// The main window: owns the shared state and puts the pages together.
class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    AppState& state() { return m_state; }

    // The creation step; false when the program must end (the message was shown).
    bool FormCreate(const QStringList& arguments, const QString& programFolder);
    // The show step, run once on first display; false when the program must end.
    bool FormShow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormDestroy();

    AppState m_state;
    bool m_shown = false;
};

}  // namespace app
