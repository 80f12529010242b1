#pragma once
#include <QStackedWidget>

class QAbstractItemView;
class QFileSystemModel;
class QItemSelectionModel;
class QListView;
class QTreeView;

namespace tools {

// The file manager's file list in its four views: large icons, a plain list, details with
// the columns, small icons. The views share one model and one selection. The widget itself
// is the drag source (object name LMDShellList1) whatever view shows the files: a press of
// the left mouse button with Control held asks for a drag.
class DateiListe : public QStackedWidget {
    Q_OBJECT
public:
    enum Ansicht { Symbol = 0, Liste = 1, Details = 2, KleinesSymbol = 3 };

    DateiListe(QFileSystemModel* model, QWidget* parent = nullptr);

    void setAnsicht(int ansicht);
    int ansicht() const { return m_ansicht; }
    void setRootIndex(const QModelIndex& index);
    QItemSelectionModel* selectionModel() const;
    QAbstractItemView* aktiveAnsicht() const;
    QListView* listView() const { return m_list; }
    QTreeView* detailView() const { return m_details; }

signals:
    void dragGewuenscht();
    void doppelklick(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListView* m_list;
    QTreeView* m_details;
    int m_ansicht = Symbol;
};

}  // namespace tools
