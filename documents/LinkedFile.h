#pragma once
#include <QString>

#include "LinkColumns.h"

namespace documents {

// A file on this machine that becomes a link where it lies (picked in a file dialog or
// dropped): the folder and name the link stores, or the message that refuses the file.
struct LinkOfLocalFile {
    QString storedFolder;  // the folder as the link stores it (path mapping applied)
    QString name;
    QString problem;       // empty when the link can be written
};

// The link of `localFile`: its name must be a link file name as it is (LinkFileNameProblem)
// and its stored folder must survive SqlStr unchanged and fit its column; otherwise the
// link would name no file. Nothing is shown.
LinkOfLocalFile LinkOfFile(const QString& localFile, const LinkColumns& columns);

// Shows a refusal as a warning, the text as it is; false when there is none.
bool LinkRefused(const QString& problem);

}  // namespace documents
