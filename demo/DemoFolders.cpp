/*
 * Turns folder templates into relative folder paths: ResolveFolderTemplate fills each {KEY}
 * placeholder case-insensitively with a record's value and runs CleanFolderName after the values
 * that need it.
 */
#include "DemoFolders.h"

namespace demo {

QString CleanFolderName(const QString& text)
{
    QString s = text;
    // A drive colon at index 1 survives: "C:x:y" becomes "C:x_y".
    const bool drive = s.size() > 1 && s.at(1) == ':';
    s.replace(':', '_');
    if (drive) s[1] = ':';
    // Example: "Müller GmbH & Co. KG" becomes "Müller_GmbH___Co_KG" once the dot is removed below.
    for (const char* c : {"/", "&", " ", "+", "*", "\"", "'", "´", "`", "?"}) s.replace(QString::fromUtf8(c), "_");
    s.remove('.');
    s.replace('$', '_');
    s.replace(QChar(0x20AC), 'E');
    s.replace('(', '[').replace(')', ']');
    s.remove('\n').remove('\r');
    for (const char* c : {"|", "'", ">", "<"}) s.replace(QLatin1String(c), "_");
    return s;
}

QString ResolveFolderTemplate(const QString& folderTemplate, const FolderValues& v)
{
    const int nr = v.rechNr.toInt();
    QString s = folderTemplate;
    auto put = [&s](const char* key, const QString& value, bool clean) {
        s.replace(QLatin1String(key), value, Qt::CaseInsensitive);
        // Cleaning runs over the whole string built so far, template text and earlier values
        // included.
        if (clean) s = CleanFolderName(s);
    };
    put("{VON-AN}", v.kontakt, true);
    put("{FAHRZEUG}", v.vaName, true);
    put("{KONTAKT}", v.kontakt, true);
    put("{BESTNR}", v.bestNr, false);
    // An invoice number above zero wins; an empty or zero one lets the order number fill {NR}.
    put("{NR}", nr > 0 ? v.rechNr : v.auftrNr, false);
    put("{AUFTRNR}", v.zuAuftrNr, false);
    put("{VANAME}", v.vaName, true);
    put("{VAORT}", v.vaOrt, true);
    put("{STATUS}", v.status, false);
    put("{FILIALE}", QString(), false);
    put("{PROJNAME}", v.vaName, false);
    put("{PROJNR}", v.auftrNr, false);
    put("{EINGRECHID}", v.eingRechId, false);
    // Collapses doubled backslashes, such as those left when {FILIALE} becomes empty.
    s.replace("\\\\", "\\");
    return s;
}

}  // namespace demo
