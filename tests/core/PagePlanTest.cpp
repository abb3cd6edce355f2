#include "core/support/PagePlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallymere {
namespace {

// Pages as (first row, rows) pairs, the header on the first only.
std::vector<std::pair<int, int>> Rows(const std::vector<SheetPage>& pages)
{
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].withHeader, i == 0);
        out.emplace_back(pages[i].firstRow, pages[i].rowCount);
    }
    return out;
}

TEST(PlanSheetPages, HeaderOnTheFirstPageHeadingsOnEvery)
{
    using P = std::vector<std::pair<int, int>>;
    // Page 100 high, rows 10, headings 10: 9 rows a page; a 30 header leaves 6 on the first.
    EXPECT_EQ(Rows(PlanSheetPages(20, 100, 30, 10, 10)), (P { { 0, 6 }, { 6, 9 }, { 15, 5 } }));
    EXPECT_EQ(Rows(PlanSheetPages(6, 100, 30, 10, 10)), (P { { 0, 6 } }));
    EXPECT_EQ(Rows(PlanSheetPages(7, 100, 30, 10, 10)), (P { { 0, 6 }, { 6, 1 } }));
    // No headings: 10 rows a page.
    EXPECT_EQ(Rows(PlanSheetPages(10, 100, 0, 0, 10)), (P { { 0, 10 } }));
    // Nothing to print still gives the page with the header.
    EXPECT_EQ(Rows(PlanSheetPages(0, 100, 30, 10, 10)), (P { { 0, 0 } }));
    // A header taller than the page still carries a row, so the plan ends.
    EXPECT_EQ(Rows(PlanSheetPages(2, 100, 500, 10, 10)), (P { { 0, 1 }, { 1, 1 } }));
}

TEST(PlanSheetPages, EveryRowOnceInOrder)
{
    for (int rows : { 1, 35, 65, 300, 1560 }) {
        int next = 0;
        for (const SheetPage& page : PlanSheetPages(rows, 700, 120, 20, 16)) {
            EXPECT_EQ(page.firstRow, next);
            EXPECT_GE(page.rowCount, 1);
            next += page.rowCount;
        }
        EXPECT_EQ(next, rows);
    }
}

} // namespace
} // namespace tallymere
