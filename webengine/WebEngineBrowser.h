#pragma once
#include <QWebEngineView>

#include "BrowserEngine.h"

namespace webengine {

class BrowserPage;

// The engine's view behind the program's browser view: files, web addresses and pages
// written in memory, PDF files in the engine's own viewer, navigation interception and
// printing.
class WebEngineBrowser : public QWebEngineView, public BrowserEngine {
    Q_OBJECT
public:
    WebEngineBrowser(QWidget* parent, Callbacks callbacks);

    QWidget* widget() override { return this; }
    void setHtml(const QString& html, const QUrl& baseUrl) override;
    void load(const QUrl& address) override;
    void setUrl(const QUrl& address) override;
    QUrl url() const override;
    void back() override;
    void forward() override;
    void print(QPrinter* printer) override;
    QList<QUrl> takeFrameAddresses() override;

private:
    BrowserPage* m_page;
    Callbacks m_callbacks;
};

}  // namespace webengine
