/*
 * Builds the read-only list view over a DataGridModel and keeps three things in step. The grid
 * selection and the query's current row follow each other, and m_syncing stops the echo between
 * followQueryRow and selectionToQuery. A model reset, from the query opening or closing or from
 * new columns, reapplies the designed widths and then the layout the columns had before. The
 * layout store runs through the tag: GridsEinrichten sets it to 1, and the query's afterOpen loads
 * the saved layout and clears it. A user move or resize sets it again, and beforeClose then saves.
 */
#include "DataGrid.h"

#include "DataGridDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "platform/IniFile.h"
#include "platform/WinColor.h"
#include "platform/WaitGuards.h"

namespace app {

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), m_model(new DataGridModel(this)) {
    setModel(m_model);
    setItemDelegate(new DataGridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    QPalette pal = palette();
    pal.setColor(QPalette::AlternateBase, platform::ColorFromWin(kAlternateRowColour));
    setPalette(pal);
    setWordWrap(false);
    setShowGrid(false);
    verticalHeader()->setVisible(false);
    // Rows get a fixed height of font height plus 6 pixels, e.g. 16 + 6 = 22, which the user
    // cannot resize.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The last column takes the remaining width, so its width changes with the window; the
    // user-change tracking below ignores such changes.
    horizontalHeader()->setStretchLastSection(true);

    // A title click reports the field of the logical column, so the field is right even after the
    // user moved columns.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { emit titleClicked(m_model->fieldOfColumn(logical)); });
    // A column moved or resized by the user marks the layout for saving; a width that
    // changes because the window or the last column stretches does not.
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &DataGrid::markChangedByUser);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &DataGrid::markChangedByUser);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowActivated(index.row()); });
    // Reopening the query resets the header; the columns keep the order and widths they
    // had, the designed ones only count for new columns.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Cleared first, so a reset during setColumns restores no old layout and the new designed
        // widths stand.
        m_layoutBeforeReset.clear();
        if (!m_newColumns) m_layoutBeforeReset = currentLayout();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // Designed widths go first, then the kept order and widths on top; m_syncing keeps these
        // programmatic moves from marking the layout as changed.
        m_syncing = true;
        applyColumnWidths();
        applyLayout(m_layoutBeforeReset);
        m_syncing = false;
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { selectionToQuery(current); });
}

void DataGrid::setQuery(db::Query* q) {
    // Cuts every signal of the old query to this grid, so the old query no longer drives the
    // selection or the layout store.
    if (db::Query* old = m_model->query()) disconnect(old, nullptr, this, nullptr);
    m_model->setQuery(q);
    if (!q) return;
    connect(q, &db::Query::afterScroll, this, &DataGrid::followQueryRow);
    // Opening loads the saved layout and closing saves it; the tag decides whether either does
    // anything.
    connect(q, &db::Query::afterOpen, this, [this] { GridLayoutLaden(*this); });
    connect(q, &db::Query::beforeClose, this, [this] { GridLayoutSpeichern(*this); });
}

void DataGrid::setColumns(const QList<GridColumn>& columns) {
    // The flag tells the model-reset handler to drop the current layout, so that the new columns
    // show as designed.
    m_newColumns = true;
    m_model->setColumns(columns);
    m_newColumns = false;
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            m_userOnHeader = true;
        // The header finishes a move on the release itself, so the flag goes afterwards.
        if (event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, this, [this] { m_userOnHeader = false; });
    }
    // The filter only observes; the header still gets every press and release.
    return QTableView::eventFilter(watched, event);
}

void DataGrid::markChangedByUser() {
    // Only a move or resize on a participating grid marks the layout for saving, and only while a
    // mouse button is down on the titles and no programmatic sync runs.
    if (m_tag >= 0 && !m_syncing && m_userOnHeader) m_tag = 1;
}

void DataGrid::applyColumnWidths() {
    // Width in pixels = widthChars × average character width + 12, e.g. 10 × 7 + 12 = 82.
    const int charWidth = fontMetrics().averageCharWidth();
    const QList<GridColumn> cols = m_model->columns();
    for (int i = 0; i < cols.size(); ++i) {
        horizontalHeader()->resizeSection(i, cols.at(i).widthChars * charWidth + 12);
        setColumnHidden(i, !cols.at(i).visible);
    }
}

