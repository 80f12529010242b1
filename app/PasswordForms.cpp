/*
 * Produces the text and the warnings an administrator gets when asking for the stored forms of a
 * password. PasswordFormsText encodes the plain text three ways with the codec.
 * PasswordFormsWarning checks the same text first for length, then for characters that may be lost
 * when copied, naming each shifted form at risk.
 */
#include "PasswordForms.h"

#include <QStringList>

#include "PasswordCodec.h"

namespace app {

namespace {
// Same limit as the codec's shift, above which both shifted forms come out empty.
constexpr int kMaxShiftedLength = 20;

// Characters outside printable ASCII (the shifted forms reach control and accented
// characters) are easily lost when the line is copied out of a terminal.
bool copiesSafely(const QString& form) {
    // Space and DEL count as unsafe too: only 0x21..0x7E pass, so a shifted form containing a
    // blank is reported.
    for (const QChar c : form)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E) return false;
    return true;
}
}  // namespace

QString PasswordFormsText(const QString& plain) {
    return QStringLiteral("Passwort=") + EncodePassword(plain) + QLatin1Char('\n') +
           QStringLiteral("DPW=") + EncodePasswordKeepCase(plain) + QLatin1Char('\n') +
           QStringLiteral("DPW2=") + EncodeStoredPasswordHex(plain) + QLatin1Char('\n');
}

QString PasswordFormsWarning(const QString& plain) {
    // Length is checked first, because over 20 characters the shifted forms are empty and the
    // character check would let them pass.
    if (plain.size() > kMaxShiftedLength)
        return QStringLiteral(
                   "Hinweis: Das Passwort ist länger als %1 Zeichen. Für \"Passwort=\" und "
                   "\"DPW=\" gibt es daher keine verschlüsselte Form; in der "
                   "Konfigurationsdatei nur \"DPW2=\" verwenden.")
            .arg(kMaxShiftedLength);
    QStringList risky;
    if (!copiesSafely(EncodePassword(plain))) risky << QStringLiteral("\"Passwort=\"");
    if (!copiesSafely(EncodePasswordKeepCase(plain))) risky << QStringLiteral("\"DPW=\"");
    // When both forms are at risk, their names are joined by " und ".
    if (risky.isEmpty()) return {};
    return QStringLiteral(
               "Hinweis: %1 enthält Zeichen außerhalb von ASCII, die beim Kopieren aus dem "
               "Terminal verloren gehen können. Die Zeile als UTF-8 übernehmen; in der "
               "Konfigurationsdatei besser \"DPW2=\" verwenden.")
        .arg(risky.join(QStringLiteral(" und ")));
}

}  // namespace app
