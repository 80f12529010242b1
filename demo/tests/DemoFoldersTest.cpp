// The demo files its documents in the folders the program would build for them.
#include <gtest/gtest.h>

#include <QList>

#include "DemoFolders.h"

namespace demo::test {
namespace {

// One table-driven case; its name is printed when the comparison fails.
struct FolderCase {
    const char* name;
    QString folderTemplate;
    FolderValues values;
    QString expected;
};

// Sets the three remaining numbers to "0", so each case varies only the fields it passes.
FolderValues Values(const QString& kontakt, const QString& auftrNr, const QString& rechNr,
                    const QString& vaName = QString())
{
    FolderValues v;
    v.kontakt = kontakt;
    v.auftrNr = auftrNr;
    v.rechNr = rechNr;
    v.vaName = vaName;
    v.bestNr = v.zuAuftrNr = v.eingRechId = "0";
    return v;
}

TEST(DemoFolders, TemplatesResolveAsTheProgramFilesDocuments)
{
    // Worked example: "Müller & Co." becomes "Müller___Co", with the spaces and the ampersand each
    // replaced by an underscore and the dot dropped. A positive invoice number replaces the order
    // number in {NR}, and an empty {FILIALE} leaves no doubled backslash.
    const QList<FolderCase> cases{
        {"contact and order number", "{KONTAKT}\\{NR}", Values("Müller & Co.", "4711", "0"),
         "Müller___Co\\4711"},
        {"invoice number wins when positive", "{KONTAKT}\\{NR}", Values("X", "4711", "30001"), "X\\30001"},
        {"invoice text that is no number", "{NR}", Values("X", "4711", "abc"), "4711"},
        {"template text itself is cleaned", "Aufträge {NR}", Values("X", "4711", "0"), "Aufträge_4711"},
        {"event name cleaned", "{VANAME}", Values("X", "1", "0", "Gala 1.5."), "Gala_15"},
        {"project name kept", "{PROJNAME}", Values("X", "1", "0", "Gala 1.5."), "Gala 1.5."},
        {"empty value folds separators", "{KONTAKT}\\{FILIALE}\\{NR}", Values("X", "7", "0"), "X\\7"},
    };
    for (const FolderCase& c : cases)
        EXPECT_EQ(ResolveFolderTemplate(c.folderTemplate, c.values), c.expected) << c.name;
}

TEST(DemoFolders, CleaningKeepsDriveLetterAndMapsSpecialCharacters)
{
    // Only the colon after the drive letter survives; any later colon becomes an underscore.
    EXPECT_EQ(CleanFolderName("X:\\a:b"), "X:\\a_b");
    // Traced: space→_, $→_, parentheses→square brackets, €→E, ?→_, which gives
    // "Preis_5__[netto]_3E_".
    EXPECT_EQ(CleanFolderName("Preis 5$ (netto) 3€?"), "Preis_5__[netto]_3E_");
}

}  // namespace
}  // namespace demo::test