void DataGrid::followQueryRow() {
    db::Query* q = m_model->query();
    if (!q || m_syncing) return;
    m_syncing = true;
    const int row = q->currentRow();
    // A row outside the model, e.g. -1 on an empty result, leaves the selection as it is.
    if (row >= 0 && row < m_model->rowCount()) {
        // Keeps the column the user was in; with no current index, column 0 is used.
        const QModelIndex idx = m_model->index(row, qMax(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(
            idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(idx);
    }
    m_syncing = false;
}

void DataGrid::selectionToQuery(const QModelIndex& current) {
    db::Query* q = m_model->query();
    // Skips the move when the query already stands on that row, which also ends the echo after
    // followQueryRow.
    if (!q || m_syncing || !current.isValid() || current.row() == q->currentRow()) return;
    m_syncing = true;
    q->moveTo(current.row());
    m_syncing = false;
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    // Enter on the current row acts like a double click and is not passed on to the view.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid()) {
        emit rowActivated(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::setLayoutStore(const QString& settingsFile, const QString& section) {
    m_settingsFile = settingsFile;
    m_section = section;
}

QList<DataGrid::ColumnState> DataGrid::currentLayout() const {
    QList<ColumnState> layout;
    const QHeaderView* header = horizontalHeader();
    // Walks the visual positions, so the list comes out in the order the user sees; widths and the
    // hidden state are read by logical index.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        layout.append({m_model->fieldOfColumn(logical), header->sectionSize(logical),
                       !isColumnHidden(logical)});
    }
    return layout;
}

// Fields missing from the grid are skipped; columns the layout does not name stay behind.
void DataGrid::applyLayout(const QList<ColumnState>& layout) {
    QHeaderView* header = horizontalHeader();
    int visual = 0;
    for (const ColumnState& c : layout) {
        int logical = -1;
        // Field names match without case, and the first matching column wins.
        for (int i = 0; i < m_model->columnCount() && logical < 0; ++i)
            if (m_model->fieldOfColumn(i).compare(c.field, Qt::CaseInsensitive) == 0) logical = i;
        if (logical < 0) continue;
        // Each named column moves to the next visual slot in layout order, so listed columns come
        // first and the unnamed ones follow them.
        header->moveSection(header->visualIndex(logical), visual++);
        // A stored width of 0 or less keeps the column's current width.
        if (c.width > 0) header->resizeSection(logical, c.width);
        setColumnHidden(logical, !c.visible);
    }
}

// Each key "ColN" (visual position N) holds "FIELD;width in pixels;visible".
void DataGrid::saveLayout() const {
    // Without a file or section set, e.g. before GridsEinrichten ran, nothing is written.
    if (m_settingsFile.isEmpty() || m_section.isEmpty()) return;
    platform::IniFile ini(m_settingsFile);
    // The whole section is rewritten, so keys of columns that are gone do not linger.
    ini.eraseSection(m_section);
    const QList<ColumnState> layout = currentLayout();
    for (int visual = 0; visual < layout.size(); ++visual) {
        const ColumnState& c = layout.at(visual);
        // E.g. key Col0 gets "KURZNAME;120;1".
        ini.writeString(
            m_section, QStringLiteral("Col%1").arg(visual),
            QStringLiteral("%1;%2;%3").arg(c.field).arg(c.width).arg(c.visible ? 1 : 0));
    }
    ini.save();
}

void DataGrid::loadLayout() {
    if (m_settingsFile.isEmpty() || m_section.isEmpty()) return;
    const platform::IniFile ini(m_settingsFile);
    if (!ini.sectionExists(m_section)) return;  // the designed layout stays
    // Ordered by the number of the key, whatever order the file lists them in.
    QList<std::pair<int, ColumnState>> numbered;
    for (const QString& key : ini.keys(m_section)) {
        if (!key.startsWith(QStringLiteral("Col"), Qt::CaseInsensitive)) continue;
        bool ok = false;
        const int position = key.mid(3).toInt(&ok);
        const QStringList parts = ini.readString(m_section, key).split(QLatin1Char(';'));
        // Keys with a non-numeric suffix and values with fewer than three parts are skipped; any
        // part after the third is ignored.
        if (!ok || parts.size() < 3) continue;
        // Any visibility text but "0" counts as visible; an unreadable width becomes 0, which
        // keeps the current width.
        numbered.append(
            {position, {parts.at(0), parts.at(1).toInt(), parts.at(2) != QLatin1String("0")}});
    }
    // Col2 sorts before Col10 by number, where a text order would not; equal numbers keep their
    // file order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<ColumnState> layout;
    for (const auto& entry : numbered) layout.append(entry.second);
    // Loading moves and resizes sections; m_syncing keeps that from marking the layout as
    // user-changed.
    m_syncing = true;
    applyLayout(layout);
    m_syncing = false;
}

void GridsEinrichten(QWidget* window, const QString& settingsFile, bool rowLines, QWidget* within) {
    // The section is the window's object name, "/" and the grid's object name, so two grids of one
    // window need different names to keep separate layouts.
    for (DataGrid* grid : (within ? within : window)->findChildren<DataGrid*>()) {
        grid->setFrameShape(QFrame::StyledPanel);
        // A grid with a negative tag stays out; every other grid is set to load on its next open.
        if (grid->tag() >= 0) grid->setTag(1);
        grid->setLayoutStore(settingsFile,
                             window->objectName() + QLatin1Char('/') + grid->objectName());
        grid->setRowLines(rowLines);
        // A query that is open already will not report its opening again: load now, so
        // that its next close does not save the designed layout over the user's.
        if (grid->query() && grid->query()->isOpen()) GridLayoutLaden(*grid);
    }
}

void GridLayoutLaden(DataGrid& grid) {
    // A negative tag: the grid takes no part, and its tag is left as it is.
    if (grid.tag() < 0) return;
    if (grid.tag() == 1) {
        platform::UpdatesSuspendedGuard suspended(&grid);
        grid.loadLayout();
    }
    // Set to 0 after loading, so only a later user change sets it to 1 again and makes the next
    // close save.
    grid.setTag(0);
}

void GridLayoutSpeichern(DataGrid& grid) {
    // Tag 0 (loaded and unchanged) saves nothing, so the file keeps the layout it had.
    if (grid.tag() != 1) return;
    platform::UpdatesSuspendedGuard suspended(&grid);
    grid.saveLayout();
}

}  // namespace app
