#pragma once
#include <QString>

#include "UserSettings.h"
#include "db/Connection.h"
#include "db/Query.h"

namespace app {

// The state every page of the main window shares: configuration, current user, current
// record, the connection and the general queries. The main window owns one; pages get it
// by reference.
struct AppState {
    // Paths and files.
    QString strIniFile;
    QString strAppPath;     // program folder, no trailing separator
    QString strUserDir;     // user files; after the show step the user's own subfolder
    QString strUpdatePath;
    QString strDocDir;      // root of the document store
    QString sPublicFolder;  // staging folder, ends with a separator
    QString strUserFile;    // per-user settings file; empty until the show step ran

    // Database settings.
    QString strDataBase;  // alias: status bar, ODBC data source for MySQL
    QString sDriverID;
    QString strSQLServerName;
    QString strDatabaseName;
    QString sSQLUser;
    QString sSQLPW;
    bool bUseSQLUser = false;

    int iErrorCode = 0;
    QString sErrorMessage;
    QString sProgVersion;

    // Current user.
    QString strKurzname;  // at most 10 characters
    QString strPasswort;  // at most 10 characters
    QString strLangname;
    QString strVorname;
    QString strNachname;
    bool bAnmeldungOk = false;
    int iRightLevel = -1;

    // Current record; 0 = none.
    int iAdrNr = 0;
    int iAuftrNr = 0;
    int iRechNr = 0;
    int iBestNr = 0;
    int iEingRechID = 0;
    int iRepAufRepNr = 0;

    // Sort columns of the contact, voucher document and article lists.
    QString sOrderByAdr = QStringLiteral("KURZNAME");
    QString sOrderByBelege = QStringLiteral("D_DATEINAME");
    QString sOrderByArtikel = QStringLiteral("ARTNR");

    UserSettings userSettings;

    db::Connection connection;
    db::Query qry1{&connection};    // the main window's general query
    db::Query dmQry1{&connection};  // the data module's general query
};

}  // namespace app
