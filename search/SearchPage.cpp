/*
 * Provides the machinery shared by the search dialog's pages: factories for queries, grids, search
 * fields and minimum-length spins, all parented to the page, plus the head field, grid and query
 * registered by setHead, which the sort check, focus and row movement work on. makeGrid sizes each
 * column with ColumnWidth, installs a SearchGridDelegate and forwards row activation as
 * confirmRequested. Because every query is a child of the page, setConnection reaches them all
 * through findChildren.
 */
#include "SearchPage.h"

#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>
#include <QSpinBox>

#include "InvoiceCellColours.h"
#include "SearchGridDelegate.h"
#include "app/UpperCaseValidator.h"
#include "db/Messages.h"
#include "db/Query.h"
#include "platform/Shell.h"
#include "platform/WinColor.h"

namespace search {

namespace {
// Width in characters of a column without a designed width: wide for names, addresses,
// descriptions and code texts, whole for dates and voucher numbers, otherwise the title's
// length; a title is never cut.
int ColumnWidth(const QString& field, const QString& title)
{
    const QString f = field.toUpper();
    int longest = 0;
    // A title may hold several lines split at '~'; only the longest line counts.
    for (const QString& part : title.split(QLatin1Char('~'))) longest = qMax(longest, int(part.size()));
    // The base width is the title length plus two, kept between 7 and 14: a 3-letter title gives 7
    // and a 20-letter one gives 14.
    int width = qBound(7, longest + 2, 14);
    if (f.contains(QLatin1String("BEZEICHNUNG")) || f.startsWith(QLatin1String("BEMERKUNG")) ||
        f == QLatin1String("FEHLERBESCHR"))
        width = 28;
    else if (f == QLatin1String("ADRESSE") || f.contains(QLatin1String("VERANSTNAME")) ||
             f == QLatin1String("VERSANDTEXT"))
        width = 24;
    else if (f.endsWith(QLatin1String("STATUS_ID")) || f.endsWith(QLatin1String("ZAHLART_ID")))
        width = 20;
    else if (f.contains(QLatin1String("KURZNAME")) || f.endsWith(QLatin1String("ORT")) || f == QLatin1String("STR") ||
             f == QLatin1String("TYP"))
        width = 16;
    else if (f.contains(QLatin1String("DAT")))
        width = qMax(width, 11);
    else if (f == QLatin1String("RECHNR"))
        width = qMax(width, 12);
    // Keeps a title from ever being cut. For RECHNR with title RechNr, 6 + 2 gives 8, the RECHNR
    // branch raises it to 12, and max(12, 7) keeps 12. For ORT with title Ort, 5 is raised to 7,
    // then the ORT ending sets 16.
    return qMax(width, int(longest) + 1);
}
}  // namespace

SearchPage::SearchPage(const QString& name, QWidget* parent) : QWidget(parent) { setObjectName(name); }

void SearchPage::setConnection(db::Connection* connection)
{
    // findChildren searches recursively, so it finds every query made by makeQuery, since each has
    // the page as its parent.
    for (db::Query* q : findChildren<db::Query*>()) q->setConnection(connection);
}

db::Query* SearchPage::makeQuery(const QString& name)
{
    auto* q = new db::Query(nullptr, this);
    q->setObjectName(name);
    return q;
}

app::DataGrid* SearchPage::makeGrid(const QString& name, db::Query* query, ColumnList columns)
{
    auto* grid = new app::DataGrid(this);
    grid->setObjectName(name);
    QList<app::GridColumn> cols;
    for (const auto& [field, title] : columns) {
        const QString f = QString::fromUtf8(field);
        // A null title shows the field name itself.
        const QString t = title ? QString::fromUtf8(title) : f;
        cols.append({f, t, ColumnWidth(f, t), true});
    }
    grid->setColumns(cols);
    grid->setQuery(query);
    grid->setItemDelegate(new SearchGridDelegate(grid));
    grid->setTag(-1);  // only the address and order lists keep their layout
    // A double-click or Enter on any grid of the page asks the dialog to confirm.
    connect(grid, &app::DataGrid::rowActivated, this, &SearchPage::confirmRequested);
    return grid;
}

SearchGridDelegate* SearchPage::delegateOf(app::DataGrid* grid) const
{
    return qobject_cast<SearchGridDelegate*>(grid->itemDelegate());
}

QLineEdit* SearchPage::makeSearchField(const QString& name, bool upperCase)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setClearButtonEnabled(false);
    edit->setMinimumWidth(220);
    if (upperCase) edit->setValidator(new app::UpperCaseValidator(edit));
    return edit;
}

QSpinBox* SearchPage::makeMinimumField(const QString& name, int value)
{
    auto* spin = new QSpinBox(this);
    spin->setObjectName(name);
    // The minimum search length is limited to 1 through 10.
    spin->setRange(1, 10);
    spin->setValue(value);
    spin->setToolTip(QStringLiteral("Legt fest, ab welcher Stellenanzahl die Suche beginnt"));
    return spin;
}

void SearchPage::setHead(QLineEdit* searchField, app::DataGrid* grid, db::Query* query)
{
    m_searchField = searchField;
    m_headGrid = grid;
    m_headQuery = query;
}

QString SearchPage::validSortField(const QString& stored, const QString& fallback) const
{
    // Without a stored value, or before setHead, the default is returned. The match ignores case,
    // but the stored spelling is kept.
    if (stored.isEmpty() || !m_headGrid) return fallback;
    for (const app::GridColumn& c : m_headGrid->columns())
        if (c.field.compare(stored, Qt::CaseInsensitive) == 0) return stored;
    return fallback;
}

void SearchPage::focusSearchField()
{
    // Only an enabled field takes focus; pages without a head field are left as they are.
    if (m_searchField && m_searchField->isEnabled()) m_searchField->setFocus();
}

void SearchPage::moveHeadRow(int delta)
{
    // No movement happens on a closed or empty list, where recordCount() - 1 would be negative.
    if (!m_headQuery || !m_headQuery->isOpen() || m_headQuery->isEmpty()) return;
    // With 20 rows, current row 15 and delta 10 give 25, which is bounded to 19; current row 3 and
    // delta -10 give 0.
    m_headQuery->moveTo(qBound(0, m_headQuery->currentRow() + delta, m_headQuery->recordCount() - 1));
}

void SearchPage::ShowListErrorWithBeep(const QString& error, const db::Query& query)
{
    platform::Shell::beep();
    // The query's statement text goes into the message alongside the database error.
    db::MsgBox(QStringLiteral("[s][LF][LF][s][LF]"), {error, query.statementText()}, db::MsgButtons::Ok,
               db::MsgKind::Warning);
}

void SearchPage::ShowListError(const QString& error, const db::Query& query)
{
    db::MsgBox(QStringLiteral("[s][LF][s]"), {error, query.statementText()}, db::MsgButtons::Ok,
               db::MsgKind::Error);
}

QSplitter* SearchPage::layOut(QLayout* top, QWidget* head, QWidget* positions, int headStretch,
                              int positionsStretch)
{
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(head);
    splitter->addWidget(positions);
    splitter->setStretchFactor(0, headStretch);
    // A negative stretch leaves the splitter's own factor for the positions.
    if (positionsStretch >= 0) splitter->setStretchFactor(1, positionsStretch);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    return splitter;
}

}  // namespace search
