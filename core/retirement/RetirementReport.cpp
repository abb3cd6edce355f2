/*
 * Builds the projection printout in three stages. The figures are gathered from the document and
 * the view's working copy, and a temporary planner fills in the contribution text if it is empty.
 * ReportLines then sets them out as one long column, and ReportPages cuts that column into pages,
 * moving the carried-over rows up under repeated headings. The head lines must stay in front of
 * the rows, because the paging splits the list by position.
 */
#include "core/retirement/RetirementReport.h"

#include <algorithm>

#include "core/retirement/RetirementModel.h"
#include "core/support/AmountText.h"
#include "core/support/Dates.h"

namespace tallymere {

namespace {

constexpr int kLeft = 100;
constexpr int kHeadingDown = 1560;
constexpr int kUnderlineDown = 1760;
constexpr int kFirstRowDown = 2120;
constexpr int kRowStep = 210;
// On a continuation page the headings stand at the top and the rows keep their distance
// below them.
constexpr int kContinuedHeadingDown = 10;
constexpr int kContinuedUnderlineDown = kContinuedHeadingDown + (kUnderlineDown - kHeadingDown);
// Worked through: the underline lands at 10 + (1760 - 1560) = 210 and the first row at 210 + (2120
// - 1760) = 570.
constexpr int kContinuedFirstRowDown = kContinuedUnderlineDown + (kFirstRowDown - kUnderlineDown);

constexpr char kHeading[] = "Year   Age   Annual Contribution";

// Cuts a UTF-8 text to at most kReportLineLength characters, never inside a character.
std::string CutToLine(const std::string& text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character already counted, so only lead bytes
        // reach the limit check.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        // Reached at the lead byte of the 100th character, so i is a character boundary; a text of
        // exactly 99 characters comes back whole.
        if (characters == kReportLineLength)
            return text.substr(0, i);
        ++characters;
    }
    return text;
}

ReportLine Line(int down, TextPart part, bool figureArgs = false)
{
    ReportLine line;
    line.x = kLeft;
    line.down = down;
    // The text has to be filled in before part is moved from on the next line.
    line.text = CutToLine(FillPattern(part.pattern, part.args));
    line.shown = std::move(part);
    line.figureArgs = figureArgs;
    return line;
}

ReportLine Line(int down, const char* text)
{
    return Line(down, TextPart { text, {} });
}

// i counts from 1: with firstYear 2030 and age 40, row 1 reads 2030 and 40, row 2 reads 2031 and
// 41.
ReportLine RowLine(int down, const ReportFigures& f, std::int32_t i, int firstYear)
{
    // 64 bits: an age or year near the 32-bit limit must not wrap.
    const std::int64_t year = static_cast<std::int64_t>(firstYear) + i - 1;
    const std::int64_t age = static_cast<std::int64_t>(f.age) + i - 1;
    return Line(down,
        { "%1    %2        %3", { std::to_string(year), std::to_string(age), f.retireNote } },
        true);
}

} // namespace

std::string PlannedContribution(const CCorvaleDoc& doc, std::int64_t today)
{
    RetirementModel planner;
    const RetirementDisplay opened = planner.Open(RetirementFiguresFrom(doc), today, doc.age);
    // stored is set only when Open recalculated, so a plan that yields nothing gives an empty
    // text.
    return opened.stored ? opened.stored->retireNote : std::string();
}

ReportFigures ReportFiguresFrom(
    const CCorvaleDoc& doc, const ViewWorkingCopy& work, std::int64_t today)
{
    // The values are matched by position and must follow the member order of ReportFigures.
    ReportFigures f { doc.name, doc.age, doc.Inflation, doc.Return, work.Years, work.retireNote,
        today };
    if (f.retireNote.empty())
        f.retireNote = PlannedContribution(doc, today);
    return f;
}

ReportFigures ReportFiguresOfFile(const CCorvaleDoc& fileDoc, std::int64_t today)
{
    // Works on a copy, so the caller's document keeps its own date and note.
    CCorvaleDoc doc = fileDoc;
    doc.today = today;
    doc.retireNote.clear(); // the session's calculation is not the file's
    ViewWorkingCopy work;
    SyncFromDocument(doc, work);
    return ReportFiguresFrom(doc, work, today);
}

std::vector<ReportLine> ReportLines(const ReportFigures& f)
{
    std::vector<ReportLine> lines;
    lines.push_back(Line(10, "                       RETIREMENT SAVINGS PROJECTION"));
    lines.push_back(Line(320, { "Name:           %1", { f.name } }));
    lines.push_back(Line(530, { "Current Age:    %1", { std::to_string(f.age) } }));
    lines.push_back(
        Line(740, { "Inflation:      %1%", { FormatAmountOrBlank(f.inflation) } }, true));
    lines.push_back(
        Line(950, { "Average Return: %1%", { FormatAmountOrBlank(f.averageReturn) } }, true));
    lines.push_back(Line(kHeadingDown, kHeading));
    lines.push_back(Line(kUnderlineDown, kReportUnderline));
    const int firstYear = ToLocal(f.today).year;
    // The planner stores at most 65 years; a document file claiming more (two billion)
    // must not make the report build that many lines.
    const std::int32_t rows = std::min(f.years, kMaxYearsToRetirement);
    // Row 1 lands at 2120 - 210 + 210 = 2120 and row 2 at 2330; zero or negative years give no
    // rows.
    for (std::int32_t i = 1; i <= rows; ++i)
        lines.push_back(RowLine(kFirstRowDown - kRowStep + kRowStep * i, f, i, firstYear));
    return lines;
}

std::vector<std::vector<ReportLine>> ReportPages(const ReportFigures& f, int pageHeight)
{
    std::vector<ReportLine> lines = ReportLines(f);
    // Must equal the number of lines ReportLines puts before the first row.
    constexpr std::size_t kHeadLines = 7;
    std::vector<std::vector<ReportLine>> pages(1);
    std::size_t next = 0;
    for (; next < kHeadLines; ++next)
        pages[0].push_back(lines[next]);
    const auto fits = [&](int down) { return down + kReportLineHeight <= pageHeight; };
    // Page 1: as many rows as fit below its headings, at least one.
    for (; next < lines.size(); ++next) {
        if (next > kHeadLines && !fits(lines[next].down))
            break;
        pages[0].push_back(lines[next]);
    }
    while (next < lines.size()) {
        std::vector<ReportLine>& page = pages.emplace_back();
        page.push_back(Line(kContinuedHeadingDown, kHeading));
        page.push_back(Line(kContinuedUnderlineDown, kReportUnderline));
        int down = kContinuedFirstRowDown;
        bool first = true;
        // Without first, a page lower than 570 + 240 = 810 twips would take no row and the outer
        // loop would never end.
        for (; next < lines.size() && (first || fits(down)); ++next, down += kRowStep) {
            ReportLine row = lines[next];
            row.down = down;
            page.push_back(std::move(row));
            first = false;
        }
    }
    return pages;
}

} // namespace tallymere
