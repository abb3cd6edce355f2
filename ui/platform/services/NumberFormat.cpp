/*
 * Turns the core's texts into the user's number and date format, and typed figures back into the
 * core's form. UseNumberFormat sets the shared locale, marks and plain flag, so it has to run
 * before texts are shown. Under a plain format the functions hand the core's text back early.
 * Otherwise figures leave through WithMarks and come in through ReadAmountText, whose refusals
 * become messages shown by FailExchange. ShownText takes longer texts apart, translating the
 * patterns and sending the arguments to ShownCoreDate or ShownFigures.
 */
#include "ui/platform/services/NumberFormat.h"

#include "ui/platform/form/DataExchange.h"

#include "core/support/AmountText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTableWidget>

#include <functional>

#include <algorithm>
#include <vector>

namespace tallymere {
namespace {

// The three fields describe one choice and change together in UseNumberFormat. The initial values
// are the plain United States form, which holds until that call.
struct Format
{
    QLocale locale { QLocale::English, QLocale::UnitedStates };
    NumberMarks marks;
    bool plain = true;
};

Format& Current()
{
    // Built on first use, so a text shown before UseNumberFormat still finds a complete format.
    static Format format;
    return format;
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// Tells an amount from other texts by its characters alone. "-1,234.57" passes; "2024" has no mark
// and "05 Mar 2024" has letters, so both fail. The grouping is not checked: "1.2.3" passes too.
bool IsAmountText(std::string_view text)
{
    if (text == "< 0.01")
        return true;
    // A minus sign before it, as results and typed extras have.
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != ',' && c != '.')
            return false;
    }
    // Requiring a mark keeps whole numbers such as years and counts out of the amount formatting.
    return digit && text.find_first_of(",.") != std::string_view::npos;
}

} // namespace

NumberMarks MarksOf(const QLocale& locale)
{
    NumberMarks marks;
    // Returning here leaves checked as NumberMarks sets it, and UseNumberFormat takes plain from
    // that flag. Setting checked for these locales would end the pass-through of the core's texts.
    if (locale.language() == QLocale::C
        || (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates))
        return marks;
    marks.decimal = Utf8(locale.decimalPoint());
    marks.group = Utf8(locale.groupSeparator());
    marks.currency = Utf8(locale.currencySymbol());
    marks.percent = Utf8(locale.percent());
    marks.checked = true;
    return marks;
}

void UseNumberFormat(const QLocale& locale)
{
    Format& f = Current();
    f.locale = locale;
    f.marks = MarksOf(locale);
    f.plain = !f.marks.checked;
}

const QLocale& NumberLocale()
{
    return Current().locale;
}

const NumberMarks& ShownMarks()
{
    return Current().marks;
}

bool PlainNumberFormat()
{
    return Current().plain;
}

QString ShownAmount(std::string_view amountText)
{
    return QString::fromStdString(WithMarks(amountText, ShownMarks()));
}

QString ShownEditText(std::string_view text)
{
    // The one placeholder that is a word: in the language of the texts.
    if (text == kOutOfRange)
        return QCoreApplication::translate("Model", "Out of Range");
    // The plain test comes first, so an amount under a plain format goes out byte for byte.
    if (!PlainNumberFormat() && IsAmountText(text))
        return ShownAmount(text);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// Where the format puts its currency sign, from a sample of its currency text: the
// sign's place (after the figure when it is not first) and the space before it there.
qsizetype CurrencySignAt(QString* sample = nullptr)
{
    // A control character takes the place of the currency symbol because it cannot be mistaken for
    // part of the figure. A sample of "1,00", a space and the sign gives position 5; a sign in
    // front gives 0.
    const QString text = NumberLocale().toCurrencyString(1.0, QStringLiteral("\x01"));
    if (sample)
        *sample = text;
    return text.indexOf(QChar(1));
}

QString CurrencySpace()
{
    QString sample;
    const qsizetype at = CurrencySignAt(&sample);
    // Returns the locale's own space character, which may be a non-breaking one, so a figure and
    // its sign are spaced as the locale spaces them. Empty when the sign comes first or touches
    // the figure.
    return at > 0 && sample.at(at - 1).isSpace() ? QString(sample.at(at - 1)) : QString();
}

} // namespace

