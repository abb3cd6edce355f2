#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/support/LocaleAmount.h"
#include "core/support/PatternText.h"

class QDate;
class QLineEdit;
class QLocale;
class QTableWidget;
class QWidget;

// The one place that knows the user's number format: the figures every edit reads and
// every field, grid, chart, printout and message shows go through here. The models and
// files keep the core's own form ("1,234.57"); only what is shown and typed changes.
// Until UseNumberFormat is called (and under the United States form and "C") every
// function gives the core's texts as they are.
namespace tallymere {

// Chosen once at start, from the Preferences choice or QLocale::system().
void UseNumberFormat(const QLocale& locale);
const QLocale& NumberLocale();
const NumberMarks& ShownMarks();
// True under the United States form and "C": texts and dates exactly as the core has
// them.
bool PlainNumberFormat();

// The marks of a Qt locale: its decimal point, group separator, currency symbol and
// percent sign; plain for en_US and C.
NumberMarks MarksOf(const QLocale& locale);

// A core amount text in the format's marks ("1,234.57" -> "1 234,57").
QString ShownAmount(std::string_view amountText);
// What an edit shows for a core text: an amount text (digits, "," and "." only, or the
// "< 0.01" placeholder) in the format's marks, any other text (names, dates, whole
// numbers) as it is.
QString ShownEditText(std::string_view text);
// A sentence of the core with the figures in it ("$150,000.00", "7.50%", "1,234.57") in
// the format's marks, the "$" where the format puts its currency ("150 000,00 $").
QString ShownFigures(const QString& text);
QString ShownFigures(std::string_view text);
// A core text made of patterns and figures in the user's language and number format:
// each pattern translated whole under context (lupdate finds them listed in
// ModelTexts.cpp), its figures put in by ShownFigures, an argument that is a day of the
// core ("05 Mar 2024") by ShownCoreDate. In English and the United States form it is
// FilledText, byte for byte.
QString ShownText(const PatternText& text, const char* context = "Model");

// The edit's text in the core's form, for the models; nullopt after a text the format
// cannot read without guessing ("1.234" in de_DE), which shows its message over the
// edit, keeps the text and gives the edit the focus, so the form runs no event.
std::optional<std::string> ReadAmountEdit(QLineEdit* edit, bool withMessage = true);
// The same for a text typed in where (a part of an edit's text, a list of figures).
std::optional<std::string> ReadTypedAmount(const QString& text, QWidget* where);
// The same for a table cell (its text trimmed, an empty text for a cell with no item):
// the message shows over the table, which gets the focus on that cell.
std::optional<std::string> ReadAmountCell(
    QTableWidget* table, int row, int column, bool withMessage = true);

// Reads a form's amount edits in turn (ReadAmountEdit): after the first refused text,
// whose message shows, the others are not read and ok() is false.
class AmountEditReader
{
public:
    // Without messages a refused text is only noted (a form reading as the user types).
    explicit AmountEditReader(bool withMessages = true)
        : messages(withMessages)
    { }
    std::string operator()(QLineEdit* edit);
    std::string operator()(QTableWidget* table, int row, int column);
    bool ok() const { return !refused; }

private:
    bool messages;
    bool refused = false;
};

// A date with a day: plainFormat (QDate's format) under the plain formats, otherwise
// the format's short date with a four-digit year.
QString ShownDate(const QDate& date, const QString& plainFormat);
// The core's text of a day (the status bar's, "05 Mar 2024") under the plain formats,
// otherwise ShownDate of that moment's local date.
QString ShownDayText(const std::string& coreText, std::int64_t secondsSinceEpoch);
// The core's text of a time of day (the status bar's "02:05  PM ") under the plain
// formats, otherwise the format's short time of that moment ("14 h 05 "), no AM or PM
// where the format has none.
QString ShownTimeText(const std::string& coreText, std::int64_t secondsSinceEpoch);

// A day as the core writes it in its texts ("05 Mar 2024", strftime's "%d %b %Y" in
// English) shown as ShownDate shows it: as it is under the plain formats, "2024-03-05" in
// fr_CA. Any other text as it is.
QString ShownCoreDate(std::string_view text);
bool IsCoreDate(std::string_view text);

// A month-and-year heading: plainFormat under the plain formats, otherwise month and
// year in the format's order ("2024-03", "03.2024", "03/2024").
QString ShownMonthYear(const QDate& date, const QString& plainFormat);

// A schedule row heading of the core ("03/24" month and year, "15/03/24" a day) in the
// format's order (ShownMonthYear, ShownDate); as it is under the plain formats or when it
// is neither.
QString ShownScheduleLabel(const std::string& label);

// The sign of a "$" label beside an edit: the number format country's own dollar sign
// when it uses one, "$" otherwise (no amount is converted).
QString CurrencyLabel();

// Every label of form that is a "$" alone, beside its edit, in the format's sign
// (CurrencyLabel); nothing under the plain formats.
void ShowCurrencyLabels(QWidget* form);

// True where the number format puts its currency sign after the figure ("150 000,00 $").
bool CurrencyAfterFigure();
// A text that ends in "$" before a figure shown beside it ("For a mortgage of $",
// "Payment: $"): as it is under the plain formats, its "$" the format's sign
// (CurrencyLabel) where the sign goes before the figure, and without it where the sign
// goes after, when CurrencyAfter gives the sign to put after the figure.
QString CurrencyLead(const QString& text);
// What stands after a figure whose "$" CurrencyLead took away: the sign with the
// format's space before it and then text (" $ par mois."), or text alone where the
// sign goes before the figure.
QString CurrencyAfter(const QString& text);

} // namespace tallymere
