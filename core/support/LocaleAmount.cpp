#include "core/support/LocaleAmount.h"

#include <array>
#include <vector>

#include "core/support/AmountText.h"

namespace tallymere {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool GroupsWithSpace(const NumberMarks& marks)
{
    return marks.group == " " || marks.group == kNoBreakSpace || marks.group == kNarrowNoBreakSpace;
}

// The blanks a checked format skips around a text: the C locale's white space and the
// two no-break spaces a copied figure may carry.
size_t BlankLength(std::string_view text, size_t at)
{
    if (at < text.size()
        && std::string_view(" \t\n\v\f\r").find(text[at]) != std::string_view::npos)
        return 1;
    for (std::string_view blank : { kNoBreakSpace, kNarrowNoBreakSpace }) {
        if (text.substr(at).starts_with(blank))
            return blank.size();
    }
    return 0;
}

std::string_view Trimmed(std::string_view text)
{
    while (size_t n = BlankLength(text, 0))
        text.remove_prefix(n);
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : { std::string_view(" "), std::string_view("\t"),
                 std::string_view("\n"), std::string_view("\v"), std::string_view("\f"),
                 std::string_view("\r"), kNoBreakSpace, kNarrowNoBreakSpace }) {
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// A checked format's text without blanks around it, a leading currency symbol and a
// trailing percent sign.
std::string_view Stripped(std::string_view text, const NumberMarks& marks)
{
    text = Trimmed(text);
    if (!marks.currency.empty() && text.starts_with(marks.currency))
        text = Trimmed(text.substr(marks.currency.size()));
    if (!marks.percent.empty() && text.ends_with(marks.percent))
        text = Trimmed(text.substr(0, text.size() - marks.percent.size()));
    return text;
}

enum class Mark
{
    Comma,
    Point,
    Group,
    Space
};

// The digits of a typed number and the marks between them, as far as each mark stands
// between digits: "1 234,5x" is the groups 1, 234, 5 with a space and a comma, then "x".
struct NumberRun
{
    std::string sign;
    std::vector<std::string> groups; // groups[0] may be empty (",50")
    std::vector<Mark> marks; // marks[i] stands before groups[i + 1]
    bool trailingComma = false; // "5," : the point with no fraction
    std::string_view rest;
};

NumberRun ScanNumber(std::string_view text, const NumberMarks& marks)
{
    NumberRun run;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        run.sign = std::string(1, text[i++]);
    const auto digits = [&] {
        std::string g;
        while (i < text.size() && IsDigit(text[i]))
            g.push_back(text[i++]);
        return g;
    };
    run.groups.push_back(digits());
    for (;;) {
        size_t length = 0;
        Mark mark = Mark::Space;
        const std::string_view here = text.substr(i);
        if (here.starts_with(",")) {
            length = 1;
            mark = Mark::Comma;
        } else if (here.starts_with(".")) {
            length = 1;
            mark = Mark::Point;
        } else if (!marks.group.empty() && here.starts_with(marks.group)) {
            length = marks.group.size();
            mark = GroupsWithSpace(marks) ? Mark::Space : Mark::Group;
        } else if (size_t n = BlankLength(text, i); n > 0 && text[i] != '\t' && text[i] != '\n') {
            length = n;
            mark = Mark::Space;
        }
        if (length == 0)
            break;
        if (i + length < text.size() && IsDigit(text[i + length])) {
            i += length;
            run.marks.push_back(mark);
            run.groups.push_back(digits());
            continue;
        }
        if (mark == Mark::Comma && !run.groups[0].empty()) {
            run.trailingComma = true;
            i += length;
        }
        break;
    }
    run.rest = text.substr(i);
    return run;
}

// groups[0 .. count) separated by group marks read as one whole number: each group after
// the first of exactly three digits. The first may be longer, as the amount text's own
// grouping stops after three separators ("1234 567 890,12").
bool ThreeDigitGroups(const std::vector<std::string>& groups, size_t count)
{
    if (count <= 1)
        return true;
    if (groups[0].empty())
        return false;
    for (size_t i = 1; i < count; ++i) {
        if (groups[i].size() != 3)
            return false;
    }
    return true;
}

// The groups as the core writes them, "," between: the models hand a text they did not
// rewrite back to the edit, which then shows the user's own grouping again.
std::string Grouped(const std::vector<std::string>& groups, size_t count)
{
    std::string digits;
    for (size_t i = 0; i < count; ++i)
        digits += (i > 0 ? "," : "") + groups[i];
    return digits;
}

std::string Joined(const std::vector<std::string>& groups, size_t count)
{
    std::string digits;
    for (size_t i = 0; i < count; ++i)
        digits += groups[i];
    return digits;
}

AmountReading Read(std::string text)
{
    AmountReading r;
    r.text = std::move(text);
    return r;
}

AmountReading NotAnAmount(std::string_view typed)
{
    AmountReading r;
    r.typed = std::string(typed);
    r.refusal = AmountRefusal::NotAnAmount;
    return r;
}

// A text read as digits + "." + fraction or as the whole digits, which the reader
// refuses to choose between.
AmountReading Ambiguous(std::string_view typed, const std::string& sign, const std::string& whole,
    const std::string& fraction, const NumberMarks& marks)
{
    AmountReading r;
    r.typed = std::string(typed);
    r.refusal = AmountRefusal::Ambiguous;
    r.wholeReading = sign + whole + fraction;
    r.pointReading = sign + (whole.empty() ? "0" : whole) + "." + fraction;
    r.pointTyped = sign + (whole.empty() ? "0" : whole) + marks.decimal + fraction;
    return r;
}

AmountReading ReadWithCommaPoint(std::string_view typed, const NumberMarks& marks)
{
    const std::string_view text = Stripped(typed, marks);
    const NumberRun run = ScanNumber(text, marks);
    if (run.groups[0].empty() && run.marks.empty())
        return Read(std::string(text)); // no number: the amount rule's 0
    const bool spaces = GroupsWithSpace(marks);
    const auto isGroupMark = [&](Mark m) {
        return (m == Mark::Space && spaces) || m == Mark::Group
            || (m == Mark::Point && marks.group == ".");
    };
    size_t commas = 0;
    size_t points = 0; // points that are not the group mark
    for (Mark m : run.marks) {
        commas += m == Mark::Comma;
        points += m == Mark::Point && marks.group != ".";
    }
    const size_t count = run.groups.size();
    const std::string rest(run.rest);
    if (commas + points + (run.trailingComma ? 1 : 0) > 1)
        return NotAnAmount(typed);
    // Every mark but a last comma or point must be a group mark between three digits.
    const bool lastIsPoint = !run.marks.empty()
        && (run.marks.back() == Mark::Comma
            || (run.marks.back() == Mark::Point && marks.group != "."));
    const size_t wholeGroups = lastIsPoint ? count - 1 : count;
    for (size_t i = 0; i + 1 < wholeGroups; ++i) {
        if (!isGroupMark(run.marks[i]))
            return NotAnAmount(typed);
    }
    if (lastIsPoint) {
        if (!ThreeDigitGroups(run.groups, wholeGroups))
            return NotAnAmount(typed);
        const std::string& fraction = run.groups.back();
        if (run.marks.back() == Mark::Point && fraction.size() == 3)
            return Ambiguous(typed, run.sign, Joined(run.groups, wholeGroups), fraction, marks);
        return Read(run.sign + Grouped(run.groups, wholeGroups) + "." + fraction + rest);
    }
    if (ThreeDigitGroups(run.groups, count)) {
        // "1.234" where "." groups: one group mark that could as well be the point.
        if (count == 2 && run.marks[0] == Mark::Point)
            return Ambiguous(typed, run.sign, run.groups[0], run.groups[1], marks);
        return Read(run.sign + Grouped(run.groups, count) + (run.trailingComma ? "." : "") + rest);
    }
    // One "." (here the group mark) before other than three digits: the point typed by
    // habit ("1.5").
    if (count == 2 && run.marks[0] == Mark::Point)
        return Read(run.sign + run.groups[0] + "." + run.groups[1] + rest);
    return NotAnAmount(typed);
}

AmountReading ReadWithPoint(std::string_view typed, const NumberMarks& marks)
{
    std::string_view text = Stripped(typed, marks);
    // "1,5" or "9,99": a comma as a point or a separator typed too early.
    {
        const NumberRun run = ScanNumber(text, marks);
        if (run.marks.size() == 1 && run.marks[0] == Mark::Comma && !run.groups[0].empty()
            && run.groups[1].size() <= 2 && run.rest.empty())
            return Ambiguous(typed, run.sign, run.groups[0], run.groups[1], marks);
    }
    if (marks.group == "," || marks.group.empty())
        return Read(std::string(text));
    // The format's own separator becomes the core's ",", which the amount rule takes out
    // where it stands inside the text.
    std::string cleaned;
    for (size_t i = 0; i < text.size();) {
        if (i > 0 && text.substr(i).starts_with(marks.group)
            && i + marks.group.size() < text.size()) {
            cleaned.push_back(',');
            i += marks.group.size();
            continue;
        }
        cleaned.push_back(text[i++]);
    }
    return Read(cleaned);
}

} // namespace

AmountReading ReadAmountText(std::string_view text, const NumberMarks& marks)
{
    if (!marks.checked)
        return Read(std::string(text));
    return marks.decimal == "," ? ReadWithCommaPoint(text, marks) : ReadWithPoint(text, marks);
}

std::optional<double> ParseLocaleAmount(std::string_view text, const NumberMarks& marks)
{
    const AmountReading r = ReadAmountText(text, marks);
    if (!r.text)
        return std::nullopt;
    return ParseAmount(*r.text);
}

std::string WithMarks(std::string_view amountText, const NumberMarks& marks)
{
    if (marks.decimal == "." && marks.group == ",")
        return std::string(amountText);
    std::string shown;
    shown.reserve(amountText.size() + 8);
    for (char c : amountText) {
        if (c == '.')
            shown += marks.decimal;
        else if (c == ',')
            shown += marks.group;
        else
            shown.push_back(c);
    }
    return shown;
}

std::string RefusalMessage(const AmountReading& reading, const NumberMarks& marks)
{
    switch (reading.refusal) {
    case AmountRefusal::None:
        return {};
    case AmountRefusal::Ambiguous:
        return "\xE2\x80\x9C" + reading.typed + "\xE2\x80\x9D could be " + reading.wholeReading
            + " or " + reading.pointReading + ". Type " + reading.wholeReading + " or "
            + reading.pointTyped + ".";
    case AmountRefusal::NotAnAmount:
        return "\xE2\x80\x9C" + reading.typed + "\xE2\x80\x9D is not an amount. Type it as "
            + WithMarks("1,234.56", marks) + ".";
    }
    return {};
}

namespace {

struct KnownFormat
{
    const char* name;
    NumberMarks marks;
};

// The marks Qt gives these formats, so tallymere-calc shows a figure as the program.
const std::array<KnownFormat, 10> kKnownFormats = { {
    { "C", kPlainMarks },
    { "POSIX", kPlainMarks },
    { "en_US", kPlainMarks },
    { "en_GB", { ".", ",", "\xC2\xA3", "%", true } },
    { "en_CA", { ".", ",", "$", "%", true } },
    { "fr_CA", { ",", std::string(kNoBreakSpace), "$", "%", true } },
    { "fr_FR", { ",", std::string(kNarrowNoBreakSpace), "\xE2\x82\xAC", "%", true } },
    { "de_DE", { ",", ".", "\xE2\x82\xAC", "%", true } },
    { "de_CH", { ".", "\xE2\x80\x99", "CHF", "%", true } },
    { "sv_SE", { ",", std::string(kNoBreakSpace), "kr", "%", true } },
} };

} // namespace

const char* const kKnownNumberFormats[]
    = { "en_US", "en_GB", "en_CA", "fr_CA", "fr_FR", "de_DE", "de_CH", "sv_SE", nullptr };

std::optional<NumberMarks> MarksOfLocale(std::string_view name)
{
    // "fr_CA.UTF-8", "de_DE@euro": the codeset and modifier do not change the marks.
    name = name.substr(0, name.find_first_of(".@"));
    for (const KnownFormat& f : kKnownFormats) {
        if (name == f.name)
            return f.marks;
    }
    return std::nullopt;
}

} // namespace tallymere
