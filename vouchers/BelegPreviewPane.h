#pragma once
#include <QWidget>

class QVBoxLayout;

namespace documents {
class BrowserView;
}

namespace vouchers {

// The preview panel panWebBrowser beside the voucher list. Its browser view
// (WebBrowserBelege) is created the first time a document is shown.
class BelegPreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit BelegPreviewPane(QWidget* parent = nullptr);

    // Shows a web address as it is, or a file: a missing file is reported and not shown
    // (false) and the pane emptied. `target` is the link's folder followed by its file name.
    // Mails and text files are shown as readable pages.
    bool showTarget(const QString& target);
    // Shows nothing.
    void clear();
    documents::BrowserView* view() const { return m_view; }
    QString shownTarget() const { return m_shown; }

private:
    documents::BrowserView* ensureView();

    QVBoxLayout* m_layout;
    documents::BrowserView* m_view = nullptr;
    QString m_shown;
};

}  // namespace vouchers
