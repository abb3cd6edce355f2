#include "ui/retirement/RetirementDlg.h"

#include "core/retirement/RetirementFields.h"
#include "core/retirement/RetirementFile.h"
#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui_RetirementDlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPalette>

namespace tallymere {

// A plan is a hundred bytes and a few texts; nothing this program writes comes near the
// limit.
const FileKind kRetirementFile { "ret",
    QT_TRANSLATE_NOOP("tallymere::FileHelper", "Retirement Files (*.ret)"), 1 << 20, true };

namespace {

constexpr int kRetirementHelpTopic = 5002;
constexpr int kGridColumns = 4;
std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

} // namespace

CRetirementDlg::CRetirementDlg(ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , store(configStore)
    , ui(std::make_unique<Ui::CRetirementDlg>())
{
    ui->setupUi(this);
    SetUpFormFrame(this);

    CVCF1* g = ui->projectionGrid;
    g->SetColumnCount(kGridColumns);
    const QString headings[]
        = { tr("Age"), tr("Annual Contribution"), tr("Total Contribution"), tr("Total Value") };
    for (int c = 1; c <= kGridColumns; ++c)
        g->SetColumnHeading(c, headings[c - 1]);
    g->SetCornerHeading(tr("Year"));
    g->setAccessibleName(tr("Year-by-year projection"));

    for (QLineEdit* e : { ui->requiredIncomeEdit, ui->incomeAtRetirementEdit,
             ui->annualContributionEdit, ui->totalSavedEdit })
        MarkResultEdit(e);

    ui->requiredPercentSpin->Place(ui->requiredPercentEdit, 0, 100);
    ui->inflationSpin->Place(ui->inflationEdit, 0, 100);
    ui->returnSpin->Place(ui->returnEdit, 0, 100);
    ui->yearsSpin->Place(ui->yearsEdit, kMinYearsToRetirement, kMaxYearsToRetirement);
    ui->residualYearsSpin->Place(ui->residualYearsEdit, 0, kMaxResidualYears);

    // Enabled by SetUpdateProfile: the form alone has no document to run the sheet on.
    ui->updateProfileButton->setEnabled(false);
    connect(ui->updateProfileButton, &QPushButton::clicked, this, [this] {
        if (updateProfile)
            updateProfile();
    });

    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kRetirementHelpTopic; });

    const std::pair<QLineEdit*, RetirementField> fields[] = {
        { ui->currentIncomeEdit, RetirementField::CurrentIncome },
        { ui->requiredPercentEdit, RetirementField::RequiredPercent },
        { ui->requiredIncomeEdit, RetirementField::RequiredIncome },
        { ui->currentSavedEdit, RetirementField::CurrentSaved },
        { ui->inflationEdit, RetirementField::Inflation },
        { ui->returnEdit, RetirementField::Return },
        { ui->residualEdit, RetirementField::Residual },
        { ui->yearsEdit, RetirementField::Years },
    };
    for (const auto& [edit, field] : fields) {
        edit->installEventFilter(this);
        if (field != RetirementField::RequiredIncome)
            connect(edit, &QLineEdit::textChanged, this,
                [this, field = field] { OnTextUpdated(field); });
    }
    connect(ui->residualYearsEdit, &QLineEdit::textChanged, this,
        &CRetirementDlg::OnResidualYearsChanged);
    connect(ui->indexedCheck, &QCheckBox::clicked, this, &CRetirementDlg::OnIndexed);
    connect(ui->calculateButton, &QPushButton::clicked, this, &CRetirementDlg::OnCalculate);
    connect(ui->openButton, &QPushButton::clicked, this, &CRetirementDlg::OnOpen);
    connect(ui->saveButton, &QPushButton::clicked, this, &CRetirementDlg::OnSave);
    connect(ui->printButton, &QPushButton::clicked, this, &CRetirementDlg::OnPrint);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CRetirementDlg::OnFinished);
    ui->uncertainReturnsButton->setEnabled(false);
    connect(ui->uncertainReturnsButton, &QPushButton::clicked, this,
        &CRetirementDlg::OnUncertainReturns);
}

CRetirementDlg::~CRetirementDlg() = default;

void CRetirementDlg::SetUpdateProfile(std::function<void()> run)
{
    updateProfile = std::move(run);
    ui->updateProfileButton->setEnabled(static_cast<bool>(updateProfile));
}

void CRetirementDlg::SetUncertainReturns(std::function<void()> run)
{
    uncertainReturns = std::move(run);
    ui->uncertainReturnsButton->setEnabled(static_cast<bool>(uncertainReturns));
}

CVCF1* CRetirementDlg::grid() const
{
    return ui->projectionGrid;
}

void CRetirementDlg::Initialize(
    const RetirementFigures& figures, std::int64_t planDate, std::int32_t age)
{
    finished = figures;
    Show(m.Open(figures, planDate, age));
}

