#pragma once
// A small set of links on a fresh database (SQLite, and MariaDB when configured) with real
// files in a document folder: present, missing, moved (found once and found twice) and web
// links in every section of the report.
#include <QDir>
#include <QFile>

#include "documents/pages/tests/PageTestSupport.h"

namespace linkchecktest {

class LinkCheckFixture : public pagetest::PageDatabaseTest {
protected:
    void SetUp() override {
        PageDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        docs = QDir(tempDir.path()).filePath(QStringLiteral("Dokumente")) + QLatin1Char('/');
        state->strDocDir = docs;
        anlegen("Artikel/vorhanden.pdf");
        anlegen("Neu/verschoben.pdf");
        anlegen("Kunde/da.pdf");
        anlegen("X/zweimal.pdf");
        anlegen("Y/zweimal.pdf");
        anlegen("Neu/sonst.pdf");
        execAll({
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG) VALUES ('K-1','SPOT 575','Spot')",
            "INSERT INTO ~MART (ARTNR,TYP,BEZEICHNUNG) VALUES ('A/1','KABEL','Kabel <3m>')",
            martbild("K-1", 1, "vorhanden.pdf", "Artikel/"),
            martbild("K-1", 2, "fehlt.pdf", "Artikel/"),
            martbild("A/1", 1, "verschoben.pdf", "Alt/"),
            "INSERT INTO ~EINGANGSRECH (ID,BUCHNR,ERFDATUM) VALUES (5,900,'2026-11-30')",
            dokument("0,0,5", "ER/", "rechnung.pdf", "Rechnung"),
            dokument("10,0,0", "Kunde/", "da.pdf", "Vorhanden"),
            dokument("10,77,0", "Kunde/", "zweimal.pdf", "Zweimal"),
            dokument("10,0,0", "", "https://www.kelmora.de", "Web"),
            dokument("0,0,0", "Sonst/", "sonst.pdf", "Sonstiges"),
            dokument("0,0,0", "", "www.kelmora.de", "Web 2"),
        });
    }

    QString martbild(const char* artNr, int lfdNr, const char* datei, const char* ordner) {
        return QStringLiteral("INSERT INTO ~MARTBILD (ARTNR,LFDNR,DATEINAME,PFADNAME,TEXT) "
                              "VALUES ('%1',%2,'%3','%4','')")
            .arg(QLatin1String(artNr))
            .arg(lfdNr)
            .arg(QLatin1String(datei), literal(ordner));
    }
    // References as "ADRNR,AUFTRNR,EINGERCHNR".
    QString dokument(const char* bezug, const char* ordner, const char* datei, const char* betreff) {
        return QStringLiteral("INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_BEZUG_AUFTRNR,D_BEZUG_EINGERCHNR,"
                              "D_EMPF_KURZNAME,D_PFAD,D_DATEINAME,D_BETREFF,ERFDATUM) "
                              "VALUES (%1,'MÜLLER','%2','%3','%4','2026-12-01')")
            .arg(QLatin1String(bezug), *ordner ? literal(ordner) : QString(),
                 QString::fromUtf8(datei), QLatin1String(betreff));
    }
    // A folder below the document folder as a literal of this database.
    QString literal(const char* ordner) const {
        QString p = docs + QLatin1String(ordner);
        if (isMariaDb()) p.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
        return p;
    }
    void anlegen(const QString& rel) {
        QDir().mkpath(QFileInfo(docs + rel).path());
        QFile f(docs + rel);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    int idVon(const QString& datei) {
        return scalar("SELECT ID FROM ~DOKUMENT WHERE D_DATEINAME='" + datei + "'").toInt();
    }

    QString docs;  // the document folder, ends with "/"
};

}  // namespace linkchecktest
