/*
 * Filters a search field's key events: navigation keys become row moves handed to one callback and
 * are swallowed, and the releases of other keys go to a second callback. The filter is a child of
 * the field and lives as long as it does. Two helpers decide which released codes start a search.
 */
#include "SuchfeldTasten.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/KeyCodes.h"

namespace documents {

namespace {
// Rows moved by a navigation key; 0 for other keys.
int rowsOf(int keyCode)
{
    switch (keyCode) {
    case platform::VK_UP: return -1;
    case platform::VK_DOWN: return 1;
    case platform::VK_PRIOR: return -10;
    case platform::VK_NEXT: return 10;
    default: return 0;
    }
}
}  // namespace

SuchfeldTasten::SuchfeldTasten(QLineEdit* field, std::function<void(int)> blaettern,
                               std::function<void(int)> losgelassen)
    : QObject(field), m_blaettern(std::move(blaettern)), m_losgelassen(std::move(losgelassen))
{
    field->installEventFilter(this);
}

bool SuchfeldTasten::eventFilter(QObject* watched, QEvent* event)
{
    // Every other event reaches the field as usual.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = platform::VirtualKeyCode(key);
    const int rows = rowsOf(code);
    if (event->type() == QEvent::KeyPress) {
        // Other presses pass through so that the field still receives the typed text.
        if (rows == 0) return false;
        m_blaettern(rows);
        return true;
    }
    // The release of a navigation key is swallowed as well, so it reaches neither the field nor
    // the release callback.
    if (rows != 0) return true;
    // A held key repeats its press; the search runs once, when it is let go.
    if (!key->isAutoRepeat() && code != 0) m_losgelassen(code);
    return false;
}

bool ArtikelSucheBeiTaste(int keyCode)
{
    return keyCode >= 48 || keyCode == platform::VK_BACK || keyCode == platform::VK_DELETE;
}

bool KontaktSucheBeiTaste(int keyCode)
{
    // Built on the article rule, so any change there changes the contact rule too; F7 to F9 are
    // then taken out as one closed range.
    return ArtikelSucheBeiTaste(keyCode) && !(keyCode >= platform::VK_F7 && keyCode <= platform::VK_F9);
}

}  // namespace documents
