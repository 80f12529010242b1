// The contact page on a small database with real files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "PageTestSupport.h"
#include "app/DataGrid.h"
#include "app/TDlgInputPara.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "db/ValueText.h"
#include "documents/pages/TKontaktePage.h"
#include "platform/Clock.h"
#include "db/SqlLiterals.h"
#include "platform/Modal.h"
#include "platform/PathMapping.h"
#include "platform/Shell.h"

namespace {

using documents::TKontaktePage;
using platform::Modal;

// Contacts: ALPHA is a customer with INAKTIV NULL, BETA is a supplier only, and GAMMA is an
// inactive customer. Each test gets a fresh database and page.
class TKontaktePageTest : public pagetest::PageDatabaseTest {
protected:
    void SetUp() override
    {
        PageDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        execAll({
            "INSERT INTO ~ADR (ADRNR,KURZNAME,ORT,KUNDENNR,LIEFERNR,INAKTIV) VALUES (1,'ALPHA','Bonn',100,0,NULL)",
            "INSERT INTO ~ADR (ADRNR,KURZNAME,ORT,KUNDENNR,LIEFERNR,INAKTIV) VALUES (2,'BETA','Köln',0,200,0)",
            "INSERT INTO ~ADR (ADRNR,KURZNAME,ORT,KUNDENNR,LIEFERNR,INAKTIV) VALUES (3,'GAMMA','Bonn',300,0,1)",
        });
        page = std::make_unique<TKontaktePage>(*state, host);
    }
    void TearDown() override
    {
        page.reset();
        PageDatabaseTest::TearDown();
    }
    // The values are put between quotes as they are, so no argument may contain an apostrophe.
    void link(int adrNr, int auftrNr, const QString& pfad, const QString& name, const QString& datum)
    {
        exec(QStringLiteral("INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_BEZUG_AUFTRNR,D_PFAD,D_DATEINAME,ERFDATUM) "
                            "VALUES (%1,%2,'%3','%4','%5')")
                 .arg(adrNr).arg(auftrNr).arg(pfad, name, datum));
    }
    // ValueToText formats the values, so dates come back as dd.MM.yyyy.
    QStringList docColumn(const QString& field)
    {
        QStringList values;
        db::Query& q = page->qryKontaktDokumente();
        for (int r = 0; r < q.recordCount(); ++r) values << db::ValueToText(q.valueAt(r, q.fieldIndex(field)));
        return values;
    }
    // Short names of all listed contacts, in query order.
    QStringList contacts()
    {
        QStringList values;
        db::Query& q = page->qryKontakte();
        for (int r = 0; r < q.recordCount(); ++r) values << q.valueAt(r, q.fieldIndex("KURZNAME")).toString();
        return values;
    }
    void searchFor(const QString& text)
    {
        page->editSearchKontakte->setText(text);
        page->KontakteSuchen(0);
    }

