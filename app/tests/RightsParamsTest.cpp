/*
 * Tests the user-rights and parameter lookups against a seeded database, plus two widget helpers
 * that need no database. The RightsParams fixture adds two rights rows for user MEIER to ~KELUSE2
 * and two rows to ~KELPARAM. Each test passes the fixture's single db::Query to the lookups and
 * checks both the result and whether the query is left open afterwards. The RightsLock and
 * Mindestlaenge tests build plain Qt widgets and check which controls end up enabled and what hint
 * text is shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/Params.h"
#include "app/Rights.h"
#include "db/Query.h"
#include "db/QueryOps.h"
#include "testsupport/DatabaseTest.h"

using namespace app;

namespace {

// Seeds one rights level per program key for MEIER. The ~KELPARAM rows cover a text padded with
// blanks and a row whose text is NULL.
class RightsParams : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because the inserts below go through the connection it
        // provides.
        DatabaseTest::SetUp();
        execAll({QStringLiteral("INSERT INTO ~KELUSE2 (USERNAME,KEYCODE,CODE,CODE2) VALUES "
                                "('MEIER','DivuzururuRizerud',4,0)"),
                 QStringLiteral("INSERT INTO ~KELUSE2 (USERNAME,KEYCODE,CODE,CODE2) VALUES "
                                "('MEIER','Faktura',9,0)"),
                 QStringLiteral("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES "
                                "('Dokumente','Pfad','  /srv/dok  ')"),
                 QStringLiteral("INSERT INTO ~KELPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) VALUES "
                                "('Leer','Wert',NULL)")});
    }
    // A single query object is shared by every lookup in a test, so the tests can see whether each
    // lookup leaves it open or closed.
    db::Query query{&connection};
};

// The key is matched in upper case and only up to the first dot, so "divuzururuRIZERUD.exe" finds
// the row stored as "DivuzururuRizerud" with level 4. A user with no row gives -1, and so does a
// name containing a single quote.
TEST_P(RightsParams, UserRightLevel) {
    EXPECT_EQ(UserRightLevel(query, QStringLiteral("DivuzururuRizerud"), QStringLiteral("MEIER")),
              4);
    // UserRightLevel leaves the query open, whereas ParamExists and ParamText1 close it, as
    // checked further down.
    EXPECT_TRUE(query.isOpen()) << "left open for the caller";
    EXPECT_EQ(
        UserRightLevel(query, QStringLiteral("divuzururuRIZERUD.exe"), QStringLiteral("MEIER")), 4)
        << "upper case, and only the part before the dot";
    EXPECT_EQ(UserRightLevel(query, QStringLiteral("DivuzururuRizerud"), QStringLiteral("GAST")),
              -1);
    EXPECT_EQ(UserRightLevel(query, QStringLiteral("DivuzururuRizerud"), QStringLiteral("O'Hara")),
              -1);
}

// Name and variant match regardless of case. ParamText1 trims its text, so "  /srv/dok  " comes
// back as "/srv/dok". The default is returned only when no row matches, and the query is closed
// again afterwards.
TEST_P(RightsParams, ParamExistsAndParamText1) {
    EXPECT_TRUE(ParamExists(query, QStringLiteral("dokumente"), QStringLiteral("PFAD")));
    EXPECT_FALSE(query.isOpen());
    EXPECT_FALSE(ParamExists(query, QStringLiteral("Dokumente"), QStringLiteral("Andere")));
    EXPECT_EQ(ParamText1(query, QStringLiteral("Dokumente"), QStringLiteral("Pfad"),
                         QStringLiteral("def")),
              QStringLiteral("/srv/dok"));
    EXPECT_EQ(
        ParamText1(query, QStringLiteral("Fehlt"), QStringLiteral("Pfad"), QStringLiteral("def")),
        QStringLiteral("def"));
    EXPECT_EQ(
        ParamText1(query, QStringLiteral("Leer"), QStringLiteral("Wert"), QStringLiteral("def")),
        QString())
        << "an existing row with NULL gives the empty text, not the default";
    EXPECT_FALSE(query.isOpen());
}

}  // namespace

// Instantiates the TEST_P cases of the RightsParams fixture.
TOLVANA_DATABASE_TEST_SUITE(RightsParams);

// The voucher page's controls, as that page names them.
TEST(RightsLock, ThresholdsDisableTheNamedControlsAndKeepThemDisabled) {
    // These are the object names the lock looks for; the visible text is set to the same string
    // only so that the failure messages can name the control.
    const QStringList buttons{"btnVerknLoeschen", "btnDokVerschieben", "btnDokUmbenennen",
                              "btnBetrAendern", "btnVerknNeu"};
    const QStringList items{"popVerknpfunglschen", "popDokumentverschieben", "popDokumentumbennenn",
                            "popBetreffAendern"};
    struct Case {
        int level;
        QStringList locked;
    };
    // Level 4 locks delete, move and rename. Level 3 and -1, the value for a user without a row,
    // also lock the subject controls. Levels 5 and 7 lock nothing.
    const QStringList deleteMoveRename{"btnVerknLoeschen",       "btnDokVerschieben",
                                       "btnDokUmbenennen",       "popVerknpfunglschen",
                                       "popDokumentverschieben", "popDokumentumbennenn"};
    const QStringList subject{"btnBetrAendern", "popBetreffAendern"};
    const Case cases[] = {{5, {}},
                          {7, {}},
                          {4, deleteMoveRename},
                          {3, deleteMoveRename + subject},
                          {-1, deleteMoveRename + subject}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case gets a fresh page, so a lock set in one case cannot carry over into the next.
        QWidget page;
        QMenu menu(&page);
        for (const QString& b : buttons) (new QPushButton(b, &page))->setObjectName(b);
        // QMenu::addAction makes the menu the action's parent, and the menu is a child of the
        // page, so findChildren below reaches the actions too.
        for (const QString& i : items) menu.addAction(i)->setObjectName(i);
        LockControlsByRights(&page, c.level);
        for (QObject* o : page.findChildren<QObject*>()) {
            const QString name = o->objectName();
            // Skips the menu itself and any other child that is not one of the named controls.
            if (!buttons.contains(name) && !items.contains(name)) continue;
            const bool enabled = qobject_cast<QWidget*>(o) ? qobject_cast<QWidget*>(o)->isEnabled()
                                                           : qobject_cast<QAction*>(o)->isEnabled();
            EXPECT_EQ(enabled, !c.locked.contains(name)) << name.toStdString();
            // The page enabling its controls after a selection change does not unlock them.
            if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(true);
            if (auto* a = qobject_cast<QAction*>(o)) a->setEnabled(true);
            const bool after = qobject_cast<QWidget*>(o) ? qobject_cast<QWidget*>(o)->isEnabled()
                                                         : qobject_cast<QAction*>(o)->isEnabled();
            EXPECT_EQ(after, !c.locked.contains(name)) << name.toStdString();
        }
    }
}

// The window is shown because isVisible is true only when every ancestor is visible too. A text
// shorter than the minimum returns true and shows the hint; a long enough text returns false and
// hides the panel.
TEST(Mindestlaenge, ShortTextShowsTheHint) {
    QWidget window;
    QLabel panel(&window);
    window.show();
    EXPECT_TRUE(MindestlaengePruefen(&panel, QStringLiteral("ab"), 3));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.text(), QStringLiteral("Bitte mind. 3 Zeichen eingeben!"));
    EXPECT_FALSE(MindestlaengePruefen(&panel, QStringLiteral("abc"), 3));
    EXPECT_FALSE(panel.isVisible());
}