void ShowCurrencyLabels(QWidget* form)
{
    if (PlainNumberFormat())
        return;
    const QString sign = CurrencyLabel();
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // The text must be exactly "$"; "Payment: $" is left alone. A label already given another
        // sign no longer matches, so a second call after a change of format does not update it.
        if (label->text() == QLatin1String("$"))
            label->setText(sign);
    }
}

bool CurrencyAfterFigure()
{
    // Position 0 means the sign leads. A sign that is not found gives -1 and also counts as
    // leading.
    return !PlainNumberFormat() && CurrencySignAt() > 0;
}

QString CurrencyLead(const QString& text)
{
    if (PlainNumberFormat() || !text.endsWith(QLatin1Char('$')))
        return text;
    const QString lead = text.chopped(1);
    // With the sign after the figure "Payment: $" becomes "Payment:", trimmed of the space that
    // stood before the "$". With the sign in front that space stays and the format's sign follows
    // it.
    return CurrencyAfterFigure() ? lead.trimmed() : lead + CurrencyLabel();
}

QString CurrencyAfter(const QString& text)
{
    if (!CurrencyAfterFigure())
        return text;
    const QString sign = CurrencySpace() + CurrencyLabel();
    return text.isEmpty() ? sign : sign + QLatin1Char(' ') + text;
}

