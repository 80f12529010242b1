#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

struct AppState;

// The login dialog: short name and password checked against the suite's user table
// through the main window's general query. On OK the query stays open on the user row.
class TDlgAnmeldung : public QDialog {
    Q_OBJECT
public:
    explicit TDlgAnmeldung(AppState& state, QWidget* parent = nullptr);

    QLineEdit* fldKurzname;
    QLineEdit* fldPasswort;
    QLineEdit* EditDatabase;  // hidden, holds the database alias
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnHelp;
    QLabel* labVersion;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void fldPasswortChange();
    void fldPasswortExit();
    void btnOkClick();
    void btnHelpClick();
    bool handleKey(QKeyEvent* event);
    bool storedPasswordMatches() const;
    void rejectName(const QString& message);
    void rejectPassword();

    AppState& m_state;
};

}  // namespace app
