/*
 * Backs the BrowserEngine interface with a QWebEngineView whose page is a BrowserPage, so
 * navigation filtering and frame-address recording happen in the page while every other call is
 * forwarded straight to the view. The constructor hands the callbacks' navigation filter to the
 * page and relays load and print completion to the callbacks.
 */
#include "WebEngineBrowser.h"

#include <QWebEngineSettings>

#include "BrowserPage.h"

namespace webengine {

WebEngineBrowser::WebEngineBrowser(QWidget* parent, Callbacks callbacks)
    : QWebEngineView(parent), m_page(new BrowserPage(this)), m_callbacks(std::move(callbacks)) {
    // Installed before the settings calls, since settings() reads the current page's settings, so
    // the attributes below apply to the BrowserPage.
    setPage(m_page);
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    m_page->setNavigationFilter(m_callbacks.navigationFilter);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // Callbacks may be left empty; calling an empty std::function would throw.
        if (m_callbacks.loadFinished) m_callbacks.loadFinished(ok);
    });
    connect(this, &QWebEngineView::printFinished, this, [this](bool ok) {
        if (m_callbacks.printFinished) m_callbacks.printFinished(ok);
    });
}

void WebEngineBrowser::setHtml(const QString& html, const QUrl& baseUrl) {
    QWebEngineView::setHtml(html, baseUrl);
}

void WebEngineBrowser::load(const QUrl& address) { QWebEngineView::load(address); }

void WebEngineBrowser::setUrl(const QUrl& address) { QWebEngineView::setUrl(address); }

QUrl WebEngineBrowser::url() const { return QWebEngineView::url(); }

void WebEngineBrowser::back() { QWebEngineView::back(); }

void WebEngineBrowser::forward() { QWebEngineView::forward(); }

void WebEngineBrowser::print(QPrinter* printer) { QWebEngineView::print(printer); }

QList<QUrl> WebEngineBrowser::takeFrameAddresses() { return m_page->takeFrameAddresses(); }

}  // namespace webengine
