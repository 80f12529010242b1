#pragma once
#include <QString>
#include <optional>

namespace documents {

// Asks for the new name of a linked file: the input dialog "Dokument umbenennen" pre-filled
// with the present name, then the question whether the file shall really be renamed. The
// new name (without blanks around it) when the user confirmed; nothing after Cancel, after
// No, or for a name the link could not hold (an apostrophe would be stored as "´", and the
// link would no longer find its file).
std::optional<QString> NeuenDateinamenErfragen(const QString& pfad, const QString& dateiname);

}  // namespace documents
