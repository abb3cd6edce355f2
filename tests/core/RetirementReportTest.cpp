#include "core/retirement/RetirementReport.h"

#include "core/document/CorvaleDoc.h"
#include "core/document/WorkingCopy.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// 1 July 1997, noon UTC (the tests run with TZ=UTC).
constexpr std::int64_t k1997 = 867758400;

ReportFigures Figures(std::int32_t years)
{
    ReportFigures f;
    f.name = "New User";
    f.age = 30;
    f.inflation = 3;
    f.averageReturn = 8;
    f.years = years;
    f.retireNote = "6,524.70";
    f.today = k1997;
    return f;
}

TEST(RetirementReport, HeadLinesAtTheirPlaces)
{
    const auto lines = ReportLines(Figures(35));
    ASSERT_EQ(lines.size(), 7u + 35u);
    const std::pair<int, const char*> head[] = {
        { 10, "                       RETIREMENT SAVINGS PROJECTION" },
        { 320, "Name:           New User" },
        { 530, "Current Age:    30" },
        { 740, "Inflation:      3.00%" },
        { 950, "Average Return: 8.00%" },
        { 1560, "Year   Age   Annual Contribution" },
        { 1760, "____   ___   ___________________" },
    };
    for (std::size_t i = 0; i < std::size(head); ++i) {
        EXPECT_EQ(lines[i].x, 100);
        EXPECT_EQ(lines[i].down, head[i].first);
        EXPECT_EQ(lines[i].text, head[i].second);
    }
    // 35 rows: 1997 at age 30 to 2031 at age 64.
    EXPECT_EQ(lines[7].down, 2120);
    EXPECT_EQ(lines[7].text, "1997    30        6,524.70");
    EXPECT_EQ(lines.back().down, 1910 + 210 * 35);
    EXPECT_EQ(lines.back().text, "2031    64        6,524.70");
}

TEST(RetirementReport, Rows)
{
    struct Case
    {
        const char* name;
        ReportFigures figures;
        std::size_t lines;
        const char* lastLine;
    };
    ReportFigures oneYear = Figures(1);
    ReportFigures notCalculated = Figures(2);
    notCalculated.retireNote.clear();
    ReportFigures noYears = Figures(0);
    ReportFigures emptyName = Figures(-4);
    emptyName.name.clear();
    ReportFigures tooManyYears = Figures(2147483647);
    ReportFigures tinyRates = Figures(0);
    tinyRates.averageReturn = 0.05;
    const Case cases[] = {
        { "oneRow", oneYear, 8, "1997    30        6,524.70" },
        // Until the planner has calculated, the rows end after the age.
        { "notCalculated", notCalculated, 9, "1998    31        " },
        { "noRows", noYears, 7, "____   ___   ___________________" },
        // More years than the planner stores (a document file's): its 65 rows.
        { "yearsBeyondThePlanner", tooManyYears, 7 + 65, "2061    94        6,524.70" },
        // A rate below 0.1 prints as a blank before the percent sign.
        { "tinyReturn", tinyRates, 7, "____   ___   ___________________" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = ReportLines(c.figures);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.back().text, c.lastLine);
    }
    EXPECT_EQ(ReportLines(emptyName)[1].text, "Name:           ");
    EXPECT_EQ(ReportLines(tinyRates)[4].text, "Average Return:  %");
}

TEST(RetirementReport, LongNameIsCut)
{
    ReportFigures f = Figures(1);
    f.name = std::string(100, 'n');
    const std::string line = ReportLines(f)[1].text;
    EXPECT_EQ(line.size(), kReportLineLength);
    EXPECT_EQ(line, "Name:           " + std::string(83, 'n'));
    // A cut never splits a character.
    f.name = std::string(82, 'n') + "éé";
    EXPECT_EQ(ReportLines(f)[1].text, "Name:           " + std::string(82, 'n') + "é");
}

TEST(RetirementReport, Pages)
{
    // A letter page inside 15 mm margins: 9.82 inches.
    constexpr int kPageHeight = 14140;
    EXPECT_EQ(ReportPages(Figures(35), kPageHeight).size(), 1u);
    const auto pages = ReportPages(Figures(65), kPageHeight);
    ASSERT_EQ(pages.size(), 2u);
    // Page 1 keeps every row that fits below its headings; page 2 repeats the headings.
    const std::size_t firstPageRows = pages[0].size() - 7;
    EXPECT_LE(pages[0].back().down + kReportLineHeight, kPageHeight);
    EXPECT_EQ(firstPageRows + pages[1].size() - 2, 65u);
    EXPECT_EQ(pages[1][0].text, "Year   Age   Annual Contribution");
    EXPECT_EQ(pages[1][1].text, "____   ___   ___________________");
    EXPECT_EQ(pages[1].back().text, "2061    94        6,524.70");
    EXPECT_LT(pages[1][2].down, pages[0].back().down);
    // A page too small for anything still carries a row, so printing ends.
    EXPECT_EQ(ReportPages(Figures(3), 100).size(), 3u);
}

TEST(RetirementReport, FiguresFromDocumentAndWorkingCopy)
{
    CCorvaleDoc doc;
    doc.name = "Ann";
    doc.retireNote = "1.00";
    ViewWorkingCopy work;
    SyncFromDocument(doc, work);
    work.Years = 3;
    const ReportFigures f = ReportFiguresFrom(doc, work, k1997);
    EXPECT_EQ(f.name, "Ann");
    EXPECT_EQ(f.years, 3);
    EXPECT_EQ(f.retireNote, "1.00");
    EXPECT_EQ(f.inflation, 3);
}

// A file printed on its own: its plan's contribution, never the note the session holds.
TEST(RetirementReport, FiguresOfAFileAlone)
{
    CCorvaleDoc file;
    file.name = "Ann";
    file.retireNote = "1.00";
    file.Years = 20;
    file.Return = 6;
    const ReportFigures f = ReportFiguresOfFile(file, k1997);
    EXPECT_EQ(f.name, "Ann");
    EXPECT_EQ(f.years, 20);
    EXPECT_EQ(f.averageReturn, 6);
    // As tallymere-calc retirement --years 20 --return 6 works it out.
    EXPECT_EQ(f.retireNote, "25,134.43");
}

} // namespace
