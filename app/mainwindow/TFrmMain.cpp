/*
 * Drives the main window's life cycle around the shared AppState. FormCreate runs the creation
 * step. FormShow prepares the date format on the first display only. closeEvent closes the open
 * queries. The destructor writes the user settings.
 */
#include "TFrmMain.h"

#include <QCloseEvent>

#include "app/Startup.h"
#include "db/Messages.h"
#include "db/QueryOps.h"

namespace app {

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(kAppTitle);
    resize(1100, 760);
}

TFrmMain::~TFrmMain() { FormDestroy(); }

bool TFrmMain::FormCreate(const QStringList& arguments, const QString& programFolder)
{
    QString fatal;
    QString warning;
    // A fatal message ends the run through the false return; a warning is shown and the run goes
    // on.
    if (!RunCreationStep(m_state, arguments, programFolder, fatal, warning)) {
        db::ShowError(fatal);
        return false;
    }
    if (!warning.isEmpty()) db::ShowError(warning);
    return true;
}

bool TFrmMain::FormShow()
{
    // m_shown guards the step: a second call returns true without preparing the date format again.
    if (m_shown) return true;
    m_shown = true;
    PrepareDateFormat(m_state);
    return true;
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    // The grids' child queries are closed first, then the two shared queries of the state, before
    // the close is accepted.
    for (db::Query* q : findChildren<db::Query*>()) db::QueryClose(*q);
    db::QueryClose(m_state.qry1);
    db::QueryClose(m_state.dmQry1);
    event->accept();
}

void TFrmMain::FormDestroy()
{
    // A run that ended before a login has no settings file and writes nothing.
    if (!m_state.strUserFile.isEmpty()) m_state.userSettings.write(m_state.strUserFile);
}

}  // namespace app
