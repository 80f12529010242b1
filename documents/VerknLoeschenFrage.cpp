/*
 * Asks for confirmation before a document link is deleted; only the Yes button counts as consent.
 */
#include "VerknLoeschenFrage.h"

#include "db/Messages.h"

namespace documents {

bool VerknLoeschenBestaetigt() {
    return db::MsgBox(
               QStringLiteral("Wollen Sie diese Dokumenten-Verknüpfung jetzt wirklich löschen? "),
               {}, db::MsgButtons::YesNo, db::MsgKind::Confirmation) == db::mrYes;
}

}  // namespace documents
