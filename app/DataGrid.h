#pragma once
#include <QTableView>

#include "DataGridModel.h"

namespace app {

// The data grid every list of the program uses: read-only, whole rows selected, rows in
// alternating colours, titles that report their field when clicked, the sort mark, a
// per-cell style hook, and a column layout kept in the user's settings file.
// Every list of the suite shows its alternate rows in this light blue ($00BBGGRR).
inline constexpr quint32 kAlternateRowColour = 16769990;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    // The query whose current row follows the grid's selection and the other way round.
    void setQuery(db::Query* query);
    db::Query* query() const { return m_model->query(); }
    void setColumns(const QList<GridColumn>& columns);
    QList<GridColumn> columns() const { return m_model->columns(); }
    void setSortField(const QString& field) { m_model->setSortField(field); }
    QString sortField() const { return m_model->sortField(); }
    void setCellStyleHook(CellStyleHook hook) { m_model->setCellStyleHook(std::move(hook)); }
    void refreshStyles() { m_model->refreshStyles(); }
    DataGridModel* dataModel() const { return m_model; }

    // Layout state: 1 = to be loaded or changed and to be saved, 0 = nothing to do,
    // negative = the grid takes no part.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void setLayoutStore(const QString& settingsFile, const QString& section);
    QString layoutSection() const { return m_section; }
    QString layoutFile() const { return m_settingsFile; }
    void setRowLines(bool on) { setShowGrid(on); }

    // The layout as visual order of fields with widths in pixels; applied to the header.
    void loadLayout();
    void saveLayout() const;

    // One column as the user arranged it.
    struct ColumnState {
        QString field;
        int width = 0;
        bool visible = true;
    };
    QList<ColumnState> currentLayout() const;

signals:
    void titleClicked(const QString& field);
    void rowActivated(int row);  // double click or Enter

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColumnWidths();
    void applyLayout(const QList<ColumnState>& layout);
    void markChangedByUser();
    void followQueryRow();
    void selectionToQuery(const QModelIndex& current);

    DataGridModel* m_model;
    int m_tag = 0;
    QString m_settingsFile;
    QString m_section;
    bool m_syncing = false;
    bool m_userOnHeader = false;             // a mouse button is down on the column titles
    bool m_newColumns = false;               // setColumns runs: the designed layout counts
    QList<ColumnState> m_layoutBeforeReset;  // kept while the query reopens
};

// Prepares every data grid of the window for the layout store (section window name +
// "/" + grid name in the settings file). `within` limits it to the grids of one part of
// the window (a page built after the others); null: all of them.
void GridsEinrichten(QWidget* window, const QString& settingsFile, bool rowLines, QWidget* within = nullptr);
// Loads the layout once, after the grid's query opened (tag 1), then sets the tag to 0.
void GridLayoutLaden(DataGrid& grid);
// Saves the layout before the query closes, when the user changed it (tag 1).
void GridLayoutSpeichern(DataGrid& grid);

}  // namespace app
