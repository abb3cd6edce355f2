/*
 * Runs the four-tab profile form on top of a ProfileSheetModel. The pages read their widgets into
 * a ProfileInputs, the model takes it and answers with a ProfileDisplay, and the page concerned is
 * shown again from that. This happens when a page is activated, when an amount edit loses the
 * focus and when a page is left. Each of these events reads all the pages, so an amount refused on
 * one of them stops the event. activeIndex names the page whose leaving step is still due, and is
 * -1 until the first show.
 */
#include "ui/profile/ProfileSheet1.h"

#include "core/profile/ProfileFields.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/EditBinding.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui_ProfilePage1.h"
#include "ui_ProfilePage2.h"
#include "ui_ProfilePage3.h"
#include "ui_ProfilePage4.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tallymere {

namespace { } // namespace

CProfilePage1::CProfilePage1(CProfileSheet1& sheet)
    : ui(std::make_unique<Ui::CProfilePage1>())
{
    ui->setupUi(this);
    // The age edit takes digits only; the range is checked on leaving the page.
    ui->ageEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    // The spin stops at kMaxSpinAge, while a typed age is checked against kMaxAge, so the two
    // limits have to be kept in mind separately.
    ui->ageSpin->Place(ui->ageEdit, kMinAge, kMaxSpinAge);
    connect(ui->maleRadio, &QRadioButton::clicked, this,
        [&sheet] { sheet.OnChooseGender(kGenderMale); });
    connect(ui->femaleRadio, &QRadioButton::clicked, this,
        [&sheet] { sheet.OnChooseGender(kGenderFemale); });
}

CProfilePage1::~CProfilePage1() = default;

// The age is left out on purpose of this reading: the sheet fills it from the model, and CheckAge
// replaces it with the typed one when the page is left.
void CProfilePage1::ReadControls(ProfileInputs& inputs) const
{
    inputs.name = ui->nameEdit->text().toStdString();
}

void CProfilePage1::Show(const ProfileDisplay& display)
{
    ShowText(ui->nameEdit, display.name);
    ShowText(ui->ageEdit, display.ageText);
    (display.female ? ui->femaleRadio : ui->maleRadio)->setChecked(true);
}

void CProfilePage1::FocusFirstField()
{
    ui->nameEdit->setFocus(Qt::OtherFocusReason);
    ui->nameEdit->selectAll();
}

bool CProfilePage1::CheckAge(ProfileInputs& inputs)
{
    // The validator lets an empty edit through, so that case is decided here too. On failure
    // inputs keeps the age it came with.
    const auto age = ExchangeIntInRange(ui->ageEdit, kMinAge, kMaxAge);
    if (!age)
        return false;
    inputs.age = *age;
    return true;
}

CProfileAmountPage::CProfileAmountPage(CProfileSheet1& owner, ProfilePage which)
    : sheet(owner)
    , page(which)
{ }

void CProfileAmountPage::BindAmountEdits()
{
    // names and fields grow in step, so index i means the same line in both. The pairing below
    // relies on BindEdits returning the edits in the order of names.
    std::vector<const char*> names;
    std::vector<ProfileField> fields;
    for (const ProfileAmountLine& line : kProfileAmountLines) {
        if (line.page == page) {
            names.push_back(line.widget);
            fields.push_back(line.field);
        }
    }
    const std::vector<QLineEdit*> found = BindEdits(this, names);
    for (std::size_t i = 0; i < found.size(); ++i) {
        edits.emplace_back(found[i], fields[i]);
        // The filter is how the page learns that an edit has lost the focus; see eventFilter.
        found[i]->installEventFilter(this);
    }
}

void CProfileAmountPage::AddTotalEdit(QLineEdit* edit)
{
    MarkResultEdit(edit);
}

bool CProfileAmountPage::ReadControls(ProfileInputs& inputs) const
{
    // One reader serves all the edits and is asked for its verdict at the end. After a refusal
    // inputs may hold a mixture of figures, so the caller must discard it.
    AmountEditReader amounts;
    for (const auto& [edit, field] : edits)
        inputs[field] = amounts(edit);
    return amounts.ok();
}

