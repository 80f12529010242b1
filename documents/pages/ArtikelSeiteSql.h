#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace documents {

// What the article list is searched by: the search field as typed, the group filter of the
// tree, the "Artikelart" choice (0 = all), "Nur Art. mit Dok's." and the sort column.
struct ArtikelSuche {
    QString suchtext;
    QString obergruppe;
    QString gruppe;
    QString untgruppe;
    int artikelart = 0;
    bool nurMitDoks = false;
    QString orderBy;
};

// The sort column the article list is ordered by: the computed count ANZBILDER, an empty
// text and anything that is not a plain column list give "ARTNR".
QString ArtikelSortierung(const QString& orderBy);

// The article list. The search text goes in as a LIKE pattern ("*" and blanks become "%"),
// the group names as literals: neither can change the statement.
QStringList ArtikelSuchenSql(const ArtikelSuche& suche);

// The links of one article, in their running order.
QStringList ArtikelDokumenteSql(const QString& artNr);

// A renamed file's new name in its link.
QStringList ArtikelDateinameSql(const QString& neuerName, const QString& artNr, int lfdNr);

// The three statements that swap the running numbers n and `partner` of an article's links
// through the temporary number -1.
QList<QStringList> ArtikelVerknTauschenSql(const QString& artNr, int n, int partner);

// The standard-picture mark: cleared on every link of the article, then set on one; or
// only cleared.
QList<QStringList> ArtikelBildKennzSetzenSql(const QString& artNr, int lfdNr);
QStringList ArtikelBildKennzEntfernenSql(const QString& artNr);

// The statements the article group tree is built from.
QStringList ArtGruppenAnzahlSql();
QStringList ArtGruppenSql();
QStringList AGruppenSql(const QString& obergruppe);
QStringList AGruppen2Sql(const QString& obergruppe, const QString& gruppe);

// True when `orderBy` is a list of column names, each optionally followed by ASC or DESC.
bool IstSpaltenliste(const QString& orderBy);

}  // namespace documents