    std::unique_ptr<TKontaktePage> page;
};

TEST_P(TKontaktePageTest, DocumentsOfTheContactNewestFirstWithMissingFilesInRed)
{
    makeFile("da.pdf");
    link(1, 0, files, "alt.pdf", "2021-02-01");
    link(1, 4711, files, "da.pdf", "2024-05-01");
    link(1, 4712, "", "https://www.example.com/katalog", "2023-01-01");
    link(2, 4711, files, "fremd.pdf", "2024-06-01");
    // Only ALPHA's three links are listed, newest ERFDATUM first. BETA's fremd.pdf stays out.
    searchFor(QStringLiteral("ALPHA"));
    EXPECT_EQ(docColumn("D_DATEINAME"), (QStringList{"da.pdf", "https://www.example.com/katalog", "alt.pdf"}));
    EXPECT_EQ(docColumn("D_BEZUG_AUFTRNR"), (QStringList{"4711", "4712", "0"}));
    EXPECT_EQ(docColumn("ERFDATUM"), (QStringList{"01.05.2024", "01.01.2023", "01.02.2021"}));

    QAbstractItemModel* m = page->grdKontaktDokumente->model();
    const auto fg = [m](int row) { return m->data(m->index(row, 0), Qt::ForegroundRole).value<QColor>(); };
    const auto bg = [m](int row) { return m->data(m->index(row, 0), Qt::BackgroundRole).value<QColor>(); };
    EXPECT_FALSE(fg(2).isValid());
    // Counts the signal the check box fires when marking is switched on.
    QSignalSpy marking(page.get(), &TKontaktePage::invalidLinkMarkingChanged);
    page->chkKontakteUngueltVerknMark->setChecked(true);
    EXPECT_EQ(marking.count(), 1);
    EXPECT_FALSE(fg(0).isValid());       // the file exists
    EXPECT_EQ(fg(1), QColor(Qt::red));   // a web address is no file
    EXPECT_EQ(fg(2), QColor(Qt::red));   // missing
    // The current missing row is drawn white on red.
    page->qryKontaktDokumente().moveTo(2);
    EXPECT_EQ(bg(2), QColor(Qt::red));
    EXPECT_EQ(fg(2), QColor(Qt::white));

    // Open: a file by its path, a web address in the browser; double click opens too.
    page->btnKontaktOpenDokClick();
    page->qryKontaktDokumente().moveTo(1);
    emit page->grdKontaktDokumente->rowActivated(1);
    EXPECT_EQ(platform::Shell::recorded(), (QStringList{"open:" + QUrl::fromLocalFile(files + "alt.pdf").toString(),
                                                        "open:https://www.example.com/katalog"}));
    page->btnKontaktViewDokClick();
    // View hands the stored value to the host, here the address itself.
    EXPECT_EQ(host.calls, QStringList{"view:https://www.example.com/katalog"});
}

TEST_P(TKontaktePageTest, FilterListsKeysAndRefresh)
{
    // A kind chosen with an empty field: "*" goes in first, all customers are listed.
    page->cboSearchKontaktArt->setCurrentIndex(1);
    // ALPHA and GAMMA have a KUNDENNR.
    page->cboFilterClick();
    EXPECT_EQ(page->editSearchKontakte->text(), "*");
    EXPECT_EQ(contacts(), (QStringList{"ALPHA", "GAMMA"}));
    page->cboFilterStatus->setCurrentIndex(0);  // "Aktiv" includes INAKTIV NULL
    page->cboFilterClick();
    // GAMMA's INAKTIV 1 takes it out, while ALPHA's NULL counts as active.
    EXPECT_EQ(contacts(), (QStringList{"ALPHA"}));
    // -1 clears both combos, so the filters no longer apply.
    page->cboFilterStatus->setCurrentIndex(-1);
    page->cboSearchKontaktArt->setCurrentIndex(-1);

    // F7 to F9 do not search; letters and Backspace do.
    page->editSearchKontakte->clear();
    page->KontakteSuchen(0);
    ASSERT_EQ(contacts().size(), 3);
    // Every letter searches, and "BONN" matches the place of ALPHA and GAMMA.
    QTest::keyClicks(page->editSearchKontakte, QStringLiteral("bonn"));
    EXPECT_EQ(contacts(), (QStringList{"ALPHA", "GAMMA"}));
    // setText alone does not search.
    page->editSearchKontakte->setText(QStringLiteral("BETA"));
    for (Qt::Key k : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) QTest::keyClick(page->editSearchKontakte, k);
    EXPECT_EQ(contacts(), (QStringList{"ALPHA", "GAMMA"}));
    // F10, unlike F7 to F9, searches, and lists BETA.
    QTest::keyClick(page->editSearchKontakte, Qt::Key_F10);
    EXPECT_EQ(contacts(), (QStringList{"BETA"}));

    // Refresh and the check box keep the current contact.
    searchFor(QString());
    // GAMMA is made current before the refreshes.
    page->qryKontakte().moveTo(2);
    // Inserted behind the query's back, so only a refresh shows it.
    link(3, 0, files, "g.pdf", "2024-01-01");
    // Only GAMMA has documents now.
    page->chkKontakteNurMitDoks->click();
    EXPECT_EQ(contacts(), QStringList{"GAMMA"});
    // Unchecking lists all again, keeps GAMMA current and loads its new link.
    page->chkKontakteNurMitDoks->click();
    EXPECT_EQ(db::FieldStr(page->qryKontakte(), "KURZNAME"), "GAMMA");
    EXPECT_EQ(docColumn("D_DATEINAME"), QStringList{"g.pdf"});

    emit page->grdKontakte->titleClicked(QStringLiteral("ORT"));
    EXPECT_TRUE(page->qryKontakte().statementText().endsWith("ORDER BY ORT"));
    EXPECT_EQ(page->grdKontakte->sortField(), "ORT");
}

// A filter that leaves no contact leaves no documents; the field's clear button lists all again.
TEST_P(TKontaktePageTest, AnEmptyContactListEmptiesTheDocumentsAndTheClearButtonSearches)
{
    link(1, 0, files, "a.pdf", "2024-01-01");
    searchFor(QStringLiteral("ALPHA"));
    ASSERT_EQ(docColumn("D_DATEINAME"), QStringList{"a.pdf"});

    // The key appends to "ALPHA", and "ALPHAX" matches nobody.
    QTest::keyClicks(page->editSearchKontakte, QStringLiteral("X"));
    EXPECT_TRUE(contacts().isEmpty());
    EXPECT_TRUE(docColumn("D_DATEINAME").isEmpty()) << "the list had still shown ALPHA's documents";
    EXPECT_EQ(page->grdKontaktDokumente->model()->rowCount(), 0);

    // The line edit's clear button is found as its child tool button that carries an action. The
    // page is shown before the click.
    page->show();
    QToolButton* clearButton = nullptr;
    for (QToolButton* b : page->editSearchKontakte->findChildren<QToolButton*>())
        if (b->defaultAction()) clearButton = b;
    ASSERT_NE(clearButton, nullptr);
    clearButton->click();
    // The list may fill only once the event loop runs, so the test waits up to 2 s.
    QTest::qWaitFor([&] { return !contacts().isEmpty(); }, 2000);
    EXPECT_TRUE(page->editSearchKontakte->text().isEmpty());
    EXPECT_EQ(contacts(), (QStringList{"ALPHA", "BETA", "GAMMA"}));
    EXPECT_EQ(docColumn("D_DATEINAME"), QStringList{"a.pdf"}) << "the first contact's documents";
}

TEST_P(TKontaktePageTest, ColumnTitlesAreNotCutOff)
{
    pagetest::ExpectTitlesReadable(page->grdKontakte);
    pagetest::ExpectTitlesReadable(page->grdKontaktDokumente);
}

TEST_P(TKontaktePageTest, NewLinkRenameAndDelete)
{
    // A fixed clock makes ERFDATUM predictable: 14.03.2025.
    platform::Clock::setFixed(QDateTime(QDate(2025, 3, 14), QTime(9, 30)));
    Modal::expect("MsgBox", db::mrOk, "Bitte wählen Sie zuerst einen Kontakt");
    page->btnKontaktDokuNeuClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ~DOKUMENT"), "0");

    const QString file = makeFile("Angebot.pdf");
    searchFor(QStringLiteral("BETA"));
    Modal::expect("OpenFile", file);
    page->btnKontaktDokuNeuClick();
    EXPECT_EQ(docColumn("D_DATEINAME"), QStringList{"Angebot.pdf"});
    EXPECT_EQ(docColumn("D_PFAD"), QStringList{files});
    EXPECT_EQ(docColumn("ERFDATUM"), QStringList{"14.03.2025"});
    // ERFUSER is the user of the test state.
    EXPECT_EQ(docColumn("ERFUSER"), QStringList{"TESTER"});
    // The contact's short name is copied into the link as recipient.
    EXPECT_EQ(scalar("SELECT D_EMPF_KURZNAME FROM ~DOKUMENT"), "BETA");
    // The contact page keeps its own start folder, apart from the article page's
    // OpenDialog1InitialDir.
    EXPECT_EQ(state->userSettings.text("OpenDialog2InitialDir"), files);

    // The rename dialog starts with the current file name.
    Modal::expectHandler("Dialog:TDlgInputPara", [](const platform::ModalRequest& r) {
        auto* dlg = qobject_cast<app::TDlgInputPara*>(r.dialog);
        EXPECT_EQ(dlg->fldInput1->text(), "Angebot.pdf");
        dlg->fldInput1->setText(QStringLiteral("Angebot 2025.pdf"));
        return QVariant(1);
    });
    Modal::expect("MsgBox", db::mrYes, "wirklich nach");
    page->btnKontaktDokuUmbenennenClick();
    EXPECT_TRUE(QFileInfo::exists(files + "Angebot 2025.pdf"));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(docColumn("D_DATEINAME"), QStringList{"Angebot 2025.pdf"});

    // A search that lists no contact empties the links of BETA too: nothing is deleted
    // or renamed, and nothing is asked.
    searchFor(QStringLiteral("NIEMAND"));
    // Unlike the article page, the documents list is emptied when no contact is listed.
    EXPECT_TRUE(docColumn("D_DATEINAME").isEmpty());
    page->btnDokuKontaktLoeschenClick();
    page->btnKontaktDokuUmbenennenClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ~DOKUMENT"), "1");
    searchFor(QStringLiteral("BETA"));

    Modal::expect("MsgBox", db::mrNo, "Wollen Sie diese Dokumentenverknüpfung wirklich löschen?");
    page->btnDokuKontaktLoeschenClick();
    // No keeps the link.
    EXPECT_EQ(docColumn("D_DATEINAME").size(), 1);
    Modal::expect("MsgBox", db::mrYes, "Wollen Sie diese Dokumentenverknüpfung wirklich löschen?");
    page->btnDokuKontaktLoeschenClick();
    EXPECT_TRUE(docColumn("D_DATEINAME").isEmpty());
    // Deleting the link leaves the file.
    EXPECT_TRUE(QFileInfo::exists(files + "Angebot 2025.pdf"));
    page->btnDokuKontaktLoeschenClick();  // an empty list: nothing is asked
}

// A link that cannot take the new name leaves the file under the name the link knows.
TEST_P(TKontaktePageTest, RenameIsUndoneWhenTheLinkCannotFollow)
{
    const QString file = makeFile("Plan.pdf");
    link(2, 0, files, "Plan.pdf", "2024-01-01");
    searchFor(QStringLiteral("BETA"));
    Modal::expectHandler("Dialog:TDlgInputPara", [](const platform::ModalRequest& r) {
        qobject_cast<app::TDlgInputPara*>(r.dialog)->fldInput1->setText(QStringLiteral("Plan 2.pdf"));
        return QVariant(1);
    });
    Modal::expect("MsgBox", db::mrYes, "wirklich nach");
    // The table goes after the confirmation, so the file is already renamed when the link update
    // fails. The error comes through, and the file is renamed back.
    exec("DROP TABLE ~DOKUMENT");
    EXPECT_THROW(page->btnKontaktDokuUmbenennenClick(), db::DbError);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(files + "Plan 2.pdf"));
}

