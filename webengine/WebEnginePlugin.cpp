/*
 * Plugin factory: each create call returns a new WebEngineBrowser, owned by the given parent
 * widget.
 */
#include "WebEnginePlugin.h"

#include "WebEngineBrowser.h"

namespace webengine {

BrowserEngine* WebEnginePlugin::create(QWidget* parent, BrowserEngine::Callbacks callbacks) {
    return new WebEngineBrowser(parent, std::move(callbacks));
}

}  // namespace webengine
