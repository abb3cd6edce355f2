/*
 * Puts a mortgage or loan on screen and keeps it in step with its model. Most actions take the
 * same path: ReadControls gathers the bound edits, one model call applies the rule for that
 * action, and Show writes out the resulting display, refilling the schedule grid only when the
 * schedule has changed. Initialize sets the mode that titles, help topic and file kind depend on.
 * The dialogs opened from here work on the figures the model holds after that path has run, and
 * the extra payments plan is kept beside the model.
 */
#include "ui/mortgage/MortgageDlg.h"

#include "core/mortgage/LoanCostFields.h"
#include "core/mortgage/RefinanceFields.h"
#include "core/tools/LoanAnalysisFields.h"
#include "ui/mortgage/AdvancedDlg.h"
#include "ui/mortgage/GraphDlg.h"
#include "ui/mortgage/LoanCostsDlg.h"
#include "ui/mortgage/PrepaymentPlanDlg.h"
#include "ui/mortgage/ScenariosDlg.h"
#include "ui/mortgage/SetDateDlg.h"
#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/FileHelper.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/tools/LoanAnalysisDlg.h"
#include "ui_MortgageDlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPalette>

namespace tallymere {

namespace {

constexpr int kMortgageHelpTopic = 32774;
constexpr int kLoanHelpTopic = 5001;

using Field = MortgageModel::Field;

// A result edit is read-only; it takes the window's background so the user sees at a
// glance which of principal and payment is typed and which is worked out.
void SetResultEdit(QLineEdit* edit, bool readOnly)
{
    // An edit is marked again only when its state changes. The property records that it has been
    // marked once; without that test, an edit whose read-only state already matched would never
    // get its first marking.
    if (edit->isReadOnly() == readOnly && edit->property("resultShown").isValid())
        return;
    edit->setProperty("resultShown", true);
    MarkResultEdit(edit, readOnly);
}

// Only a changed text is set, so the cursor and selection of an unchanged edit stay.
QString CoreText(const char* text)
{
    // The core's headings are plain English texts, translated here in this form's context.
    return QCoreApplication::translate("CMortgageDlg", text);
}

} // namespace

CMortgageDlg::CMortgageDlg(ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CMortgageDlg>())
    , store(configStore)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    edits.Bind(this, kMortgageEdits);
    // The spins are bound to the edits, so the edits have to be bound first.
    spins.Bind(this, kMortgageSpins, edits, [this](Field field) { OnSpinStep(field); });

    CVCF1* g = ui->scheduleGrid;
    const auto columns = ScheduleColumns();
    // The schedule's column list sets the count and the headings here and the values in FillGrid,
    // so a column added to it appears in both. List indexes start at 0 and grid columns at 1,
    // hence the + 1.
    g->SetColumnCount(static_cast<int>(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c)
        g->SetColumnHeading(static_cast<int>(c) + 1, CoreText(columns[c].heading));
    g->SetCornerHeading(CoreText(kScheduleRowHeading));
    g->SetFileStore(&store);

    // Update Profile is enabled by SetUpdateProfile: the form alone has no document to run
    // the sheet on.
    ui->updateProfileButton->setEnabled(false);
    connect(ui->updateProfileButton, &QPushButton::clicked, this, [this] {
        if (updateProfile)
            updateProfile();
    });

    // The help topic is given as a function because the mode is not known yet: it comes with
    // Initialize and is looked up when needed.
    SetUpCornerButtons(this, ui->calculatorButton, ui->helpButton, store,
        [this] { return m.display().isLoan ? kLoanHelpTopic : kMortgageHelpTopic; });

    // Leaving an amount or the term runs its rule; the title has none.
    for (QLineEdit* e : edits.EditsOf({ EditKind::Amount, EditKind::Int }))
        e->installEventFilter(this);

    // clicked reports only the user's choice, so Show can check these radios without running the
    // model again.
    connect(ui->weeklyRadio, &QRadioButton::clicked, this, [this] { OnFrequency(kWeekly); });
    connect(ui->biWeeklyRadio, &QRadioButton::clicked, this, [this] { OnFrequency(kBiWeekly); });
    connect(ui->monthlyRadio, &QRadioButton::clicked, this, [this] { OnFrequency(kMonthly); });
    connect(ui->paymentRadio, &QRadioButton::clicked, this, [this] { OnSolveFor(false); });
    connect(ui->principalRadio, &QRadioButton::clicked, this, [this] { OnSolveFor(true); });
    connect(ui->calculateButton, &QPushButton::clicked, this, &CMortgageDlg::OnCalculate);
    connect(ui->setDateButton, &QPushButton::clicked, this, &CMortgageDlg::OnSetDate);
    connect(ui->openButton, &QPushButton::clicked, this, &CMortgageDlg::OnOpen);
    connect(ui->saveButton, &QPushButton::clicked, this, &CMortgageDlg::OnSave);
    connect(ui->graphButton, &QPushButton::clicked, this, &CMortgageDlg::OnGraph);
    connect(ui->printButton, &QPushButton::clicked, this, &CMortgageDlg::OnPrint);
    connect(ui->advancedButton, &QPushButton::clicked, this, &CMortgageDlg::OnAdvanced);
    connect(ui->extraPaymentsButton, &QPushButton::clicked, this, &CMortgageDlg::OnExtraPayments);
    connect(ui->loanCostsButton, &QPushButton::clicked, this, &CMortgageDlg::OnLoanCosts);
    connect(ui->scenariosButton, &QPushButton::clicked, this, &CMortgageDlg::OnScenarios);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CMortgageDlg::OnFinished);
}

