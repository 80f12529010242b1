/*
 * Tests BenutzerAnmelden against a database with the user MEIER, whose password is stored as
 * EncodePassword gives it. With a name and a password already in the state, the login runs
 * silently and a failure ends in a message box. With only a name, or none, the TDlgAnmeldung
 * dialog is run through driveDialog: its handler shows the dialog, waits until it is active, runs
 * the test's steps and turns the result into 1 or 2. Expected message boxes are queued before the
 * call, key or click that raises them. The cases also check that qry1 is closed afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/AppState.h"
#include "app/Login.h"
#include "app/PasswordCodec.h"
#include "app/TDlgAnmeldung.h"
#include "db/Messages.h"
#include "db/SqlLiterals.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "testsupport/DatabaseTest.h"

using namespace app;
using platform::Modal;
using platform::ModalRequest;

namespace {

class Login : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // MEIER's password is stored in the form EncodePassword gives, which is the form the login
        // compares against.
        addUser(QStringLiteral("MEIER"), QStringLiteral("GEHEIM"), QStringLiteral("Martina"),
                QStringLiteral("Meier"));
        // Both shared queries get the test connection for the login to use.
        state.qry1.setConnection(&connection);
        state.dmQry1.setConnection(&connection);
        // Version and database name are what the dialog is expected to show in labVersion and
        // EditDatabase.
        state.sProgVersion = QStringLiteral("1.2.3.0004");
        state.strDataBase = QStringLiteral("DEMO");
    }

    void addUser(const QString& name, const QString& password, const QString& vorname,
                 const QString& nachname) {
        // Each value goes into the statement through db::SqlStr.
        exec(QStringLiteral(
                 "INSERT INTO ~KELUSER (KURZNAME,Passwort,Vorname,Nachname) VALUES (%1,%2,%3,%4)")
                 .arg(db::SqlStr(name), db::SqlStr(EncodePassword(password)), db::SqlStr(vorname),
                      db::SqlStr(nachname)));
    }

    // Shows the dialog as the real modal run would and hands it to the test's steps.
    static void driveDialog(std::function<void(TDlgAnmeldung*)> steps) {
        Modal::expectHandler(QStringLiteral("Dialog:TDlgAnmeldung"),
                             [steps](const ModalRequest& r) {
                                 auto* dlg = qobject_cast<TDlgAnmeldung*>(r.dialog);
                                 EXPECT_NE(dlg, nullptr);
                                 // A dialog of another type fails the test and returns 2, the
                                 // rejected value, without running the steps.
                                 if (!dlg) return QVariant(2);
                                 dlg->show();
                                 // The steps type into the dialog, so it must be the active window
                                 // before they run.
                                 EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
                                 steps(dlg);
                                 return QVariant(dlg->result() == QDialog::Accepted ? 1 : 2);
                             });
    }

    AppState state;
};

TEST_P(Login, SilentLoginFillsTheUserAndClosesTheQuery) {
    state.strKurzname = QStringLiteral("MEIER");
    state.strPasswort = QStringLiteral("geheim");  // passwords compare without regard to case
    // On success the state gets the row's fields; the long name is first name and last name joined
    // by a blank.
    ASSERT_TRUE(BenutzerAnmelden(state));
    EXPECT_TRUE(state.bAnmeldungOk);
    EXPECT_EQ(state.strKurzname, QStringLiteral("MEIER"));
    EXPECT_EQ(state.strLangname, QStringLiteral("Martina Meier"));
    EXPECT_EQ(state.strVorname, QStringLiteral("Martina"));
    EXPECT_EQ(state.strNachname, QStringLiteral("Meier"));
    // The password comes back in capitals, whatever case it was given in.
    EXPECT_EQ(state.strPasswort, QStringLiteral("GEHEIM"));
    EXPECT_FALSE(state.qry1.isOpen());
}

// The suite stores what the codec gives, also a blank-like character at either end; the
// comparison must not trim it away.
TEST_P(Login, StoredPasswordWithANoBreakSpaceAtEitherEndLogsIn) {
    struct Case { const char* name; const char16_t* password; const char16_t* stored; };
    const Case cases[] = {{"VORN", u"\u2013a", u"\u00a0L"},   // 0x96 + 1 + 2 + 7 = 0xA0
                          {"HINTEN", u"a\u2022", u"K\u00a0"}};  // 0x95 + 2 + 2 + 7 = 0xA0
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf16(c.stored);
        // The codec must give exactly the stored form with the blank-like character, or the case
        // would not test the comparison.
        ASSERT_EQ(EncodePassword(QString::fromUtf16(c.password)), stored);
        // Written as the suite writes it: the literal function would trim the blank.
        exec(QStringLiteral("INSERT INTO ~KELUSER (KURZNAME,Passwort) VALUES ('%1','%2')")
                 .arg(QLatin1String(c.name), stored));
        AppState s;
        s.qry1.setConnection(&connection);
        s.strKurzname = QLatin1String(c.name);
        s.strPasswort = QString::fromUtf16(c.password);
        EXPECT_TRUE(BenutzerAnmelden(s)) << c.name;
        // As in the silent login above, the password comes back in capitals.
        EXPECT_EQ(s.strPasswort, QString::fromUtf16(c.password).toUpper()) << c.name;
    }
}

TEST_P(Login, SilentLoginFailuresEndTheRunWithTheirMessage) {
    struct Case {
        const char* name;
        const char* password;
        const char* secondLine;
    };
    // A wrong password and an unknown name each have their own second line. A name with an
    // apostrophe counts as an unknown name. A single blank is what "/P=" leaves, as the
    // command-line table shows.
    const Case cases[] = {
        {"MEIER", "falsch", "Bitte korrektes Passwort angeben!"},
        {"NIEMAND", "geheim", "Bitte Kurznamen überprüfen!"},
        {"O'BRIEN", "x", "Bitte Kurznamen überprüfen!"},       // a literal, no SQL error
        {"MEIER", " ", "Bitte korrektes Passwort angeben!"}};  // "/P=" without value
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.strKurzname = QString::fromUtf8(c.name);
        state.strPasswort = QString::fromUtf8(c.password);
        // The box is queued before each call, since the call itself shows it; the box answers
        // mrOk.
        Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                      QStringLiteral("Falsche Anmeldung!\r\n") + QString::fromUtf8(c.secondLine));
        EXPECT_FALSE(BenutzerAnmelden(state));
        EXPECT_FALSE(state.bAnmeldungOk);
        EXPECT_FALSE(state.qry1.isOpen());
    }
}

TEST_P(Login, DialogOpensWithTheNameAndTheFocusInThePasswordField) {
    state.strKurzname = QStringLiteral("MEIER");
    driveDialog([](TDlgAnmeldung* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("DORNAT-DivuzururuRizerud - Anmelden..."));
        EXPECT_EQ(dlg->fldKurzname->text(), QStringLiteral("MEIER"));
        EXPECT_EQ(dlg->labVersion->text(), QStringLiteral("1.2.3.0004"));
        EXPECT_EQ(dlg->EditDatabase->text(), QStringLiteral("DEMO"));
        // The database field holds the name but is hidden; the focus starts in the password field
        // because the name is already known.
        EXPECT_FALSE(dlg->EditDatabase->isVisible());
        EXPECT_TRUE(dlg->fldPasswort->hasFocus());
        // OK stays disabled until the password field has text.
        EXPECT_FALSE(dlg->btnOk->isEnabled());
        QTest::keyClicks(dlg->fldPasswort, QStringLiteral("geheim"));
        EXPECT_TRUE(dlg->btnOk->isEnabled());
        QTest::keyClick(dlg->fldPasswort, Qt::Key_Return);
    });
    ASSERT_TRUE(BenutzerAnmelden(state));
    EXPECT_EQ(state.strLangname, QStringLiteral("Martina Meier"));
    EXPECT_FALSE(state.qry1.isOpen());
}

TEST_P(Login, WrongPasswordWithEnterEmptiesTheFieldAndDisablesOk) {
    state.strKurzname = QStringLiteral("MEIER");
    driveDialog([](TDlgAnmeldung* dlg) {
        QTest::keyClicks(dlg->fldPasswort, QStringLiteral("falsch"));
        Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                      QStringLiteral("Das Kennwort ist falsch, bitte korrekt eingeben!"));
        // Return with a wrong password keeps the dialog open, empties the field, disables OK and
        // leaves the focus in the password field.
        QTest::keyClick(dlg->fldPasswort, Qt::Key_Return);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(dlg->fldPasswort->text().isEmpty());
        EXPECT_FALSE(dlg->btnOk->isEnabled());
        EXPECT_TRUE(dlg->fldPasswort->hasFocus());
        // Enter with the OK button disabled does nothing; Escape cancels.
        QTest::keyClick(dlg->fldPasswort, Qt::Key_Return);
        EXPECT_TRUE(dlg->isVisible());
        QTest::keyClick(dlg->fldPasswort, Qt::Key_Escape);
    });
    EXPECT_FALSE(BenutzerAnmelden(state));
    EXPECT_FALSE(state.bAnmeldungOk);
    EXPECT_FALSE(state.qry1.isOpen());
}

TEST_P(Login, LeavingThePasswordFieldChecksNameAndPassword) {
    driveDialog([](TDlgAnmeldung* dlg) {
        dlg->fldKurzname->setFocus();
        QTest::keyClicks(dlg->fldKurzname, QStringLiteral("niemand"));
        // The name field turns typed letters into capitals.
        EXPECT_EQ(dlg->fldKurzname->text(), QStringLiteral("NIEMAND")) << "upper case as typed";
        QTest::keyClick(dlg->fldKurzname, Qt::Key_Tab);
        QTest::keyClicks(dlg->fldPasswort, QStringLiteral("geheim"));
        Modal::expect(
            QStringLiteral("MsgBox"), db::mrOk,
            QStringLiteral(
                "\"NIEMAND\" ist kein gültiger Benutzer. Bitte korrekten Kurznamen angeben!"));
        // Leaving the password field with Tab checks name and password together; an unknown name
        // empties the name field and moves the focus back to it.
        QTest::keyClick(dlg->fldPasswort, Qt::Key_Tab);
        EXPECT_TRUE(dlg->fldKurzname->text().isEmpty());
        EXPECT_TRUE(dlg->fldKurzname->hasFocus());

        QTest::keyClicks(dlg->fldKurzname, QStringLiteral("meier"));
        QTest::keyClick(dlg->fldKurzname, Qt::Key_Tab);
        // selectAll makes "nein" replace the "geheim" typed earlier.
        dlg->fldPasswort->selectAll();
        QTest::keyClicks(dlg->fldPasswort, QStringLiteral("nein"));
        Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                      QStringLiteral("Das Kennwort ist falsch"));
        QTest::keyClick(dlg->fldPasswort, Qt::Key_Tab);
        EXPECT_TRUE(dlg->fldPasswort->text().isEmpty());
        EXPECT_TRUE(dlg->fldPasswort->hasFocus());

        // A correct pair passes the check silently; Help opens the help page and goes
        // back to the name field; F1 does the same.
        QTest::keyClicks(dlg->fldPasswort, QStringLiteral("GEHEIM"));
        QTest::keyClick(dlg->fldPasswort, Qt::Key_Tab);
        platform::Shell::clearRecorded();
        // F1 does what the Help button does: one shell call that opens the help page, and the
        // focus goes back to the name field.
        QTest::keyClick(dlg->fldPasswort, Qt::Key_F1);
        EXPECT_TRUE(dlg->fldKurzname->hasFocus());
        EXPECT_EQ(platform::Shell::recorded(),
                  QStringList{QStringLiteral(
                      "open:https://wiki.kelmora.de/index.php?title=DORNAT_Dokumenten-Manager")});
        // With the pair checked as valid, OK accepts, and the login ends with the name in
        // capitals.
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(BenutzerAnmelden(state));
    EXPECT_EQ(state.strKurzname, QStringLiteral("MEIER"));
}

TEST_P(Login, OkWithAnUnknownNameKeepsTheDialogOpen) {
    driveDialog([](TDlgAnmeldung* dlg) {
        // setText fills the fields directly, without typed keys, so the name keeps its apostrophe.
        // OK then shows the combined message naming it, empties the name field and does not
        // accept.
        dlg->fldKurzname->setText(QStringLiteral("X'Y"));
        dlg->fldPasswort->setText(QStringLiteral("abc"));
        Modal::expect(QStringLiteral("MsgBox"), db::mrOk,
                      QStringLiteral("Das Kennwort oder der Benutzer ist falsch!\r\nBitte Kurzname "
                                     "(X'Y) und Passwort überprüfen!"));
        dlg->btnOk->click();
        EXPECT_TRUE(dlg->fldKurzname->text().isEmpty());
        EXPECT_FALSE(dlg->result() == QDialog::Accepted);
        // Cancel ends the dialog rejected, so BenutzerAnmelden returns false.
        dlg->btnCancel->click();
    });
    EXPECT_FALSE(BenutzerAnmelden(state));
}

}  // namespace

TOLVANA_DATABASE_TEST_SUITE(Login);
