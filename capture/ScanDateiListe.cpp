/*
 * Shows the files of one folder as icons; each row stores its file name in the user role, and
 * datei joins it to the folder set by setOrdner. Activating a row or the context menu opens paths
 * through the platform shell, and a drag offers file URLs of the dragged rows.
 */
#include "ScanDateiListe.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "platform/Shell.h"

namespace capture {

ScanDateiListe::ScanDateiListe(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("myShellList"));
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setGridSize(QSize(140, 80));
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Renaming starts with the edit key or a click on a selected icon; the menu calls editItem
    // directly.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { platform::Shell::openPath(datei(item)); });
}

QString ScanDateiListe::datei(const QListWidgetItem* item) const {
    // No row gives an empty path.
    return item ? QDir(m_ordner).filePath(item->data(Qt::UserRole).toString()) : QString();
}

QStringList ScanDateiListe::mimeTypes() const { return {QStringLiteral("text/uri-list")}; }

QMimeData* ScanDateiListe::mimeData(const QList<QListWidgetItem*>& items) const {
    QList<QUrl> urls;
    // Each dragged row becomes a local file URL of its full path.
    for (const QListWidgetItem* item : items) urls << QUrl::fromLocalFile(datei(item));
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

void ScanDateiListe::contextMenuEvent(QContextMenuEvent* event) {
    // A click on empty space gives no row, and the menu then holds only the folder action.
    QListWidgetItem* item = itemAt(event->pos());
    QMenu menu(this);
    if (item) {
        menu.addAction(QStringLiteral("Öffnen"), this,
                       [this, item] { platform::Shell::openPath(datei(item)); });
        menu.addAction(QStringLiteral("Umbenennen"), this, [this, item] { editItem(item); });
        menu.addSeparator();
    }
    menu.addAction(QStringLiteral("Ordner öffnen"), this,
                   [this] { platform::Shell::openPath(m_ordner); });
    menu.exec(event->globalPos());
}

}  // namespace capture