// Delegates first, so that the controls are bound and connected by the time the figures are shown.
CMortgageDlg::CMortgageDlg(
    const MortgageFigures& figures, ConfigStore& configStore, QWidget* parent)
    : CMortgageDlg(configStore, parent)
{
    Initialize(figures);
}

CMortgageDlg::~CMortgageDlg() = default;

void CMortgageDlg::SetUpdateProfile(std::function<void()> run)
{
    updateProfile = std::move(run);
    // An empty function disables the button again.
    ui->updateProfileButton->setEnabled(static_cast<bool>(updateProfile));
}

CVCF1* CMortgageDlg::grid() const
{
    return ui->scheduleGrid;
}

void CMortgageDlg::Initialize(const MortgageFigures& figures)
{
    if (figures.isLoan) {
        setWindowTitle(tr("Enter Loan Data"));
        ui->termLabel->setText(tr("Term:"));
        ui->titleLabel->setText(tr("Loan"));
    } else {
        setWindowTitle(tr("Enter Mortgage Data"));
        ui->termLabel->setText(tr("Amortization Period:"));
        ui->titleLabel->setText(tr("Mortgage"));
    }
    // Until the user finishes, results holds the figures the form was opened with.
    results = figures;
    Show(m.Open(figures));
}

std::optional<MortgageModel::Inputs> CMortgageDlg::ReadControls()
{
    // The term is exchanged first: when it is not a whole number nothing else is.
    MortgageModel::Inputs in;
    if (!edits.Read(in))
        return std::nullopt;
    // Tells the model which field the user is in. There is none when the focus is on a button or
    // another control without a bound edit.
    in.editing = edits.FieldOf(focusWidget());
    return in;
}

void CMortgageDlg::Show(const MortgageModel::Display& d)
{
    edits.Show(d);
    SetResultEdit(ui->principalEdit, d.principalReadOnly);
    SetResultEdit(ui->paymentEdit, d.paymentReadOnly);
    ui->weeklyRadio->setChecked(d.frequencyRadio == kWeekly);
    ui->biWeeklyRadio->setChecked(d.frequencyRadio == kBiWeekly);
    ui->monthlyRadio->setChecked(d.frequencyRadio == kMonthly);
    ui->paymentRadio->setChecked(!d.solveForPrincipal);
    ui->principalRadio->setChecked(d.solveForPrincipal);
    spins.Show(d);
    ui->startDateLabel->setText(
        tr("First payment: %1").arg(ShownDayText(d.startDateText, m.Figures().date)));
    ui->ratesLabel->setText(ShownText(d.ratesParts));
    // Filling the grid is skipped while its version matches the one filled in last, so leaving a
    // field that does not change the schedule costs little. A display without a grid leaves the
    // rows as they are.
    if (d.grid && d.scheduleVersion != gridVersion) {
        gridVersion = d.scheduleVersion;
        FillGrid(*d.grid);
    }
}

