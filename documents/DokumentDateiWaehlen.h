#pragma once
#include <QString>

namespace documents {

// The file dialog for linking a document (all files, Word, Excel, pictures), starting in
// `startFolder`; the chosen file with its full path, empty when cancelled.
QString DokumentDateiWaehlen(const QString& startFolder);

}  // namespace documents
