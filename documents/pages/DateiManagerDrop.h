#pragma once
#include <QObject>
#include <functional>

class QAbstractItemView;

namespace documents {

// Drops from the file manager onto a document list. Any drag over the list is accepted;
// a drop acts only when it comes from the file manager's arrow picture
// (imgVerknuepfungDateiManager) or its file list (LMDShellList1). The drag carries no data
// of its own: the file is the one selected in the file manager, its fields editPfad
// followed by editDatei.
class DateiManagerDrop : public QObject {
    Q_OBJECT
public:
    DateiManagerDrop(QAbstractItemView* list, std::function<void(const QString& file)> dropped);

    // The file selected in the file manager that `source` belongs to; empty when the source
    // is none of its two drag sources or no file is selected there.
    static QString DateiDesDateiManagers(const QObject* source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> m_dropped;
};

}  // namespace documents