void CMortgageDlg::FillGrid(const AmortizationSchedule& s)
{
    CVCF1* g = ui->scheduleGrid;
    const auto columns = ScheduleColumns();
    g->BeginUpdate();
    g->SetRowCount(s.rows);
    // The schedule's labels and values are indexed by payment row from 1 to s.rows, as the grid's
    // rows are, so j serves both and index 0 is not used.
    for (int j = 1; j <= s.rows; ++j) {
        const auto i = static_cast<std::size_t>(j);
        g->SetRowHeading(j, QString::fromStdString(s.labels[i]));
        // Each column names the schedule member holding its values, which keeps figures and
        // headings in the same order.
        for (std::size_t c = 0; c < columns.size(); ++c)
            g->SetCellNumber(j, static_cast<int>(c) + 1, (s.*columns[c].values)[i]);
    }
    g->EndUpdate();
}

void CMortgageDlg::OnLeaveField(Field field)
{
    if (const auto in = ReadControls())
        Show(m.LeaveField(field, *in));
}

void CMortgageDlg::OnSpinStep(Field field)
{
    if (const auto in = ReadControls())
        Show(m.SpinStep(field, *in));
}

void CMortgageDlg::OnCalculate()
{
    if (const auto in = ReadControls())
        Show(m.Calculate(*in));
}

void CMortgageDlg::OnFrequency(std::int32_t code)
{
    if (const auto in = ReadControls())
        Show(m.ChooseFrequency(code, *in));
    else
        Show(m.display()); // the radio the model holds stays checked
}

void CMortgageDlg::OnSolveFor(bool principal)
{
    // The click has already moved the radio when the read fails, so the model's choice has to be
    // put back.
    if (const auto in = ReadControls())
        Show(m.ChooseSolveFor(principal, *in));
    else
        Show(m.display());
}

bool CMortgageDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [&] {
        if (const auto field = edits.FieldOf(watched))
            OnLeaveField(*field);
    });
    return QDialog::eventFilter(watched, event);
}

bool CMortgageDlg::OpenFile(const QString& path)
{
    // One dialog serves both modes, so the file kind is picked by the mode at the time of opening.
    const FileKind& kind = m.display().isLoan ? kLoanFile : kMortgageFile;
    const bool read = ReadRecordFile(
        this, path, kind, [this](const Bytes& bytes) { return m.OpenRecord(bytes); });
    // Runs whether or not the file was read; the model's display is what counts, and the caller
    // learns of a failure from the return value.
    ShowLoaded();
    return read;
}

void CMortgageDlg::OnOpen()
{
    const FileKind& kind = m.display().isLoan ? kLoanFile : kMortgageFile;
    OpenRecordFile(this, store, kind, [this](const Bytes& bytes) { return m.OpenRecord(bytes); });
    ShowLoaded();
}

void CMortgageDlg::OnSave()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // The edits are applied before the record is made, so the file matches the form even if the
    // last field was not left before Save was chosen.
    Show(m.Save(*in));
    const FileKind& kind = m.display().isLoan ? kLoanFile : kMortgageFile;
    SaveRecordFile(this, store, kind, [this] { return m.RecordBytes(); });
}

