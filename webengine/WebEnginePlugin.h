#pragma once
#include <QObject>

#include "BrowserEngine.h"

namespace webengine {

// The plugin's entry: makes the engine views the program's browser views show.
class WebEnginePlugin : public QObject, public BrowserEngineFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOLVANA_BROWSER_ENGINE_FACTORY_IID)
    Q_INTERFACES(webengine::BrowserEngineFactory)
public:
    BrowserEngine* create(QWidget* parent, BrowserEngine::Callbacks callbacks) override;
};

}  // namespace webengine
