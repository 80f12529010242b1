/*
 * Web engine page that collects the addresses of sub-frame navigations and lets a filter cancel
 * main-frame navigations.
 */
#include "BrowserPage.h"

namespace webengine {

BrowserPage::BrowserPage(QObject* parent) : QWebEnginePage(parent) {}

QList<QUrl> BrowserPage::takeFrameAddresses() {
    QList<QUrl> list;
    list.swap(m_frameAddresses);
    return list;
}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (!isMainFrame) {
        // Empty, about:blank and duplicate addresses are skipped.
        if (!url.isEmpty() && url != QUrl(QStringLiteral("about:blank")) &&
            !m_frameAddresses.contains(url))
            m_frameAddresses << url;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    // A rejected navigation returns before the clear, so the collected list survives it.
    if (m_filter && m_filter(url)) return false;
    m_frameAddresses.clear();
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

}  // namespace webengine
