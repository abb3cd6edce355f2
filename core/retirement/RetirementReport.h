#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/WorkingCopy.h"
#include "core/support/PatternText.h"

// The main window's printout: the retirement savings projection, one text line per
// entry in a fixed-pitch 10-point font, placed in twips (1/1440 inch) from the top-left
// corner of the printable area. The contribution text is the one the planner last
// stored, or the one it works out from the document's plan before then.
namespace tallymere {

struct ReportFigures
{
    std::string name; // the user's
    std::int32_t age = 0;
    double inflation = 0; // percent
    double averageReturn = 0; // percent
    std::int32_t years = 0; // rows: years until retirement
    std::string retireNote; // amount text of the annual contribution; empty until calculated
    std::int64_t today = 0; // its local calendar year numbers the first row
};

// The contribution text the planner works out from the document's plan when it opens
// it; empty when the plan gives none.
std::string PlannedContribution(const CCorvaleDoc& doc, std::int64_t today);

// name, age, Inflation and Return from the document; Years and retireNote from the
// view's working copy, refreshed from the document just before. Until the planner has
// calculated on the document's figures (an empty retireNote), the contribution is the one
// it works out from them, so the printout of a document is the same from the window,
// from a print switch and from tallymere-calc report.
ReportFigures ReportFiguresFrom(
    const CCorvaleDoc& doc, const ViewWorkingCopy& work, std::int64_t today);

// A print run's figures: those of a document file read on its own, with the contribution
// the planner works out from the file's plan, so nothing of the session that prints it
// reaches the report.
ReportFigures ReportFiguresOfFile(const CCorvaleDoc& fileDoc, std::int64_t today);

struct ReportLine
{
    int x = 0; // twips from the left edge of the printable area
    int down = 0; // twips from its top edge to the top of the line
    std::string text;
    // The line as its pattern and arguments, for the screen to print in the user's
    // language: the pattern translated whole (the labels padded to line up in that
    // language), the arguments put in as figures of the number format, or as they are
    // where they are not figures (the name, the age).
    TextPart shown;
    bool figureArgs = false;
};

// Each line was composed in a buffer of 100 characters with its terminator, so a line
// never holds more than this; a longer one (a long name) is cut.
inline constexpr std::size_t kReportLineLength = 99;
// Twips a 10-point line needs, its leading included.
inline constexpr int kReportLineHeight = 240;
// The line under the column headings, a text of its own in each language.
inline constexpr char kReportUnderline[] = "____   ___   ___________________";

// Every line in order, at fixed places on the page: the title, name, age,
// the two rates, the column headings, then one row per year (210 twips apart, the
// first 2120 twips down), at most the 65 rows the planner can store.
std::vector<ReportLine> ReportLines(const ReportFigures& figures);

// The lines over pages of pageHeight twips: the rows that do not fit go on further
// pages, each headed by the two column heading lines. Every page holds at least one
// row, however small the page.
std::vector<std::vector<ReportLine>> ReportPages(const ReportFigures& figures, int pageHeight);

} // namespace tallymere
