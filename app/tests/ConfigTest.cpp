/*
 * Tests the reading of the main configuration file, the per-user settings file, the maker
 * addresses and the password forms. The helper writes INI text into one temporary folder and runs
 * ReadMainConfig on it, so each call replaces the previous file. The password cases encode with
 * the codec functions and expect the plain text back, which ties the configuration reader to the
 * encoders.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/MainConfig.h"
#include "app/OnlineHelp.h"
#include "app/PasswordForms.h"
#include "app/PasswordCodec.h"
#include "app/UserSettings.h"
#include "platform/IniFile.h"

using namespace app;

namespace {
void readConfig(AppState& s, const QByteArray& ini, const QString& programFolder = QStringLiteral("/opt/dornat"))
{
    // The folder is static: it lives until the program ends, so every readConfig call, in any
    // test, overwrites the same DORNAT.INI.
    static QTemporaryDir dir;
    s.strIniFile = dir.filePath(QStringLiteral("DORNAT.INI"));
    QFile f(s.strIniFile);
    f.open(QIODevice::WriteOnly);
    f.write(ini);
    f.close();
    // ReadMainConfig takes the file name from s.strIniFile, set above; the path defaults are
    // derived from programFolder, as DefaultsWithoutAFile shows.
    ReadMainConfig(s, programFolder);
}
}  // namespace

TEST(MainConfig, DefaultsWithoutAFile)
{
    AppState s;
    // No file can exist here, so every value comes from the defaults, with the User and Update
    // folders beneath the program folder.
    s.strIniFile = QStringLiteral("/gibt/es/nicht/DORNAT.INI");
    ReadMainConfig(s, QStringLiteral("/opt/dornat"));
    EXPECT_EQ(s.strAppPath, QStringLiteral("/opt/dornat"));
    EXPECT_EQ(s.strUserDir, QStringLiteral("/opt/dornat/User"));
    EXPECT_EQ(s.strUpdatePath, QStringLiteral("/opt/dornat/Update"));
    EXPECT_EQ(s.sDriverID, QStringLiteral("MSSQL"));
    EXPECT_EQ(s.strDataBase, QStringLiteral("DORNAT"));
    EXPECT_EQ(s.strDatabaseName, QStringLiteral("DORNAT"));
    EXPECT_EQ(s.sSQLUser, QStringLiteral("DORNAT"));
    EXPECT_TRUE(s.strSQLServerName.isEmpty());
    EXPECT_FALSE(s.bUseSQLUser);
}

TEST(MainConfig, PathRulesAndPasswordPrecedence)
{
    AppState s;
    // Prog ends with a separator and User holds a doubled slash; DPW, DatabasePW and UseSQLUser
    // are all given, to check which password wins.
    readConfig(s, "[Path]\nProg=/srv/prog/\nUser=/srv//user\n[Options]\nDPW=" +
                            EncodePasswordKeepCase(QStringLiteral("Zweit")).toUtf8() +
                            "\nDatabasePW=klar\nUseSQLUser=1\n");
    EXPECT_EQ(s.strAppPath, QStringLiteral("/srv/prog")) << "one trailing separator removed";
    EXPECT_EQ(s.sSQLPW, QStringLiteral("Zweit")) << "DPW before the plain text";
    EXPECT_TRUE(s.bUseSQLUser);
    EXPECT_EQ(s.strUpdatePath, QStringLiteral("/srv/prog/Update"));

    // The same state is read again; each read sets sSQLPW anew. Across the three reads the
    // precedence is DPW2, then DPW, then the plain DatabasePW.
    readConfig(s, "[Options]\nDPW2=" + EncodeStoredPasswordHex(QStringLiteral("Erst")).toUtf8() +
                   "\nDPW=" + EncodePasswordKeepCase(QStringLiteral("Zweit")).toUtf8() + "\nDatabasePW=klar\n");
    EXPECT_EQ(s.sSQLPW, QStringLiteral("Erst"));
    readConfig(s, "[Options]\nDatabasePW=klar\n");
    EXPECT_EQ(s.sSQLPW, QStringLiteral("klar"));
#ifndef Q_OS_WIN
    readConfig(s, "[Path]\nProg=C:\\Prog\\\nUser=\\\\\\\\srv\\\\user\n");
    EXPECT_EQ(s.strAppPath, QStringLiteral("C:/Prog"));
    EXPECT_EQ(s.strUserDir, QStringLiteral("//srv/user")) << "each doubled backslash loses one";
#endif
}

TEST(UserSettings, ReadDefaultsAndWriteOnlyTheKeysMarkedForWriting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DEMO.CFG"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // One value section, [FrmMain], and one grid layout section, [FrmMain/grdBelege], to check
    // that writing keeps the latter.
    f.write("[FrmMain]\nOrderByBelege=D_BETREFF\nVorschauVisible=1\n[FrmMain/grdBelege]\nCol0=x\n");
    f.close();
    UserSettings settings;
    settings.read(path);
    EXPECT_EQ(settings.text(QStringLiteral("OrderByBelege")), QStringLiteral("D_BETREFF"));
    EXPECT_TRUE(settings.flag(QStringLiteral("VorschauVisible")));
    // Keys missing from the file take the UserSettings defaults: AnzOptNurAbDatum on,
    // panArtikelTreeWidth 200.
    EXPECT_TRUE(settings.flag(QStringLiteral("AnzOptNurAbDatum"))) << "default on";
    EXPECT_EQ(settings.integer(QStringLiteral("panArtikelTreeWidth")), 200);
    settings.set(QStringLiteral("panArtikelTreeWidth"), 250);
    settings.set(QStringLiteral("OrderByBelege"), QStringLiteral("ANDERS"));
    // Only keys marked for writing reach the file. panArtikelTreeWidth is written with 250 into
    // the Tolvana section. OrderByBelege keeps D_BETREFF in spite of set. No OrderBy key is
    // created, and the grid section is left alone.
    ASSERT_TRUE(settings.write(path));
    const platform::IniFile ini(path);
    EXPECT_EQ(ini.readInt(QStringLiteral("Tolvana"), QStringLiteral("panArtikelTreeWidth"), 0), 250);
    EXPECT_EQ(ini.readString(QStringLiteral("FrmMain"), QStringLiteral("OrderByBelege")), QStringLiteral("D_BETREFF"));
    EXPECT_FALSE(ini.keyExists(QStringLiteral("FrmMain"), QStringLiteral("OrderBy")));
    EXPECT_EQ(ini.readString(QStringLiteral("FrmMain/grdBelege"), QStringLiteral("Col0")), QStringLiteral("x"));
}

TEST(MainConfig, MakerAddressesComeFromOptionsWithDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DORNAT.INI"));
    // The lambda writes the file, reads the addresses into the current ones, copies them, then
    // resets them to the defaults so that later calls and tests start from the defaults.
    const auto addressesFrom = [&path](const QByteArray& ini) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(ini);
        f.close();
        ReadMakerAddresses(path);
        const MakerAddresses a = CurrentMakerAddresses();
        SetMakerAddresses(MakerAddresses{});
        return a;
    };
    const MakerAddresses defaults;
    MakerAddresses a = addressesFrom("[Options]\nDatabase=X\n");
    EXPECT_EQ(a.hilfeAdresse, defaults.hilfeAdresse);
    EXPECT_EQ(a.homepageAdresse, defaults.homepageAdresse);
    EXPECT_EQ(a.supportEMail, defaults.supportEMail);

    // Lower-case section and key names still match, and a blank HomepageAdresse counts as missing.
    a = addressesFrom("[options]\nhilfeadresse=https://hilfe.example/wiki/\nHomepageAdresse=  \n"
                      "SupportEMail=hilfe@example.org\n");
    // OnlineHelpAddress drops the trailing slash and appends "index.php?title=" and the page
    // title; with an empty title only the base without the slash is left.
    EXPECT_EQ(OnlineHelpAddress(a.hilfeAdresse, kHelpPageTitle),
              QStringLiteral("https://hilfe.example/wiki/index.php?title=DORNAT_Dokumenten-Manager"));
    EXPECT_EQ(a.homepageAdresse, defaults.homepageAdresse) << "an empty value counts as missing";
    EXPECT_EQ(a.supportEMail, QStringLiteral("hilfe@example.org"));
    EXPECT_EQ(OnlineHelpAddress(a.hilfeAdresse, QString()), QStringLiteral("https://hilfe.example/wiki"));
}

TEST(PasswordForms, PrintedFormsAreReadBackFromTheConfigurationFile)
{
    // Three passwords: letters only, one with characters that INI syntax may read specially, and
    // one with non-ASCII characters.
    for (const QString& plain : {QStringLiteral("Geheim"), QStringLiteral("sa#Pass;wort 1"),
                                 QStringLiteral("Grüße€2024")}) {
        SCOPED_TRACE(plain.toStdString());
        // The text holds the "Passwort=", "DPW=" and "DPW2=" lines; splitting at the final line
        // break leaves an empty fourth element.
        const QStringList lines = PasswordFormsText(plain).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines.at(3).isEmpty()) << "three lines, each ending with a line break";
        ASSERT_TRUE(lines.at(0).startsWith(QStringLiteral("Passwort=")));
        EXPECT_EQ(lines.at(0).mid(9), EncodePassword(plain)) << "the user-table form";

        // Each configuration form alone, as an administrator pastes it.
        for (int form : {1, 2}) {
            AppState s;
            readConfig(s, "[Options]\n" + lines.at(form).toUtf8() + "\nDatabasePW=falsch\n");
            EXPECT_EQ(s.sSQLPW, plain) << lines.at(form).toStdString();
        }
    }
    // Forms with characters a terminal may swallow come with a note; plain ones without.
    EXPECT_TRUE(PasswordFormsWarning(QStringLiteral("GEHEIM")).isEmpty());
    // A mixed-case password gets a note that names "DPW=" but not "Passwort="; one in all capitals
    // gets no note.
    EXPECT_TRUE(PasswordFormsWarning(QStringLiteral("Geheim")).contains(QStringLiteral("\"DPW=\"")));
    EXPECT_FALSE(PasswordFormsWarning(QStringLiteral("Geheim")).contains(QStringLiteral("\"Passwort=\"")));
    // Longer than the shifted forms allow: only DPW2 carries it, and the tool says so.
    const QString longPassword(24, QLatin1Char('x'));
    // With 24 characters, the Passwort and DPW values stay empty and only DPW2 is filled; the
    // warning names DPW2.
    EXPECT_TRUE(PasswordFormsText(longPassword).startsWith(QStringLiteral("Passwort=\nDPW=\nDPW2=")));
    EXPECT_TRUE(PasswordFormsWarning(longPassword).contains(QStringLiteral("DPW2")));
}