void CProfileAmountPage::Show(const ProfileDisplay& display)
{
    for (const auto& [edit, field] : edits)
        ShowText(edit, display[field]);
}

bool CProfileAmountPage::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(nullptr, event, handlingFocus, [&] {
        // Turns the watched edit back into its field, since the sheet and the model know fields,
        // not widgets.
        for (const auto& [edit, field] : edits) {
            if (edit == watched) {
                sheet.OnLeaveField(field);
                break;
            }
        }
    });
    // The base filter's answer is passed on, so the edit still handles the focus event itself.
    return QWidget::eventFilter(watched, event);
}

CProfilePage2::CProfilePage2(CProfileSheet1& owner)
    : CProfileAmountPage(owner, ProfilePage::Income)
    , ui(std::make_unique<Ui::CProfilePage2>())
{
    ui->setupUi(this);
    BindAmountEdits();
    AddTotalEdit(ui->totalIncomeEdit);
}

CProfilePage2::~CProfilePage2() = default;

void CProfilePage2::Show(const ProfileDisplay& display)
{
    CProfileAmountPage::Show(display);
    ShowText(ui->totalIncomeEdit, display.totalIncomeText);
}

CProfilePage3::CProfilePage3(CProfileSheet1& owner)
    : CProfileAmountPage(owner, ProfilePage::Assets)
    , ui(std::make_unique<Ui::CProfilePage3>())
{
    ui->setupUi(this);
    BindAmountEdits();
    AddTotalEdit(ui->totalAssetsEdit);
}

CProfilePage3::~CProfilePage3() = default;

void CProfilePage3::Show(const ProfileDisplay& display)
{
    CProfileAmountPage::Show(display);
    ShowText(ui->totalAssetsEdit, display.totalAssetsText);
}

CProfilePage4::CProfilePage4(CProfileSheet1& owner)
    : CProfileAmountPage(owner, ProfilePage::Debt)
    , ui(std::make_unique<Ui::CProfilePage4>())
{
    ui->setupUi(this);
    BindAmountEdits();
    AddTotalEdit(ui->totalDebtEdit);
    AddTotalEdit(ui->netWorthEdit);
}

CProfilePage4::~CProfilePage4() = default;

void CProfilePage4::Show(const ProfileDisplay& display)
{
    // The base class fills the amounts and this page adds its two results. Net worth has its edit
    // here alone, so a change made on another tab appears when Activate shows this page again.
    CProfileAmountPage::Show(display);
    ShowText(ui->totalDebtEdit, display.totalDebtText);
    ShowText(ui->netWorthEdit, display.netWorthText);
}

CProfileSheet1::CProfileSheet1(CCorvaleDoc& doc, QWidget* parent)
    : QDialog(parent)
    , sheetModel(doc)
{
    setObjectName(QStringLiteral("profileSheet"));
    setWindowTitle(tr("Profile"));
    SetUpFormFrame(this);

    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("profileTabs"));
    // Every page's tab in view at once, as a property sheet shows them.
    pageTabs->setUsesScrollButtons(false);
    general = new CProfilePage1(*this);
    income = new CProfilePage2(*this);
    assets = new CProfilePage3(*this);
    debt = new CProfilePage4(*this);
    // The order of the tabs must match the values of ProfilePage, because Activate and
    // LeaveActivePage cast a tab index straight to that type.
    pageTabs->addTab(general, tr("General Information"));
    pageTabs->addTab(income, tr("Financial Information"));
    pageTabs->addTab(assets, tr("Assets"));
    pageTabs->addTab(debt, tr("Debt"));

    buttonBox = SetUpSheetButtons(this, pageTabs);
    // Connected after the tabs are in place, because adding the first tab already changes the
    // current index.
    connect(pageTabs, &QTabWidget::currentChanged, this, &CProfileSheet1::OnCurrentChanged);
}

CProfileSheet1::~CProfileSheet1() = default;

void CProfileSheet1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // True on the first show alone, so showing the sheet again neither reactivates the page nor
    // moves the focus.
    if (activeIndex < 0) {
        Activate(pageTabs->currentIndex());
        if (activeIndex == static_cast<int>(ProfilePage::General))
            general->FocusFirstField();
    }
}

