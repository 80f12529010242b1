#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/MainConfig.h"
#include "app/PasswordCodec.h"
#include "app/UserSettings.h"
#include "platform/IniFile.h"

using namespace app;

namespace {
void readConfig(AppState& s, const QByteArray& ini, const QString& programFolder = QStringLiteral("/opt/dornat"))
{
    static QTemporaryDir dir;
    s.strIniFile = dir.filePath(QStringLiteral("DORNAT.INI"));
    QFile f(s.strIniFile);
    f.open(QIODevice::WriteOnly);
    f.write(ini);
    f.close();
    ReadMainConfig(s, programFolder);
}
}  // namespace

TEST(MainConfig, DefaultsWithoutAFile)
{
    AppState s;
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
    readConfig(s, "[Path]\nProg=/srv/prog/\nUser=/srv//user\n[Options]\nDPW=" +
                            EncodePasswordKeepCase(QStringLiteral("Zweit")).toUtf8() +
                            "\nDatabasePW=klar\nUseSQLUser=1\n");
    EXPECT_EQ(s.strAppPath, QStringLiteral("/srv/prog")) << "one trailing separator removed";
    EXPECT_EQ(s.sSQLPW, QStringLiteral("Zweit")) << "DPW before the plain text";
    EXPECT_TRUE(s.bUseSQLUser);
    EXPECT_EQ(s.strUpdatePath, QStringLiteral("/srv/prog/Update"));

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
    f.write("[FrmMain]\nOrderByBelege=D_BETREFF\nVorschauVisible=1\n[FrmMain/grdBelege]\nCol0=x\n");
    f.close();
    UserSettings settings;
    settings.read(path);
    EXPECT_EQ(settings.text(QStringLiteral("OrderByBelege")), QStringLiteral("D_BETREFF"));
    EXPECT_TRUE(settings.flag(QStringLiteral("VorschauVisible")));
    EXPECT_TRUE(settings.flag(QStringLiteral("AnzOptNurAbDatum"))) << "default on";
    EXPECT_EQ(settings.integer(QStringLiteral("panArtikelTreeWidth")), 200);
    settings.set(QStringLiteral("panArtikelTreeWidth"), 250);
    settings.set(QStringLiteral("OrderByBelege"), QStringLiteral("ANDERS"));
    ASSERT_TRUE(settings.write(path));
    const platform::IniFile ini(path);
    EXPECT_EQ(ini.readInt(QStringLiteral("Tolvana"), QStringLiteral("panArtikelTreeWidth"), 0), 250);
    EXPECT_EQ(ini.readString(QStringLiteral("FrmMain"), QStringLiteral("OrderByBelege")), QStringLiteral("D_BETREFF"));
    EXPECT_FALSE(ini.keyExists(QStringLiteral("FrmMain"), QStringLiteral("OrderBy")));
    EXPECT_EQ(ini.readString(QStringLiteral("FrmMain/grdBelege"), QStringLiteral("Col0")), QStringLiteral("x"));
}
