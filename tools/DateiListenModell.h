#pragma once
#include <QFileSystemModel>

namespace tools {

// The file manager's file list: the folders and files of one folder with the columns
// "Name", "Type", "Size", "Attr" and "Date Modified". Read-only: renames and moves go
// through the file manager's own actions, which keep the links in step.
class DateiListenModell : public QFileSystemModel {
    Q_OBJECT
public:
    explicit DateiListenModell(QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // "R" read-only, "H" hidden, "S" a link to elsewhere, as far as the system knows them.
    static QString Attribute(const QFileInfo& info);

private:
    // The column of the file-system model that a column of this list shows; -1 for "Attr".
    static int baseColumn(int column);
};

}  // namespace tools
