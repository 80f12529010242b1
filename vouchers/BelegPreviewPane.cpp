#include "BelegPreviewPane.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

#include "db/Messages.h"
#include "documents/BrowserView.h"
#include "platform/Paths.h"

namespace vouchers {

BelegPreviewPane::BelegPreviewPane(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("panWebBrowser"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(80);
}

documents::BrowserView* BelegPreviewPane::ensureView()
{
    if (m_view) return m_view;
    // The program's browser view: PDF files in the engine's own viewer, mails and text
    // files as readable pages.
    m_view = new documents::BrowserView(this);
    m_view->setObjectName(QStringLiteral("WebBrowserBelege"));
    m_layout->addWidget(m_view);
    return m_view;
}

void BelegPreviewPane::clear()
{
    m_shown.clear();
    if (m_view) m_view->setUrl(QUrl(QStringLiteral("about:blank")));
}

bool BelegPreviewPane::showTarget(const QString& target)
{
    if (target.contains(QLatin1String("https://")) || target.contains(QLatin1String("http://"))) {
        ensureView()->setUrl(QUrl(target));
        m_shown = target;
        return true;
    }
    const QString path = platform::ConfiguredPath(target);
    if (!QFileInfo(path).isFile()) {
        // The pane must not go on showing another row's document as if it were this one's.
        clear();
        db::MsgBox(QStringLiteral("Datei [S][LF][LF]nicht gefunden!"), {target}, db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    }
    // The document is handed to the viewer read-only, so that the view cannot change it;
    // its own attributes are put back at once.
    const QFileDevice::Permissions remembered = QFile::permissions(path);
    QFile::setPermissions(path, remembered & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                               QFileDevice::WriteGroup | QFileDevice::WriteOther));
    ensureView()->showLocation(QFileInfo(path).absoluteFilePath());
    QFile::setPermissions(path, remembered);
    m_shown = target;
    return true;
}

}  // namespace vouchers
