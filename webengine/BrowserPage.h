#pragma once
#include <QList>
#include <QUrl>
#include <QWebEnginePage>
#include <functional>

namespace webengine {

// The page of the engine view: asks a filter before every navigation of the main frame, so
// that action links of a report can be handled instead of followed, and remembers the
// addresses its frames navigated to while the page loads.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    using NavigationFilter = std::function<bool(const QUrl&)>;  // true: handled, do not navigate

    explicit BrowserPage(QObject* parent = nullptr);
    void setNavigationFilter(NavigationFilter filter) { m_filter = std::move(filter); }
    // The frame addresses since the last navigation of the main frame; cleared by the call.
    QList<QUrl> takeFrameAddresses();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    NavigationFilter m_filter;
    QList<QUrl> m_frameAddresses;
};

}  // namespace webengine
