#pragma once
#include <QString>

namespace documents {

// The extension of a file name in upper case, dot included (".JPG" of "bild.jpg"); empty
// when the name has none.
QString DateiErweiterungGross(const QString& dateiname);

// Whether a file of that extension may carry the standard-picture mark without a question:
// the extension must be a piece of ".JPG.JPEG.TIF.BMP.PNG.GIF" (so ".PN" passes as well).
// A name without extension is no picture.
bool IstZulaessigeBildErweiterung(const QString& erweiterungGross);

}  // namespace documents
