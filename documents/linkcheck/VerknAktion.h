#pragma once
#include <QString>

namespace documents {

// The action links of the invalid-link report: "#VerknNeu(ARTNR/LFDNR)" and the others.
inline const QString kVerknNeu = QStringLiteral("#VerknNeu");
inline const QString kVerknLoe = QStringLiteral("#VerknLoe");
inline const QString kDokVerknLoe = QStringLiteral("#DokVerknLoe");
// Relinking to the folder where a file of the link's name was found.
inline const QString kVerknNach = QStringLiteral("#VerknNach");
inline const QString kDokVerknNach = QStringLiteral("#DokVerknNach");

// The address of an article link's action. Article number and running number are
// percent-encoded (a plain number stays as it is), so that "/" and ")" in an article number
// cannot move the points where the dispatch splits.
QString ArtikelAktionsAdresse(const QString& marke, const QString& artNr, const QString& lfdNr);
QString DokumentAktionsAdresse(const QString& marke, int id);

enum class VerknAktionArt {
    Keine,             // not an action address, or its numbers are unreadable
    ArtikelNeu,        // "Neu verkn.": pick another file
    ArtikelLoeschen,
    ArtikelNach,       // relink to the folder where the file was found
    DokumentLoeschen,
    DokumentNach,
};

struct VerknAktion {
    VerknAktionArt art = VerknAktionArt::Keine;
    QString artNr;
    int lfdNr = 0;
    int id = 0;
};

// The action an address names, as the browser reports it (the address holds "#" followed by
// the action). An address without "#" is not one of the report's actions; one whose
// numbers cannot be read names none (Keine).
VerknAktion VerknAktionAus(const QString& adresse);

}  // namespace documents
