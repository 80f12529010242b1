#include "DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/IniFile.h"
#include "platform/WaitGuards.h"

namespace app {

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), m_model(new DataGridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setShowGrid(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { emit titleClicked(m_model->fieldOfColumn(logical)); });
    // A column moved or resized by the user marks the layout for saving.
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
        if (m_tag >= 0 && !m_syncing) m_tag = 1;
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (m_tag >= 0 && !m_syncing) m_tag = 1;
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowActivated(index.row()); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_syncing = true;
        applyColumnWidths();
        m_syncing = false;
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { selectionToQuery(current); });
}

void DataGrid::setQuery(db::Query* q)
{
    if (db::Query* old = m_model->query()) disconnect(old, nullptr, this, nullptr);
    m_model->setQuery(q);
    if (!q) return;
    connect(q, &db::Query::afterScroll, this, &DataGrid::followQueryRow);
    connect(q, &db::Query::afterOpen, this, [this] { GridLayoutLaden(*this); });
    connect(q, &db::Query::beforeClose, this, [this] { GridLayoutSpeichern(*this); });
}

void DataGrid::setColumns(const QList<GridColumn>& columns) { m_model->setColumns(columns); }

void DataGrid::applyColumnWidths()
{
    const int charWidth = fontMetrics().averageCharWidth();
    const QList<GridColumn> cols = m_model->columns();
    for (int i = 0; i < cols.size(); ++i) {
        horizontalHeader()->resizeSection(i, cols.at(i).widthChars * charWidth + 12);
        setColumnHidden(i, !cols.at(i).visible);
    }
}

void DataGrid::followQueryRow()
{
    db::Query* q = m_model->query();
    if (!q || m_syncing) return;
    m_syncing = true;
    const int row = q->currentRow();
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex idx = m_model->index(row, qMax(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(idx);
    }
    m_syncing = false;
}

void DataGrid::selectionToQuery(const QModelIndex& current)
{
    db::Query* q = m_model->query();
    if (!q || m_syncing || !current.isValid() || current.row() == q->currentRow()) return;
    m_syncing = true;
    q->moveTo(current.row());
    m_syncing = false;
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit rowActivated(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::setLayoutStore(const QString& settingsFile, const QString& section)
{
    m_settingsFile = settingsFile;
    m_section = section;
}

// Each key "ColN" (visual position N) holds "FIELD;width in pixels;visible".
void DataGrid::saveLayout() const
{
    if (m_settingsFile.isEmpty() || m_section.isEmpty()) return;
    platform::IniFile ini(m_settingsFile);
    ini.eraseSection(m_section);
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        ini.writeString(m_section, QStringLiteral("Col%1").arg(visual),
                        QStringLiteral("%1;%2;%3")
                            .arg(m_model->fieldOfColumn(logical))
                            .arg(header->sectionSize(logical))
                            .arg(isColumnHidden(logical) ? 0 : 1));
    }
    ini.save();
}

void DataGrid::loadLayout()
{
    if (m_settingsFile.isEmpty() || m_section.isEmpty()) return;
    const platform::IniFile ini(m_settingsFile);
    if (!ini.sectionExists(m_section)) return;  // the designed layout stays
    QHeaderView* header = horizontalHeader();
    m_syncing = true;
    int visual = 0;
    for (const QString& key : ini.keys(m_section)) {
        const QStringList parts = ini.readString(m_section, key).split(QLatin1Char(';'));
        if (parts.size() < 3) continue;
        int logical = -1;
        for (int i = 0; i < m_model->columnCount(); ++i)
            if (m_model->fieldOfColumn(i).compare(parts.at(0), Qt::CaseInsensitive) == 0) logical = i;
        if (logical < 0) continue;
        header->moveSection(header->visualIndex(logical), visual++);
        const int width = parts.at(1).toInt();
        if (width > 0) header->resizeSection(logical, width);
        setColumnHidden(logical, parts.at(2) == QLatin1String("0"));
    }
    m_syncing = false;
}

void GridsEinrichten(QWidget* window, const QString& settingsFile, bool rowLines)
{
    for (DataGrid* grid : window->findChildren<DataGrid*>()) {
        grid->setFrameShape(QFrame::StyledPanel);
        if (grid->tag() >= 0) grid->setTag(1);
        grid->setLayoutStore(settingsFile, window->objectName() + QLatin1Char('/') + grid->objectName());
        grid->setRowLines(rowLines);
    }
}

void GridLayoutLaden(DataGrid& grid)
{
    if (grid.tag() < 0) return;
    if (grid.tag() == 1) {
        platform::UpdatesSuspendedGuard suspended(&grid);
        grid.loadLayout();
    }
    grid.setTag(0);
}

void GridLayoutSpeichern(DataGrid& grid)
{
    if (grid.tag() != 1) return;
    platform::UpdatesSuspendedGuard suspended(&grid);
    grid.saveLayout();
}

}  // namespace app