void CMortgageDlg::OnSetDate()
{
    // The dialog opens on the model's present start date, and cancelling it leaves date and
    // schedule as they were.
    const LocalDateTime start = m.StartDateParts();
    CSetDateDlg dialog(start.year, start.month, start.day, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m.SetDate(dialog.year, dialog.month, dialog.day);
    ShowLoaded();
}

// Figures loaded into the form start the grid over at its first payment.
void CMortgageDlg::ShowLoaded()
{
    Show(m.display());
    ui->scheduleGrid->scrollToTop();
}

void CMortgageDlg::RunGraph(const MortgageModel::Display& d, PrintJob* job)
{
    CGraphDlg graph(this);
    graph.SetSeries(d.graph, d.isLoan);
    // The job alone picks the mode: with one the chart is printed, without one it is shown to the
    // user.
    graph.printMode = job != nullptr;
    graph.printJob = job;
    graph.exec();
}

void CMortgageDlg::OnGraph()
{
    if (const auto in = ReadControls()) {
        // The model's Graph step runs first, since the series are taken from the display it
        // leaves.
        Show(m.Graph(*in));
        RunGraph(m.display(), nullptr);
    }
}

void CMortgageDlg::PrintTo(PrintJob& job)
{
    // OnPrint has already tested the controls, but they are read again here because the values are
    // needed and PrintTo can be called with a job of the caller's own.
    const auto in = ReadControls();
    if (!in)
        return;
    const MortgageModel::Display& d = m.Print(*in);
    Show(d);
    job.PlanPages(1); // the chart's page, after the grid's
    ui->scheduleGrid->RunPrintSequence(
        job, static_cast<int>(ScheduleColumns().size()), ShownText(d.printHeaderParts), true);
    RunGraph(d, &job);
}

void CMortgageDlg::OnPrint()
{
    // A term that is not a whole number stops Print before the printer is asked for, so
    // its message is not followed by a blank page.
    if (!ReadControls())
        return;
    std::unique_ptr<PrintJob> job = startPrintJob
        ? startPrintJob()
        : PrintJob::Start(this, false, ui->titleEdit->text(), &store);
    // No job means nothing is printed, and the form stays open as it was.
    if (job)
        PrintTo(*job);
}

void CMortgageDlg::OnAdvanced()
{
    const auto in = ReadControls();
    if (!in)
        return;
    const MortgageModel::Display& d = m.Advanced(*in);
    Show(d);
    // A copy: the answers of the dialogs are stored in it, and the model gets them only from
    // TakeAdvancedFigures at the end.
    MortgageFigures figures = m.Figures();
    if (d.isLoan) {
        LoanAnalysisFigures comparison = LoanAnalysisFiguresOf(figures);
        // Returning here skips that last step, so the model keeps the comparison it had.
        if (!RunLoanAnalysis(this, comparison, store))
            return;
        StoreLoanAnalysisFigures(comparison, figures);
    } else {
        RefinanceFigures refinance = RefinanceFiguresOf(figures);
        CurrentMortgage mortgage = MakeCurrentMortgage(d.paymentText, d.rateText, figures.payment,
            figures.annualRate, figures.isCanada, m.schedule());
        // MakeCurrentMortgage is not given this setting, so it is carried over separately from the
        // form's figures.
        mortgage.canadianExact = figures.canadianExact;
        // No result is tested here, unlike in the loan branch: whichever way the dialog closes,
        // the refinance figures go on to the model.
        RunMortgageAdvanced(this, mortgage, refinance, store);
        StoreRefinanceFigures(refinance, figures);
    }
    m.TakeAdvancedFigures(figures);
}

void CMortgageDlg::SetPlan(const PlanFigures& figures)
{
    plan = figures;
    // Setting the caption here keeps it right for both callers, the command that opens the form
    // and the planner below.
    ui->extraPaymentsButton->setText(
        PlanIsAttached(plan) ? tr("E&xtra Payments (on)...") : tr("E&xtra Payments..."));
}

void CMortgageDlg::OnExtraPayments()
{
    // The plan runs on the mortgage as Calculate leaves it.
    const auto in = ReadControls();
    if (!in)
        return;
    Show(m.Calculate(*in));
    CPrepaymentPlanDlg planner(m.Figures(), plan, store, this);
    // Cancelling the planner keeps the earlier plan and caption.
    if (planner.exec() == QDialog::Accepted)
        SetPlan(planner.Results());
}

void CMortgageDlg::OnLoanCosts()
{
    // The costs are of the loan as Calculate leaves it, with the plan kept so far.
    const auto in = ReadControls();
    if (!in)
        return;
    Show(m.Calculate(*in));
    CLoanCostsDlg costs(m.Figures(), plan, store, this);
    // The result is not needed: the costs form saves its own figures to the store and changes
    // nothing in this loan.
    costs.exec();
}

void CMortgageDlg::OnScenarios()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // Worked out at each call and not once beforehand, so after a variant has been taken into this
    // form, adding again gives the new term and rate.
    Show(m.Calculate(*in));
    // "Add" takes the loan as Calculate leaves it, with its plan and its loan costs.
    const auto current = [this] { return ScenarioOfLoan(m.Figures(), plan, store); };
    CScenariosDlg scenarios(current, store, this);
    // The variant chosen comes back into this form, calculated.
    scenarios.SetUseVariant([this](int years, double rate) {
        // Only the term and the rate change; the rest stays as the model holds it. The model is
        // opened directly and not through Initialize, which would also overwrite results before
        // the user has finished.
        MortgageFigures figures = m.Figures();
        figures.termYears = years;
        figures.annualRate = rate;
        Show(m.Open(figures));
    });
    scenarios.exec();
}

void CMortgageDlg::OnFinished()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // Besides Initialize, this is the one place that sets results, so a form closed in another way
    // still holds its opening figures there.
    results = m.Finish(*in);
    Show(m.display());
    accept();
}

} // namespace tallymere