QString ShownFigures(std::string_view text)
{
    return ShownFigures(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QString ShownFigures(const QString& text)
{
    // Whole numbers with neither a point nor a group, such as "12" or "2024", do not match below
    // and stay as they are, and so does the "$" of "$150".
    if (PlainNumberFormat())
        return text;
    // An optional "$", then digits with "," groups and a point, or the point and two
    // digits alone (".50").
    static const QRegularExpression figure(
        QStringLiteral("(\\$?)(\\d[\\d,]*\\.\\d+|\\d[\\d,]*,\\d{3}|\\.\\d\\d\\b)"));
    // Sign, side and space depend on the format alone, so they are worked out once, before the
    // loop over the figures.
    const QString sign = CurrencyLabel();
    const bool after = CurrencyAfterFigure();
    const QString space = CurrencySpace();
    QString shown;
    qsizetype last = 0;
    auto it = figure.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Copies the words between the previous figure and this one unchanged. Only the digits go
        // to ShownAmount; the "$" is captured apart because it may move: "$150,000.00" can become
        // "150 000,00 $".
        shown += text.mid(last, m.capturedStart() - last);
        const QString amount = ShownAmount(Utf8(m.captured(2)));
        if (m.captured(1).isEmpty())
            shown += amount;
        else if (after)
            shown += amount + space + sign;
        else
            shown += sign + amount;
        last = m.capturedEnd();
    }
    shown += text.mid(last);
    return shown;
}

namespace {

// The core's text of a day, "05 Mar 2024" (strftime's "%d %b %Y" in English).
QDate CoreDate(std::string_view text)
{
    // The day form has exactly 11 characters, so other lengths are turned away before the costlier
    // parse. The C locale then reads the month names in English whatever the user's language is.
    if (text.size() != 11)
        return {};
    return QLocale::c().toDate(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
        QStringLiteral("dd MMM yyyy"));
}

} // namespace

bool IsCoreDate(std::string_view text)
{
    return CoreDate(text).isValid();
}

QString ShownCoreDate(std::string_view text)
{
    // Leaving the date invalid under a plain format lets one fallback serve both cases: the text
    // goes out as it came.
    const QDate date = PlainNumberFormat() ? QDate() : CoreDate(text);
    if (!date.isValid())
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return ShownDate(date, {});
}

QString ShownText(const PatternText& text, const char* context)
{
    std::string shown;
    for (const TextPart& part : text) {
        // A pattern without letters, such as "%1 %", has nothing to translate and skips the
        // lookup. The others are looked up before they are filled, since the translation is keyed
        // by the text with its placeholders still in it.
        const bool words = std::any_of(part.pattern.begin(), part.pattern.end(),
            [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
        const std::string pattern = words
            ? Utf8(QCoreApplication::translate(context, part.pattern.c_str()))
            : part.pattern;
        std::vector<std::string> args;
        args.reserve(part.args.size());
        for (const std::string& arg : part.args)
            args.push_back(Utf8(IsCoreDate(arg) ? ShownCoreDate(arg) : ShownFigures(arg)));
        shown += FillPattern(pattern, args);
    }
    return QString::fromStdString(shown);
}

namespace {

// The message of a refused text, in the language on screen.
QString RefusedAmountMessage(const AmountReading& reading)
{
    const QString quoted
        = QStringLiteral("\u201C%1\u201D").arg(QString::fromStdString(reading.typed));
    // The values go in through one arg call with several arguments, which replaces the places in a
    // single pass. A typed "%2" inside the quoted text is therefore not taken for a place of the
    // message.
    if (reading.refusal == AmountRefusal::Ambiguous)
        return QCoreApplication::translate("NumberFormat", "%1 could be %2 or %3. Type %4 or %5.")
            .arg(quoted, QString::fromStdString(reading.wholeReading),
                QString::fromStdString(reading.pointReading),
                QString::fromStdString(reading.wholeReading),
                QString::fromStdString(reading.pointTyped));
    return QCoreApplication::translate("NumberFormat", "%1 is not an amount. Type it as %2.")
        .arg(quoted, ShownAmount("1,234.56"));
}

// The typed text in the core's form; after a refused text, the message through refuse
// (when there is one) and nullopt.
std::optional<std::string> ReadTyped(
    const QString& text, const std::function<void(const QString&)>& refuse)
{
    const std::string typed = Utf8(text);
    // Under a plain format nothing is refused here: the typed text goes on as it is, and judging
    // it is left to the caller.
    if (PlainNumberFormat())
        return typed;
    const AmountReading reading = ReadAmountText(typed, ShownMarks());
    if (!reading.text && refuse)
        refuse(RefusedAmountMessage(reading));
    return reading.text;
}

} // namespace

std::optional<std::string> ReadAmountEdit(QLineEdit* edit, bool withMessage)
{
    // An empty function stands for silence: ReadTyped tests it before building a message, so a
    // refusal shows only as nullopt.
    if (!withMessage)
        return ReadTyped(edit->text(), {});
    return ReadTyped(edit->text(), [edit](const QString& message) { FailExchange(edit, message); });
}

std::optional<std::string> ReadTypedAmount(const QString& text, QWidget* where)
{
    return ReadTyped(text, [where](const QString& message) { FailExchange(where, message); });
}

std::optional<std::string> ReadAmountCell(
    QTableWidget* table, int row, int column, bool withMessage)
{
    const QTableWidgetItem* item = table->item(row, column);
    const QString text = item ? item->text().trimmed() : QString();
    if (!withMessage)
        return ReadTyped(text, {});
    // The lambda runs inside ReadTyped, before this function returns. The cell is made current
    // after FailExchange, so the table ends on the refused cell.
    return ReadTyped(text, [table, row, column](const QString& message) {
        FailExchange(table, message);
        table->setCurrentCell(row, column);
    });
}

std::string AmountEditReader::operator()(QLineEdit* edit)
{
    // Once a text is refused this flag stays set, so one message shows at most. The refused text
    // and those after it come back as empty strings, which look like empty edits; a form has to
    // check ok() before using the values.
    if (refused)
        return {};
    auto text = ReadAmountEdit(edit, messages);
    refused = !text;
    return text.value_or(std::string());
}

std::string AmountEditReader::operator()(QTableWidget* table, int row, int column)
{
    // Cells and edits share the flag, so a refused edit also stops the cells read after it.
    if (refused)
        return {};
    auto text = ReadAmountCell(table, row, column, messages);
    refused = !text;
    return text.value_or(std::string());
}

QString ShownDate(const QDate& date, const QString& plainFormat)
{
    if (PlainNumberFormat())
        return QLocale::c().toString(date, plainFormat);
    QString format = NumberLocale().dateFormat(QLocale::ShortFormat);
    // "dd.MM.yy" becomes "dd.MM.yyyy". The test before it matters: replacing "yy" in a format that
    // already has "yyyy" would double it to eight letters.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return NumberLocale().toString(date, format);
}

QString ShownDayText(const std::string& coreText, std::int64_t secondsSinceEpoch)
{
    if (PlainNumberFormat())
        return QString::fromStdString(coreText);
    // The seconds are turned into local time first, so the same moment can fall on different days
    // in different time zones.
    return ShownDate(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).date(), {});
}

QString ShownTimeText(const std::string& coreText, std::int64_t secondsSinceEpoch)
{
    if (PlainNumberFormat())
        return QString::fromStdString(coreText);
    const QTime time = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).time();
    return NumberLocale().toString(time, QLocale::ShortFormat) + QLatin1Char(' ');
}

QString ShownMonthYear(const QDate& date, const QString& plainFormat)
{
    if (PlainNumberFormat())
        return QLocale::c().toString(date, plainFormat);
    // The short date's order and separator, without the day: yyyy-MM-dd gives yyyy-MM,
    // dd.MM.yy gives MM.yy.
    const QString shortFormat = NumberLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype month = shortFormat.indexOf(QLatin1Char('M'));
    const qsizetype year = shortFormat.indexOf(QLatin1Char('y'));
    // The first character that is not a letter becomes the separator; a slash serves a format that
    // has none.
    QChar separator = QLatin1Char('/');
    for (QChar c : shortFormat) {
        if (!c.isLetter()) {
            separator = c;
            break;
        }
    }
    // The caller's plain format decides the width of the year: "MM/yy" keeps two digits, so a
    // narrow heading stays narrow.
    const QString yearPart = plainFormat.contains(QStringLiteral("yyyy")) ? QStringLiteral("yyyy")
                                                                          : QStringLiteral("yy");
    // Only the order of month and year is taken from the locale; the month gets two digits even
    // where the short date writes one. A format lacking either letter falls to month first.
    const QString format = (year >= 0 && month >= 0 && year < month)
        ? yearPart + separator + QStringLiteral("MM")
        : QStringLiteral("MM") + separator + yearPart;
    return NumberLocale().toString(date, format);
}

QString ShownScheduleLabel(const std::string& label)
{
    const QString text = QString::fromStdString(label);
    if (PlainNumberFormat())
        return text;
    // The day group is optional: "15/03/24" captures 15, 03 and 24, while "03/24" leaves the first
    // group empty. That empty group later tells a month heading from a day.
    static const QRegularExpression heading(QStringLiteral("^(?:(\\d\\d)/)?(\\d\\d)/(\\d\\d)$"));
    const QRegularExpressionMatch m = heading.match(text);
    if (!m.hasMatch())
        return text;
    // Two digits of year: 70 to 99 the 1900s, the rest the 2000s.
    const int yy = m.captured(3).toInt();
    const int year = yy >= 70 ? 1900 + yy : 2000 + yy;
    const bool day = !m.captured(1).isEmpty();
    // A month heading borrows day 1 to make a date, and the day is not shown. Digits that form no
    // date, as in "13/24", fail the validity test below and the label stays as it was.
    const QDate date(year, m.captured(2).toInt(), day ? m.captured(1).toInt() : 1);
    if (!date.isValid())
        return text;
    return day ? ShownDate(date, {}) : ShownMonthYear(date, QStringLiteral("MM/yy"));
}

QString CurrencyLabel()
{
    if (PlainNumberFormat())
        return QStringLiteral("$");
    const QString symbol = NumberLocale().currencySymbol();
    return symbol.contains(QLatin1Char('$')) ? symbol : QStringLiteral("$");
}

} // namespace tallymere
