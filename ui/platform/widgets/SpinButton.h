#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;
class QToolButton;

namespace tallymere {

// An up-down control attached to an edit (its buddy), as the calculator forms use them:
// each step writes the new position into the buddy as plain integer text (no
// separators) and the position wraps around at the ends of the range. The control
// never takes the focus, so the buddy keeps it while the arrows are clicked. The Up and
// Down keys in the buddy step too.
class CSpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit CSpinButton(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* edit);
    QLineEdit* GetBuddy() const { return buddy; }
    void SetRange(int low, int high);
    int Minimum() const { return low; }
    int Maximum() const { return high; }
    // Beside edit with the range low..high: how a form places each of its spins.
    void Place(QLineEdit* edit, int low, int high);
    // Moves the position without touching the buddy's text (clamped to the range).
    void SetPos(int position);
    // SetPos when a form's display gives a position; nullopt leaves the spin where it is.
    void ShowPos(const std::optional<int>& position);
    int GetPos() const { return pos; }

    // One step up (+1) or down (-1): reads the buddy's number when it holds a whole
    // number in range, else keeps the last position, then steps, wraps and writes.
    void Step(int delta);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void positionChanged(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QLineEdit* buddy = nullptr;
    QToolButton* upButton;
    QToolButton* downButton;
    int low = 0;
    int high = 100;
    int pos = 0;
};

} // namespace tallymere
