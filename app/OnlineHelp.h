#pragma once
#include <QString>

namespace app {

// The maker's addresses: online help (a wiki), home page and support mail. They are
// configuration values in section Options of the main configuration file.
struct MakerAddresses {
    QString hilfeAdresse = QStringLiteral("https://wiki.kelmora.de");
    QString homepageAdresse = QStringLiteral("https://www.kelmora.de");
    QString supportEMail = QStringLiteral("support@kelmora.de");
};

inline const QString kHelpPageTitle = QStringLiteral("DORNAT_Dokumenten-Manager");

// Reads Options/HilfeAdresse, Options/HomepageAdresse and Options/SupportEMail (missing
// keys keep the defaults) and makes them the addresses of this run.
void ReadMakerAddresses(const QString& iniFile);
const MakerAddresses& CurrentMakerAddresses();
void SetMakerAddresses(const MakerAddresses& addresses);

// The help address: base address, and "/index.php?title=" + title when a title is given.
QString OnlineHelpAddress(const QString& baseAddress, const QString& pageTitle);
// Opens the online help page in the default browser; fails silently without a handler.
void OpenOnlineHelp(const QString& pageTitle = kHelpPageTitle);
// The maker's home page in the default browser.
void OpenHomepage();
// A new mail to the maker's support in the default mail program.
void WriteSupportMail();

}  // namespace app
