/*
 * Measures each visible column title in the header's font and widens a column only when the title,
 * the sort mark and the margins need more room than the column has.
 */
#include "SpaltenTitel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include "app/DataGrid.h"

namespace documents {

void SpaltenTitelLesbar(app::DataGrid* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    QAbstractItemModel* model = grid->model();
    // Without a model there are no titles to measure, so every width stays as it is.
    if (!model) return;
    const QFontMetrics metrics(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Room for the sort mark: one small icon plus one header margin.
    const int mark = header->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, header) + margin;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i)) continue;
        int title = 0;
        // A title may run over several lines ("~" in the column list).
        for (const QString& line : model->headerData(i, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            title = qMax(title, metrics.horizontalAdvance(line));
        // Example: title 60 px, small icon 16 px, margin 4 px gives mark 20 and needed 60 + 20 +
        // 12 = 92; an 80 px section grows to 92, a 100 px one keeps its width.
        const int needed = title + mark + 3 * margin;
        if (header->sectionSize(i) < needed) header->resizeSection(i, needed);
    }
}

}  // namespace documents
