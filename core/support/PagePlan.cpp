/*
 * Splits the rows into consecutive pages from two capacities, one for the first page, which also
 * holds the header, and one for the rest.
 */
#include "core/support/PagePlan.h"

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

int RowsFitting(double height, double rowHeight)
{
    // The negated comparisons also catch NaN, and the minimum of 1 keeps the page loop advancing.
    if (!(rowHeight > 0) || !(height >= rowHeight))
        return 1;
    const double rows = std::floor(height / rowHeight);
    return rows >= 1e6 ? 1000000 : std::max(1, static_cast<int>(rows));
}

} // namespace

std::vector<SheetPage> PlanSheetPages(
    int rowCount, double pageHeight, double headerHeight, double headingsHeight, double rowHeight)
{
    const int firstPageRows = RowsFitting(pageHeight - headerHeight - headingsHeight, rowHeight);
    const int otherPageRows = RowsFitting(pageHeight - headingsHeight, rowHeight);
    std::vector<SheetPage> pages;
    int row = 0;
    rowCount = std::max(0, rowCount);
    // With capacities 10 and 12, 25 rows split into 10, 12 and 3; testing last gives zero rows
    // their page.
    do {
        const bool first = pages.empty();
        const int rows = std::min(rowCount - row, first ? firstPageRows : otherPageRows);
        pages.push_back(SheetPage { row, rows, first });
        row += rows;
    } while (row < rowCount);
    return pages;
}

} // namespace tallymere
