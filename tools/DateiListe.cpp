/*
 * Shows one file model in either a list view or a tree view stacked on top of each other, with the
 * tree sharing the list's selection model so a change of view keeps the selection. setAnsicht
 * clamps the view number and either configures the list view for icons or list mode or shows the
 * tree. Both viewports are event-filtered: a left press with Control selects the item under the
 * cursor and emits dragGewuenscht instead of reaching the view. Double clicks from either view are
 * forwarded as doppelklick.
 */
#include "DateiListe.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QMouseEvent>
#include <QTreeView>

namespace tools {

DateiListe::DateiListe(QFileSystemModel* model, QWidget* parent)
    : QStackedWidget(parent), m_list(new QListView(this)), m_details(new QTreeView(this))
{
    setObjectName(QStringLiteral("LMDShellList1"));
    m_list->setModel(model);
    m_details->setModel(model);
    // Must come after setModel, because setModel gives a view a new selection model;
    // selectionModel() returns this shared one.
    m_details->setSelectionModel(m_list->selectionModel());
    // No expansion arrows or expanding folders, so the tree shows only one folder's entries.
    m_details->setRootIsDecorated(false);
    m_details->setItemsExpandable(false);
    m_details->setSortingEnabled(true);
    // Starts sorted by name, ascending.
    m_details->sortByColumn(0, Qt::AscendingOrder);
    m_details->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_details->header()->resizeSection(0, 260);
    // The casts give the initializer list a single element type.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_list), static_cast<QAbstractItemView*>(m_details)}) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setDragEnabled(false);
        // Mouse presses arrive at the viewport, not at the view itself, so the filter sits there.
        view->viewport()->installEventFilter(this);
        // Forwarded signal to signal.
        connect(view, &QAbstractItemView::doubleClicked, this, &DateiListe::doppelklick);
    }
    addWidget(m_list);
    addWidget(m_details);
    setAnsicht(Symbol);
}

void DateiListe::setAnsicht(int ansicht)
{
    // Out-of-range values are clamped, e.g. 7 becomes KleinesSymbol and -1 becomes Symbol; only
    // Details reaches the default branch.
    m_ansicht = qBound(0, ansicht, 3);
    switch (m_ansicht) {
    case Symbol:
    case KleinesSymbol: {
        const bool gross = m_ansicht == Symbol;
        m_list->setViewMode(QListView::IconMode);
        m_list->setIconSize(gross ? QSize(32, 32) : QSize(16, 16));
        m_list->setGridSize(gross ? QSize(96, 72) : QSize(160, 22));
        m_list->setFlow(QListView::LeftToRight);
        m_list->setWrapping(true);
        // Static keeps icons from being moved around inside the view.
        m_list->setMovement(QListView::Static);
        m_list->setResizeMode(QListView::Adjust);
        m_list->setWordWrap(gross);
        setCurrentWidget(m_list);
        break;
    }
    case Liste:
        m_list->setViewMode(QListView::ListMode);
        m_list->setIconSize(QSize(16, 16));
        // An empty size clears the grid left behind by the icon views.
        m_list->setGridSize(QSize());
        m_list->setFlow(QListView::TopToBottom);
        // Wrapping a top-to-bottom flow lays the entries out in columns.
        m_list->setWrapping(true);
        m_list->setResizeMode(QListView::Adjust);
        m_list->setWordWrap(false);
        setCurrentWidget(m_list);
        break;
    default:
        setCurrentWidget(m_details);
        break;
    }
}

void DateiListe::setRootIndex(const QModelIndex& index)
{
    m_list->setRootIndex(index);
    // Both views get the root so switching view keeps the folder shown.
    m_details->setRootIndex(index);
}

QItemSelectionModel* DateiListe::selectionModel() const { return m_list->selectionModel(); }

QAbstractItemView* DateiListe::aktiveAnsicht() const
{
    return currentWidget() == m_details ? static_cast<QAbstractItemView*>(m_details) : m_list;
}

bool DateiListe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier)) {
            // Select the item under the mouse first, so that the drag carries it.
            QAbstractItemView* view = aktiveAnsicht();
            // The position is in viewport coordinates, which is what indexAt expects since the
            // filter sits on the viewport.
            const QModelIndex index = view->indexAt(mouse->position().toPoint());
            if (index.isValid())
                selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            emit dragGewuenscht();
            // Returning true swallows the press, so the view does not start its own selection or
            // drag.
            return true;
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

}  // namespace tools
