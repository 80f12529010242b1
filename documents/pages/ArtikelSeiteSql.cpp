/*
 * Builds the article page's statements as lists of text lines. Values go in only through the
 * literal helpers SqlStr, SqlInt and SqlStrField, or as a LIKE pattern. The sort text goes in only
 * after it passes the column-list check. Group names are compared case-blind: UPPER is applied to
 * the column, and the same upper-casing is done here to the value, following the active dialect.
 */
#include "ArtikelSeiteSql.h"

#include <QRegularExpression>

#include "db/Dialect.h"
#include "db/SqlLiterals.h"

namespace documents {

using db::SqlInt;
using db::SqlStr;

namespace {
// Refers to the outer alias MART, so it only works inside a statement that names ~MART as MART. It
// serves both as the ANZBILDER column and as the "with documents" condition.
const QString kAnzahlLinks =
    QStringLiteral("(select COUNT(*) from ~MARTBILD  MARTBILD where MART.ARTNR = MARTBILD.ARTNR)");

// The text as the database's UPPER() gives it: SQLite changes only the letters a to z.
QString sqlUpper(const QString& text)
{
    // Other dialects use full Unicode upper-casing. Under SQLite, "grün" becomes "GRüN" here, just
    // as UPPER(column) gives it, so both sides still match.
    if (db::SqlDialect() != db::DialectSqlite) return text.toUpper();
    QString s = text;
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return s;
}

QString likeLine(const QString& prefix, const QString& term)
{
    // With term "ABC" and prefix "or TYP ", this gives "or TYP like ('%ABC%')".
    return prefix + QStringLiteral("like ('%") + term + QStringLiteral("%')");
}
}  // namespace

bool IstSpaltenliste(const QString& orderBy)
{
    // Compiled once. It accepts "ARTNR" or "MART.ARTNR desc, TYP", and rejects parentheses,
    // quotes, semicolons and names with two dots.
    static const QRegularExpression columns(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*(\\s+(ASC|DESC))?"
                       "(\\s*,\\s*([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*(\\s+(ASC|DESC))?)*\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return columns.match(orderBy).hasMatch();
}

QString ArtikelSortierung(const QString& orderBy)
{
    // ANZBILDER passes the column check but still falls back to ARTNR, as does "ARTNR; drop".
    if (orderBy.isEmpty() || orderBy == QLatin1String("ANZBILDER") || !IstSpaltenliste(orderBy))
        return QStringLiteral("ARTNR");
    return orderBy;
}

QStringList ArtikelSuchenSql(const ArtikelSuche& suche)
{
    QStringList lines{
        QStringLiteral("select ARTNR,OBERGRUPPE,GRUPPE,UNTGRUPPE,TYP,BEZEICHNUNG,HERSTELLER,INAKTIV,"),
        QStringLiteral("LAGERORT,KENNZ1,KENNZ2,KENNZ3,KENNZ4,KENNZ5,ARTIKELART,"),
        kAnzahlLinks + QStringLiteral(" as ANZBILDER"),
        QStringLiteral("FROM ~MART MART"),
        QStringLiteral("where MART.ARTIKELART > 0"),
    };
    const QString term = db::LikePattern(suche.suchtext, false);
    // An empty pattern adds no search block at all.
    if (!term.isEmpty()) {
        lines << QStringLiteral("and (") << likeLine(QStringLiteral("   ARTNR       "), term)
              << likeLine(QStringLiteral("or TYP         "), term)
              << likeLine(QStringLiteral("or BEZEICHNUNG "), term)
              << likeLine(QStringLiteral("or HERSTELLER  "), term) << QStringLiteral("    )");
    }
    const auto groupFilter = [&lines](const char* column, const QString& value) {
        // An empty value or the root filter "*" adds no condition, so every group matches.
        if (value.isEmpty() || value == QLatin1String("*")) return;
        lines << QStringLiteral(" and UPPER(%1) =").arg(QLatin1String(column)) + SqlStr(sqlUpper(value));
    };
    groupFilter("OBERGRUPPE", suche.obergruppe);
    groupFilter("GRUPPE", suche.gruppe);
    groupFilter("UNTGRUPPE", suche.untgruppe);
    // 0 or less adds nothing; the base query already keeps only ARTIKELART > 0.
    if (suche.artikelart > 0) lines << QStringLiteral(" and ARTIKELART=") + SqlInt(suche.artikelart);
    if (suche.nurMitDoks) lines << QStringLiteral(" and ") + kAnzahlLinks + QStringLiteral(" > 0");
    lines << QStringLiteral("ORDER BY ") + ArtikelSortierung(suche.orderBy);
    return lines;
}

QStringList ArtikelDokumenteSql(const QString& artNr)
{
    return {QStringLiteral("select ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT, BILDKENNZ FROM ~MARTBILD"),
            QStringLiteral("WHERE ARTNR=") + SqlStr(artNr), QStringLiteral("ORDER BY ARTNR,LFDNR")};
}

QStringList ArtikelDateinameSql(const QString& neuerName, const QString& artNr, int lfdNr)
{
    return {QStringLiteral("UPDATE ~MARTBILD SET DATEINAME=") + SqlStr(neuerName),
            QStringLiteral("WHERE ARTNR=") + SqlStr(artNr), QStringLiteral("and LFDNR=") + SqlInt(lfdNr)};
}

QList<QStringList> ArtikelVerknTauschenSql(const QString& artNr, int n, int partner)
{
    const QString a = db::SqlStrField(artNr);
    // The order matters. For n=2 and partner=3, the steps are 2→-1, then 3→2, then -1→3, so two
    // links never share a number between steps.
    return {
        {QStringLiteral("UPDATE ~MARTBILD SET LFDNR=-1 WHERE LFDNR=") + SqlInt(n) + QStringLiteral(" AND ARTNR=") + a},
        {QStringLiteral("UPDATE ~MARTBILD SET LFDNR=") + SqlInt(n) + QStringLiteral(" WHERE LFDNR=") + SqlInt(partner) +
         QStringLiteral(" AND ARTNR=") + a},
        {QStringLiteral("UPDATE ~MARTBILD SET LFDNR=") + SqlInt(partner) + QStringLiteral(" WHERE LFDNR=-1 AND ARTNR=") + a},
    };
}

QList<QStringList> ArtikelBildKennzSetzenSql(const QString& artNr, int lfdNr)
{
    const QString a = db::SqlStrField(artNr);
    // Clearing comes first, so after both run only link lfdNr carries BILDKENNZ=1.
    return {ArtikelBildKennzEntfernenSql(artNr),
            {QStringLiteral("UPDATE ~MARTBILD SET BILDKENNZ=1 WHERE ARTNR=") + a + QStringLiteral(" and LFDNR=") +
             SqlInt(lfdNr)}};
}

QStringList ArtikelBildKennzEntfernenSql(const QString& artNr)
{
    return {QStringLiteral("UPDATE ~MARTBILD SET BILDKENNZ=0 WHERE ARTNR=") + db::SqlStrField(artNr)};
}

// The count column N is the one the tree builder reads.
QStringList ArtGruppenAnzahlSql() { return {QStringLiteral("SELECT count(*) as N FROM ~ARTGRUPP")}; }

QStringList ArtGruppenSql() { return {QStringLiteral("SELECT * FROM ~ARTGRUPP ORDER BY SORTKENNZ")}; }

QStringList AGruppenSql(const QString& obergruppe)
{
    return {QStringLiteral("SELECT * FROM ~AGRUPPEN WHERE OBERGRUPPE=") + SqlStr(obergruppe) +
            QStringLiteral(" ORDER BY SORTKENNZ")};
}

QStringList AGruppen2Sql(const QString& obergruppe, const QString& gruppe)
{
    // The main group is compared exactly; the group is compared case-blind.
    return {QStringLiteral("SELECT * FROM ~AGRUPP2"), QStringLiteral("WHERE OBERGRUPPE=") + SqlStr(obergruppe),
            QStringLiteral("AND   UPPER(GRUPPE)=") + SqlStr(sqlUpper(gruppe)) + QStringLiteral("  ORDER BY SORTKENNZ")};
}

}  // namespace documents
