#pragma once

namespace app {
class DataGrid;
}

namespace documents {

// Widens every column of the grid whose title would be cut off, so that the title and the
// sort mark (which any column may get by a click on its title) can be read. Columns that
// are wide enough keep their width.
void SpaltenTitelLesbar(app::DataGrid* grid);

}  // namespace documents
