#pragma once
#include <QDialog>

class QLineEdit;
class QToolButton;

namespace documents {
class BrowserView;
}

namespace tools {

// The document viewer: shows one linked document (a file the browser view can display, or
// a web address) beside the main window and prints it. The main window creates it on first
// use and keeps it; closing only hides it.
class TDlgDokView : public QDialog {
    Q_OBJECT
public:
    explicit TDlgDokView(QWidget* parent = nullptr);

    // Puts the document into editDateiname (caption and view follow) and shows the window
    // without blocking; a second document replaces the first.
    void showDocument(const QString& fileOrAddress);
    // The viewer's whole interface: the full path or address of the document shown.
    void setDateiname(const QString& fileOrAddress);
    QString dateiname() const;

    documents::BrowserView* browser() const { return m_browser; }

private:
    void editDateinameChanged(const QString& text);
    void btnDruckenClick();

    QLineEdit* editDateiname;
    QToolButton* btnDrucken;
    QToolButton* btnSchliessen;
    documents::BrowserView* m_browser;
};

}  // namespace tools
