#pragma once

class QTreeWidget;

namespace vouchers {

// The fixed nodes of the view tree fcTreeView1: what the voucher list shows.
void FillBelegViewTree(QTreeWidget* tree);
// The fixed nodes of the assign tree fcTreeViewBelegeZuordnen.
void FillBelegZuordnenTree(QTreeWidget* tree);

}  // namespace vouchers
