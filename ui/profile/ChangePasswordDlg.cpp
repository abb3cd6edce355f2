/*
 * Asks for a new password twice and stores it through StoreNewPassword when both entries agree.
 * The typed text is overwritten as well as cleared when the dialog is accepted, rejected or
 * destroyed. A mismatch or a failed store keeps the dialog open with both fields emptied.
 */
#include "ui/profile/ChangePasswordDlg.h"

#include "core/profile/Password.h"
#include "core/profile/PreferencesModel.h"
#include "ui/platform/form/FormWindow.h"
#include "ui_ChangePasswordDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

namespace tallymere {

void WipePasswordEdit(QLineEdit* edit)
{
    // text() shares the edit's own buffer, so overwriting it wipes the characters the
    // edit held rather than a copy of them. Text the user typed is always on the heap; a
    // text set from a literal lives in read-only memory and holds nothing to wipe.
    QString shared = edit->text();
    // constData() does not detach; the non-const data() would first copy the shared buffer, and
    // the copy would be wiped instead. This must happen before clear(), which lets go of the
    // buffer.
    if (!shared.isEmpty() && shared.data_ptr().isMutable())
        WipeSecret(const_cast<QChar*>(shared.constData()),
            static_cast<std::size_t>(shared.size()) * sizeof(QChar));
    edit->clear();
}

CChangePasswordDlg::CChangePasswordDlg(ConfigStore& settings, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CChangePasswordDlg>())
    , store(settings)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &CChangePasswordDlg::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &CChangePasswordDlg::reject);
    ui->newPasswordEdit->setFocus();
}

CChangePasswordDlg::~CChangePasswordDlg()
{
    // Covers a dialog destroyed without accept or reject; the edits still exist while this body
    // runs.
    WipeEdits();
}

QLineEdit* CChangePasswordDlg::newPasswordEdit() const
{
    return ui->newPasswordEdit;
}

QLineEdit* CChangePasswordDlg::confirmPasswordEdit() const
{
    return ui->confirmPasswordEdit;
}

void CChangePasswordDlg::WipeEdits()
{
    WipePasswordEdit(ui->newPasswordEdit);
    WipePasswordEdit(ui->confirmPasswordEdit);
}

void CChangePasswordDlg::accept()
{
    // Two empty fields count as equal and go on to StoreNewPassword.
    QByteArray typed = ui->newPasswordEdit->text().toUtf8();
    QByteArray confirmed = ui->confirmPasswordEdit->text().toUtf8();
    // Runs on each way out, after any warning has been closed. The byte arrays are declared before
    // it, so they are still alive when it wipes them.
    const auto wipe = qScopeGuard([&] {
        WipeSecret(typed.data(), static_cast<std::size_t>(typed.size()));
        WipeSecret(confirmed.data(), static_cast<std::size_t>(confirmed.size()));
        WipeEdits();
    });
    if (typed != confirmed) {
        QMessageBox::warning(
            this, QApplication::applicationDisplayName(), tr("Passwords do not match."));
        ui->newPasswordEdit->setFocus();
        return;
    }
    bool stored = false;
    {
        // Argon2id takes a noticeable moment by design.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The inner block ends before the warning below, so the normal cursor is back when the
        // message appears.
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        // The view points into typed, which is wiped only when accept returns.
        stored = StoreNewPassword(store, std::string_view(typed.constData(), typed.size()));
    }
    if (!stored) {
        QMessageBox::warning(this, QApplication::applicationDisplayName(),
            tr("The password could not be set: there is not enough memory to protect it."));
        ui->newPasswordEdit->setFocus();
        return;
    }
    QDialog::accept();
}

// Escape and closing the window also come through here in a QDialog.
void CChangePasswordDlg::reject()
{
    WipeEdits();
    QDialog::reject();
}

} // namespace tallymere
