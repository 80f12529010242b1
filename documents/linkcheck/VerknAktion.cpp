/*
 * Writes and reads the action addresses of the invalid-link report. An address is a marker, "(",
 * the percent-encoded key and ")"; VerknAktionAus finds the marker and parses the key back into a
 * VerknAktion. Article keys join the article number and the running number with "/", and document
 * keys are the plain id.
 */
#include "VerknAktion.h"

#include <QUrl>

namespace documents {

namespace {
// QUrl::toPercentEncoding leaves only letters, digits and "-._~" as they are, so "/", "(" and ")"
// in a key become %2F, %28 and %29.
QString kodiert(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// The text between "<marke>(" and the next "(" or ")"; null when the address lacks "<marke>(".
QString argument(const QString& adresse, const QString& marke) {
    const QString anfang = marke + QLatin1Char('(');
    const qsizetype at = adresse.indexOf(anfang);
    if (at < 0) return {};
    // The argument stops at the first "(" or ")"; with no closing bracket, the rest of the address
    // is taken.
    QString rest = adresse.mid(at + anfang.size());
    for (qsizetype i = 0; i < rest.size(); ++i)
        if (rest[i] == QLatin1Char('(') || rest[i] == QLatin1Char(')')) return rest.left(i);
    return rest;
}

VerknAktion artikelAktion(const QString& adresse, const QString& marke, VerknAktionArt art) {
    const QString arg = argument(adresse, marke);
    // The first "/" is the separator because any "/" inside the article number was encoded. For
    // example, artNr "A/1" with lfdNr "3" gives "(A%2F1/3)", which splits into "A%2F1" and "3" and
    // decodes to "A/1" and 3.
    const qsizetype slash = arg.indexOf(QLatin1Char('/'));
    if (slash < 0) return {};
    bool ok = false;
    const int lfdNr = QUrl::fromPercentEncoding(arg.mid(slash + 1).toLatin1()).toInt(&ok);
    if (!ok) return {};
    return {art, QUrl::fromPercentEncoding(arg.left(slash).toUtf8()), lfdNr, 0};
}

VerknAktion dokumentAktion(const QString& adresse, const QString& marke, VerknAktionArt art) {
    bool ok = false;
    const int id = argument(adresse, marke).toInt(&ok);
    // An id of zero or below names no document, so it gives Keine.
    if (!ok || id <= 0) return {};
    return {art, {}, 0, id};
}
}  // namespace

QString ArtikelAktionsAdresse(const QString& marke, const QString& artNr, const QString& lfdNr) {
    return marke + QLatin1Char('(') + kodiert(artNr) + QLatin1Char('/') + kodiert(lfdNr) +
           QLatin1Char(')');
}

QString DokumentAktionsAdresse(const QString& marke, int id) {
    return marke + QLatin1Char('(') + QString::number(id) + QLatin1Char(')');
}

VerknAktion VerknAktionAus(const QString& adresse) {
    // In this order: "#DokVerknLoe" does not contain "#VerknLoe", as "#" comes first.
    if (adresse.contains(kVerknNeu))
        return artikelAktion(adresse, kVerknNeu, VerknAktionArt::ArtikelNeu);
    if (adresse.contains(kVerknLoe))
        return artikelAktion(adresse, kVerknLoe, VerknAktionArt::ArtikelLoeschen);
    if (adresse.contains(kDokVerknLoe))
        return dokumentAktion(adresse, kDokVerknLoe, VerknAktionArt::DokumentLoeschen);
    if (adresse.contains(kVerknNach))
        return artikelAktion(adresse, kVerknNach, VerknAktionArt::ArtikelNach);
    if (adresse.contains(kDokVerknNach))
        return dokumentAktion(adresse, kDokVerknNach, VerknAktionArt::DokumentNach);
    return {};
}

}  // namespace documents
