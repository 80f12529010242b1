#pragma once
#include <QWidget>

class QWebEngineView;
class QVBoxLayout;

namespace vouchers {

// The preview panel panWebBrowser beside the voucher list. Its browser view
// (WebBrowserBelege) is created the first time a document is shown.
class BelegPreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit BelegPreviewPane(QWidget* parent = nullptr);

    // Shows a web address as it is, or a file: a missing file is reported and not shown
    // (false). `target` is the link's folder followed by its file name.
    bool showTarget(const QString& target);
    QWebEngineView* view() const { return m_view; }
    QString shownTarget() const { return m_shown; }

private:
    QWebEngineView* ensureView();

    QVBoxLayout* m_layout;
    QWebEngineView* m_view = nullptr;
    QString m_shown;
};

}  // namespace vouchers
