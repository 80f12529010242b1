// The table-marker rewrite of every statement: input is one byte for the dialect, then the
// statement. It may only drop "~" markers and change the case of the names after them, and
// never touch what stands between apostrophes (the values a user typed).
#include "FuzzInput.h"
#include "db/Dialect.h"
#include "db/TableNames.h"

namespace {
QString withoutMarkers(QString s) { return s.remove(QLatin1Char('~')); }

// The contents of the string literals, in order; "''" inside a literal is one apostrophe, and
// on MySQL a backslash escapes the character after it.
QStringList literals(const QString& statement, bool backslashEscapes)
{
    QStringList out;
    QString current;
    bool inside = false;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (!inside) {
            if (c == QLatin1Char('\'')) inside = true;
            continue;
        }
        if (backslashEscapes && c == QLatin1Char('\\') && i + 1 < statement.size()) {
            current += statement.at(++i);
            continue;
        }
        if (c == QLatin1Char('\'')) {
            if (i + 1 < statement.size() && statement.at(i + 1) == QLatin1Char('\'')) {
                current += c;
                ++i;
                continue;
            }
            out << current;
            current.clear();
            inside = false;
            continue;
        }
        current += c;
    }
    if (inside) out << current;
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    db::SetSqlDialect(data[0] % 4);
    const QString in = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString out = db::ResolveTableNames(in);

    if (!in.contains(QLatin1Char('~'))) FUZZ_CHECK(out == in, in, out);
    FUZZ_CHECK(out.count(QLatin1Char('~')) <= in.count(QLatin1Char('~')), in, out);
    FUZZ_CHECK(withoutMarkers(out).compare(withoutMarkers(in), Qt::CaseInsensitive) == 0, in, out);
    const bool mysql = db::SqlDialect() == db::DialectMysql;
    FUZZ_CHECK(literals(out, mysql) == literals(in, mysql), in, out);
    return 0;
}
