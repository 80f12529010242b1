#pragma once
#include <QString>
#include <optional>

namespace documents {

// Asks for the new name of a linked file: the input dialog "Dokument umbenennen" pre-filled
// with the present name, then the question whether the file shall really be renamed. The
// new name (without blanks around it) when the user confirmed; nothing after Cancel, after
// No, or for a name the link could not hold (LinkFileNameProblem, at most `maxLength`
// characters): that name is refused with a message before the question is asked.
std::optional<QString> NeuenDateinamenErfragen(const QString& pfad, const QString& dateiname, int maxLength);

}  // namespace documents
