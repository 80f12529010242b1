#include "LinkPath.h"

#include "platform/PathMapping.h"
#include "platform/Paths.h"

namespace documents {

QString LocalLinkFile(const QString& storedFolder, const QString& storedName)
{
    // A link without a folder keeps its whole path (or web address) in the name.
    if (storedFolder.isEmpty()) return platform::LocalPath(storedName);
    return platform::JoinPath(LocalLinkFolder(storedFolder), storedName);
}

QString LocalLinkFolder(const QString& storedFolder)
{
    return platform::IncludeTrailingPathDelim(platform::LocalPath(storedFolder));
}

QString StoredLinkFolder(const QString& localFolder)
{
    // The trailing native separator survives the mapping as the stored form's "\".
    return platform::StoredPath(platform::IncludeTrailingPathDelim(localFolder));
}

}  // namespace documents