QLineEdit* CRetirementDlg::EditOf(RetirementField field) const
{
    switch (field) {
    case RetirementField::PlanName:
        return ui->planNameEdit;
    case RetirementField::CurrentIncome:
        return ui->currentIncomeEdit;
    case RetirementField::RequiredPercent:
        return ui->requiredPercentEdit;
    case RetirementField::RequiredIncome:
        return ui->requiredIncomeEdit;
    case RetirementField::CurrentSaved:
        return ui->currentSavedEdit;
    case RetirementField::Inflation:
        return ui->inflationEdit;
    case RetirementField::Return:
        return ui->returnEdit;
    case RetirementField::Residual:
        return ui->residualEdit;
    case RetirementField::Years:
        return ui->yearsEdit;
    case RetirementField::ResidualYears:
        return ui->residualYearsEdit;
    }
    return nullptr;
}

std::optional<RetirementInputs> CRetirementDlg::ReadControls(YearsCheck check)
{
    RetirementInputs in;
    if (check == YearsCheck::WithMessages) {
        const auto years
            = ExchangeIntInRange(ui->yearsEdit, kMinYearsToRetirement, kMaxYearsToRetirement);
        if (!years)
            return std::nullopt;
        const auto residualYears = ExchangeInt(ui->residualYearsEdit);
        if (!residualYears)
            return std::nullopt;
        in.yearsToRetirement = *years;
        in.residualYears = *residualYears;
    } else {
        const auto years = ParseIntegerText(ui->yearsEdit->text());
        const auto residualYears = ParseIntegerText(ui->residualYearsEdit->text());
        if (!years || !residualYears || *years < kMinYearsToRetirement
            || *years > kMaxYearsToRetirement)
            return std::nullopt;
        in.yearsToRetirement = *years;
        in.residualYears = *residualYears;
    }
    in.planName = TextOf(ui->planNameEdit);
    AmountEditReader amounts(check == YearsCheck::WithMessages);
    in.currentIncomeText = amounts(ui->currentIncomeEdit);
    in.requiredPercentText = amounts(ui->requiredPercentEdit);
    in.currentSavedText = amounts(ui->currentSavedEdit);
    in.inflationText = amounts(ui->inflationEdit);
    in.returnText = amounts(ui->returnEdit);
    in.residualText = amounts(ui->residualEdit);
    if (!amounts.ok())
        return std::nullopt;
    return in;
}

void CRetirementDlg::Show(const RetirementDisplay& d)
{
    // Texts written here are the form's own, not the user typing: they recalculate
    // nothing.
    showing = true;
    ShowText(ui->planNameEdit, d.planName);
    ShowText(ui->currentIncomeEdit, d.currentIncomeText);
    ShowText(ui->requiredPercentEdit, d.requiredPercentText);
    ShowText(ui->requiredIncomeEdit, d.requiredIncomeText);
    ShowText(ui->currentSavedEdit, d.currentSavedText);
    ShowText(ui->incomeAtRetirementEdit, d.incomeAtRetirementText);
    ShowText(ui->inflationEdit, d.inflationText);
    ShowText(ui->returnEdit, d.returnText);
    ShowText(ui->residualEdit, d.residualText);
    ShowText(ui->annualContributionEdit, d.annualContributionText);
    ShowText(ui->totalSavedEdit, d.totalSavedText);
    if (ParseIntegerText(ui->yearsEdit->text()) != d.yearsToRetirement)
        SetIntegerText(ui->yearsEdit, d.yearsToRetirement);
    if (ParseIntegerText(ui->residualYearsEdit->text()) != d.residualYears)
        SetIntegerText(ui->residualYearsEdit, d.residualYears);
    ui->indexedCheck->setChecked(d.indexed);
    if (d.spins) {
        ui->returnSpin->SetPos(d.spins->averageReturn);
        ui->requiredPercentSpin->SetPos(d.spins->requiredPercent);
        ui->inflationSpin->SetPos(d.spins->inflation);
        ui->yearsSpin->SetPos(d.yearsToRetirement);
        ui->residualYearsSpin->SetPos(d.residualYears);
    }
    showing = false;
    if (d.stored) {
        FillGrid(d);
        if (storeToDocument)
            storeToDocument(*d.stored);
    }
}

void CRetirementDlg::FillGrid(const RetirementDisplay& d)
{
    CVCF1* g = ui->projectionGrid;
    g->BeginUpdate();
    g->SetRowCount(static_cast<int>(d.rows.size()));
    for (int i = 1; i <= static_cast<int>(d.rows.size()); ++i) {
        const ProjectionRow& row = d.rows[static_cast<std::size_t>(i - 1)];
        g->SetRowHeading(i, QString::fromStdString(row.year));
        g->SetCellNumber(i, 4, row.totalValue);
        g->SetCellNumber(i, 2, row.annualContribution);
        g->SetCellNumber(i, 3, row.totalContribution);
        g->SetCellNumber(i, 1, row.age);
    }
    g->EndUpdate();
}

