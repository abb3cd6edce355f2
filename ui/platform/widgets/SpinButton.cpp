/*
 * Steps an integer position and writes it into an attached line edit. Arrow clicks, the Up and
 * Down keys caught by the event filter on the edit, and the wheel all end in Step, the one place
 * that changes the edit's text and emits positionChanged. SetRange and SetPos move the position
 * silently, so a form that fills the edit itself can keep the two in line without a signal.
 */
#include "ui/platform/widgets/SpinButton.h"

#include "ui/platform/form/DataExchange.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace tallymere {

CSpinButton::CSpinButton(QWidget* parent)
    : QWidget(parent)
    , upButton(new QToolButton(this))
    , downButton(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* b : { upButton, downButton }) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setAutoRaise(false);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        b->setFixedWidth(18);
        layout->addWidget(b);
    }
    upButton->setArrowType(Qt::UpArrow);
    downButton->setArrowType(Qt::DownArrow);
    upButton->setAccessibleName(tr("Up"));
    downButton->setAccessibleName(tr("Down"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(upButton, &QToolButton::clicked, this, [this] { Step(1); });
    connect(downButton, &QToolButton::clicked, this, [this] { Step(-1); });
}

QSize CSpinButton::sizeHint() const
{
    return { 18, 24 };
}
QSize CSpinButton::minimumSizeHint() const
{
    return { 18, 16 };
}

void CSpinButton::SetBuddy(QLineEdit* edit)
{
    if (buddy)
        buddy->removeEventFilter(this);
    buddy = edit;
    if (buddy) {
        buddy->installEventFilter(this);
        // Sits beside the edit as one control: the arrows take exactly its height.
        setFixedHeight(buddy->sizeHint().height());
    }
}

void CSpinButton::SetRange(int lowValue, int highValue)
{
    low = std::min(lowValue, highValue);
    high = std::max(lowValue, highValue);
    pos = std::clamp(pos, low, high);
}

void CSpinButton::SetPos(int position)
{
    pos = std::clamp(position, low, high);
}

void CSpinButton::Place(QLineEdit* edit, int lowValue, int highValue)
{
    SetBuddy(edit);
    SetRange(lowValue, highValue);
}

void CSpinButton::ShowPos(const std::optional<int>& position)
{
    if (position)
        SetPos(*position);
}

void CSpinButton::Step(int delta)
{
    if (buddy) {
        // Grouping commas are dropped first, so a typed "1,200" steps from 1200. Text that is no
        // whole number, or one outside the range, leaves the stored position as the starting
        // point.
        if (auto typed = ParseIntegerText(QString(buddy->text()).remove(QLatin1Char(',')));
            typed && *typed >= low && *typed <= high)
            pos = *typed;
    }
    // The sum is widened so that a step at the limit of int cannot overflow. In a range of 1 to
    // 12, 12 plus 1 gives 13 and wraps to 1, and 1 minus 1 gives 0 and wraps to 12.
    long long next = static_cast<long long>(pos) + delta;
    if (next > high)
        next = low;
    else if (next < low)
        next = high;
    pos = static_cast<int>(next);
    if (buddy) {
        buddy->setText(QString::number(pos));
        if (buddy->hasFocus())
            buddy->selectAll();
    }
    emit positionChanged(pos);
}

bool CSpinButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Step(key->key() == Qt::Key_Up ? 1 : -1);
            // Returning true keeps the key from the edit, so one press is one step and nothing
            // more.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSpinButton::wheelEvent(QWheelEvent* event)
{
    // One event is one step however far the wheel turned; a purely sideways turn is accepted
    // without stepping.
    const int dy = event->angleDelta().y();
    if (dy != 0)
        Step(dy > 0 ? 1 : -1);
    event->accept();
}

} // namespace tallymere
