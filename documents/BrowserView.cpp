#include "BrowserView.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QWebEngineSettings>

#include "MailAnsicht.h"
#include "platform/Modal.h"
#include "platform/PathMapping.h"
#include "platform/Paths.h"

namespace documents {

namespace {
// The document's own address and the base its links resolve against differ, so that a
// click on "#Action(...)" is a navigation to another address and not a jump within the
// page, and so passes the navigation filter.
const char* kPageAddress = "http://tolvana.invalid/seite";
const char* kLinkBase = "http://tolvana.invalid/aktion";

// setHtml hands the page over as a percent-encoded data address, which Chromium refuses
// beyond 2 MB (the view then stays empty); larger pages go through a temporary file.
constexpr qsizetype kLongestDataAddress = 2 * 1024 * 1024 - 4096;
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
            address == memoryPageAddress() ||
            (m_pageFile && address == QUrl::fromLocalFile(m_pageFile->fileName())))
            return false;
        return m_filter(address);
    });
}

BrowserView::~BrowserView() = default;

QUrl BrowserView::memoryPageAddress() { return QUrl(QString::fromLatin1(kPageAddress)); }

void BrowserView::showHtml(const QString& pageText) {
    m_html = pageText;
    const QString base = QStringLiteral("<meta charset=\"utf-8\"><base href=\"%1\">")
                             .arg(QString::fromLatin1(kLinkBase));
    QString text = pageText;
    const qsizetype head = text.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive);
    if (head >= 0)
        text.insert(head + 6, base);
    else
        text.prepend(base);

    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() * 3 < kLongestDataAddress ||
        utf8.toPercentEncoding().size() < kLongestDataAddress) {
        m_pageFile.reset();
        setHtml(text, memoryPageAddress());
        return;
    }
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/tolvana-seite-XXXXXX.html"));
    if (!file->open() || file->write(utf8) != utf8.size() || !file->flush()) {
        // Without room for the file the page cannot be shown; say so in the view.
        setHtml(QStringLiteral("<html><body><p>Die Seite ist zu groß und konnte nicht "
                               "angezeigt werden: Es ist kein Platz für eine temporäre "
                               "Datei.</p></body></html>"),
                memoryPageAddress());
        return;
    }
    file->close();
    const QUrl address = QUrl::fromLocalFile(file->fileName());
    m_pageFile = std::move(file);  // the previous page's file goes now
    load(address);
}

QUrl BrowserView::urlFromLocation(const QString& fileOrAddress) {
    const QString s = fileOrAddress.trimmed();
    if (s.contains(QLatin1String("://")) ||
        s.startsWith(QLatin1String("about:"), Qt::CaseInsensitive) ||
        s.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return QUrl(s);
    // A path as the database stores it (another workstation's drive, "\" between its
    // folders) is looked at where this machine has it.
    const QString path = platform::ConfiguredPath(platform::LocalPath(s));
    if (QFileInfo(path).isAbsolute() || QFileInfo::exists(path))
        return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return QUrl::fromUserInput(s);
}

void BrowserView::showLocation(const QString& fileOrAddress) {
    const QUrl address = urlFromLocation(fileOrAddress);
    // Mails and text files are shown as pages of their own: the engine would show a mail's
    // source and read a text file without regard to its encoding.
    if (address.isLocalFile() && AlsSeiteAnzeigen(address.toLocalFile()) &&
        QFileInfo(address.toLocalFile()).isFile()) {
        showHtml(DateiSeite(address.toLocalFile()));
        return;
    }
    m_html.clear();
    m_pageFile.reset();
    setUrl(address);  // unlike load(), the address is the view's at once
}

bool BrowserView::printAndWait(QPrinter* printer) {
    if (m_printing) return false;
    m_printing = true;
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
    m_printing = false;
    return result;
}

void BrowserView::printWithDialog() {
    if (!hasDocument() || m_printing) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (platform::Modal::execDialog(&dialog, QStringLiteral("Dialog:QPrintDialog")) !=
        QDialog::Accepted)
        return;
    printAndWait(&printer);
}

void BrowserView::printPreview() {
    if (!hasDocument() || m_printing) return;
    QPrinter printer;
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { printAndWait(p); });
    platform::Modal::execDialog(&dialog, QStringLiteral("Dialog:QPrintPreviewDialog"));
}

void HtmlAnzeigen(BrowserView& view, const QString& pageText) { view.showHtml(pageText); }

}  // namespace documents
