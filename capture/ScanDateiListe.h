#pragma once
#include <QListWidget>

namespace capture {

// The files of the scan folder as icons. Dragging them out offers the files themselves (as
// a file manager does); the context menu opens a file or the folder, or renames a file.
class ScanDateiListe : public QListWidget {
    Q_OBJECT
public:
    explicit ScanDateiListe(QWidget* parent = nullptr);

    void setOrdner(const QString& folder) { m_ordner = folder; }
    // The full path of a row's file.
    QString datei(const QListWidgetItem* item) const;

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
    // Only copies leave the list: a move would take the row out of it.
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString m_ordner;
};

}  // namespace capture
