#include "BelegPreviewPane.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "db/Messages.h"
#include "platform/Paths.h"

namespace vouchers {

BelegPreviewPane::BelegPreviewPane(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("panWebBrowser"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(80);
}

QWebEngineView* BelegPreviewPane::ensureView()
{
    if (m_view) return m_view;
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("WebBrowserBelege"));
    // PDF files are shown by the browser's own viewer.
    m_view->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    m_view->settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    m_layout->addWidget(m_view);
    return m_view;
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
        db::MsgBox(QStringLiteral("Datei [S][LF][LF]nicht gefunden!"), {target}, db::MsgButtons::Ok, db::MsgKind::Error);
        return false;
    }
    // The document is handed to the viewer read-only, so that the view cannot change it;
    // its own attributes are put back at once.
    const QFileDevice::Permissions remembered = QFile::permissions(path);
    QFile::setPermissions(path, remembered & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                               QFileDevice::WriteGroup | QFileDevice::WriteOther));
    ensureView()->setUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    QFile::setPermissions(path, remembered);
    m_shown = target;
    return true;
}

}  // namespace vouchers
