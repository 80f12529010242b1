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

// The name after the "~" at index `tilde`, ending at the first blank (CR LF counts as one)
// or where a literal begins.
QString tableNameAt(const QString& text, qsizetype tilde)
{
    QString t = text.mid(tilde + 1);
    t.replace(kCrLf, QStringLiteral(" "));
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (blank >= 0) t.truncate(blank);
    const qsizetype quote = t.indexOf(QLatin1Char('\''));
    if (quote >= 0) t.truncate(quote);
    t = t.trimmed();
    return SqlDialect() == DialectMysql ? t.toLower() : t.toUpper();
}

// The index just after the string literal that opens at `quote`: a doubled apostrophe stays
// inside, and so does the character after a backslash on MySQL.
qsizetype afterLiteral(const QString& text, qsizetype quote)
{
    const bool backslashEscapes = SqlDialect() == DialectMysql;
    qsizetype i = quote + 1;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (backslashEscapes && c == QLatin1Char('\\')) {
            i += 2;
        } else if (c == QLatin1Char('\'')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\'')) i += 2;
            else return i + 1;
        } else {
            ++i;
        }
    }
    return text.size();
}
}  // namespace

// Literals are skipped whole: a value holding " from " and a "~" stays exactly as written,
// and a marker is resolved where it stands, so a "~" inside an earlier literal cannot
// change a later table's name.
QString ResolveTableNames(const QString& statement)
{
    QString text = statement;
    bool tableContext = false;
    qsizetype p = 0;  // zero-based: the last character is never examined
    while (p + 1 < text.size()) {
        if (text.at(p) == QLatin1Char('\'')) {
            p = afterLiteral(text, p);
            continue;
        }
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
            const QString name = tableNameAt(text, p);
            // A marker without a name goes, except right before a literal: taken away there,
            // it could join that literal to one that ends just before it.
            const bool beforeLiteral = p + 1 < text.size() && text.at(p + 1) == QLatin1Char('\'');
            if (name.isEmpty() && !beforeLiteral) {
                text.remove(p, 1);
                continue;  // what stood after the marker is looked at next
            }
            if (!name.isEmpty() && text.mid(p + 1, name.size()).compare(name, Qt::CaseInsensitive) == 0)
                text.replace(p, name.size() + 1, name);
        }
        ++p;
    }
    return text;
}

}  // namespace db
