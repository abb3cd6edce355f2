/*
 * Decides at start-up whether the password must be asked for, and later explains why it was not.
 * Pass must run first, since it sets the state ShowNotice reads; until then the state is Open and
 * no notice appears.
 */
#include "ui/profile/PasswordGate.h"

#include "ui/profile/PasswordDlg.h"

#include <QApplication>
#include <QMessageBox>

namespace tallymere {

CPasswordGate::CPasswordGate(const ConfigStore& settings)
    : store(settings)
{ }

bool CPasswordGate::Pass()
{
    state = PasswordGateFor(store);
    if (state != PasswordGate::Ask)
        return true;
    CPasswordDlg password(store);
    password.exec();
    // A wrong password does not close the form, so it ends with either a match or a cancel.
    return password.cancelled != 1;
}

void CPasswordGate::ShowNotice(QWidget* mainWindow) const
{
    QString text;
    // The class is no QObject and has no tr(), so the translation context is named here.
    if (state == PasswordGate::NoPassword)
        text = QCoreApplication::translate("CPasswordGate",
            "Password protection is on, but no password has been set, so Tallymere started "
            "without asking for one.\n\nTo set a password, choose Settings, Preferences, open "
            "the Preferences page and click Set Password.");
    else if (state == PasswordGate::ForeignPassword)
        text = QCoreApplication::translate("CPasswordGate",
            "Password protection is on, but the stored password was not set by this version "
            "of Tallymere or is damaged, so it cannot be checked and Tallymere started "
            "without asking for it.\n\nTo set a new password, choose Settings, Preferences, "
            "open the Preferences page and click Set Password.");
    // The remaining states set no text and need no notice.
    if (text.isEmpty())
        return;
    QMessageBox::information(mainWindow, QApplication::applicationDisplayName(), text);
}

} // namespace tallymere
