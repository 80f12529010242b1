#pragma once
// What every fuzz target shares: the fuzzer's bytes split into texts, and a check that stops
// the run with the property that failed and the texts involved.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The bytes as texts: fields separated by a NUL byte, each read as UTF-8 (bytes that are not
// UTF-8 become U+FFFD, as when the program reads such a file or column).
inline QStringList Fields(const uint8_t* data, size_t size)
{
    QStringList fields;
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            fields << QString::fromUtf8(reinterpret_cast<const char*>(data + start), qsizetype(i - start));
            start = i + 1;
        }
    }
    return fields;
}

// The field at `index`, empty when there are fewer.
inline QString Field(const QStringList& fields, qsizetype index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// A text shown in a finding: printable ASCII as it is, everything else as \uXXXX.
inline QByteArray Shown(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F) out.append(char(u));
        else out.append(QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0')).toLatin1());
    }
    return out;
}

[[noreturn]] inline void Fail(const char* property, const QStringList& texts)
{
    std::fprintf(stderr, "Property violated: %s\n", property);
    for (const QString& t : texts) std::fprintf(stderr, "  \"%s\"\n", Shown(t).constData());
    std::abort();
}

}  // namespace fuzz

// Checks a property; on failure prints it with the texts given after it and aborts, which
// libFuzzer reports as a crash and keeps the input.
#define FUZZ_CHECK(condition, ...)                                   \
    do {                                                             \
        if (!(condition)) fuzz::Fail(#condition, QStringList{__VA_ARGS__}); \
    } while (0)
