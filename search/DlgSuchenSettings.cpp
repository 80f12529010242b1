/*
 * Reads the search dialog's settings from one IniFile section, falling back to a default for each
 * missing key, and writes back only the window rectangle, sort fields and search texts. The order
 * page's filter values are loaded by read but not written by write, which returns the outcome of
 * IniFile::save.
 */
#include "DlgSuchenSettings.h"

#include "platform/IniFile.h"

namespace search {

namespace {
// Tries the day.month.year form first and the ISO form second; text matching neither gives an
// invalid date, which read then replaces.
QDate DateFromText(const QString& text)
{
    QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) d = QDate::fromString(text.trimmed(), Qt::ISODate);
    return d;
}
}  // namespace

void DlgSuchenSettings::read(const QString& path, const QSize& screen, const QDate& today)
{
    const platform::IniFile ini(path);
    const QString& s = kSection;
    // Missing keys place the window at 10,10 and size it to the screen less 50 pixels each way: a
    // 1920 by 1080 screen gives 1870 by 1030.
    fenster = QRect(ini.readInt(s, QStringLiteral("DlgLeft"), 10), ini.readInt(s, QStringLiteral("DlgTop"), 10),
                    ini.readInt(s, QStringLiteral("DlgWidth"), screen.width() - 50),
                    ini.readInt(s, QStringLiteral("DlgHeight"), screen.height() - 50));
    orderByAdr = ini.readString(s, QStringLiteral("OrderByAdr"), QStringLiteral("Kurzname"));
    searchAdr = ini.readString(s, QStringLiteral("SearchAdr"));
    orderByAuftr = ini.readString(s, QStringLiteral("OrderByAuftr"), QStringLiteral("AuftrNr"));
    searchAuftr = ini.readString(s, QStringLiteral("SearchAuftr"));
    orderByRechnung = ini.readString(s, QStringLiteral("OrderByRechnung"), QStringLiteral("RechNr"));
    searchRechnung = ini.readString(s, QStringLiteral("SearchRechnung"));
    orderByBest = ini.readString(s, QStringLiteral("OrderByBest"), QStringLiteral("BestNr"));
    searchBest = ini.readString(s, QStringLiteral("SearchBest"));
    orderByWerk = ini.readString(s, QStringLiteral("OrderByWerk"), QStringLiteral("RepNr"));
    searchWerk = ini.readString(s, QStringLiteral("SearchWerk"));

    filterAuftr = ini.readInt(s, QStringLiteral("FilterAuftr"), 0);
    filterPosAuftr = ini.readInt(s, QStringLiteral("FilterPosAuftr"), 0);
    bereichAuftr = ini.readInt(s, QStringLiteral("cboFilterBereichAuftr"), 0);
    // Kept as text, with the string "4" as default.
    searchBeg = ini.readString(s, QStringLiteral("SearchBeg"), QStringLiteral("4"));
    abDatumAuftr = ini.readBool(s, QStringLiteral("chkSucheAbDatumVonAuftr"), false);
    abDatumVonAuftr = DateFromText(ini.readString(s, QStringLiteral("ddateSucheAbDatumVonAuftr")));
    // A missing or unreadable date becomes the day before today, where today comes from the
    // caller.
    if (!abDatumVonAuftr.isValid()) abDatumVonAuftr = today.addDays(-1);
    positionenHeightAuftr = ini.readInt(s, QStringLiteral("pageControlPositionenHeightAuftr"), 320);
}

bool DlgSuchenSettings::write(const QString& path) const
{
    // Not const, unlike in read, because this IniFile is written to and saved.
    platform::IniFile ini(path);
    const QString& s = kSection;
    ini.writeInt(s, QStringLiteral("DlgLeft"), fenster.left());
    ini.writeInt(s, QStringLiteral("DlgTop"), fenster.top());
    ini.writeInt(s, QStringLiteral("DlgWidth"), fenster.width());
    ini.writeInt(s, QStringLiteral("DlgHeight"), fenster.height());
    ini.writeString(s, QStringLiteral("OrderByAdr"), orderByAdr);
    ini.writeString(s, QStringLiteral("SearchAdr"), searchAdr);
    ini.writeString(s, QStringLiteral("OrderByAuftr"), orderByAuftr);
    ini.writeString(s, QStringLiteral("SearchAuftr"), searchAuftr);
    ini.writeString(s, QStringLiteral("OrderByRechnung"), orderByRechnung);
    ini.writeString(s, QStringLiteral("SearchRechnung"), searchRechnung);
    ini.writeString(s, QStringLiteral("OrderByBest"), orderByBest);
    ini.writeString(s, QStringLiteral("SearchBest"), searchBest);
    ini.writeString(s, QStringLiteral("OrderByWerk"), orderByWerk);
    ini.writeString(s, QStringLiteral("SearchWerk"), searchWerk);
    // The result of save is what the caller gets back; the individual writes are not checked.
    return ini.save();
}

}  // namespace search
