/*
 * Sets the title bar buttons of a form and places a companion window beside the main window. The
 * placing gathers the screen's free area, the main window's outer frame and the frame's thickness,
 * leaves the choice of position to BesideFrameRect, and converts the result back to the inner
 * geometry Qt expects.
 */
#include "ui/platform/FormWindow.h"

#include "core/app/FrameGeometry.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tallymere {

namespace {

FrameRect ToFrame(const QRect& r)
{
    return { r.x(), r.y(), r.width(), r.height() };
}

// Climbs from window to parent window until one has no parent, so an anchor inside a nested dialog
// still leads to the outermost window. Null for a null anchor.
const QWidget* MainWindowOf(const QWidget* anchor)
{
    const QWidget* top = anchor ? anchor->window() : nullptr;
    while (top && top->parentWidget())
        top = top->parentWidget()->window();
    return top;
}

} // namespace

void SetUpFormFrame(QDialog* form)
{
    Qt::WindowFlags flags = form->windowFlags();
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowContextHelpButtonHint);
    flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    // setWindowFlags hides a widget that is already showing, so this belongs before the form is
    // shown.
    form->setWindowFlags(flags);
}

void PlaceBesideMainWindow(QWidget* window, const QWidget* anchor, const QSize& wanted)
{
    const QWidget* main = MainWindowOf(anchor);
    QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // The window manager's frame: the main window's, until this window has one itself.
    QMargins frame(0, 0, 0, 0);
    const QWidget* framed = window->isVisible() ? window : main;
    if (framed && framed->isVisible()) {
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    // Without a visible main window, an empty rectangle at the free area's top left corner stands
    // in for it.
    const QRect mainOuter
        = main && main->isVisible() ? main->frameGeometry() : QRect(free.topLeft(), QSize(0, 0));
    const FrameRect r = BesideFrameRect(ToFrame(free), ToFrame(mainOuter),
        wanted.width() + frame.left() + frame.right(),
        wanted.height() + frame.top() + frame.bottom());
    // setGeometry takes the area inside the frame: with a left border of 4, an outer x of 100
    // becomes 104 and the width loses both borders.
    window->setGeometry(r.x + frame.left(), r.y + frame.top(),
        r.width - frame.left() - frame.right(), r.height - frame.top() - frame.bottom());
}

} // namespace tallymere
