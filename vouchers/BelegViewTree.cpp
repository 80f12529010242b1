/*
 * Builds the fixed nodes of the two trees beside the voucher list, each node carrying a key that
 * its handler compares against. Both functions clear their tree first, so calling them again does
 * not duplicate nodes. The view tree groups its keys under captioned roots. Only the first group's
 * leaves pass true as AddNode's last argument. The assign tree has one root whose five keys are
 * the ones BelegZuordnen handles.
 */
#include "BelegViewTree.h"

#include <QTreeWidget>

#include "TreeNodes.h"

namespace vouchers {

void FillBelegViewTree(QTreeWidget* tree)
{
    tree->clear();
    // The root lambda returns the new node so that leaves can be hung under it.
    const auto root = [tree](const char* caption, const char* key) {
        return AddNode(tree, nullptr, QString::fromUtf8(caption), QLatin1String(key));
    };
    // `check` defaults to false, so only the AUSTABELLE leaves pass true.
    const auto leaf = [tree](QTreeWidgetItem* parent, const char* caption, const char* key, bool check = false) {
        AddNode(tree, parent, QString::fromUtf8(caption), QLatin1String(key), check);
    };
    QTreeWidgetItem* n = root("Aus der Tabelle alle Dokumente...", "AUSTABELLE");
    leaf(n, "...des Kontaktes anzeigen", "AUSTABELLEADRNR", true);
    leaf(n, "...des Auftrags anzeigen", "AUSTABELLEAUFTRNR", true);
    leaf(n, "...der Rechnung anzeigen", "AUSTABELLERECHNR", true);
    leaf(n, "...der Bestellung anzeigen", "AUSTABELLEBESTNR", true);
    leaf(n, "...der Eingangsrechnung anzeigen", "AUSTABELLE_EINGRECH_ID", true);
    leaf(n, "...des Werkstattauftrags anzeigen", "AUSTABELLE_REPAUF_REPNR", true);
    n = root("Dokumente des ausgewählten Kontaktes...", "ADR");
    leaf(n, "Alle Dokumente des Kontaktes", "ADRALL");
    leaf(n, "Alle Auftragsdokumente des Kontaktes", "ADRAUFTR");
    leaf(n, "Alle Rechnungsdokumente des Kontaktes", "ADRRECH");
    leaf(n, "Alle Bestelldokumente des Kontaktes", "ADRBEST");
    leaf(n, "Nur Dokumente ohne Beleg-Verweis", "ADRADR");
    // Group roots with an empty key are captions only.
    n = root("Auftragsdokumente...", "");
    leaf(n, "Alle Auftragsdokumente dieses Kontaktes", "AUFTRADR");
    leaf(n, "Alle Dokumente dieses Auftrags", "AUFTRNR");
    n = root("Rechnungsdokumente...", "");
    leaf(n, "Alle Rechnungsdokumente dieses Kontaktes", "RECHADR");
    leaf(n, "Alle Rechnungsdokumente dieser Rechnung", "RECHNR");
    n = root("Bestelldokumente...", "");
    leaf(n, "Alle Bestelldokumente dieses Kontaktes", "BESTADR");
    leaf(n, "Alle Bestelldokumente dieser Bestellung", "BESTNR");
    n = root("Eingangsrechnungen...", "");
    leaf(n, "Alle Eingangsrechnungen dieses Kontaktes", "EINGRECH_ADR");
    leaf(n, "Alle Dokumente dieser Eingangsrechnung", "EINGRECH_ID");
    n = root("Werkstatt-Aufträge...", "");
    leaf(n, "Alle Werkstattaufträge dieses Kontaktes", "REPAUF_ADR");
    leaf(n, "Alle Dokumente dieses Werkstattauftrags", "REPAUF_REPNR");
    // INFO is a root with no children.
    root("Info, alle Dokumente anzeigen", "INFO");
    // Expanding keeps every leaf visible without the user opening groups.
    tree->expandAll();
}

void FillBelegZuordnenTree(QTreeWidget* tree)
{
    tree->clear();
    // The root has an empty key; only its five children carry keys.
    QTreeWidgetItem* n = AddNode(tree, nullptr, QStringLiteral("Dokument zuordnen..."), {});
    AddNode(tree, n, QStringLiteral("Zu einem anderen Kontakt"), QStringLiteral("ZUADR"));
    AddNode(tree, n, QStringLiteral("Zu einem Auftrag"), QStringLiteral("ZUAUFTR"));
    AddNode(tree, n, QStringLiteral("Zu einer Rechnung"), QStringLiteral("ZURECH"));
    AddNode(tree, n, QStringLiteral("Zu einer Bestellung"), QStringLiteral("ZUBEST"));
    AddNode(tree, n, QStringLiteral("Zu einem Werkstatt-Auftrag"), QStringLiteral("ZUREPAUF"));
    tree->expandAll();
}

}  // namespace vouchers
