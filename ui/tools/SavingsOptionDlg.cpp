#include "ui/tools/SavingsOptionDlg.h"

#include "core/document/CorvaleDoc.h"
#include "ui/platform/form/FormHost.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/tools/EffectiveRateDlg.h"
#include "ui/tools/SavingsDlg.h"
#include "ui_SavingsOptionDlg.h"

namespace tallymere {

CSavingsOptionDlg::CSavingsOptionDlg(CCorvaleDoc& document, ConfigStore& settings, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CSavingsOptionDlg>())
    , doc(document)
    , store(settings)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    SetUpHelpKey(this, [] { return kSavingsHelpTopic; });
    connect(
        ui->interestRateButton, &QPushButton::clicked, this, &CSavingsOptionDlg::RunEffectiveRate);
    connect(
        ui->oneTimeButton, &QPushButton::clicked, this, [this] { RunSavings(OneTimeInvestment); });
    connect(
        ui->annualButton, &QPushButton::clicked, this, [this] { RunSavings(AnnualInvestment); });
    connect(ui->howMuchButton, &QPushButton::clicked, this, [this] { RunSavings(SavingsGoal); });
    connect(ui->finishedButton, &QPushButton::clicked, this, &QDialog::accept);
}

CSavingsOptionDlg::~CSavingsOptionDlg() = default;

// The chooser reappears with the keyboard: without this, a desktop that does not hand
// the focus back to the window under a closed dialog leaves the Alt+letter keys dead.
void CSavingsOptionDlg::TakeBackFocus()
{
    raise();
    activateWindow();
}

void CSavingsOptionDlg::RunEffectiveRate()
{
    CEffectiveRateDlg form(store, this);
    form.Initialize(EffectiveRateFiguresFrom(doc));
    const int result = form.exec();
    TakeBackFocus();
    if (result != QDialog::Accepted)
        return;
    StoreEffectiveRateFigures(form.Results(), doc);
    if (figuresStored)
        figuresStored();
}

void CSavingsOptionDlg::RunSavings(SavingsMode mode)
{
    CSavingsDlg form(store, this);
    form.Initialize(mode, SavingsFiguresFrom(doc, mode));
    const int result = form.exec();
    TakeBackFocus();
    if (result != QDialog::Accepted)
        return;
    StoreSavingsFigures(form.Results(), mode, doc);
    if (figuresStored)
        figuresStored();
}

void RunSavingsCommand(FormHost& host)
{
    // The chooser's own result means nothing: each calculator has already stored its
    // fields when it was finished.
    host.RunCalculatorForm<CSavingsOptionDlg>(
        FormHost::FormData::Document,
        [&host](CSavingsOptionDlg& chooser) {
            chooser.figuresStored = [&host] { host.SaveDocumentToStore(); };
        },
        [](CSavingsOptionDlg&) {}, host.Document(), host.Store(), host.Window());
}

} // namespace tallymere
