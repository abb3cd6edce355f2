/*
 * Ties the planner's widgets to the RetirementModel. An event reads the edits through
 * ReadControls, passes them to one call of the model and puts the returned display on the form
 * through Show. Show is also where a recalculation leaves the form, into the grid and to
 * storeToDocument. While Show writes, the flag showing keeps the resulting text signals from
 * starting another recalculation. Plan files, printing and the simulation go through the same
 * reading and showing.
 */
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
// The headings in the constructor must number as many as this, since the loop over them runs to
// it; PrintTo uses it as the last column of the print area.
constexpr int kGridColumns = 4;
} // namespace

CRetirementDlg::CRetirementDlg(ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , store(configStore)
    , ui(std::make_unique<Ui::CRetirementDlg>())
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    // Must come before any use of edits: the look-ups below, by kind and by field, work on what is
    // bound here.
    edits.Bind(this, kRetirementEdits);

    CVCF1* g = ui->projectionGrid;
    g->SetColumnCount(kGridColumns);
    const QString headings[]
        = { tr("Age"), tr("Annual Contribution"), tr("Total Contribution"), tr("Total Value") };
    for (int c = 1; c <= kGridColumns; ++c)
        g->SetColumnHeading(c, headings[c - 1]);
    g->SetCornerHeading(tr("Year"));
    g->setAccessibleName(tr("Year-by-year projection"));

    for (QLineEdit* e : edits.EditsOf({ EditKind::Result }))
        MarkResultEdit(e);

    ui->requiredPercentSpin->Place(ui->requiredPercentEdit, 0, 100);
    ui->inflationSpin->Place(ui->inflationEdit, 0, 100);
    ui->returnSpin->Place(ui->returnEdit, 0, 100);
    // The same limits as in ReadControls, so the arrows cannot step to a number of years that the
    // check refuses.
    ui->yearsSpin->Place(ui->yearsEdit, kMinYearsToRetirement, kMaxYearsToRetirement);
    ui->residualYearsSpin->Place(ui->residualYearsEdit, 0, kMaxResidualYears);

    // Enabled by SetUpdateProfile: the form alone has no document to run the sheet on.
    ui->updateProfileButton->setEnabled(false);
    // The function is looked up at the click, so SetUpdateProfile can give or replace it later
    // without connecting again.
    connect(ui->updateProfileButton, &QPushButton::clicked, this, [this] {
        if (updateProfile)
            updateProfile();
    });

    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kRetirementHelpTopic; });

    // Leaving an amount runs its rule, and it recalculates as it is typed; the years too,
    // which leaving checks. Leaving the required income (read-only) recalculates.
    for (QLineEdit* e : edits.EditsOf({ EditKind::Amount }))
        e->installEventFilter(this);
    for (RetirementField field : { RetirementField::RequiredIncome, RetirementField::Years })
        edits[field]->installEventFilter(this);
    for (QLineEdit* e : edits.EditsOf({ EditKind::Amount }))
        connect(e, &QLineEdit::textChanged, this,
            [this, field = *edits.FieldOf(e)] { OnTextUpdated(field); });
    connect(ui->yearsEdit, &QLineEdit::textChanged, this,
        [this] { OnTextUpdated(RetirementField::Years); });
    connect(ui->residualYearsEdit, &QLineEdit::textChanged, this,
        &CRetirementDlg::OnResidualYearsChanged);
    // clicked comes from the user only; setChecked in Show and OnIndexed does not emit it, so
    // writing the box never toggles the model.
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

// Defined here, where Ui::CRetirementDlg is complete; in the header unique_ptr could not delete
// it.
CRetirementDlg::~CRetirementDlg() = default;

// An empty function takes the action away again and disables the button.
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
    // Results gives these figures back unchanged unless "Finished" replaces them.
    finished = figures;
    Show(m.Open(figures, planDate, age));
}

// Reads the whole form or nothing: one edit that fails gives an empty result, and the callers then
// leave the model alone. WithMessages is for leaving a field and for the buttons, Silent for each
// keystroke.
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
        // The range is compared by hand here because the exchange functions used above would put
        // up a message in the middle of typing. A years text that is no number in range only means
        // no recalculation for this keystroke.
        const auto years = ParseIntegerText(ui->yearsEdit->text());
        const auto residualYears = ParseIntegerText(ui->residualYearsEdit->text());
        if (!years || !residualYears || *years < kMinYearsToRetirement
            || *years > kMaxYearsToRetirement)
            return std::nullopt;
        in.yearsToRetirement = *years;
        in.residualYears = *residualYears;
    }
    if (!edits.ReadTexts(in, check == YearsCheck::WithMessages))
        return std::nullopt;
    return in;
}

