#pragma once
#include <QWidget>
#include <initializer_list>
#include <utility>

#include "DlgSuchenSettings.h"
#include "app/DataGrid.h"

class QLineEdit;
class QSpinBox;

namespace db {
class Connection;
class Query;
}  // namespace db

class QLayout;
class QSplitter;

namespace search {

class SearchGridDelegate;

// The numbers a confirmed search hands back to the caller.
struct SuchErgebnis {
    int iAdrNr = 0;
    QString sAdrKurzname;
    int iAuftrNr = 0;
    int iRechNr = 0;
    int iBestNr = 0;
    int iRepNr = 0;
    int iEingRechID = 0;
};

// One page of the search dialog: a head list the user narrows and confirms from, with
// its search field, filters and sort column.
class SearchPage : public QWidget {
    Q_OBJECT
public:
    SearchPage(const QString& name, QWidget* parent);

    // Binds every query of the page to the caller's connection.
    void setConnection(db::Connection* connection);

    virtual void readSettings(const DlgSuchenSettings& settings) = 0;
    virtual void writeSettings(DlgSuchenSettings& settings) const = 0;
    // The page's part of opening the dialog: filter lists, first search, focus.
    virtual void opened() = 0;
    // The search after a key in the search field.
    virtual void search() = 0;
    // Reads the current row of the head list into the result.
    virtual void confirm(SuchErgebnis& result) = 0;

    // Null when the page has no key handling.
    QLineEdit* searchField() const { return m_searchField; }
    app::DataGrid* headGrid() const { return m_headGrid; }
    db::Query* headQuery() const { return m_headQuery; }
    // Moves the head list's current row by `delta` rows, stopping at the ends.
    void moveHeadRow(int delta);

signals:
    void confirmRequested();

protected:
    using ColumnList = std::initializer_list<std::pair<const char*, const char*>>;

    db::Query* makeQuery(const QString& name);
    // A result grid over the query; every grid of a page confirms on double-click/Enter.
    app::DataGrid* makeGrid(const QString& name, db::Query* query, ColumnList columns);
    SearchGridDelegate* delegateOf(app::DataGrid* grid) const;
    QLineEdit* makeSearchField(const QString& name, bool upperCase);
    QSpinBox* makeMinimumField(const QString& name, int value);
    void setHead(QLineEdit* searchField, app::DataGrid* grid, db::Query* query);
    // Sort column from the settings: kept when it names a column of the head list,
    // otherwise the default, so that a stale entry cannot break every search.
    QString validSortField(const QString& stored, const QString& fallback) const;
    void focusSearchField();
    // The page's layout: the filter row on top, below it the head list over the positions
    // in a splitter (stretch factors as given, a negative one is left alone).
    QSplitter* layOut(QLayout* top, QWidget* head, QWidget* positions, int headStretch, int positionsStretch);

    // A failed list of the order and invoice pages: beep, then the database text, an
    // empty line and the statement.
    static void ShowListErrorWithBeep(const QString& error, const db::Query& query);
    // A failed list of the other voucher pages: the database text, a line break and the
    // statement.
    static void ShowListError(const QString& error, const db::Query& query);

private:
    QLineEdit* m_searchField = nullptr;
    app::DataGrid* m_headGrid = nullptr;
    db::Query* m_headQuery = nullptr;
};

}  // namespace search
