#include "TableNames.h"

#include <array>

#include "Dialect.h"

namespace db {

namespace {
struct Keyword {
    QLatin1String text;
    bool tableContext;
    int step;
};

// The order matters: the first keyword the window begins with wins.
const std::array<Keyword, 14> kKeywords{{
    {QLatin1String(" FROM "), true, 5},
    {QLatin1String("UPDATE "), true, 6},
    {QLatin1String("INSERT INTO "), true, 11},
    {QLatin1String(" TABLE "), true, 6},
    {QLatin1String(" SEQUENCE "), true, 9},
    {QLatin1String(" TRIGGER "), true, 8},
    {QLatin1String(" SELECT "), true, 7},
    {QLatin1String(" CREATE "), true, 7},
    {QLatin1String(" INDEX "), true, 6},
    {QLatin1String(" WHERE "), false, 7},
    {QLatin1String(" SET "), false, 5},
    {QLatin1String(" VALUES "), false, 8},
    {QLatin1String(" begin "), false, 6},
    {QLatin1String(" end if"), false, 7},
}};

const QString kCrLf = QStringLiteral("\r\n");

// The next 14 characters from index i, CR LF counted as one blank, a-z in upper case.
QString windowAt(const QString& text, qsizetype i)
{
    QString w = text.mid(i, 14);
    w.replace(kCrLf, QStringLiteral(" "));
    for (QChar& c : w)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return w;
}

// The name after the first "~" of the whole text, ending at the first blank.
QString tableName(const QString& text)
{
    QString t = text;
    t.replace(kCrLf, QStringLiteral(" "));
    const qsizetype tilde = t.indexOf(QLatin1Char('~'));
    t = t.mid(tilde + 1);
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (blank >= 0) t.truncate(blank);
    t = t.trimmed();
    return SqlDialect() == DialectMysql ? t.toLower() : t.toUpper();
}
}  // namespace

QString ResolveTableNames(const QString& statement)
{
    QString text = statement;
    bool tableContext = false;
    qsizetype p = 0;  // zero-based: the last character is never examined
    while (p + 1 < text.size()) {
        const QString window = windowAt(text, p);
        bool matched = false;
        for (const Keyword& k : kKeywords) {
            if (window.startsWith(k.text, Qt::CaseInsensitive)) {
                tableContext = k.tableContext;
                p += k.step;
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (tableContext && text.at(p) == QLatin1Char('~')) {
            const QString name = tableName(text);
            if (name.isEmpty()) {
                text.remove(text.indexOf(QLatin1Char('~')), 1);
            } else {
                const qsizetype at = text.indexOf(QLatin1Char('~') + name, 0, Qt::CaseInsensitive);
                if (at >= 0) text.replace(at, name.size() + 1, name);
            }
        }
        ++p;
    }
    return text;
}

}  // namespace db
