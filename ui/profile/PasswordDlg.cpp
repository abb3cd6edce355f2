/*
 * Asks for the password and lets OK close the form once CheckStoredPassword accepts it. Each
 * attempt copies the text to a UTF-8 buffer, empties the edit, checks the buffer and wipes it, so
 * a retry starts from an empty edit.
 */
#include "ui/profile/PasswordDlg.h"

#include "core/profile/Password.h"
#include "core/profile/PreferencesModel.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/profile/ChangePasswordDlg.h"
#include "ui_PasswordDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

namespace tallymere {

CPasswordDlg::CPasswordDlg(const ConfigStore& settings, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CPasswordDlg>())
    , store(settings)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &CPasswordDlg::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &CPasswordDlg::reject);
    ui->passwordEdit->setFocus();
}

CPasswordDlg::~CPasswordDlg()
{
    // Covers a form destroyed without going through accept or reject, with text still in its edit.
    WipePasswordEdit(ui->passwordEdit);
}

QLineEdit* CPasswordDlg::passwordEdit() const
{
    return ui->passwordEdit;
}

void CPasswordDlg::accept()
{
    QByteArray typed = ui->passwordEdit->text().toUtf8();
    WipePasswordEdit(ui->passwordEdit);
    bool accepted = false;
    {
        // The inner block limits the wait cursor to the check; the guard restores it before the
        // warning box below can appear.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        accepted = CheckStoredPassword(store, std::string_view(typed.constData(), typed.size()));
    }
    WipeSecret(typed.data(), static_cast<std::size_t>(typed.size()));
    if (!accepted) {
        QMessageBox::warning(this, QApplication::applicationDisplayName(), tr("Invalid Password"));
        ui->passwordEdit->setFocus();
        return;
    }
    QDialog::accept();
}

void CPasswordDlg::reject()
{
    // Set before the dialog closes, so the caller can tell a cancel once exec returns.
    cancelled = 1;
    WipePasswordEdit(ui->passwordEdit);
    QDialog::reject();
}

} // namespace tallymere
