#include "BrowserView.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWebEngineSettings>

#include "platform/Modal.h"

namespace docs {

namespace {
// The document's own address and the base its links resolve against differ, so that a
// click on "#Action(...)" is a navigation to another address and not a jump within the
// page, and so passes the navigation filter.
const char* kPageAddress = "http://tolvana.invalid/seite";
const char* kLinkBase = "http://tolvana.invalid/aktion";
}  // namespace

BrowserView::BrowserView(QWidget* parent) : QWebEngineView(parent), m_page(new BrowserPage(this)) {
    setPage(m_page);
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    // Frames complete before the page that holds them.
    connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
        for (const QUrl& frame : m_page->takeFrameAddresses()) emit documentCompleted(frame);
        emit documentCompleted(url());
    });
    m_page->setNavigationFilter([this](const QUrl& address) {
        // Showing a page written in memory is no navigation of the user.
        if (!m_filter || address.scheme() == QLatin1String("data") ||
            address == memoryPageAddress())
            return false;
        return m_filter(address);
    });
}

QUrl BrowserView::memoryPageAddress() { return QUrl(QString::fromLatin1(kPageAddress)); }

void BrowserView::showHtml(const QString& pageText) {
    m_html = pageText;
    const QString base = QStringLiteral("<base href=\"%1\">").arg(QString::fromLatin1(kLinkBase));
    QString text = pageText;
    const qsizetype head = text.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive);
    if (head >= 0)
        text.insert(head + 6, base);
    else
        text.prepend(base);
    setHtml(text, memoryPageAddress());
}

QUrl BrowserView::urlFromLocation(const QString& fileOrAddress) {
    const QString s = fileOrAddress.trimmed();
    if (s.contains(QLatin1String("://")) ||
        s.startsWith(QLatin1String("about:"), Qt::CaseInsensitive) ||
        s.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return QUrl(s);
    if (QFileInfo(s).isAbsolute() || QFileInfo::exists(s))
        return QUrl::fromLocalFile(QFileInfo(s).absoluteFilePath());
    return QUrl::fromUserInput(s);
}

void BrowserView::showLocation(const QString& fileOrAddress) {
    m_html.clear();
    load(urlFromLocation(fileOrAddress));
}

bool BrowserView::printAndWait(QPrinter* printer) {
    // Printing runs asynchronously; the preview needs the pages before it returns.
    QEventLoop loop;
    bool result = false;
    const auto c = connect(this, &QWebEngineView::printFinished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    print(printer);
    loop.exec();
    disconnect(c);
    return result;
}

void BrowserView::printWithDialog() {
    if (!hasDocument()) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (platform::Modal::execDialog(&dialog, QStringLiteral("Dialog:QPrintDialog")) !=
        QDialog::Accepted)
        return;
    printAndWait(&printer);
}

void BrowserView::printPreview() {
    if (!hasDocument()) return;
    QPrinter printer;
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { printAndWait(p); });
    platform::Modal::execDialog(&dialog, QStringLiteral("Dialog:QPrintPreviewDialog"));
}

void HtmlAnzeigen(BrowserView& view, const QString& pageText) { view.showHtml(pageText); }

}  // namespace docs
