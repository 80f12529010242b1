/*
 * Reads the suite's parameter table through one shared query and checks a search text's minimum
 * length. paramStatement builds a three-line SELECT with name and variant upper-cased on both
 * sides, so the compare ignores case. Each look-up closes the query before opening it and again
 * afterwards, so it leaves no open result behind.
 */
#include "Params.h"

#include <QLabel>

#include "db/Messages.h"
#include "db/QueryOps.h"
#include "db/SqlLiterals.h"

namespace app {

namespace {
QStringList paramStatement(const QString& fields, const QString& name, const QString& variant) {
    return {QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ~KELPARAM"),
            QStringLiteral("where UPPER(PARAMNAME)=") + db::SqlStr(name.toUpper()),
            QStringLiteral("and UPPER(PARAMVARIANTE)=") + db::SqlStr(variant.toUpper())};
}
}  // namespace

bool ParamExists(db::Query& query, const QString& name, const QString& variant) {
    db::QueryClose(query);
    db::QueryOpenSql(query,
                     paramStatement(QStringLiteral("PARAMNAME,PARAMVARIANTE"), name, variant));
    // Only the presence of a row counts; its fields are not read.
    const bool found = !query.isEmpty();
    db::QueryClose(query);
    return found;
}

QString ParamText1(db::Query& query, const QString& name, const QString& variant,
                   const QString& defaultText) {
    db::QueryClose(query);
    db::QueryOpenSql(
        query, paramStatement(QStringLiteral("PARAMNAME,PARAMVARIANTE,PARAMTEXT1"), name, variant));
    QString text = defaultText;
    // With several matching rows the first one's text is taken; a row that is found always wins
    // over defaultText, even when its text is empty.
    if (!query.isEmpty()) {
        query.first();
        text = db::FieldStr(query, QStringLiteral("PARAMTEXT1"));
    }
    db::QueryClose(query);
    return text;
}

bool MindestlaengePruefen(QLabel* panel, const QString& text, int minimum) {
    const bool tooShort = text.size() < minimum;
    if (panel) {
        if (tooShort)
            panel->setText(db::MsgText(QStringLiteral("Bitte mind. [S] Zeichen eingeben!"),
                                       {QString::number(minimum)}));
        // The panel is visible only while the text is too short, for example minimum 3 and "ab"; a
        // null panel skips the display, and the result is the same.
        panel->setVisible(tooShort);
    }
    return tooShort;
}

}  // namespace app
