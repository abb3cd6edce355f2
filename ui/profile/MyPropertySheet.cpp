#include "ui/profile/MyPropertySheet.h"

#include "ui/platform/FormWindow.h"
#include "ui/platform/Msacal70.h"
#include "ui/profile/ChangePasswordDlg.h"
#include "ui_MyPropertyPage2.h"
#include "ui_MyPropertyPage3.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tallymere {

CMyPropertyPage2::CMyPropertyPage2(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CMyPropertyPage2>())
{
    ui->setupUi(this);
    ui->calendar->setAccessibleName(tr("Current date"));
    connect(ui->unitedStatesRadio, &QRadioButton::clicked, this,
        [this] { page.pageCountry = kCountryUnitedStates; });
    connect(ui->canadaRadio, &QRadioButton::clicked, this,
        [this] { page.pageCountry = kCountryCanada; });
}

CMyPropertyPage2::~CMyPropertyPage2() = default;

CMsacal70* CMyPropertyPage2::calendar() const
{
    return ui->calendar;
}

void CMyPropertyPage2::showEvent(QShowEvent* event)
{
    if (!opened) {
        opened = true;
        (page.ShowsCanada() ? ui->canadaRadio : ui->unitedStatesRadio)->setChecked(true);
        page.dateAccepted = false;
        ui->calendar->SetCalendarYear(page.pageYear);
        ui->calendar->SetCalendarMonth(page.pageMonth);
        ui->calendar->SetCalendarDay(page.pageDay);
    }
    QWidget::showEvent(event);
}

void CMyPropertyPage2::OnOK()
{
    if (!opened)
        return;
    ui->calendar->CommitTypedYear();
    ui->calendar->SetCalendarFlag(false);
    AcceptDateCountryPage(page, ui->calendar->GetCalendarYear(), ui->calendar->GetCalendarMonth(),
        ui->calendar->GetCalendarDay());
}

CMyPropertyPage3::CMyPropertyPage3(ConfigStore& settings, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CMyPropertyPage3>())
    , store(settings)
{
    ui->setupUi(this);
    const bool protect = PasswordProtectOn(store);
    ui->passwordProtectCheck->setChecked(protect);
    ui->backgroundCheck->setChecked(BackgroundOn(store));
    ui->canadianExactCheck->setChecked(CanadianExactOn(store));
    ui->setPasswordButton->setEnabled(protect);
    // Kept from the first version of the form; they do nothing.
    ui->externalBrowserCheck->hide();
    ui->colorPrintingCheck->hide();

    connect(ui->passwordProtectCheck, &QCheckBox::clicked, this, [this](bool on) {
        SetPasswordProtect(store, on);
        ui->setPasswordButton->setEnabled(on);
    });
    connect(ui->backgroundCheck, &QCheckBox::clicked, this,
        [this](bool on) { SetBackground(store, on); });
    connect(ui->canadianExactCheck, &QCheckBox::clicked, this,
        [this](bool on) { SetCanadianExact(store, on); });
    connect(ui->setPasswordButton, &QPushButton::clicked, this, &CMyPropertyPage3::OnSetPassword);
}

CMyPropertyPage3::~CMyPropertyPage3() = default;

void CMyPropertyPage3::OnSetPassword()
{
    CChangePasswordDlg change(store, this);
    change.exec();
}

CMyPropertySheet::CMyPropertySheet(ConfigStore& store, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("preferencesSheet"));
    setWindowTitle(tr("Settings"));
    SetUpFormFrame(this);

    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("preferencesTabs"));
    // Every page's tab in view at once, as a property sheet shows them.
    pageTabs->setUsesScrollButtons(false);
    dateCountry = new CMyPropertyPage2;
    preferences = new CMyPropertyPage3(store);
    pageTabs->addTab(dateCountry, tr("Date and Country"));
    pageTabs->addTab(preferences, tr("Preferences"));

    buttonBox = SetUpSheetButtons(this, pageTabs);
}

CMyPropertySheet::~CMyPropertySheet() = default;

void CMyPropertySheet::accept()
{
    dateCountry->OnOK();
    QDialog::accept();
}

} // namespace tallymere
