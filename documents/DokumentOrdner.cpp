/*
 * Resolves the suite's document-folder templates into relative folders and reads the document root
 * for this machine. OrdnerVorlageVariante picks the template key from a record's numbers, and
 * OrdnerVorlageLesen reads that template from the parameter table. DokumentOrdnerAusVorlage then
 * fills in its placeholders, cleaning the text with SonderzeichenErsetzen in between, and
 * DokumentOrdnerErmitteln chains the last two.
 */
#include "DokumentOrdner.h"

#include "app/Params.h"

#include "db/QueryOps.h"
#include "platform/PathMapping.h"
#include "platform/Paths.h"

namespace documents {

QString SonderzeichenErsetzen(const QString& text) {
    QString s = text;
    const QChar underscore = QLatin1Char('_');

    // A drive letter such as "X:" keeps its colon.
    const bool driveColon = s.size() >= 2 && s.at(1) == QLatin1Char(':');
    s.replace(QLatin1Char(':'), underscore);
    if (driveColon) s[1] = QLatin1Char(':');

    for (const QChar c : {QChar(u'/'), QChar(u'&'), QChar(u' '), QChar(u'+'), QChar(u'*'),
                          QChar(u'"'), QChar(u'\''), QChar(u'\u00B4'), QChar(u'`'), QChar(u'?')})
        s.replace(c, underscore);
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char('$'), underscore);
    s.replace(QChar(u'\u20AC'), QLatin1Char('E'));
    s.replace(QLatin1Char('('), QLatin1Char('['));
    s.replace(QLatin1Char(')'), QLatin1Char(']'));
    s.remove(QLatin1Char('\n'));
    s.remove(QLatin1Char('\r'));
    for (const QChar c : {QChar(u'|'), QChar(u'\''), QChar(u'>'), QChar(u'<')})
        s.replace(c, underscore);
    return s;
}

QString OrdnerVorlageVariante(int rechNr, int bestNr, int eingRechId, int repNr) {
    QString variante = QStringLiteral("ORDNER_AUFTR");
    // Later checks win: with both an invoice number and a repair number above 0, the result is
    // "ORDNER_REP".
    if (rechNr > 0) variante = QStringLiteral("ORDNER_FAKT");
    if (bestNr > 0) variante = QStringLiteral("ORDNER_BEST");
    if (eingRechId > 0) variante = QStringLiteral("ORDNER_EINGRECH");
    if (repNr > 0) variante = QStringLiteral("ORDNER_REP");
    return variante;
}

QString OrdnerVorlageLesen(db::Query& query, const QString& variante) {
    return app::ParamText1(query, QStringLiteral("DOKUMENTE"), variante, QString());
}

QString DokumentOrdnerAusVorlage(const QString& vorlage, const OrdnerWerte& werte) {
    QString s = vorlage;
    const auto put = [&s](const char* placeholder, const QString& value) {
        s.replace(QLatin1String(placeholder), value, Qt::CaseInsensitive);
    };
    put("{VON-AN}", werte.kontakt);
    // Each cleaning pass runs over the whole text, template characters included, so a template
    // "A.B\{KONTAKT}" loses its dot here. Placeholders still to come survive because braces,
    // hyphens and letters are left alone.
    s = SonderzeichenErsetzen(s);
    put("{FAHRZEUG}", werte.veranstName);
    s = SonderzeichenErsetzen(s);
    put("{KONTAKT}", werte.kontakt);
    s = SonderzeichenErsetzen(s);
    // {BESTNR}, {NR} and {AUFTRNR} get no pass of their own; the pass after {VANAME} cleans them.
    put("{BESTNR}", werte.bestNr);
    bool isNumber = false;
    const int rechNr = werte.rechNr.trimmed().toInt(&isNumber);
    // A rechNr of "  12 " reads as 12, and the untrimmed text goes in. Texts such as "0", "" or
    // "abc" fall back to the order number.
    put("{NR}", isNumber && rechNr > 0 ? werte.rechNr : werte.auftrNr);
    put("{AUFTRNR}", werte.zuAuftrNr);
    put("{VANAME}", werte.veranstName);
    s = SonderzeichenErsetzen(s);
    put("{VAORT}", werte.veranstOrt);
    s = SonderzeichenErsetzen(s);
    // These values keep every character.
    put("{STATUS}", werte.statusText);
    put("{FILIALE}", werte.filiale);
    put("{PROJNAME}", werte.veranstName);
    put("{PROJNR}", werte.auftrNr);
    put("{EINGRECHID}", werte.eingRechId);
    // This folds the levels left by an empty placeholder, e.g. "A\{STATUS}\B" with an empty status
    // gives "A\\B", which becomes "A\B".
    s.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return s;
}

QString DokumentOrdnerErmitteln(db::Query& query, const QString& variante, const QString& kontakt,
                                const QString& bestNr, const QString& auftrNr,
                                const QString& veranstName, const QString& veranstOrt,
                                const QString& statusText, const QString& filiale,
                                const QString& zuAuftrNr, const QString& eingRechId,
                                const QString& rechNr) {
    return DokumentOrdnerAusVorlage(OrdnerVorlageLesen(query, variante),
                                    {kontakt, bestNr, auftrNr, veranstName, veranstOrt, statusText,
                                     filiale, zuAuftrNr, eingRechId, rechNr});
}

QString DokumentVerzeichnisLesen(db::Query& query, const QString& programFolder)
{
    // Without a stored row, the default is `programFolder` joined with "Dokumente" plus a trailing
    // separator. Stored or default, the text then passes through LocalPath and ConfiguredPath.
    const QString stored =
        app::ParamText1(query, QStringLiteral("Dokumente"), QStringLiteral("Pfad"),
                        platform::IncludeTrailingPathDelim(platform::JoinPath(programFolder, QStringLiteral("Dokumente"))));
    return platform::ConfiguredPath(platform::LocalPath(stored));
}

}  // namespace documents
