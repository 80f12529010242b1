// Folder templates and the cleaning of names: a template and its ten values, separated by
// NUL bytes. A cleaned name never holds a separator or a dot; a resolved folder is either
// refused by the folder guard or lies inside the document folder; a folder resolved from
// values without dots or slashes is always accepted.
#include "FuzzInput.h"
#include "documents/DokumentOrdner.h"
#include "platform/Paths.h"

namespace {
const QString kDocDir = QStringLiteral("/srv/dokumente");

// The names of an absolute path with "." and ".." resolved, written without QDir.
QStringList resolvedNames(const QString& path)
{
    QStringList names;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        if (name.isEmpty() || name == QLatin1String(".")) continue;
        if (name == QLatin1String("..")) {
            if (!names.isEmpty()) names.removeLast();
            continue;
        }
        names << name;
    }
    return names;
}

bool reallyInside(const QString& path)
{
    const QStringList names = resolvedNames(path);
    const QStringList root = resolvedNames(kDocDir);
    return names.mid(0, root.size()) == root;
}

void checkCleaned(const QString& in)
{
    const QString out = documents::SonderzeichenErsetzen(in);
    for (const QChar c : QStringView(u"/.&+*\"'`?$|<>()\r\n \u00B4\u20AC"))
        FUZZ_CHECK(!out.contains(c), in, out);
    // A drive letter's colon is the only one left. (A dot before it is removed after the
    // colon was kept, so it may end up first.)
    FUZZ_CHECK(out.count(QLatin1Char(':')) <= 1 && out.indexOf(QLatin1Char(':'), 2) < 0, in, out);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList f = fuzz::Fields(data, size);
    for (const QString& text : f) checkCleaned(text);

    const QString vorlage = f.first();
    const documents::OrdnerWerte werte{fuzz::Field(f, 1), fuzz::Field(f, 2), fuzz::Field(f, 3),
                                       fuzz::Field(f, 4), fuzz::Field(f, 5), fuzz::Field(f, 6),
                                       fuzz::Field(f, 7), fuzz::Field(f, 8), fuzz::Field(f, 9),
                                       fuzz::Field(f, 10)};
    QString relativ = documents::DokumentOrdnerAusVorlage(vorlage, werte);

    // Joined as the filing joins it: "\" separates the template's levels.
    relativ.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString ordner = platform::IncludeTrailingPathDelim(platform::JoinPath(kDocDir, relativ));
    const bool accepted = platform::IsInsideFolder(ordner, kDocDir);
    if (accepted) FUZZ_CHECK(reallyInside(ordner), vorlage, ordner);
    else FUZZ_CHECK(!reallyInside(ordner), vorlage, ordner);

    bool plainValues = true;
    for (qsizetype i = 1; i < f.size() && i <= 10; ++i)
        if (f.at(i).contains(QLatin1Char('.')) || f.at(i).contains(QLatin1Char('/'))) plainValues = false;
    if (plainValues) {
        FUZZ_CHECK(!relativ.contains(QLatin1Char('.')), vorlage, relativ);
        FUZZ_CHECK(accepted, vorlage, ordner);
    }
    return 0;
}
