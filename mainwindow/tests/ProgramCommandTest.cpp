#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/MainConfig.h"
#include "app/PasswordCodec.h"
#include "mainwindow/TFrmMain.h"
#include "db/Messages.h"
#include "demo/DemoSetup.h"
#include "platform/Modal.h"

using namespace app;

namespace {
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun runProgram(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(TOLVANA_PROGRAM), arguments);
    ProgramRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
}  // namespace

// Administrators copy the printed lines into the user table and the configuration file;
// the program must read them back as the password typed.
TEST(ProgramCommand, EncodePasswordPrintsThreeFormsTheProgramReadsBack) {
    const QString plain = QStringLiteral("Grüne Wiese 7");
    const ProgramRun run = runProgram({QStringLiteral("--encode-password"), plain});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Hinweis:"))) << "the shifted forms leave ASCII";
    QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    EXPECT_TRUE(lines.takeLast().isEmpty());
    ASSERT_TRUE(lines.at(0).startsWith(QStringLiteral("Passwort=")));
    ASSERT_TRUE(lines.at(1).startsWith(QStringLiteral("DPW=")));
    ASSERT_TRUE(lines.at(2).startsWith(QStringLiteral("DPW2=")));
    // The user table: the login compares the stored text with the typed password's form.
    EXPECT_EQ(lines.at(0).mid(9), EncodePassword(plain));
    EXPECT_EQ(lines.at(0).mid(9), EncodePassword(plain.toLower())) << "case does not count";

    QTemporaryDir dir;
    for (int form : {1, 2}) {
        AppState s;
        s.strIniFile = dir.filePath(QStringLiteral("DORNAT.INI"));
        QFile f(s.strIniFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Options]\r\nDatabaseDriverName=MSSQL\r\n" + lines.at(form).toUtf8() + "\r\n");
        f.close();
        ReadMainConfig(s, dir.path());
        EXPECT_EQ(s.sSQLPW, plain) << lines.at(form).toStdString();
    }
}

TEST(ProgramCommand, EncodePasswordWithoutTheTextShowsHowToCallIt) {
    const ProgramRun run = runProgram({QStringLiteral("--encode-password")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("--encode-password PASSWORT"))) << run.err.toStdString();
}

// A configuration file without a kind means SQL Server, here with no server name: the
// connection builder's message is shown and the run ends with a failure status.
TEST(ProgramCommand, SqlServerWithoutServerNameEndsTheRunWithItsMessage) {
    QTemporaryDir dir;
    QString shown;
    platform::Modal::expectHandler(QStringLiteral("MsgBox"), [&shown](const platform::ModalRequest& r) {
        shown = r.text;
        return QVariant(db::mrOk);
    });
    // A configuration file that names no server.
    QFile ini(dir.filePath(QStringLiteral("DORNAT.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Options]\r\n");
    ini.close();
    TFrmMain frm;
    EXPECT_FALSE(frm.FormCreate({}, dir.path()));
    EXPECT_NE(frm.exitCode(), 0);
    EXPECT_TRUE(shown == QStringLiteral("Server-Name fehlt in Konfiguration, Verbindung kann nicht "
                                        "hergestellt werden!") ||
                shown == QStringLiteral("Anmeldung an Server nicht erfolgreich! Entweder ist der "
                                        "Server nicht erreichbar oder die Einstellungen sind falsch."))
        << shown.toStdString();
    EXPECT_TRUE(frm.state().strUserFile.isEmpty()) << "no login, so no settings file";
}

// Filing from the command line runs without a window; without a record it cannot start.
TEST(ProgramCommand, FilingWithoutARecordEndsWithCodeTwo) {
    QTemporaryDir dir;
    const ProgramRun run = runProgram({QStringLiteral("/K=") + dir.filePath(QStringLiteral("DORNAT")),
                                       QStringLiteral("/U=DEMO"), QStringLiteral("/P=demo"),
                                       QStringLiteral("--ablegen"), dir.filePath(QStringLiteral("a.pdf"))});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(run.err.isEmpty());
}

// The scheduled link check runs without a window; without a configuration it cannot start.
TEST(ProgramCommand, LinkCheckWithoutAConfigurationEndsWithCodeTwo) {
    QTemporaryDir dir;
    const ProgramRun run = runProgram({QStringLiteral("/K=") + dir.filePath(QStringLiteral("DORNAT")),
                                       QStringLiteral("/U=DEMO"), QStringLiteral("/P=demo"),
                                       QStringLiteral("--pruefe-verknuepfungen")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(run.err.isEmpty());
}

// The web engine's libraries are loaded by its plugin when a view is first shown; the
// program itself must not need them to start.
TEST(ProgramCommand, TheProgramStartsWithoutTheWebEngineLibraries) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(TOLVANA_PROGRAM)});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString needed = QString::fromUtf8(ldd.readAllStandardOutput());
    ASSERT_TRUE(needed.contains(QLatin1String("libQt6Widgets"))) << needed.toStdString();
    EXPECT_FALSE(needed.contains(QLatin1String("WebEngine"))) << needed.toStdString();
    EXPECT_FALSE(needed.contains(QLatin1String("libQt6Quick"))) << needed.toStdString();
}

// The start-up benchmark's switch: the program logs in, shows its menu, reports the moment
// of its first paint and closes itself.
TEST(ProgramCommand, StartMeasurementReportsTheFirstPaintAndCloses) {
    QTemporaryDir dir;
    demo::DemoOptions options;
    options.documentLinks = 5;
    options.articleLinks = 5;
    QString error;
    ASSERT_TRUE(demo::CreateDemoInstallation(dir.path(), options, &error)) << error.toStdString();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLVANA_MESS_START"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TOLVANA_PROGRAM),
                  {QStringLiteral("/K=") + dir.filePath(QStringLiteral("DORNAT")),
                   QStringLiteral("/U=DEMO"), QStringLiteral("/P=demo")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QRegularExpression(
        QStringLiteral("tolvana-mess painted=\\d+ rss_kb=\\d+ close=\\d+"))))
        << err.toStdString();
    QFile settings(dir.filePath(QStringLiteral("User/DEMO.CFG")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("[Tolvana]"))
        << "closed as a user closes it: the settings are written";
}
