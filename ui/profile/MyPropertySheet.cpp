/*
 * Builds the tabbed settings dialog and carries its values between the controls and two
 * destinations. The date page works on its page struct, which the caller fills before the first
 * show and reads after OK. The calendar is loaded from that struct in showEvent and read back in
 * OnOK, which the sheet's accept calls. The other two pages write to the ConfigStore from their
 * click and choice handlers, so cancelling the sheet does not take those changes back.
 */
#include "ui/profile/MyPropertySheet.h"

#include "core/profile/PreferencesModel.h"
#include "core/support/AmountText.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/widgets/Msacal70.h"
#include "ui/profile/ChangePasswordDlg.h"
#include "ui_MyPropertyPage2.h"
#include "ui_MyPropertyPage3.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tallymere {
namespace {

// 1234.57 as the format shows an amount.
QString ShownAmountIn(const QLocale& locale)
{
    return QString::fromStdString(WithMarks(FormatAmount(1234.567), MarksOf(locale)));
}

} // namespace

CMyPropertyPage2::CMyPropertyPage2(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CMyPropertyPage2>())
{
    ui->setupUi(this);
    ui->calendar->setAccessibleName(tr("Current date"));
    // The radios are connected to clicked, which setChecked does not emit, so showEvent can select
    // the stored country without writing it back into page. A user's click changes page at once,
    // but the caller still decides whether to use it.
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
    // A page in a tab widget gets a show event each time its tab comes forward. Loading the
    // controls on the first one alone keeps a date the user has picked, then left for another tab
    // and come back to.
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
    // A page that was never shown has not loaded its calendar from page, so reading the calendar
    // here would replace the caller's date with whatever the widget started with.
    if (!opened)
        return;
    // This has to come before the getters below, so that a year still being typed is part of the
    // date that is read.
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
    // The stored settings go into the boxes before the handlers are connected, and setChecked does
    // not emit clicked in any case, so opening the page writes nothing to the store.
    const bool protect = PasswordProtectOn(store);
    ui->passwordProtectCheck->setChecked(protect);
    ui->backgroundCheck->setChecked(BackgroundOn(store));
    ui->canadianExactCheck->setChecked(CanadianExactOn(store));
    ui->setPasswordButton->setEnabled(protect);
    // Kept from the first version of the form; they do nothing.
    ui->externalBrowserCheck->hide();
    ui->colorPrintingCheck->hide();

    // The bool is the box's state after the click. The button follows it, so a password can be set
    // only while protection is on.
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
    // The form lives on the stack and exec blocks until it closes. Its result is not needed,
    // because the form itself stores the new hash on OK.
    CChangePasswordDlg change(store, this);
    change.exec();
}

CLanguagePage::CLanguagePage(ConfigStore& settings, QWidget* parent)
    : QWidget(parent)
    , store(settings)
    , language(new QComboBox(this))
    , numberFormat(new QComboBox(this))
{
    language->setObjectName(QStringLiteral("languageCombo"));
    numberFormat->setObjectName(QStringLiteral("numberFormatCombo"));
    language->addItem(tr("As the system"), QString());
    // The language names bypass tr, so they read the same whatever language the sheet is shown in.
    language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    language->addItem(QStringLiteral("Fran\u00E7ais"), QStringLiteral("fr"));
    numberFormat->addItem(tr("As the system"), QString());
    // The list of format names ends with a null pointer, which stops the loop. Each entry keeps
    // the plain name as its data; that name, not the label, is what gets stored.
    for (const char* const* name = kKnownNumberFormats; *name; ++name) {
        const QLocale locale(QString::fromLatin1(*name));
        // The format's own name and a figure in it, as the user will see them.
        numberFormat->addItem(QStringLiteral("%1, %2 (%3)")
                                  .arg(locale.nativeLanguageName(), locale.nativeTerritoryName(),
                                      ShownAmountIn(locale)),
            QString::fromLatin1(*name));
    }
    // findData gives -1 for a stored choice that is not in the list, and max turns that into 0,
    // the "As the system" entry. A stored "de", for example, would show as entry 0 while the store
    // keeps "de" until the user picks something.
    language->setCurrentIndex(
        std::max(0, language->findData(QString::fromStdString(LanguageChoice(store)))));
    numberFormat->setCurrentIndex(
        std::max(0, numberFormat->findData(QString::fromStdString(NumberFormatChoice(store)))));

    auto* form = new QFormLayout(this);
    auto* languageLabel = new QLabel(tr("&Language:"), this);
    languageLabel->setBuddy(language);
    auto* formatLabel = new QLabel(tr("&Number format:"), this);
    formatLabel->setBuddy(numberFormat);
    form->addRow(languageLabel, language);
    form->addRow(formatLabel, numberFormat);
    auto* note = new QLabel(tr("A change applies at the next start of Tallymere."), this);
    note->setObjectName(QStringLiteral("nextStartLabel"));
    note->setWordWrap(true);
    form->addRow(note);

    // activated is emitted for a choice by the user, not for setCurrentIndex, so the selections
    // made above are not written back.
    connect(language, &QComboBox::activated, this,
        [this] { SetLanguageChoice(store, language->currentData().toString().toStdString()); });
    connect(numberFormat, &QComboBox::activated, this, [this] {
        SetNumberFormatChoice(store, numberFormat->currentData().toString().toStdString());
    });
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
    // The pages are created without a parent; addTab gives them to the tab widget, which then owns
    // and deletes them.
    dateCountry = new CMyPropertyPage2;
    preferences = new CMyPropertyPage3(store);
    pageTabs->addTab(dateCountry, tr("Date and Country"));
    languageChoice = new CLanguagePage(store);
    pageTabs->addTab(preferences, tr("Preferences"));
    pageTabs->addTab(languageChoice, tr("Language"));

    buttonBox = SetUpSheetButtons(this, pageTabs);
}

CMyPropertySheet::~CMyPropertySheet() = default;

void CMyPropertySheet::accept()
{
    // The date page is read before the dialog closes, so page is complete by the time exec returns
    // to the caller.
    dateCountry->OnOK();
    QDialog::accept();
}

} // namespace tallymere
