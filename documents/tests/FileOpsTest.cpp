/*
 * Exercises the file helpers inside a QTemporaryDir. Covered are collision-free names with a
 * timestamp suffix and a counter, copying that never overwrites, copying that shows a message box
 * on failure, renaming a linked file inside its folder, and the named-file-contents encoding. The
 * clock is fixed through platform::Clock so the suffix is predictable. Each expected message box
 * is registered with Modal::expect before the call that raises it, and some expectations give only
 * a fragment of the message text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "db/Messages.h"
#include "documents/FileCopy.h"
#include "documents/VerknuepfteDateiUmbenennen.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

using namespace documents;
using platform::Modal;

namespace {
// Returns the path unchanged so a call can serve directly as an argument. A failed open writes
// nothing and is not reported.
QString writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return path;
}
// A file that cannot be opened reads as an empty array, so a missing file compares equal to empty
// content.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// At 14:05:33 on 2016-12-24 the suffix is "_24-12-2016-14-05": day, month, year, hour and minute
// joined by dashes, with the seconds dropped. It goes before the extension.
TEST(KollisionsfreierName, DateTimeSuffixThenCounter) {
    QTemporaryDir dir;
    platform::Clock::setFixed(QDateTime(QDate(2016, 12, 24), QTime(14, 5, 33)));
    const QString target = dir.filePath(QStringLiteral("Scan.pdf"));
    writeFile(target, "1");
    EXPECT_EQ(KollisionsfreierName(target),
              dir.filePath(QStringLiteral("Scan_24-12-2016-14-05.pdf")));

    // Two more of that name in the same minute get a counter instead of failing.
    writeFile(dir.filePath(QStringLiteral("Scan_24-12-2016-14-05.pdf")), "2");
    // The dated name is now taken as well, so a counter starting at 2 is added after the
    // timestamp. The next free name then takes 3.
    EXPECT_EQ(KollisionsfreierName(target),
              dir.filePath(QStringLiteral("Scan_24-12-2016-14-05_2.pdf")));
    writeFile(dir.filePath(QStringLiteral("Scan_24-12-2016-14-05_2.pdf")), "3");
    EXPECT_EQ(KollisionsfreierName(target),
              dir.filePath(QStringLiteral("Scan_24-12-2016-14-05_3.pdf")));

    // The extension is that of the file name, not of a folder; afternoon hours in 24-hour form.
    platform::Clock::setFixed(QDateTime(QDate(2017, 3, 5), QTime(9, 7)));
    // At 9:07 the hour and minute are zero-padded ("09-07"). For "x.tar.gz" only the part after
    // the last dot counts as the extension, and backslash paths are split the same way.
    EXPECT_EQ(KollisionsfreierName(QStringLiteral("/a.b/Angebot")),
              QStringLiteral("/a.b/Angebot_05-03-2017-09-07"));
    EXPECT_EQ(KollisionsfreierName(QStringLiteral("C:\\a.b\\x.tar.gz")),
              QStringLiteral("C:\\a.b\\x.tar_05-03-2017-09-07.gz"));
}

// An existing target stays untouched and the call returns false with either value of the third
// argument. A missing source also returns false.
TEST(DateiKopieren, CopiesButNeverOverwrites) {
    QTemporaryDir dir;
    const QString source = writeFile(dir.filePath(QStringLiteral("a.txt")), "neu");
    const QString target = dir.filePath(QStringLiteral("b.txt"));
    EXPECT_TRUE(DateiKopieren(source, target, true));
    EXPECT_EQ(readFile(target), QByteArray("neu"));
    writeFile(target, "alt");
    EXPECT_FALSE(DateiKopieren(source, target, true));
    EXPECT_FALSE(DateiKopieren(source, target, false));
    EXPECT_EQ(readFile(target), QByteArray("alt"));
    EXPECT_FALSE(DateiKopieren(dir.filePath(QStringLiteral("fehlt.txt")),
                               dir.filePath(QStringLiteral("c.txt")), true));
}

TEST(DateiKopierenMitDialog, CreatesFoldersAndFailsOnATakenTarget) {
    QTemporaryDir dir;
    // The size is just over three MiB with one byte changed near the start, so the byte comparison
    // would catch a truncated copy or a misplaced block.
    QByteArray big(3 * 1024 * 1024 + 17, 'x');
    big[5] = 'y';
    const QString source = writeFile(dir.filePath(QStringLiteral("gross.bin")), big);
    // Both "neu" and "unter" are missing before the call, and the copy creates them.
    const QString target = dir.filePath(QStringLiteral("neu/unter/gross.bin"));
    EXPECT_TRUE(DateiKopierenMitDialog(source, target, true));
    EXPECT_EQ(readFile(target), big);

    const QString taken = writeFile(dir.filePath(QStringLiteral("belegt.bin")), "alt");
    // The expected text puts "\n\r" (LF then CR) between its parts and carries both full paths.
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                  QStringLiteral("Das Kopieren \n\rvon ") + source + QStringLiteral(" \n\rnach ") +
                      taken + QStringLiteral(" konnte nicht durchgeführt werden!"));
    EXPECT_FALSE(DateiKopierenMitDialog(source, taken, true));
    EXPECT_EQ(readFile(taken), QByteArray("alt"));

    // A missing source with the flag false still raises the message and creates no target file.
    Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                  QStringLiteral("konnte nicht durchgeführt werden!"));
    EXPECT_FALSE(DateiKopierenMitDialog(dir.filePath(QStringLiteral("fehlt")),
                                        dir.filePath(QStringLiteral("x")), false));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));
}

TEST(VerknuepfteDateiUmbenennen, MovesWithinTheFolderOnly) {
    QTemporaryDir dir;
    // Built with native separators and a closing separator, so file names are simply appended.
    const QString folder = QDir::toNativeSeparators(dir.path()) + QDir::separator();
    writeFile(folder + QStringLiteral("alt.pdf"), "a");
    writeFile(folder + QStringLiteral("belegt.pdf"), "b");

    // A new name with a space is accepted, and the file keeps its contents under it.
    EXPECT_TRUE(
        VerknuepfteDateiUmbenennen(folder, QStringLiteral("alt.pdf"), QStringLiteral("neu 1.pdf")));
    EXPECT_EQ(readFile(folder + QStringLiteral("neu 1.pdf")), QByteArray("a"));
    // A name taken and a missing file are said, and nothing changes.
    platform::Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("Im Ordner gibt es schon eine Datei belegt.pdf"));
    EXPECT_FALSE(VerknuepfteDateiUmbenennen(folder, QStringLiteral("neu 1.pdf"),
                                            QStringLiteral("belegt.pdf")));
    EXPECT_EQ(readFile(folder + QStringLiteral("belegt.pdf")), QByteArray("b"));
    platform::Modal::expect(QStringLiteral("MsgBox"), db::mrOk, QStringLiteral("wurde nicht gefunden"));
    EXPECT_FALSE(
        VerknuepfteDateiUmbenennen(folder, QStringLiteral("fehlt.pdf"), QStringLiteral("x.pdf")));

    // A name that would leave the folder is refused with a message.
    for (const char* bad : {"../weg.pdf", "unter/x.pdf", "..\\weg.pdf", "..", ""}) {
        Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                      QStringLiteral("ist kein gültiger Dateiname"));
        EXPECT_FALSE(VerknuepfteDateiUmbenennen(folder, QStringLiteral("neu 1.pdf"),
                                                QString::fromLatin1(bad)))
            << bad;
    }
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("neu 1.pdf")));
    // After all the refusals only "neu 1.pdf" and "belegt.pdf" remain, so no file was created or
    // moved.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // A stored name that reaches into another folder moves no file from there.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    const QString sub = folder + QStringLiteral("sub") + QDir::separator();
    // Here the old name is the one that reaches out of the folder. It is refused with a different
    // message, so the parent's belegt.pdf is not pulled into sub.
    for (const char* bad : {"../belegt.pdf", "..\\belegt.pdf", ".."}) {
        Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                      QStringLiteral("kein einfacher Dateiname"));
        EXPECT_FALSE(VerknuepfteDateiUmbenennen(sub, QString::fromLatin1(bad),
                                                QStringLiteral("geholt.pdf")))
            << bad;
    }
    EXPECT_EQ(readFile(folder + QStringLiteral("belegt.pdf")), QByteArray("b"));
    EXPECT_TRUE(QDir(sub).isEmpty());

    // A folder stored without its closing separator still renames inside it.
    EXPECT_TRUE(VerknuepfteDateiUmbenennen(QDir::toNativeSeparators(dir.path()),
                                           QStringLiteral("belegt.pdf"), QStringLiteral("b2.pdf")));
    // Without the closing separator, the folder and the name are still joined correctly.
    EXPECT_EQ(readFile(folder + QStringLiteral("b2.pdf")), QByteArray("b"));
}

#include "documents/NamedFileContents.h"

// Encoding and then decoding must give back both entries, including the one with empty bytes. The
// size and the first entry's name and bytes are compared.
TEST(NamedFileContents, RoundTripAndMalformedData)
{
    using namespace documents;
    const QList<NamedFileContent> files = {{QStringLiteral("Angebot Müller.eml"), QByteArray("From: a\r\n\r\nx")},
                                           {QStringLiteral("leer.txt"), QByteArray()}};
    const QByteArray data = EncodeNamedFileContents(files);
    QList<NamedFileContent> back;
    ASSERT_TRUE(DecodeNamedFileContents(data, back));
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].name, files[0].name);
    EXPECT_EQ(back[0].bytes, files[0].bytes);
    // Empty input, a truncated blob, a blob with an extra byte, and an eight-byte input that the
    // encoder did not produce must all fail. On each failure the output list is emptied, even
    // though it held the earlier result.
    for (const QByteArray& bad : {QByteArray(), data.left(data.size() - 1), data + 'x', QByteArray("TNFC\xff\xff\xff\xff", 8)}) {
        EXPECT_FALSE(DecodeNamedFileContents(bad, back));
        EXPECT_TRUE(back.isEmpty());
    }
}
