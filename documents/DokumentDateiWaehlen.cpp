/*
 * Shows the open-file dialog for choosing a document to link, started in `startFolder` through
 * platform::Modal::run under the key "OpenFile". It returns the answer as a path with native
 * separators, which is empty when the dialog was cancelled.
 */
#include "DokumentDateiWaehlen.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "platform/Modal.h"

namespace documents {

QString DokumentDateiWaehlen(const QString& startFolder) {
    static const QString caption = QStringLiteral("Öffnen");
    const QVariant answer =
        platform::Modal::run(QStringLiteral("OpenFile"), caption, [&]() -> QVariant {
            // "*" and not "*.*": on Linux "*.*" would hide files without an extension.
            const QString filter = QStringLiteral(
                "Alle Dateien (*);;Word Dokumente (*.doc);;Excel-Dateien (*.xls);;Bilder (*.bmp "
                "*.jpg *.tif *.gif)");
            return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, startFolder,
                                                filter);
        });
    // An empty answer stays empty after the separator conversion.
    return QDir::toNativeSeparators(answer.toString());
}

}  // namespace documents
