#include "UpperCaseValidator.h"

namespace app {

QString UpperCaseKeepLength(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSurrogate()) continue;
        out[i] = c.toUpper();  // the simple mapping: "ß" has no one-letter capital and stays
    }
    return out;
}

QValidator::State UpperCaseValidator::validate(QString& input, int& /*position*/) const {
    input = UpperCaseKeepLength(input);
    return Acceptable;
}

}  // namespace app
