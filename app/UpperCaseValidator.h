#pragma once
#include <QString>
#include <QValidator>

namespace app {

// The text in upper case, one character for one: a letter whose capital would be two
// letters ("ß") stays as it is, so the text keeps its length.
QString UpperCaseKeepLength(const QString& text);

// Turns the input of a text field into upper case as it is typed; the cursor stays where
// the user typed.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
}  // namespace app
