#pragma once

#include <vector>

namespace tallymere {

// One printed page of a grid: which rows it carries, and whether the printout's header
// stands above them (the first page only). The column headings repeat on every page;
// every column fits across one page (the sheet is scaled to the page width).
struct SheetPage
{
    int firstRow = 0; // 0-based, within the printed rows
    int rowCount = 0;
    bool withHeader = false;
};

// The pages for rowCount rows. Heights in one unit (the printer's device units): the
// page body, the header on the first page, the column headings on each page, one row.
// A page always carries at least one row, however tall the header, so the plan ends;
// zero rows still print one page with the header and headings.
std::vector<SheetPage> PlanSheetPages(
    int rowCount, double pageHeight, double headerHeight, double headingsHeight, double rowHeight);

} // namespace tallymere
