#include "UpperCaseValidator.h"

namespace app {

QValidator::State UpperCaseValidator::validate(QString& input, int& /*position*/) const {
    input = input.toUpper();
    return Acceptable;
}

}  // namespace app
