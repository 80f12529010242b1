#pragma once
#include <QString>
#include <QUrl>
#include <QWebEngineView>
#include <memory>

#include "BrowserPage.h"

class QTemporaryFile;

namespace documents {

// The embedded browser view of the program: shows files, web addresses and pages written
// in memory, lets its owner intercept link navigations, prints and previews. Nothing in it
// knows how the pages are written.
class BrowserView : public QWebEngineView {
    Q_OBJECT
public:
    explicit BrowserView(QWidget* parent = nullptr);
    ~BrowserView() override;

    // Shows a page written in memory. Links to a fragment of the page ("#VerknLoe(...)")
    // reach the navigation filter as addresses holding "#" plus the fragment. A page too
    // large to be handed over in memory (a long report) is shown from a temporary file.
    void showHtml(const QString& pageText);
    // The text last given to showHtml, as written.
    QString shownHtml() const { return m_html; }
    // Loads a file (full path; "\" separates folders, as stored) or a web address. A mail
    // or text file is shown as a page written in memory (see MailAnsicht.h).
    void showLocation(const QString& fileOrAddress);
    static QUrl urlFromLocation(const QString& fileOrAddress);
    // The address the view shows now; a page written in memory shows as its own address
    // (a large one as the address of its temporary file).
    QUrl currentAddress() const { return url(); }
    // The address a page written in memory is shown under.
    static QUrl memoryPageAddress();

    // Called before each navigation of the main frame; returning true cancels it.
    void setNavigationFilter(BrowserPage::NavigationFilter filter) { m_filter = std::move(filter); }

    // True when a document was loaded (or is loading).
    bool hasDocument() const {
        return !url().isEmpty() && url() != QUrl(QStringLiteral("about:blank"));
    }
    // The print dialog, then printing; nothing without a document. Runs through the modal seam.
    // Nothing either while a print of this view is still running.
    void printWithDialog();
    // The print preview of the shown page; nothing without a document or during a print.
    void printPreview();
    bool isPrinting() const { return m_printing; }

signals:
    // A load of the main frame or of a frame within it finished (loadFinished covers only
    // the main frame); the address is the frame's.
    void documentCompleted(const QUrl& address);

private:
    bool printAndWait(class QPrinter* printer);

    BrowserPage* m_page;
    BrowserPage::NavigationFilter m_filter;
    QString m_html;
    std::unique_ptr<QTemporaryFile> m_pageFile;  // the shown page, when too large
    // The engine ignores a print while one runs and never reports its end: a second wait
    // would never return.
    bool m_printing = false;
};

// Shows a finished page in the view: the page text is written into it as a whole, without
// loading a file or an address.
void HtmlAnzeigen(BrowserView& view, const QString& pageText);

}  // namespace documents
