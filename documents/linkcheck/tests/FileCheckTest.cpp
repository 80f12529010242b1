// The file side of the check with real files: which links count as present, missing or web
// addresses, the order of the results from the worker threads, cancelling, the path mapping,
// and the search for moved files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "documents/linkcheck/DateiExistenzPruefung.h"
#include "documents/linkcheck/VerschobeneDateien.h"
#include "platform/PathMapping.h"

using namespace documents;

namespace {
// Every test works in its own temporary directory. TearDown empties the path mappings, so the
// mapping set in the mapping test does not reach the tests after it.
class FileCheck : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { platform::SetPathMappings({}); }

    // Creates the folder and returns it in the form a stored folder has: native separators and a
    // closing separator, for example "/tmp/x/a/" on Linux. That lets it be joined directly with a
    // file name.
    QString ordner(const QString& rel) {
        const QString p = dir.filePath(rel);
        QDir().mkpath(p);
        return QDir::toNativeSeparators(p) + QDir::separator();
    }
    // Creates an empty file with its parent folders and returns its path with Qt's "/" separators.
    // The file is closed when f goes out of scope.
    QString datei(const QString& rel) {
        QDir().mkpath(QFileInfo(dir.filePath(rel)).path());
        QFile f(dir.filePath(rel));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return dir.filePath(rel);
    }

    QTemporaryDir dir;
};

// Checks a single link with one worker and waits, so the state at index 0 is final.
DateiExistenzPruefung::Zustand pruefe(const QString& ordner, const QString& name) {
    DateiExistenzPruefung p;
    p.start({{ordner, name}}, 1);
    p.warten();
    return p.zustand(0);
}
}  // namespace

// The expected states show that the check looks at the exact joined text: only blanks at its two
// ends are dropped, and a name spelled differently, even only in upper or lower case, counts as
// missing.
TEST_F(FileCheck, ALinkIsPresentOnlyWhenItsTrimmedJoinNamesAFile) {
    datei("a/Angebot.pdf");
    datei("a/mit blank.pdf");
    const QString a = ordner("a");
    using Z = DateiExistenzPruefung;
    const struct {
        QString ordner;
        QString name;
        Z::Zustand zustand;
    } faelle[] = {
        {a, "Angebot.pdf", Z::Vorhanden},
        {"  " + a, "Angebot.pdf  ", Z::Vorhanden},   // blanks at the ends of the join go
        {a, "mit blank.pdf", Z::Vorhanden},          // blanks inside stay
        {a, "mitblank.pdf", Z::Fehlt},
        {a, "angebot.pdf", Z::Fehlt},
        {a, "", Z::Fehlt},                            // a folder is no file
        {"", "", Z::Fehlt},
        {"", a + "Angebot.pdf", Z::Vorhanden},        // whole path in the name
        {a.chopped(1), "Angebot.pdf", Z::Vorhanden},  // folder without its separator
        {"", "https://www.kelmora.de/a.pdf", Z::WebAdresse},
        {" ", "www.kelmora.de", Z::WebAdresse},
        {"", "mailto:info@kelmora.de", Z::WebAdresse},
        {a, "https://x.de", Z::Fehlt},                // a folder makes it a file name
    };
    for (const auto& f : faelle)
        EXPECT_EQ(pruefe(f.ordner, f.name), f.zustand)
            << f.ordner.toStdString() << " + " << f.name.toStdString();
}

// The stored folder "S:\Kunde\" does not exist here; only the mapping of "S:\" to the share folder
// lets the check find Plan.pdf.
TEST_F(FileCheck, StoredFoldersOfAnotherWorkstationAreTestedThroughTheMapping) {
    datei("share/Kunde/Plan.pdf");
    platform::SetPathMappings({{QStringLiteral("S:\\"), ordner("share")}});
    EXPECT_EQ(pruefe("S:\\Kunde\\", "Plan.pdf"), DateiExistenzPruefung::Vorhanden);
    EXPECT_EQ(pruefe("s:\\Kunde\\", "Fehlt.pdf"), DateiExistenzPruefung::Fehlt);
}

// Seven workers test the links in parallel, yet the state of link i must sit at index i. Every
// third number (0, 3, 6, ...) has a file, so 1000 links are present and 2000 are missing.
TEST_F(FileCheck, ResultsKeepTheOrderOfTheLinksAcrossWorkers) {
    const QString a = ordner("viele");
    std::vector<VerknOrt> orte;
    for (int i = 0; i < 3000; ++i) {
        if (i % 3 == 0) datei(QStringLiteral("viele/%1.pdf").arg(i));
        orte.push_back({a, QStringLiteral("%1.pdf").arg(i)});
    }
    DateiExistenzPruefung p;
    p.start(orte, 7);
    p.warten();
    ASSERT_TRUE(p.fertig());
    EXPECT_EQ(p.erledigt(), 3000);
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(p.zustand(i), i % 3 == 0 ? DateiExistenzPruefung::Vorhanden
                                           : DateiExistenzPruefung::Fehlt)
            << i;
}

TEST_F(FileCheck, ACancelledCheckEndsWithoutTestingTheRest) {
    // All 200000 links name the same missing file. Cancelling right after start leaves the last
    // link untested, and warten must still return with fertig set.
    std::vector<VerknOrt> orte(200000, VerknOrt{ordner("x"), QStringLiteral("nichts.pdf")});
    DateiExistenzPruefung p;
    p.start(std::move(orte), 2);
    p.abbrechen();
    p.warten();
    EXPECT_TRUE(p.fertig());
    EXPECT_TRUE(p.abgebrochen());
    EXPECT_LT(p.erledigt(), 200000);
    EXPECT_EQ(p.zustand(199999), DateiExistenzPruefung::Ungeprueft);
}

TEST_F(FileCheck, MovedFilesAreFoundByNameBelowTheRootOnly) {
    datei("dok/2025/Kunde A/Plan.pdf");
    datei("dok/2026/Doppelt.pdf");
    datei("dok/alt/Doppelt.pdf");
    datei("dok/alt/plan.pdf");
    datei("ausserhalb/Weg.pdf");
    // The symbolic link makes ausserhalb reachable from inside the root. The lower-case plan.pdf
    // must not be taken for Plan.pdf.
    ASSERT_TRUE(QFile::link(dir.filePath("ausserhalb"), dir.filePath("dok/verweis")));

    VerschobeneDateien suche;
    suche.start(dir.filePath("dok"), {"Plan.pdf", "Doppelt.pdf", "Weg.pdf", "Nirgends.pdf"});
    suche.warten();
    ASSERT_TRUE(suche.fertig());
    EXPECT_EQ(suche.ordnerVon("Plan.pdf"), QStringList{ordner("dok/2025/Kunde A")});
    // The two folders that hold the same name come back in this order, in the same native form
    // with a closing separator that ordner() gives.
    EXPECT_EQ(suche.ordnerVon("Doppelt.pdf"),
              (QStringList{ordner("dok/2026"), ordner("dok/alt")}));
    EXPECT_TRUE(suche.ordnerVon("Weg.pdf").isEmpty()) << "a linked folder leads outside";
    EXPECT_TRUE(suche.ordnerVon("Nirgends.pdf").isEmpty());

    VerschobeneDateien ohneWurzel;
    // An empty root finishes within start, so fertig holds without warten.
    ohneWurzel.start(QString(), {"Plan.pdf"});
    EXPECT_TRUE(ohneWurzel.fertig());
    EXPECT_TRUE(ohneWurzel.ordnerVon("Plan.pdf").isEmpty());
}
