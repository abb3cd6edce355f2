#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace tallymere::test {

// Answers every message box (and, with a handler, any other modal dialog) that opens
// while it lives, so a test never blocks. Texts of the boxes answered are recorded.
class ModalAnswerer
{
public:
    // handler gets each modal dialog that is not a message box; it must close it.
    explicit ModalAnswerer(std::function<void(QDialog*)> handler = {});
    ~ModalAnswerer();

    QStringList texts() const;
    int count() const;

private:
    struct Impl;
    Impl* impl;
};

// Moves the keyboard focus away from w, so its focus-out handling runs.
void LeaveField(QWidget* w);

} // namespace tallymere::test
