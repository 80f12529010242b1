/*
 * Builds an HTML print-out of a grid's query as a list of lines. DruckFelder picks the printed
 * fields: first the designed columns, then the query's remaining fields, each field name only
 * once. It guesses each field's kind from its values. BreitenAnteile turns the fields' character
 * widths into percent shares for the title cells. GridHarcopySeite then writes the page, reading
 * every record by row index through valueAt. The fields it is given are looked up again by name in
 * that query.
 */
#include "GridHarcopySeite.h"

#include <QMetaType>

#include "db/Query.h"
#include "db/ValueText.h"
#include "documents/HtmlWriter.h"

namespace tools {

namespace {

// The integer and floating types listed here count as numbers, and their cells are right-aligned.
bool isNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// UnknownType counts as text, so a column without rows or without a typed value still gets
// "&nbsp;" for its empty cells.
bool isTextType(int typeId)
{
    return typeId == QMetaType::QString || typeId == QMetaType::QByteArray || typeId == QMetaType::QChar ||
           typeId == QMetaType::UnknownType;
}

// The query keeps no field types: a field's kind is that of its first value that is not
// empty (a NULL still carries its column's type with most drivers).
DruckFeld feldArt(const db::Query& query, int column, DruckFeld feld)
{
    int typeId = QMetaType::UnknownType;
    for (int row = 0; row < query.recordCount(); ++row) {
        const QVariant v = query.valueAt(row, column);
        // The first value's type is kept as a fallback, so a column of only NULLs still takes its
        // column's type. The first non-null value then decides. For example, NULL(Int) followed by
        // 5 gives Int, and no rows at all gives UnknownType, which means text aligned left.
        if (typeId == QMetaType::UnknownType) typeId = v.typeId();
        if (!v.isNull()) {
            typeId = v.typeId();
            break;
        }
    }
    feld.text = isTextType(typeId);
    feld.rightAligned = isNumberType(typeId);
    return feld;
}

}  // namespace

QList<DruckFeld> DruckFelder(const db::Query& query, const QList<app::GridColumn>& columns, int anzahl)
{
    QList<DruckFeld> felder;
    QStringList taken;
    // A field the query does not know is skipped. So is one whose real field name is already
    // taken, compared without case, which is how a designed column is not added a second time from
    // the query's own field list.
    const auto add = [&](const QString& field, const QString& title, int width) {
        const int column = query.fieldIndex(field);
        if (column < 0 || taken.contains(query.fieldName(column), Qt::CaseInsensitive)) return;
        taken << query.fieldName(column);
        felder << feldArt(query, column, {field, QString(title).replace(QLatin1Char('~'), QLatin1Char(' ')), width});
    };
    for (const app::GridColumn& c : columns) add(c.field, c.title, c.widthChars);
    // The query's remaining fields use their own name as the title and the default GridColumn
    // width.
    for (const QString& f : query.fieldNames()) add(f, f, app::GridColumn{}.widthChars);
    // A negative anzahl gives an empty list, and an anzahl above the count gives every field.
    return felder.mid(0, qMax(0, anzahl));
}

// Each share is w*100/sum. A remainder of exactly one half rounds to the even neighbour. For
// example, widths 1 and 7 (sum 8) give 12.5 → 12 and 87.5 → 88. The shares need not add up to 100
// in every case. A sum of zero or less gives 0 for each width, and qint64 keeps w*100 from
// overflowing.
QList<int> BreitenAnteile(const QList<int>& widths)
{
    qint64 sum = 0;
    for (int w : widths) sum += w;
    QList<int> shares;
    for (int w : widths) {
        if (sum <= 0) {
            shares << 0;
            continue;
        }
        const qint64 scaled = qint64(w) * 100;
        qint64 share = scaled / sum;
        const qint64 rest2 = 2 * (scaled % sum);
        if (rest2 > sum || (rest2 == sum && share % 2 == 1)) ++share;
        shares << int(share);
    }
    return shares;
}

QStringList GridHarcopySeite(const db::Query& query, const QList<DruckFeld>& felder, const QString& hinweis,
                             const std::function<void(int)>& zeileGeschrieben)
{
    QStringList lines;
    documents::HtmlKopf(lines);
    lines << QStringLiteral("<b>") + hinweis.toHtmlEscaped() + QStringLiteral("</b><br>");
    lines << QStringLiteral(
                 "<table align=\"left\" width=100% border=\"0\" bordercolorlight=\"#e1e1e1\" bordercolordark=\"#828282\">")
          << QStringLiteral("<tr> <td>")
          << QStringLiteral(
                 "<table align=\"left\" width=100% border=\"1\" bordercolorlight=\"#e1e1e1\" bordercolordark=\"#828282\">")
          << QStringLiteral("<tr>");
    // The title cells carry the widths as percent shares, so the table scales to the page instead
    // of using character counts.
    QList<int> widths;
    for (const DruckFeld& f : felder) widths << f.widthChars;
    const QList<int> shares = BreitenAnteile(widths);
    for (int i = 0; i < felder.size(); ++i)
        documents::HtmlZelle(lines, felder.at(i).label.toHtmlEscaped(), QStringLiteral("left"),
                             QString::number(shares.at(i)) + QLatin1Char('%'), QStringLiteral("cell"),
                             QStringLiteral("center"), 0, QString(), 0, 1);
    lines << QStringLiteral("</tr>");

    QList<int> columns;
    // The column index of each field is resolved once by name, not once per row.
    for (const DruckFeld& f : felder) columns << query.fieldIndex(f.field);
    for (int row = 0; row < query.recordCount(); ++row) {
        lines << QStringLiteral("<tr>");
        for (int i = 0; i < felder.size(); ++i) {
            const DruckFeld& f = felder.at(i);
            // Escaping happens before the "&nbsp;" substitution, so the entity itself stays
            // unescaped. An empty number cell stays empty.
            QString value = db::ValueToText(query.valueAt(row, columns.at(i))).toHtmlEscaped();
            if (f.text && value.isEmpty()) value = QStringLiteral("&nbsp;");
            documents::HtmlZelle(lines, value, f.rightAligned ? QStringLiteral("right") : QStringLiteral("left"),
                                 QString(), QStringLiteral("cell"), QStringLiteral("center"), 0, QString(), 0, 1);
        }
        lines << QStringLiteral("</tr>");
        // The callback gets the count of rows written so far, from 1 to recordCount.
        if (zeileGeschrieben) zeileGeschrieben(row + 1);
    }
    lines << QStringLiteral("</table>") << QStringLiteral("</td> </tr>") << QStringLiteral("</table>");
    documents::HtmlEnde(lines);
    return lines;
}

}  // namespace tools
