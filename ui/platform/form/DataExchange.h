#pragma once

#include <functional>
#include <optional>

class QEvent;
class QLineEdit;
class QString;
class QWidget;

// Integer edits read with the standard data-exchange behaviour: a text that is not a
// whole number, or one outside the allowed range, shows the standard message, puts the
// focus back into the edit and yields no value, so the caller keeps its previous number.
namespace tallymere {

struct FigureLimit;

// The whole text as a decimal integer (the core's ParseIntegerText, which
// tallymere-calc reads its integers with too), within 32 bits; blanks around it may be
// any white space.
std::optional<int> ParseIntegerText(const QString& text);

// Reads edit as an integer; on failure shows "Please enter an integer.", selects the
// edit's text, gives it the focus and returns nullopt.
std::optional<int> ExchangeInt(QLineEdit* edit);

// As ExchangeInt, and a value outside min..max shows "Please enter an integer between
// %1 and %2." the same way.
std::optional<int> ExchangeIntInRange(QLineEdit* edit, int min, int max);

// Writes an integer as plain digits (no separators), the form integer edits show.
void SetIntegerText(QLineEdit* edit, int value);

// Shows one data-exchange message over the edit's window and returns the focus to it
// (an edit's text selected).
void FailExchange(QWidget* edit, const QString& message);

// "The yearly return must be from -50 to 100.": a figure refused by its range, the
// figure named in the language on screen.
QString FigureLimitMessage(const FigureLimit& limit);

// True while a data-exchange message is on screen: focus handlers use it to ignore the
// focus the message box takes away from an edit.
bool ExchangeMessageShowing();

// True for a focus-out event that is the user leaving a field, after which a form
// rewrites and recalculates: not the focus a data-exchange message takes, nor a menu or
// another window taking it.
bool IsLeavingField(const QEvent* event);

// The lost-focus step of a form's eventFilter: runs leave when event is the user leaving
// a field (IsLeavingField) of form while form is shown. handling stays set while leave
// runs, so the focus a message box of leave takes does not run it a second time. The
// pages of a sheet, which settle a field even while hidden, pass no form.
void OnLeavingField(
    const QWidget* form, const QEvent* event, bool& handling, const std::function<void()>& leave);

} // namespace tallymere
