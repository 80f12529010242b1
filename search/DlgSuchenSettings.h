#pragma once
#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>

namespace search {

// The search dialog's keys in the user's settings file, section "DlgSuchenUniversal".
// Every key is read whatever page is shown; only window placement, sort columns and
// search texts are written back — the order page's filter keys are only read.
struct DlgSuchenSettings {
    static inline const QString kSection = QStringLiteral("DlgSuchenUniversal");

    QRect fenster;  // DlgLeft, DlgTop, DlgWidth, DlgHeight

    QString orderByAdr = QStringLiteral("Kurzname");
    QString searchAdr;
    QString orderByAuftr = QStringLiteral("AuftrNr");
    QString searchAuftr;
    QString orderByRechnung = QStringLiteral("RechNr");
    QString searchRechnung;
    QString orderByBest = QStringLiteral("BestNr");
    QString searchBest;
    QString orderByWerk = QStringLiteral("RepNr");
    QString searchWerk;

    // Read only.
    int filterAuftr = 0;
    int filterPosAuftr = 0;
    int bereichAuftr = 0;
    QString searchBeg = QStringLiteral("4");
    bool abDatumAuftr = false;
    QDate abDatumVonAuftr;
    int positionenHeightAuftr = 320;

    // Missing file or keys give the defaults; the window size defaults to the screen less
    // 50 pixels, the start date of the order filter to yesterday.
    void read(const QString& path, const QSize& screen, const QDate& today);
    // False when the file could not be written.
    bool write(const QString& path) const;
};

}  // namespace search
