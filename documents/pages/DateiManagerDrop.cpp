/*
 * Lets a document list take drops from the file manager. Every drag entering or moving over the
 * list's viewport is accepted. On a drop, the file selected in the file manager window the drag
 * came from is looked up, and the callback runs only when there is one. The object is a child of
 * the list, so it is deleted with it.
 */
#include "DateiManagerDrop.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QLineEdit>

namespace documents {

DateiManagerDrop::DateiManagerDrop(QAbstractItemView* list, std::function<void(const QString&)> dropped)
    : QObject(list), m_dropped(std::move(dropped))
{
    // Both the view and its viewport accept drops. The events arrive at the viewport, which is why
    // the filter is installed there.
    list->setAcceptDrops(true);
    list->viewport()->setAcceptDrops(true);
    list->viewport()->installEventFilter(this);
}

QString DateiManagerDrop::DateiDesDateiManagers(const QObject* source)
{
    const auto* widget = qobject_cast<const QWidget*>(source);
    if (!widget) return {};
    const QString name = widget->objectName();
    if (name != QLatin1String("imgVerknuepfungDateiManager") && name != QLatin1String("LMDShellList1")) return {};
    // Searched in the source's top-level window, so each file manager window answers for itself.
    const auto* pfad = widget->window()->findChild<QLineEdit*>(QStringLiteral("editPfad"));
    const auto* datei = widget->window()->findChild<QLineEdit*>(QStringLiteral("editDatei"));
    // A folder selected in the file manager leaves both fields empty: nothing to link.
    if (!pfad || !datei || datei->text().isEmpty()) return {};
    // Plain joining: editPfad must end with a separator, e.g. "C:/Dok/" + "a.pdf".
    return pfad->text() + datei->text();
}

bool DateiManagerDrop::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        // Returning true keeps the list's own drag handling out.
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        const QString file = DateiDesDateiManagers(drop->source());
        // A drop from any other source is accepted but does nothing.
        if (!file.isEmpty()) m_dropped(file);
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace documents
