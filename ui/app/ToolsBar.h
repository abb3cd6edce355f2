#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QGridLayout;
class QToolButton;

namespace tallymere {

// The "Tools" palette: buttons for the eight formulas standing in a grid of a given
// number of columns, with borders of 5 pixels on every side.
class CToolsBar : public QWidget
{
    Q_OBJECT

public:
    explicit CToolsBar(QWidget* parent = nullptr);

    void AddButton(QAction* action);
    // Lays the buttons out n to a row: button i wraps after itself when (i + 1) is a
    // multiple of n.
    void SetColumns(int n);
    int Columns() const { return columns; }
    const QList<QToolButton*>& Buttons() const { return buttons; }

private:
    void Arrange();

    QGridLayout* grid;
    QList<QToolButton*> buttons;
    int columns = 2;
};

} // namespace tallymere