#ifndef Q_OS_WIN
// Links stored by a Windows workstation reach their files through the mapping of "S:\";
// files linked here are stored in that form, and names the link cannot hold are refused.
TEST_P(TKontaktePageTest, LinksOfAWindowsWorkstationThroughThePathMapping)
{
    const QString laufwerk = QDir(tempDir.path()).filePath(QStringLiteral("laufwerk-s")) + QLatin1Char('/');
    const QString ordner = laufwerk + QStringLiteral("Kunden/Beta/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    platform::SetPathMappings({{QStringLiteral("S:\\"), laufwerk}});
    struct Reset { ~Reset() { platform::SetPathMappings({}); } } reset;
    QFile(ordner + "Vertrag.pdf").open(QIODevice::WriteOnly);
    exec(QStringLiteral("INSERT INTO ~DOKUMENT (D_BEZUG_ADRNR,D_BEZUG_AUFTRNR,D_PFAD,D_DATEINAME,ERFDATUM) "
                        "VALUES (2,0,%1,'Vertrag.pdf','2024-01-01')")
             .arg(db::SqlStr(QStringLiteral("S:\\Kunden\\Beta"))));
    searchFor(QStringLiteral("BETA"));
    // The stored path has no trailing separator and is shown as stored. It still resolves, so the
    // file is not marked.
    EXPECT_EQ(docColumn("D_PFAD"), QStringList{"S:\\Kunden\\Beta"});
    page->chkKontakteUngueltVerknMark->setChecked(true);
    QAbstractItemModel* m = page->grdKontaktDokumente->model();
    EXPECT_FALSE(m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>().isValid());
    page->btnKontaktViewDokClick();
    page->btnKontaktOpenDokClick();
    EXPECT_EQ(host.calls, QStringList{"view:" + ordner + "Vertrag.pdf"});
    EXPECT_EQ(platform::Shell::recorded(), QStringList{"open:" + QUrl::fromLocalFile(ordner + "Vertrag.pdf").toString()});

    // Refused before the question: the name would lose its apostrophe in the link.
    Modal::expectHandler("Dialog:TDlgInputPara", [](const platform::ModalRequest& r) {
        qobject_cast<app::TDlgInputPara*>(r.dialog)->fldInput1->setText(QStringLiteral("Vertrag'24.pdf"));
        return QVariant(1);
    });
    Modal::expect("MsgBox", db::mrOk, "Apostroph");
    page->btnKontaktDokuUmbenennenClick();
    Modal::expectHandler("Dialog:TDlgInputPara", [](const platform::ModalRequest& r) {
        qobject_cast<app::TDlgInputPara*>(r.dialog)->fldInput1->setText(QStringLiteral("Vertrag 2024.pdf"));
        return QVariant(1);
    });
    Modal::expect("MsgBox", db::mrYes, "wirklich nach");
    page->btnKontaktDokuUmbenennenClick();
    EXPECT_TRUE(QFileInfo::exists(ordner + "Vertrag 2024.pdf"));
    EXPECT_EQ(docColumn("D_DATEINAME"), QStringList{"Vertrag 2024.pdf"});

    QFile(ordner + "Neu.pdf").open(QIODevice::WriteOnly);
    Modal::expect("OpenFile", ordner + "Neu.pdf");
    page->btnKontaktDokuNeuClick();
    // A linked local file is stored in drive form with a trailing backslash.
    EXPECT_EQ(scalar("SELECT D_PFAD FROM ~DOKUMENT WHERE D_DATEINAME='Neu.pdf'"), "S:\\Kunden\\Beta\\");

    QFile(ordner + "O'Neil.pdf").open(QIODevice::WriteOnly);
    Modal::expect("OpenFile", ordner + "O'Neil.pdf");
    Modal::expect("MsgBox", db::mrOk, "Apostroph");
    page->btnKontaktDokuNeuClick();
    // Vertrag 2024.pdf and Neu.pdf are the only links, and the refused file added none.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ~DOKUMENT"), "2");
}
#endif

TEST_P(TKontaktePageTest, SettingsQuotesAndErrors)
{
    state->userSettings.set("chkKontakteNurMitDoks", true);
    state->userSettings.set("chkKontakteUngueltVerknMark", true);
    state->sOrderByAdr = QStringLiteral("ORT");
    QSignalSpy marking(page.get(), &TKontaktePage::invalidLinkMarkingChanged);
    page->readSettings();
    EXPECT_TRUE(page->chkKontakteNurMitDoks->isChecked());
    // Reading the settings fires the marking signal once.
    EXPECT_TRUE(page->invalidLinkMarking());
    EXPECT_EQ(marking.count(), 1);
    EXPECT_EQ(page->grdKontakte->sortField(), "ORT");
    page->chkKontakteUngueltVerknMark->setChecked(false);
    page->writeSettings();
    EXPECT_FALSE(state->userSettings.flag("chkKontakteUngueltVerknMark"));
    // The grid panel width is written from the panel as the page built it.
    EXPECT_EQ(state->userSettings.integer("panKontakteGridWidth"), 600);

    page->chkKontakteNurMitDoks->setChecked(false);
    searchFor(QStringLiteral("O'BRIEN"));  // a quote neither breaks nor changes the statement
    EXPECT_TRUE(page->qryKontakte().isOpen());
    EXPECT_EQ(page->qryKontakte().recordCount(), 0);

    exec("DROP TABLE ~ADR");
    // Any message will do. The query stays closed and the page beeps.
    Modal::expect("MsgBox", db::mrOk);
    searchFor(QString());
    EXPECT_FALSE(page->qryKontakte().isOpen());
    EXPECT_EQ(platform::Shell::recorded(), QStringList{"beep"});
}

TOLVANA_DATABASE_TEST_SUITE(TKontaktePageTest);

}  // namespace
