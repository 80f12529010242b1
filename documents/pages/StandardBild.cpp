/*
 * Derives a file name's upper-case extension and checks it against the allowed picture extensions.
 */
#include "StandardBild.h"

namespace documents {

QString DateiErweiterungGross(const QString& dateiname)
{
    // A dot counts only after the last slash or backslash, so "ordner.x/bild" has no extension;
    // with neither separator, any dot counts.
    const qsizetype separator = qMax(dateiname.lastIndexOf(QLatin1Char('/')), dateiname.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = dateiname.lastIndexOf(QLatin1Char('.'));
    return dot > separator ? dateiname.mid(dot).toUpper() : QString();
}

bool IstZulaessigeBildErweiterung(const QString& erweiterungGross)
{
    return !erweiterungGross.isEmpty() && QStringLiteral(".JPG.JPEG.TIF.BMP.PNG.GIF").contains(erweiterungGross);
}

}  // namespace documents
