/*
 * Holds the maker's addresses for this run in one function-local static and opens them with the
 * desktop's handlers. ReadMakerAddresses and SetMakerAddresses replace the whole set; until one of
 * them runs, the struct's defaults apply. OpenOnlineHelp builds the page address from the help
 * base, and WriteSupportMail turns the mail address into a mailto link.
 */
#include "OnlineHelp.h"

#include <QUrl>

#include "platform/IniFile.h"
#include "platform/Shell.h"

namespace app {

namespace {
MakerAddresses& addresses() {
    // Created on first use, so callers before any read see the defaults.
    static MakerAddresses a;
    return a;
}
}  // namespace

void ReadMakerAddresses(const QString& iniFile) {
    const platform::IniFile ini(iniFile);
    const MakerAddresses defaults;
    // An empty value counts as missing: the program always has somewhere to point.
    const auto read = [&ini](const char* key, const QString& fallback) {
        const QString value =
            ini.readString(QStringLiteral("Options"), QLatin1String(key)).trimmed();
        return value.isEmpty() ? fallback : value;
    };
    MakerAddresses a;
    a.hilfeAdresse = read("HilfeAdresse", defaults.hilfeAdresse);
    // The page part begins with "/" itself.
    while (a.hilfeAdresse.endsWith(QLatin1Char('/'))) a.hilfeAdresse.chop(1);
    a.homepageAdresse = read("HomepageAdresse", defaults.homepageAdresse);
    a.supportEMail = read("SupportEMail", defaults.supportEMail);
    addresses() = a;
}

const MakerAddresses& CurrentMakerAddresses() { return addresses(); }
void SetMakerAddresses(const MakerAddresses& a) { addresses() = a; }

QString OnlineHelpAddress(const QString& baseAddress, const QString& pageTitle) {
    // Without a title the bare base is returned; base B and title X give B/index.php?title=X.
    if (pageTitle.isEmpty()) return baseAddress;
    return baseAddress + QStringLiteral("/index.php?title=") + pageTitle;
}

void OpenOnlineHelp(const QString& pageTitle) {
    platform::Shell::openUrl(QUrl(OnlineHelpAddress(addresses().hilfeAdresse, pageTitle)));
}

void OpenHomepage() { platform::Shell::openUrl(QUrl(addresses().homepageAdresse)); }

void WriteSupportMail() {
    QString address = addresses().supportEMail;
    // The prefix check ignores case, so a configured value already starting with "MAILTO:" is kept
    // as it is.
    if (!address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("mailto:"));
    platform::Shell::openUrl(QUrl(address));
}

}  // namespace app
