// The demo's documents must open in ordinary viewers: checked on their structure.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DemoFiles.h"

namespace demo::test {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DemoFiles, PdfCrossReferencePointsAtItsObjects)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/Angebot (1).pdf");
    ASSERT_TRUE(WriteTextPdf(path, {"Angebot für Müller & Co.", "Klammern ( ) und \\"}));
    const QByteArray pdf = ReadAll(path);

    const qsizetype xref = pdf.mid(pdf.lastIndexOf("startxref") + 10).trimmed().split('\n')[0].toLongLong();
    ASSERT_TRUE(pdf.mid(xref).startsWith("xref"));
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    const int objects = lines[1].split(' ')[1].toInt();
    ASSERT_EQ(objects, 6);
    for (int n = 1; n < objects; ++n) {
        const qsizetype offset = lines[2 + n].left(10).toLongLong();
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(n) + " 0 obj")) << n;
    }
    EXPECT_TRUE(pdf.contains("(Angebot f\xFCr M\xFCller & Co.) '"));  // WinAnsi umlauts
    EXPECT_TRUE(pdf.contains("(Klammern \\( \\) und \\\\) '"));
}

TEST(DemoFiles, EachKindIsWrittenByItsExtension)
{
    QTemporaryDir dir;
    const QDateTime sent(QDate(2026, 12, 1), QTime(9, 15));
    for (const char* name : {"a.pdf", "b.png", "c.eml", "d.txt"})
        ASSERT_TRUE(WriteDemoFile(dir.filePath(name), "Lageplan Stadthalle", 7, sent)) << name;

    EXPECT_TRUE(ReadAll(dir.filePath("a.pdf")).startsWith("%PDF-"));
    const QImage picture(dir.filePath("b.png"));
    EXPECT_EQ(picture.size(), QSize(96, 64));
    const QString mail = QString::fromUtf8(ReadAll(dir.filePath("c.eml")));
    EXPECT_TRUE(mail.contains("Subject: =?UTF-8?B?" + QString::fromLatin1(QByteArray("Lageplan Stadthalle").toBase64())));
    EXPECT_TRUE(mail.contains("Date: Tue, 01 Dec 2026 09:15:00"));
    EXPECT_TRUE(mail.contains("\r\n\r\nGuten Tag,"));
    EXPECT_TRUE(QString::fromUtf8(ReadAll(dir.filePath("d.txt"))).startsWith("Lageplan Stadthalle"));
}

}  // namespace
}  // namespace demo::test
