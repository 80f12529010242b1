// Message texts: a template and the values for its "[s]" placeholders, separated by NUL
// bytes. Values are put in as they are (a "[s]" or "[LF]" inside a value stays), in order,
// one per placeholder.
#include "FuzzInput.h"
#include "db/Messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList fields = fuzz::Fields(data, size);
    const QString templ = fields.first();
    const QStringList values = fields.mid(1);
    const QString out = db::MsgText(templ, values);

    // The template with its line breaks, before any value goes in.
    const QString bare = db::MsgText(templ);
    FUZZ_CHECK(!bare.contains(QLatin1String("[LF]"), Qt::CaseInsensitive), templ, bare);
    const qsizetype placeholders = bare.count(QLatin1String("[s]"), Qt::CaseInsensitive);

    // Each value used appears whole, after the one before it, and nothing else changes size.
    const qsizetype used = qMin(placeholders, values.size());
    qsizetype expectedSize = bare.size() - 3 * used;
    qsizetype from = 0;
    for (qsizetype i = 0; i < used; ++i) {
        const qsizetype at = out.indexOf(values.at(i), from);
        FUZZ_CHECK(at >= 0, templ, values.at(i), out);
        from = at + values.at(i).size();
        expectedSize += values.at(i).size();
    }
    FUZZ_CHECK(out.size() == expectedSize, templ, out);
    // Values beyond the placeholders are dropped: the text is the same with them or without.
    FUZZ_CHECK(db::MsgText(templ, values.mid(0, used)) == out, templ, out);
    return 0;
}