void CRetirementDlg::OnLeaveField(RetirementField field)
{
    if (const auto in = ReadControls(YearsCheck::WithMessages))
        ShowRefusing(m.LeaveField(field, *in));
}

void CRetirementDlg::ShowRefusing(const RetirementDisplay& d)
{
    Show(d);
    if (!d.refused)
        return;
    for (const auto& typed : kRetirementTypedFields) {
        if (RetirementFieldLimit(typed.field) == d.refused) {
            FailExchange(EditOf(typed.field), FigureLimitMessage(*d.refused));
            return;
        }
    }
}

void CRetirementDlg::OnTextUpdated(RetirementField field)
{
    if (showing)
        return;
    if (const auto in = ReadControls(YearsCheck::Silent))
        Show(m.TextUpdated(field, *in));
}

void CRetirementDlg::OnResidualYearsChanged()
{
    if (showing)
        return;
    if (const auto in = ReadControls(YearsCheck::Silent))
        Show(m.ChangeResidualYears(*in));
}

void CRetirementDlg::OnIndexed()
{
    if (const auto in = ReadControls(YearsCheck::WithMessages))
        Show(m.ToggleIndexed(*in));
    else
        ui->indexedCheck->setChecked(m.Show().indexed);
}

void CRetirementDlg::OnCalculate()
{
    if (const auto in = ReadControls(YearsCheck::WithMessages))
        ShowRefusing(m.Calculate(*in));
}

bool CRetirementDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [&] {
        for (RetirementField field : { RetirementField::CurrentIncome,
                 RetirementField::RequiredPercent, RetirementField::RequiredIncome,
                 RetirementField::CurrentSaved, RetirementField::Inflation, RetirementField::Return,
                 RetirementField::Residual, RetirementField::Years }) {
            if (watched != EditOf(field))
                continue;
            if (field == RetirementField::Years)
                ReadControls(YearsCheck::WithMessages); // the check and its message only
            else
                OnLeaveField(field);
        }
    });
    return QDialog::eventFilter(watched, event);
}

void CRetirementDlg::SettleFocusedField()
{
    QWidget* focused = QApplication::focusWidget();
    for (const auto& typed : kRetirementTypedFields) {
        if (focused == EditOf(typed.field)) {
            OnLeaveField(typed.field);
            return;
        }
    }
}

bool CRetirementDlg::ReadPlan(const Bytes& bytes)
{
    const auto plan = ReadRetirementPlan(bytes);
    if (!plan)
        return false;
    Show(m.OpenPlan(*plan));
    return true;
}

bool CRetirementDlg::SaveFile(const QString& path)
{
    const auto in = ReadControls(YearsCheck::WithMessages);
    if (!in)
        return false;
    return WriteRecordFile(
        this, path, [this, &in] { return WriteRetirementPlan(m.SavePlan(*in)); });
}

bool CRetirementDlg::OpenFile(const QString& path)
{
    return ReadRecordFile(
        this, path, kRetirementFile, [this](const Bytes& bytes) { return ReadPlan(bytes); });
}

void CRetirementDlg::OnSave()
{
    const auto in = ReadControls(YearsCheck::WithMessages);
    if (!in)
        return;
    SaveRecordFile(
        this, store, kRetirementFile, [this, &in] { return WriteRetirementPlan(m.SavePlan(*in)); });
}

void CRetirementDlg::OnOpen()
{
    OpenRecordFile(
        this, store, kRetirementFile, [this](const Bytes& bytes) { return ReadPlan(bytes); });
}

void CRetirementDlg::PrintTo(PrintJob& job)
{
    CVCF1* g = ui->projectionGrid;
    const int rows = g->GetRowCount();
    g->SelectRange(1, 1, rows, kGridColumns);
    g->SetPrintAreaFromSelection();
    g->SetPrintGridLines(true);
    g->SetPrintCenterHorizontally(false);
    g->SetPrintRowHeadings(true);
    g->SetPrintColumnHeadings(true);
    // In the user's language, the figures in the number format once.
    g->SetPrintHeader(ShownText(m.SummaryParts()), true);
    g->PrintSheet(job);
    g->SelectRange(rows, kGridColumns, rows, kGridColumns);
}

void CRetirementDlg::OnPrint()
{
    SettleFocusedField();
    std::unique_ptr<PrintJob> job = startPrintJob
        ? startPrintJob()
        : PrintJob::Start(this, false, QString::fromStdString(m.Show().planName), &store);
    if (job)
        PrintTo(*job);
}

// The simulation starts from the figures on show, so they are calculated first.
void CRetirementDlg::OnUncertainReturns()
{
    const auto in = ReadControls(YearsCheck::WithMessages);
    if (!in)
        return;
    Show(m.Calculate(*in));
    if (uncertainReturns)
        uncertainReturns();
}

void CRetirementDlg::OnFinished()
{
    const auto in = ReadControls(YearsCheck::WithMessages);
    if (!in)
        return;
    finished = m.Finish(*in);
    accept();
}

} // namespace tallymere