std::optional<ProfileInputs> CProfileSheet1::ReadControls() const
{
    ProfileInputs inputs;
    // Starts from the age the model holds, as the text in the age edit has not been checked yet.
    inputs.age = sheetModel.Figures().age;
    general->ReadControls(inputs);
    // The || stops at the first page that refuses an amount, so the pages after it are not read
    // and add no message of their own.
    if (!income->ReadControls(inputs) || !assets->ReadControls(inputs)
        || !debt->ReadControls(inputs))
        return std::nullopt;
    return inputs;
}

// Only the page the event belongs to is shown again: the other pages keep what the user
// has typed into them and not yet left.
void CProfileSheet1::ShowPage(ProfilePage page, const ProfileDisplay& display)
{
    if (!sheetModel.IsOpen(page))
        return;
    switch (page) {
    case ProfilePage::General:
        general->Show(display);
        return;
    case ProfilePage::Income:
        income->Show(display);
        return;
    case ProfilePage::Assets:
        assets->Show(display);
        return;
    case ProfilePage::Debt:
        debt->Show(display);
        return;
    }
}

void CProfileSheet1::Activate(int index)
{
    if (index < 0)
        return;
    // Set before the reading, so the page counts as active, with its leaving step due, even when a
    // refused amount keeps it from being shown again.
    activeIndex = index;
    const auto page = static_cast<ProfilePage>(index);
    if (const auto inputs = ReadControls())
        ShowPage(page, sheetModel.ActivatePage(page, *inputs));
}

bool CProfileSheet1::LeaveActivePage()
{
    if (activeIndex < 0)
        return true;
    const auto page = static_cast<ProfilePage>(activeIndex);
    const auto read = ReadControls();
    if (!read)
        return false;
    ProfileInputs inputs = *read;
    // Puts the typed age over the model's. With 40 in the model and 41 in the edit, ReadControls
    // gives 40, CheckAge makes it 41, and LeavePage receives 41.
    if (page == ProfilePage::General && !general->CheckAge(inputs))
        return false;
    ShowPage(page, sheetModel.LeavePage(page, inputs));
    return true;
}

void CProfileSheet1::OnCurrentChanged(int index)
{
    // switching is set while this method moves the tabs itself, so the signals from those moves
    // end here. Before the first show there is no page to leave.
    if (switching || index == activeIndex || activeIndex < 0)
        return;
    if (activeIndex == static_cast<int>(ProfilePage::General)) {
        // The age is checked with its page on screen, so the message can hand the focus
        // back to the edit; a bad age keeps the page.
        switching = true;
        // The tab widget has already moved when the signal arrives. Going from tab 0 to tab 2, it
        // is put back to 0 for the check, then sent on to 2; after a bad age it simply stays at 0,
        // which activeIndex still says.
        pageTabs->setCurrentIndex(activeIndex);
        switching = false;
        if (!LeaveActivePage())
            return;
        switching = true;
        pageTabs->setCurrentIndex(index);
        switching = false;
    } else {
        LeaveActivePage();
    }
    Activate(index);
}

void CProfileSheet1::OnLeaveField(ProfileField field)
{
    if (const auto inputs = ReadControls())
        ShowPage(PageOf(field), sheetModel.LeaveField(field, *inputs));
}

void CProfileSheet1::OnChooseGender(std::int32_t gender)
{
    // The clicked radio already shows the choice; the name and age stay as typed.
    sheetModel.ChooseGender(gender);
}

void CProfileSheet1::accept()
{
    // Finish takes no inputs, so the model must first receive the latest figures through the
    // leaving step. A bad age or a refused amount keeps the sheet open.
    if (!LeaveActivePage())
        return;
    sheetModel.Finish();
    QDialog::accept();
}

void CProfileSheet1::reject()
{
    // The model puts its figures back before the dialog closes, so code running after exec sees
    // the restored document.
    sheetModel.Cancel();
    QDialog::reject();
}

} // namespace tallymere
