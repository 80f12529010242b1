#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <functional>

#include "FileFaults.h"
#include "PageTestSupport.h"
#include "app/TDlgInputPara.h"
#include "db/DbError.h"
#include "db/Messages.h"
#include "db/QueryOps.h"
#include "platform/Modal.h"
#include "testsupport/PrivateMariaDb.h"

using namespace vouchers;
using namespace vouchers::fixture;
using platform::Modal;

namespace {
const QString kMsg = QStringLiteral("MsgBox");
const QString kLost = QStringLiteral("Die Verbindung zur Datenbank wurde unterbrochen!");
const QString kNotBack = QStringLiteral("Die Verbindung zur Datenbank konnte nicht wieder aufgebaut werden!");

void answerInput(const QString& value)
{
    Modal::expectHandler("Dialog:TDlgInputPara", [=](const platform::ModalRequest& r) {
        static_cast<app::TDlgInputPara*>(r.dialog)->field(1)->setText(value);
        return QVariant(1);
    });
}

// What the application does with a database error that leaves a user action: it shows it.
void asTheApplication(const std::function<void()>& action)
{
    try {
        action();
    } catch (const db::DbError& e) {
        db::ShowError(e.message());
    }
}
}  // namespace

// The voucher page on a MariaDB server of the test's own, which the test stops and starts
// again while the page and its connection stay.
class LostServerPage : public PageTest {
protected:
    static void SetUpTestSuite()
    {
        server = testsupport::CreateSuiteServer(startError);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        if (!testsupport::PrivateMariaDb::available()) GTEST_SKIP() << "mariadbd is not installed";
        ASSERT_NE(server, nullptr) << startError.toStdString();
        ASSERT_TRUE(server->start()) << server->error().toStdString();
        mariaDbServerSpec = server->spec();
        PageTest::SetUp();
    }
    void TearDown() override
    {
        // The fixture drops its database on the server, so the server must be up.
        if (server) server->start();
        PageTest::TearDown();
    }

    void showOrder100()
    {
        page->chkAnzOptNurAbDatum->setChecked(false);
        state.iAuftrNr = 100;
        page->BelegNummernAnzeigen();
        page->selectNode("AUFTRNR");
        page->BelegDokumenteLaden(kOrder100New);
    }
    void search(const QString& text)
    {
        page->editSearchBelege->setText(text);
        page->BelegDokumenteLaden(0);
    }
    int links(const QString& where)
    {
        return scalar("SELECT COUNT(*) FROM ~DOKUMENT WHERE " + where).toInt();
    }
    // The test's own connection is not the program's: it is made again by hand.
    void reconnectFixture()
    {
        QSqlDatabase d = connection.database();
        d.close();
        ASSERT_TRUE(d.open()) << d.lastError().text().toStdString();
    }
    // The messages shown since the last look, each of them about the lost server.
    void expectOnlyConnectionMessages(const char* action)
    {
        const QStringList asked = Modal::asked().filter(QRegularExpression("^" + kMsg));
        EXPECT_FALSE(asked.isEmpty()) << action << ": no message";
        for (const QString& step : asked)
            EXPECT_TRUE(step.contains(kLost) || step.contains(kNotBack)) << action << ": " << step.toStdString();
        Modal::clearQueue();
    }

    static inline testsupport::PrivateMariaDb* server = nullptr;
    static inline QString startError;
};

TEST_P(LostServerPage, ReloadSearchFileAndRenameSayTheServerIsGoneAndWorkOnceItIsBack)
{
    showOrder100();
    const QList<int> listed = listedIds();
    ASSERT_TRUE(listed.contains(kOrder100New));
    const QString scan = tempDir.filePath("scans/scan1.png");
    ASSERT_TRUE(writeFile(scan, "Seite"));
    ASSERT_TRUE(server->stop());

    // Rename of the listed link: the file keeps its name.
    answerInput("Offerte.pdf");
    Modal::expect(kMsg, db::mrOk, "Die Verknüpfungen der Datei konnten nicht gezählt werden:");
    asTheApplication([&] { page->btnDokUmbenennenClick(); });
    expectOnlyConnectionMessages("rename");
    EXPECT_TRUE(QFileInfo::exists(docDir + "Angebot.pdf"));
    EXPECT_FALSE(QFileInfo::exists(docDir + "Offerte.pdf"));

    // Filing a scanned page: nothing is copied, the scan stays where it is.
    Modal::expect(kMsg, db::mrOk);
    asTheApplication([&] { page->ScannedFilesAblegen({scan}); });
    expectOnlyConnectionMessages("file");
    EXPECT_EQ(readFile(scan), "Seite");
    EXPECT_FALSE(QFileInfo::exists(docDir + "scan1.png"));

    // Search and reload.
    Modal::expect(kMsg, db::mrOk);
    Modal::expect(kMsg, db::mrOk);
    asTheApplication([&] { search("ANGEBOT"); });
    expectOnlyConnectionMessages("search");
    Modal::expect(kMsg, db::mrOk);
    Modal::expect(kMsg, db::mrOk);
    asTheApplication([&] { page->editSearchBelege->clear(); page->BelegDokumenteLaden(0); });
    expectOnlyConnectionMessages("reload");

    // The server is back: the same actions work without a new start of the program.
    ASSERT_TRUE(server->start()) << server->error().toStdString();
    reconnectFixture();
    EXPECT_EQ(links("D_DATEINAME='scan1.png' OR D_DATEINAME='Offerte.pdf'"), 0);

    page->BelegDokumenteLaden(0);
    EXPECT_EQ(listedIds(), listed);
    search("SOMMERFEST");
    EXPECT_EQ(listedIds(), QList<int>{kOrder100New});
    page->editSearchBelege->clear();
    page->BelegDokumenteLaden(kOrder100New);
    EXPECT_EQ(db::FieldInt(page->qryDokumentBelege(), "ID"), kOrder100New);

    answerInput("Offerte.pdf");
    Modal::expect(kMsg, db::mrYes, "umbenennen?");
    page->btnDokUmbenennenClick();
    EXPECT_TRUE(QFileInfo::exists(docDir + "Offerte.pdf"));
    EXPECT_EQ(scalar("SELECT D_DATEINAME FROM ~DOKUMENT WHERE ID=" + QString::number(kOrder100New)), "Offerte.pdf");

    page->ScannedFilesAblegen({scan});
    EXPECT_FALSE(QFileInfo::exists(scan));
    EXPECT_EQ(readFile(docDir + "scan1.png"), "Seite");
    EXPECT_EQ(links("D_DATEINAME='scan1.png' AND D_BEZUG_AUFTRNR=100"), 1);
    EXPECT_TRUE(Modal::asked().filter(kLost).isEmpty() && Modal::asked().filter(kNotBack).isEmpty())
        << Modal::asked().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, LostServerPage, testing::Values(testsupport::DbKind::MariaDB), testsupport::DbKindName);
