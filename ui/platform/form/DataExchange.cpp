#include "ui/platform/form/DataExchange.h"

#include "core/support/FigureLimits.h"

#include "core/support/IntegerText.h"
#include "ui/platform/services/NumberFormat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <limits>

namespace tallymere {

namespace {

int messageDepth = 0;

} // namespace

std::optional<int> ParseIntegerText(const QString& text)
{
    const auto value = tallymere::ParseIntegerText(text.trimmed().toStdString(),
        std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

bool ExchangeMessageShowing()
{
    return messageDepth > 0;
}

void FailExchange(QWidget* edit, const QString& message)
{
    ++messageDepth;
    QApplication::beep();
    QMessageBox::warning(edit->window(), QApplication::applicationDisplayName(), message);
    --messageDepth;
    edit->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();

    // A click on a button is what usually moves the focus out of the edit, and the focus
    // moves before the button sees its press: the press lands after the box has closed,
    // while its release went to the box. Let the press land, then raise the button again,
    // so it is neither left drawn pressed nor clicked by the next release.
    QPointer<QWidget> window = edit->window();
    QTimer::singleShot(0, window, [window] {
        if (!window)
            return;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isDown())
                button->setDown(false);
    });
}

QString FigureLimitMessage(const FigureLimit& limit)
{
    return QCoreApplication::translate("DataExchange", "%1 must be from %2 to %3.")
        .arg(QCoreApplication::translate("Model", limit.words),
            ShownFigures(LimitNumberText(limit.low)), ShownFigures(LimitNumberText(limit.high)));
}

std::optional<int> ExchangeInt(QLineEdit* edit)
{
    return ExchangeIntInRange(
        edit, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// The core's reading of the edit (ReadIntegerEdit, which tallymere-calc reads the same
// edits' options with), its refusal in the form's words.
std::optional<int> ExchangeIntInRange(QLineEdit* edit, int min, int max)
{
    const IntegerEditReading read = ReadIntegerEdit(edit->text().trimmed().toStdString(), min, max);
    switch (read.fault) {
    case IntegerEditFault::None:
        return read.value;
    case IntegerEditFault::NotInteger:
        FailExchange(edit, QCoreApplication::translate("DataExchange", "Please enter an integer."));
        return std::nullopt;
    case IntegerEditFault::OutOfRange:
        FailExchange(edit,
            QCoreApplication::translate(
                "DataExchange", "Please enter an integer between %1 and %2.")
                .arg(min)
                .arg(max));
        return std::nullopt;
    }
    return std::nullopt;
}

void SetIntegerText(QLineEdit* edit, int value)
{
    edit->setText(QString::number(value));
}

bool IsLeavingField(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut || ExchangeMessageShowing())
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void OnLeavingField(
    const QWidget* form, const QEvent* event, bool& handling, const std::function<void()>& leave)
{
    if (handling || (form && !form->isVisible()) || !IsLeavingField(event))
        return;
    handling = true;
    leave();
    handling = false;
}

} // namespace tallymere
