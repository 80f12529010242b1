#include "OnlineHelp.h"

#include <QUrl>

#include "platform/IniFile.h"
#include "platform/Shell.h"

namespace app {

namespace {
MakerAddresses& addresses() {
    static MakerAddresses a;
    return a;
}
}  // namespace

void ReadMakerAddresses(const QString& iniFile) {
    const platform::IniFile ini(iniFile);
    const QString options = QStringLiteral("Options");
    const MakerAddresses defaults;
    MakerAddresses a;
    a.hilfeAdresse =
        ini.readString(options, QStringLiteral("HilfeAdresse"), defaults.hilfeAdresse).trimmed();
    a.homepageAdresse =
        ini.readString(options, QStringLiteral("HomepageAdresse"), defaults.homepageAdresse)
            .trimmed();
    a.supportEMail =
        ini.readString(options, QStringLiteral("SupportEMail"), defaults.supportEMail).trimmed();
    addresses() = a;
}

const MakerAddresses& CurrentMakerAddresses() { return addresses(); }
void SetMakerAddresses(const MakerAddresses& a) { addresses() = a; }

QString OnlineHelpAddress(const QString& baseAddress, const QString& pageTitle) {
    if (pageTitle.isEmpty()) return baseAddress;
    return baseAddress + QStringLiteral("/index.php?title=") + pageTitle;
}

void OpenOnlineHelp(const QString& pageTitle) {
    platform::Shell::openUrl(QUrl(OnlineHelpAddress(addresses().hilfeAdresse, pageTitle)));
}

void OpenHomepage() { platform::Shell::openUrl(QUrl(addresses().homepageAdresse)); }

void WriteSupportMail() {
    QString address = addresses().supportEMail;
    if (!address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("mailto:"));
    platform::Shell::openUrl(QUrl(address));
}

}  // namespace app
