#pragma once
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QTemporaryFile;
class QVBoxLayout;

namespace webengine {
class BrowserEngine;
}

namespace documents {

// The embedded browser view of the program: shows files, web addresses and pages written
// in memory, lets its owner intercept link navigations, prints and previews. Nothing in it
// knows how the pages are written.
// The web engine behind it comes from a plugin beside the program, loaded and created the
// first time a view is shown or given something to show; without the plugin the view says
// so in its place.
class BrowserView : public QWidget {
    Q_OBJECT
public:
    using NavigationFilter = std::function<bool(const QUrl&)>;  // true: handled, do not navigate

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
    QUrl url() const;
    // Loads an address as it is; the address is the view's at once.
    void setUrl(const QUrl& address);
    // The address a page written in memory is shown under.
    static QUrl memoryPageAddress();

    // Called before each navigation of the main frame; returning true cancels it.
    void setNavigationFilter(NavigationFilter filter) { m_filter = std::move(filter); }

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
    // Prints without a dialog and returns at once; printFinished tells the end.
    void print(QPrinter* printer);

    // The engine's own view (created now when it was not yet), null when the engine's
    // plugin cannot be loaded.
    QWidget* engineView();
    // The plugin file to load instead of the one beside the program (base name without
    // the platform's prefix and suffix, or a full file name); empty restores the default.
    static void setEnginePlugin(const QString& file);

public slots:
    void back();
    void forward();

signals:
    // A load of the main frame or of a frame within it finished (loadFinished covers only
    // the main frame); the address is the frame's.
    void documentCompleted(const QUrl& address);
    void loadFinished(bool ok);
    void printFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;

private:
    webengine::BrowserEngine* engine();
    bool printAndWait(QPrinter* printer);

    QVBoxLayout* m_layout;
    webengine::BrowserEngine* m_engine = nullptr;  // owned as a child widget
    QLabel* m_fehlt = nullptr;                     // the note when the plugin is missing
    NavigationFilter m_filter;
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
