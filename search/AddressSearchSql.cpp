/*
 * Builds the address search query as a list of SQL lines from the filter, narrowing it by contact
 * kind, status and search text and ordering it by the chosen field.
 */
#include "AddressSearchSql.h"

#include "SearchSqlCommon.h"
#include "db/SqlLiterals.h"

namespace search {

QStringList AdrSql(const AdrSuchFilter& f)
{
    QStringList sql{
        QStringLiteral("select ADRNR, KURZNAME, ANSCHRIFT, STR, LANDKENNZ, PLZ, ORT, LAND, SPRACHE, "
                       "TELGESCH, TELMOBIL, TELEFAX, MAIL,"),
        QStringLiteral("STICHWORT, KUNDENNR, LIEFERNR, BEMERKUNG, HOMEPAGE, INAKTIV, ID_STRING, USTID, "
                       "MatrikelNr, RentalCustomer\tStorageCustomer"),
        QStringLiteral("from ~ADR"),
        QStringLiteral("where ADRNR > 0")};
    if (f.kontaktArt == KontaktArtKunden) sql << QStringLiteral(" and KUNDENNR > 0");
    if (f.kontaktArt == KontaktArtLieferanten) sql << QStringLiteral(" and LIEFERNR > 0");
    // Status 0 to 3 selects that INAKTIV value, so 2 adds " and INAKTIV=2"; kKontaktStatusAlle or
    // a negative status adds no condition.
    if (f.kontaktStatus >= 0 && f.kontaktStatus < kKontaktStatusAlle)
        sql << QStringLiteral(" and INAKTIV=") + db::SqlInt(f.kontaktStatus);
    // A text shorter than kAdrMindestlaenge, such as "ab", adds a condition that is never true, so
    // the query returns no rows instead of every address.
    if (f.suchText.size() < kAdrMindestlaenge) {
        sql << QStringLiteral("and 0=1");
    } else {
        sql << LikeBlock({QStringLiteral("   KURZNAME  like ('%"), QStringLiteral("or ANSCHRIFT like ('%"),
                          QStringLiteral("or ORT       like ('%"), QStringLiteral("or PLZ       like ('%"),
                          QStringLiteral("or KUNDENNR like ('%"), QStringLiteral("or LIEFERNR like ('%")},
                         db::LikePattern(f.suchText, false));
    }
    sql << QStringLiteral("order by ") + SortFieldOrDefault(f.orderBy, QStringLiteral("KURZNAME"));
    return sql;
}

}  // namespace search
