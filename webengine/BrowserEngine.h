#pragma once
#include <QList>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QPrinter;
class QWidget;

namespace webengine {

// What the program's browser view needs of the web engine. The engine lives in a plugin
// loaded on first use, so that its libraries are neither loaded nor relocated at every
// start; nothing outside the plugin includes the engine's headers.
class BrowserEngine {
public:
    struct Callbacks {
        // Asked before each navigation of the main frame; true cancels it.
        std::function<bool(const QUrl&)> navigationFilter;
        std::function<void(bool ok)> loadFinished;  // the main frame
        std::function<void(bool ok)> printFinished;
    };

    virtual ~BrowserEngine() = default;
    // The engine's view; its parent owns it.
    virtual QWidget* widget() = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void load(const QUrl& address) = 0;
    // Unlike load(), the address is the view's at once.
    virtual void setUrl(const QUrl& address) = 0;
    virtual QUrl url() const = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    // Runs asynchronously; printFinished tells the end.
    virtual void print(QPrinter* printer) = 0;
    // The frame addresses since the last navigation of the main frame; cleared by the call.
    virtual QList<QUrl> takeFrameAddresses() = 0;
};

// The plugin's one object.
class BrowserEngineFactory {
public:
    virtual ~BrowserEngineFactory() = default;
    virtual BrowserEngine* create(QWidget* parent, BrowserEngine::Callbacks callbacks) = 0;
};

}  // namespace webengine

#define TOLVANA_BROWSER_ENGINE_FACTORY_IID "de.kelmora.tolvana.BrowserEngineFactory/1"
Q_DECLARE_INTERFACE(webengine::BrowserEngineFactory, TOLVANA_BROWSER_ENGINE_FACTORY_IID)
