#pragma once
#include <QDialog>
#include <QUrl>

class QComboBox;
class QPushButton;
class QToolButton;

namespace documents {
class BrowserView;
}

namespace tools {

// The web browser dialog: the user browses to a page and confirms it, so that its address
// can be linked. It keeps the last 20 addresses, oldest first, in section "web" of the
// user's settings file, and its placement in the per-user store.
class TDlgWebBrowser : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxVerlauf = 20;

    explicit TDlgWebBrowser(QWidget* parent = nullptr);
    ~TDlgWebBrowser() override;

    // Shows the dialog modally (through the modal seam) with the history of `userFile`;
    // `start`, when given, is loaded instead of the oldest remembered address. The address
    // shown when the user pressed OK, empty on cancel.
    static QString pick(const QString& userFile, const QString& start = {});

    // The per-user settings file; set before the dialog is shown.
    QString strUserProfile;
    // Loaded on show instead of the oldest history entry, when not empty.
    QString startAddress;

    // The address the browser view shows now.
    QString currentAddress() const;
    QStringList verlauf() const;
    documents::BrowserView* browser() const { return m_browser; }
    QComboBox* addressList() const { return cboURL; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void verlaufLaden();
    void verlaufSpeichern();
    void adresseLaden(const QString& address);
    void dokumentGeladen(const QUrl& address);
    void cboURLActivated(int index);
    void enterPressed();

    QComboBox* cboURL;
    QToolButton* btnZurueck;
    QToolButton* btnWeiter;
    QToolButton* btnSeiteDrucken;
    QPushButton* btnOK;
    QPushButton* btnAbbrechen;
    documents::BrowserView* m_browser;
    bool m_shownOnce = false;
};

}  // namespace tools
