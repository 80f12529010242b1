#include "BrowserView.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include "MailAnsicht.h"
#include "platform/Modal.h"
#include "platform/PathMapping.h"
#include "platform/Paths.h"
#include "webengine/BrowserEngine.h"

// Exported by Qt's GUI library; the web engine reaches the application's shared context
// through these two as well.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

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

const QString kPluginName = QStringLiteral("tolvana_webengine");

QString& pluginOverride() {
    static QString file;
    return file;
}

// The plugin beside the program; a program started from its build folder (tests, tools)
// finds it where the build put it.
QStringList pluginCandidates() {
    if (!pluginOverride().isEmpty()) return {pluginOverride()};
    QStringList files{QCoreApplication::applicationDirPath() + QLatin1Char('/') + kPluginName};
#ifdef TOLVANA_WEBENGINE_BUILD_DIR
    files << QStringLiteral(TOLVANA_WEBENGINE_BUILD_DIR) + QLatin1Char('/') + kPluginName;
#endif
    return files;
}

// The engine's views share their OpenGL resources through the application's shared
// context. QGuiApplication makes it at its start when asked to (Qt::AA_ShareOpenGLContexts),
// which loads the system's OpenGL driver at every start of the program; it is made here
// instead, before the engine is loaded the first time. It stays for the run, as the
// application's own would.
QtMessageHandler previousMessageHandler = nullptr;

void prepareSharedOpenGL() {
    if (qt_gl_global_share_context()) return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    // The views made from now on follow the attribute; Qt warns all the same that it came
    // after the application, and that warning is left out.
    previousMessageHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("AA_ShareOpenGLContexts")))
                previousMessageHandler(type, context, message);
        });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previousMessageHandler);
}

// Loaded once and kept for the run; the loader leaves the plugin in memory.
webengine::BrowserEngineFactory* engineFactory() {
    prepareSharedOpenGL();
    QString errors;
    for (const QString& file : pluginCandidates()) {
        QPluginLoader loader(file);
        if (auto* factory = qobject_cast<webengine::BrowserEngineFactory*>(loader.instance()))
            return factory;
        errors += QLatin1Char('\n') + loader.errorString();
    }
    qWarning("%s", qPrintable(QStringLiteral("Browser-Plugin nicht geladen:") + errors));
    return nullptr;
}
}  // namespace

BrowserView::BrowserView(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
}

// The engine's view goes first, so that nothing it reports while it is destroyed reaches
// a view that is half gone.
BrowserView::~BrowserView() {
    if (m_engine) delete m_engine->widget();
}

void BrowserView::setEnginePlugin(const QString& file) { pluginOverride() = file; }

webengine::BrowserEngine* BrowserView::engine() {
    if (m_engine || m_fehlt) return m_engine;
    webengine::BrowserEngineFactory* factory = engineFactory();
    if (!factory) {
        m_fehlt = new QLabel(QStringLiteral("Die Anzeige ist nicht möglich: Die Programmdatei "
                                            "\"%1\" fehlt neben dem Programm oder lässt sich "
                                            "nicht laden.")
                                 .arg(kPluginName),
                             this);
        m_fehlt->setObjectName(QStringLiteral("labAnzeigeFehlt"));
        m_fehlt->setAlignment(Qt::AlignCenter);
        m_fehlt->setWordWrap(true);
        m_layout->addWidget(m_fehlt);
        return nullptr;
    }
    webengine::BrowserEngine::Callbacks callbacks;
    callbacks.navigationFilter = [this](const QUrl& address) {
        // Showing a page written in memory is no navigation of the user.
        if (!m_filter || address.scheme() == QLatin1String("data") ||
            address == memoryPageAddress() ||
            (m_pageFile && address == QUrl::fromLocalFile(m_pageFile->fileName())))
            return false;
        return m_filter(address);
    };
    callbacks.loadFinished = [this](bool ok) {
        // Frames complete before the page that holds them.
        for (const QUrl& frame : m_engine->takeFrameAddresses()) emit documentCompleted(frame);
        emit documentCompleted(url());
        emit loadFinished(ok);
    };
    callbacks.printFinished = [this](bool ok) { emit printFinished(ok); };
    m_engine = factory->create(this, std::move(callbacks));
    QWidget* view = m_engine->widget();
    m_layout->addWidget(view);
    setFocusProxy(view);
    return m_engine;
}

QWidget* BrowserView::engineView() { return engine() ? m_engine->widget() : nullptr; }

void BrowserView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    engine();
}

QUrl BrowserView::url() const { return m_engine ? m_engine->url() : QUrl(); }

void BrowserView::setUrl(const QUrl& address) {
    if (engine()) m_engine->setUrl(address);
}

void BrowserView::back() {
    if (m_engine) m_engine->back();
}

void BrowserView::forward() {
    if (m_engine) m_engine->forward();
}

void BrowserView::print(QPrinter* printer) {
    if (engine()) m_engine->print(printer);
}

QUrl BrowserView::memoryPageAddress() { return QUrl(QString::fromLatin1(kPageAddress)); }

void BrowserView::showHtml(const QString& pageText) {
    m_html = pageText;
    if (!engine()) return;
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
        m_engine->setHtml(text, memoryPageAddress());
        return;
    }
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/tolvana-seite-XXXXXX.html"));
    if (!file->open() || file->write(utf8) != utf8.size() || !file->flush()) {
        // Without room for the file the page cannot be shown; say so in the view.
        m_engine->setHtml(QStringLiteral("<html><body><p>Die Seite ist zu groß und konnte nicht "
                               "angezeigt werden: Es ist kein Platz für eine temporäre "
                               "Datei.</p></body></html>"),
                memoryPageAddress());
        return;
    }
    file->close();
    const QUrl address = QUrl::fromLocalFile(file->fileName());
    m_pageFile = std::move(file);  // the previous page's file goes now
    m_engine->load(address);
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
    setUrl(address);
}

bool BrowserView::printAndWait(QPrinter* printer) {
    if (m_printing || !engine()) return false;
    m_printing = true;
    // Printing runs asynchronously; the preview needs the pages before it returns.
    QEventLoop loop;
    bool result = false;
    const auto c = connect(this, &BrowserView::printFinished, &loop, [&](bool ok) {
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
