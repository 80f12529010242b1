#pragma once
#include <QValidator>

namespace app {
// Turns the input of a text field into upper case as it is typed.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
}  // namespace app
