/*
 * Lays out tool buttons in a grid where a button's place follows from its index in the list.
 * Adding a button or changing the column count places them all again.
 */
#include "ui/app/ToolsBar.h"

#include <QAction>
#include <QGridLayout>
#include <QToolButton>

namespace tallymere {

CToolsBar::CToolsBar(QWidget* parent)
    : QWidget(parent)
    , grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("toolsBar"));
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void CToolsBar::AddButton(QAction* action)
{
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    buttons.append(button);
    Arrange();
}

void CToolsBar::SetColumns(int n)
{
    // Arrange divides by columns, so zero or a negative count becomes 1.
    columns = n > 0 ? n : 1;
    Arrange();
}

void CToolsBar::Arrange()
{
    for (QToolButton* button : buttons)
        grid->removeWidget(button);
    // With 2 columns, button 3 lands in row 1, column 1.
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], i / columns, i % columns);
    updateGeometry();
}

} // namespace tallymere
