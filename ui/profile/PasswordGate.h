#pragma once

#include "core/profile/PreferencesModel.h"

class QWidget;

namespace tallymere {

// The password question at start-up, before any window or document exists. With
// protection on and a stored password, the Enter Password form is run; cancelling it
// ends the start-up with nothing written. With protection on but no password this
// program can check, the program starts anyway and says so once its window is up, so
// the user is never locked out.
class CPasswordGate
{
public:
    explicit CPasswordGate(const ConfigStore& store);

    // False when the user cancelled the Enter Password form.
    bool Pass();
    // Once the main window shows: the notice about a protection that cannot work, if any.
    void ShowNotice(QWidget* mainWindow) const;

    PasswordGate State() const { return state; }

private:
    const ConfigStore& store;
    PasswordGate state = PasswordGate::Open;
};

} // namespace tallymere