// Puts a display of the model on the form. The edits are written first, under the guard; the grid
// and the document follow only when the display carries a recalculation.
void CRetirementDlg::Show(const RetirementDisplay& d)
{
    // Texts written here are the form's own, not the user typing: they recalculate
    // nothing.
    showing = true;
    edits.Show(d);
    ui->indexedCheck->setChecked(d.indexed);
    // Not every display brings spin positions; without them the arrows keep the ones they have.
    if (d.spins) {
        ui->returnSpin->SetPos(d.spins->averageReturn);
        ui->requiredPercentSpin->SetPos(d.spins->requiredPercent);
        ui->inflationSpin->SetPos(d.spins->inflation);
        ui->yearsSpin->SetPos(d.yearsToRetirement);
        ui->residualYearsSpin->SetPos(d.residualYears);
    }
    showing = false;
    // stored marks a recalculation. The grid and the document are brought up to date together, so
    // neither shows figures the other lacks; a form without a document leaves storeToDocument
    // empty.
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
        // Grid rows count from 1 and the vector from 0, so row 1 shows d.rows[0]. With no rows the
        // loop does not run and the grid is left empty.
        const ProjectionRow& row = d.rows[static_cast<std::size_t>(i - 1)];
        g->SetRowHeading(i, QString::fromStdString(row.year));
        // The column numbers follow the headings set in the constructor, 1 for the age to 4 for
        // the total value; moving a heading means changing its number here too.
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
    // The display goes up before the message, so the form already holds the model's answer when
    // the user reads why a figure was refused.
    Show(d);
    if (!d.refused)
        return;
    for (const auto& typed : kRetirementTypedFields) {
        // The refusal names a limit, not a field, so the field is found by its limit. If two
        // fields had the same one, the first in the table would get the message.
        if (RetirementFieldLimit(typed.field) == d.refused) {
            FailExchange(edits[typed.field], FigureLimitMessage(*d.refused));
            return;
        }
    }
}

void CRetirementDlg::OnTextUpdated(RetirementField field)
{
    // The text was written by Show. Going on would send the form's own output back to the model as
    // if it had been typed.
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
    // The click has already turned the box. When the edits cannot be read the model has not
    // followed, so the box goes back to the model's state.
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
    // Whatever is done on leaving, the event still goes on to QDialog below. The years need no
    // recalculation here because typing them has already made one through OnTextUpdated.
    OnLeavingField(this, event, handlingFocus, [&] {
        const auto field = edits.FieldOf(watched);
        if (!field)
            return;
        if (*field == RetirementField::Years)
            ReadControls(YearsCheck::WithMessages); // the check and its message only
        else
            OnLeaveField(*field);
    });
    return QDialog::eventFilter(watched, event);
}

// The focus may still be in an edit when printing starts, in which case its leaving rule has not
// run yet. With the focus anywhere but in a typed field nothing happens.
void CRetirementDlg::SettleFocusedField()
{
    QWidget* focused = QApplication::focusWidget();
    for (const auto& typed : kRetirementTypedFields) {
        if (focused == edits[typed.field]) {
            OnLeaveField(typed.field);
            return;
        }
    }
}

bool CRetirementDlg::ReadPlan(const Bytes& bytes)
{
    const auto plan = ReadRetirementPlan(bytes);
    // Refused before the model is touched, so a file that is no plan leaves the form as it was.
    if (!plan)
        return false;
    Show(m.OpenPlan(*plan));
    return true;
}

bool CRetirementDlg::SaveFile(const QString& path)
{
    // Checked before the file is touched: a refused edit leaves an existing file at path alone.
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
    // The print area is taken from the selection, so the whole grid is selected first. The last
    // line of this method shrinks the selection to the bottom right cell, or the whole grid would
    // stay selected after printing.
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
    // Must come first: the plan name and the printed summary are both taken from the model, which
    // has to hold the last typed figure by then.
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
    // Showing the calculation also stores it through storeToDocument, so the model and the
    // document are both up to date when the simulation form reads them.
    Show(m.Calculate(*in));
    if (uncertainReturns)
        uncertainReturns();
}

// The only place that replaces finished after Initialize. A refused edit returns before accept, so
// the form stays open.
void CRetirementDlg::OnFinished()
{
    const auto in = ReadControls(YearsCheck::WithMessages);
    if (!in)
        return;
    finished = m.Finish(*in);
    accept();
}

} // namespace tallymere
