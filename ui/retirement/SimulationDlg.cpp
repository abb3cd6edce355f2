/*
 * Runs the simulation of returns on a worker thread and shows its outcome as a grid of yearly
 * bands, a fan chart and a few lines of text. OnRun has the model check the inputs, StartRun
 * starts the thread, and the worker posts its progress and result back as queued calls, so that
 * widgets and model are touched on the form's thread alone. Each posted call carries the number of
 * its run, and one from a run that is over is dropped. StopRun ends the thread before the form
 * closes or is destroyed.
 */
#include "ui/retirement/SimulationDlg.h"

#include "core/document/CorvaleDoc.h"
#include "core/retirement/RetirementModel.h"
#include "core/retirement/SimulationFields.h"
#include "core/support/AmountText.h"
#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormHost.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/retirement/FanChart.h"
#include "ui_SimulationDlg.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

namespace tallymere {

namespace {

constexpr int kSimulationHelpTopic = 5010;
// Must equal the number of headings in the constructor, whose loop runs to it; it is also passed
// on when the grid is printed.
constexpr int kGridColumns = 6;
// Turns the share done into a position of the bar: 0.25 becomes 250.
constexpr int kProgressSteps = 1000;
// A run shorter than this (the defaults take a few hundredths of a second) shows no bar.
constexpr int kProgressDelayMs = 250;

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// The context "Model" must stay the one used in the list below, or the texts collected there are
// not found.
QString ModelText(const char* text)
{
    return QCoreApplication::translate("Model", text);
}

} // namespace

// The model's texts this form shows, listed for lupdate: its messages, whole or as
// patterns (core/retirement/SimulationModel.cpp), and the saving's placeholder.
extern const char* const kSimulationTextsForTranslation[];
// The extern line above gives the array external linkage, which a const at namespace scope lacks
// by itself. The English text is the key of the translation, so an entry has to follow the model's
// wording to the letter, markers included.
const char* const kSimulationTextsForTranslation[] = {
    QT_TRANSLATE_NOOP("Model", "Cancelled."),
    QT_TRANSLATE_NOOP("Model", "No saving reaches the target chance."),
    QT_TRANSLATE_NOOP("Model", "The paths must be a whole number from %1 to %2."),
    QT_TRANSLATE_NOOP("Model", "The seed must be a whole number from 0 to 2147483647."),
    QT_TRANSLATE_NOOP("Model", "The volatility must be from 0 to 100 %."),
    QT_TRANSLATE_NOOP("Model", "The target chance must be from 1 to 99 %."),
    QT_TRANSLATE_NOOP("Model", "The yearly saving must be a number not below 0."),
    QT_TRANSLATE_NOOP("Model", "The volatility must be a finite number, not \"%1\"."),
    QT_TRANSLATE_NOOP("Model", "The target chance must be a finite number, not \"%1\"."),
    QT_TRANSLATE_NOOP("Model", "The yearly saving must be a finite number, not \"%1\"."),
    QT_TRANSLATE_NOOP("Model", "The yearly saving %1 is outside %2 to %3"),
};

namespace {

// An amount of the core in the number format, with its "$" where the format puts it.
QString Money(const std::string& amountText)
{
    return ShownFigures("$" + amountText);
}

QString Figure(double value)
{
    return ShownFigures(FormatAmount(value));
}

} // namespace

CSimulationDlg::CSimulationDlg(ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , store(configStore)
    , ui(std::make_unique<Ui::CSimulationDlg>())
{
    ui->setupUi(this);
    SetUpFormFrame(this);

    CVCF1* g = ui->bandsGrid;
    g->SetColumnCount(kGridColumns);
    const QString headings[]
        = { tr("No."), tr("Age"), tr("Mean"), tr("10th"), tr("Median"), tr("90th") };
    for (int c = 1; c <= kGridColumns; ++c)
        g->SetColumnHeading(c, headings[c - 1]);
    g->SetCornerHeading(tr("Year"));
    // The year's number from 1, first in the CSV export.
    g->SetNumberColumn(1);
    g->setAccessibleName(tr("Balance by year: mean and percentiles"));
    g->SetFileStore(&store);

    for (QLineEdit* e : { ui->savingUsedEdit, ui->savingForTargetEdit })
        MarkResultEdit(e);
    ui->savingEdit->setAccessibleName(tr("Own yearly saving amount"));
    ui->chanceLabel->setAccessibleName(tr("Chance of success"));
    ui->progressBar->setAccessibleName(tr("Simulation progress"));
    ui->fanChart->setAccessibleName(tr("Fan chart of the balance by year"));
    // The chart takes no keys; the grid under it holds the same figures for the keyboard.
    ui->fanChart->setFocusPolicy(Qt::NoFocus);
    ui->cancelButton->setEnabled(false);
    // Shown only while a run lasts longer than a moment; its place is kept meanwhile.
    QSizePolicy kept = ui->progressBar->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    ui->progressBar->setSizePolicy(kept);
    ui->progressBar->hide();

    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kSimulationHelpTopic; });

    ui->staleLabel->setAccessibleName(tr("Results out of date"));
    ui->staleLabel->hide();
    // A figure typed after a run: the results are of other inputs until the next run.
    for (QLineEdit* e :
        { ui->volatilityEdit, ui->pathsEdit, ui->seedEdit, ui->targetEdit, ui->savingEdit })
        connect(e, &QLineEdit::textEdited, this, [this] { ShowStale(m.InputsChanged().stale); });

    connect(ui->runButton, &QPushButton::clicked, this, &CSimulationDlg::OnRun);
    // Only asks for the end. The worker still posts its result, so a cancelled run finishes
    // through OnRunDone like any other.
    connect(ui->cancelButton, &QPushButton::clicked, this, [this] { cancelRun = true; });
    connect(ui->ownSavingCheck, &QCheckBox::clicked, this, &CSimulationDlg::OnOwnSaving);
    // One button of the pair is enough, as it toggles whichever way the choice goes. It also
    // toggles when Show sets it, which OnView has to tell apart from a click.
    connect(ui->realRadio, &QRadioButton::toggled, this, &CSimulationDlg::OnView);
    connect(ui->printButton, &QPushButton::clicked, this, &CSimulationDlg::OnPrint);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CSimulationDlg::accept);
}

// The worker uses this form and its cancelRun, and destroying a std::thread that is still joinable
// ends the program, so it is joined first.
CSimulationDlg::~CSimulationDlg()
{
    StopRun();
}

CVCF1* CSimulationDlg::grid() const
{
    return ui->bandsGrid;
}

CFanChart* CSimulationDlg::chart() const
{
    return ui->fanChart;
}

// Starts the first run at once and returns while it is still going; until it is done the form
// shows what the model opened with. finished begins as the figures given, so Results has an answer
// even if none are read later.
void CSimulationDlg::Initialize(const SimulationFigures& figures, const SimulationPlan& plan)
{
    finished = figures;
    Show(m.Open(figures, plan));
    OnRun();
}

// The amounts go through a reader that remembers a failure, so all three are read before ok()
// decides. Paths and seed are handed on as typed, since the model judges them in Prepare and has
// the messages for it.
std::optional<SimulationModel::Inputs> CSimulationDlg::ReadControls(bool withMessages) const
{
    SimulationModel::Inputs in;
    AmountEditReader amounts(withMessages);
    in.volatilityText = amounts(ui->volatilityEdit);
    in.pathsText = TextOf(ui->pathsEdit);
    in.seedText = TextOf(ui->seedEdit);
    in.targetText = amounts(ui->targetEdit);
    in.ownSaving = ui->ownSavingCheck->isChecked();
    in.savingText = amounts(ui->savingEdit);
    in.real = ui->realRadio->isChecked();
    if (!amounts.ok())
        return std::nullopt;
    return in;
}

void CSimulationDlg::Show(const SimulationModel::Display& d)
{
    // Setting a radio button below emits toggled. Without this flag OnView would call the model
    // and Show again from inside Show.
    showing = true;
    ShowText(ui->volatilityEdit, d.volatilityText);
    ShowText(ui->pathsEdit, d.pathsText);
    ShowText(ui->seedEdit, d.seedText);
    ShowText(ui->targetEdit, d.targetText);
    ui->ownSavingCheck->setChecked(d.ownSaving);
    ShowText(ui->savingEdit, d.savingText);
    ui->savingEdit->setEnabled(d.savingEnabled);
    (d.real ? ui->realRadio : ui->nominalRadio)->setChecked(true);
    ui->chanceLabel->setText(ShownFigures(d.chanceText));
    ui->neverRunsOutLabel->setText(ShownFigures(d.neverRunsOutText));
    // The line needs a completed run that the display still has a chance for; without one, or
    // after a cancelled run, it is blank.
    const auto& r = m.lastResult();
    ui->runOutLabel->setText(
        r && !r->cancelled && !d.chanceText.empty() ? RunOutLine(r->runOut) : QString());
    ShowStale(d.stale);
    ShowText(ui->savingUsedEdit, d.savingUsedText);
    // This value is a sentence and not an amount, so it is translated instead of going through the
    // number format.
    if (d.savingForTargetText == kNoSavingForTarget)
        ui->savingForTargetEdit->setText(ModelText(kNoSavingForTarget));
    else
        ShowText(ui->savingForTargetEdit, d.savingForTargetText);
    ui->messageLabel->setText(ShownText(d.messageParts));
    showing = false;
    FillResults(d);
}

void CSimulationDlg::ShowStale(bool stale)
{
    ui->staleLabel->setText(stale
            ? tr("The inputs have changed since this run: Run to bring the results up to date.")
            : QString());
    ui->staleLabel->setVisible(stale);
}

// Asks for the smallest share first: if not even 10 % of futures run out, half of them cannot
// either. With p10 at 78, p50 at 86 and p90 empty the line reads "10 % of futures by age 78, half
// by 86, 90 % never".
QString CSimulationDlg::RunOutLine(const RunOutAges& ages)
{
    // "Runs out: 10 % of futures by age 78, half by 86, 90 % by 95"; the first share
    // that never runs out ends the line with "never".
    if (!ages.p10)
        return tr("Runs out: 10 % of futures never");
    if (!ages.p50)
        return tr("Runs out: 10 % of futures by age %1, half never").arg(*ages.p10);
    if (!ages.p90)
        return tr("Runs out: 10 % of futures by age %1, half by %2, 90 % never")
            .arg(*ages.p10)
            .arg(*ages.p50);
    return tr("Runs out: 10 % of futures by age %1, half by %2, 90 % by %3")
        .arg(*ages.p10)
        .arg(*ages.p50)
        .arg(*ages.p90);
}

// Fills the grid and the chart from the same display, so they cannot disagree. Empty bands leave
// no rows and clear the chart.
void CSimulationDlg::FillResults(const SimulationModel::Display& d)
{
    CVCF1* g = ui->bandsGrid;
    g->BeginUpdate();
    g->SetRowCount(static_cast<int>(d.bands.size()));
    for (int i = 1; i <= static_cast<int>(d.bands.size()); ++i) {
        const YearBand& b = d.bands[static_cast<std::size_t>(i - 1)];
        g->SetRowHeading(i, QString::number(b.year));
        // Column numbers follow the headings of the constructor, from 1 for the year's number to 6
        // for the 90th percentile.
        g->SetCellNumber(i, 1, b.t);
        g->SetCellNumber(i, 2, b.age);
        g->SetCellNumber(i, 3, b.mean);
        g->SetCellNumber(i, 4, b.p10);
        g->SetCellNumber(i, 5, b.p50);
        g->SetCellNumber(i, 6, b.p90);
    }
    g->EndUpdate();
    ui->fanChart->SetBands(d.bands, d.planLine, d.real);
}

void CSimulationDlg::OnRun()
{
    // One run at a time: a second would share cancelRun and the thread member with the first.
    if (running)
        return;
    const auto in = ReadControls();
    if (!in)
        return;
    const std::optional<SimulationModel::Request> request = m.Prepare(*in);
    // No request means the model refused an input; its display already holds the message, so
    // showing it is all that is left to do.
    if (!request) {
        Show(m.display());
        return;
    }
    StartRun(*request);
}

void CSimulationDlg::StartRun(const SimulationModel::Request& request)
{
    // Assigning to a std::thread that is still joinable ends the program. The join also has to
    // come before cancelRun is cleared, or an old worker told to stop could miss it and run on.
    if (worker.joinable())
        worker.join();
    cancelRun = false;
    const int run = ++runNumber;
    SetRunning(true);
    // The timer is not stopped when a run ends, so it checks whether its own run is still going.
    // If run 1 ends after 100 ms and run 2 starts at 150, the timer of run 1 finds runNumber at 2
    // and leaves the bar to the timer of run 2, due at 400.
    QTimer::singleShot(kProgressDelayMs, this, [this, run] {
        if (run == runNumber && running)
            ui->progressBar->show();
    });
    // The thread has its own copy of the request and touches no widget. What it has to say goes
    // through invokeMethod with a queued connection, which runs the call in the form's event loop.
    worker = std::thread([this, request, run] {
        SimulationControl control;
        control.cancel = &cancelRun;
        control.progress = [this, run](double share) {
            QMetaObject::invokeMethod(
                this, [this, run, share] { OnProgress(run, share); }, Qt::QueuedConnection);
        };
        SimulationResult result = SimulateReturns(request.plan, request.settings, control);
        // Posted last, and queued calls to one object arrive in the order they were posted, so the
        // progress calls of this run come before its result.
        QMetaObject::invokeMethod(
            this, [this, run, result = std::move(result)] { OnRunDone(run, result); },
            Qt::QueuedConnection);
    });
}

void CSimulationDlg::OnProgress(int run, double share)
{
    // Progress queued before a run was stopped can arrive afterwards and must not move the bar of
    // the next one.
    if (run == runNumber && running)
        ui->progressBar->setValue(static_cast<int>(share * kProgressSteps));
}

void CSimulationDlg::OnRunDone(int run, const SimulationResult& result)
{
    // A stopped run may already have queued its result. If run 3 is stopped, StopRun raises
    // runNumber to 4, and the result marked 3 ends here.
    if (run != runNumber || !running)
        return;
    // Posting this call was the thread's last act, so the wait is short.
    if (worker.joinable())
        worker.join();
    SetRunning(false);
    Show(m.Finished(result));
}

// Waits for the worker, so the flag must be raised before the join. The worker only queues its
// calls and never waits for the form's thread, so the two cannot block each other. Does nothing
// when no run was started.
void CSimulationDlg::StopRun()
{
    if (worker.joinable()) {
        cancelRun = true;
        worker.join();
    }
    if (running) {
        ++runNumber; // what the run still posts is dropped
        SetRunning(false);
    }
}

void CSimulationDlg::SetRunning(bool on)
{
    running = on;
    ui->runButton->setEnabled(!on);
    ui->cancelButton->setEnabled(on);
    // Set back at the start and at the end of a run, so the bar never appears with the position of
    // an earlier one.
    ui->progressBar->setValue(0);
    if (!on)
        ui->progressBar->hide();
    if (!on && ui->cancelButton->hasFocus())
        ui->runButton->setFocus();
}

void CSimulationDlg::OnOwnSaving()
{
    if (const auto in = ReadControls())
        Show(m.ChooseOwnSaving(ui->ownSavingCheck->isChecked(), *in));
    if (ui->ownSavingCheck->isChecked()) {
        // Comes after Show, which enables the edit; a disabled edit would not take the focus.
        ui->savingEdit->setFocus();
        ui->savingEdit->selectAll();
    }
}

void CSimulationDlg::OnView()
{
    // Changes only the money the balances are shown in; no new run is started.
    if (!showing)
        Show(m.ChooseView(ui->realRadio->isChecked()));
}

// Builds the text printed with both the grid and the chart. The figures come from the model and
// not from the edits, and a line near the end says so when the inputs have changed since the run.
QString CSimulationDlg::SummaryText() const
{
    const SimulationModel::Display& d = m.display();
    const auto& r = m.lastResult();
    if (!r || r->cancelled)
        return tr("Uncertain Returns: no result yet.");
    const SimulationFigures& f = m.figures();
    const SimulationPlan& p = m.plan();
    QStringList lines;
    lines << tr("Uncertain Returns: %1 paths, volatility %2 % a year, seed %3.")
                 .arg(r->paths)
                 .arg(Figure(f.volatility))
                 .arg(f.seed);
    // The income is followed by " rising with inflation" or by nothing, so %8 directly follows %7
    // and the phrase brings its own space. A plan that does not count its residual is printed as
    // leaving 0.
    lines << tr("The plan: a yearly saving of %1 for %2 years on %3 saved now, an average "
                "return of %4 % and inflation of %5 %; then %6 years of an income of %7%8, "
                "leaving %9.")
                 .arg(Money(d.savingUsedText))
                 .arg(p.yearsToRetirement)
                 .arg(Money(FormatAmount(p.currentSaved)))
                 .arg(Figure(p.averageReturn))
                 .arg(Figure(p.inflation))
                 .arg(p.retirementYears)
                 .arg(Money(FormatAmount(p.incomeAtRetirement)))
                 .arg(p.indexed ? tr(" rising with inflation") : QString())
                 .arg(Money(FormatAmount(p.countsResidual ? p.residual : 0)));
    // Both texts go in with one call of arg, so nothing in the first can be taken for the marker
    // of the second.
    lines << tr("Chance of success: %1 with a yearly saving of %2.")
                 .arg(ShownFigures(d.chanceText), Money(d.savingUsedText));
    lines << tr("Never runs out: %1.").arg(ShownFigures(d.neverRunsOutText));
    lines << RunOutLine(r->runOut) + QLatin1Char('.');
    // A run need not find a saving that reaches the target; the line is then left out.
    if (r->savingForTarget)
        lines << tr("Yearly saving for a %1 % chance: %2.")
                     .arg(Figure(f.target), Money(d.savingForTargetText));
    lines << ModelText(kChanceDefinition);
    lines << ModelText(kVaryingReturnsNote);
    lines << ModelText(kModelOmissions);
    lines << (d.real ? tr("Balances in today's money.")
                     : tr("Balances in the money of each year."));
    if (d.stale)
        lines << tr("The inputs have changed since this run.");
    return lines.join(QLatin1Char('\n'));
}

void CSimulationDlg::PrintTo(PrintJob& job)
{
    const QString summary = SummaryText();
    // Announced before the grid prints, because the page numbers on the grid's pages already need
    // the chart's page in their total.
    job.PlanPages(1); // the chart's page, after the grid's
    // The summary's figures are in the number format already: printed as they are.
    ui->bandsGrid->RunPrintSequence(job, kGridColumns, summary, true);
    ui->fanChart->PrintTo(job, summary);
}

void CSimulationDlg::OnPrint()
{
    // An empty job means that nothing is to be printed, for instance from a replaced
    // startPrintJob.
    std::unique_ptr<PrintJob> job
        = startPrintJob ? startPrintJob() : PrintJob::Start(this, false, windowTitle(), &store);
    if (job)
        PrintTo(*job);
}

// Both accept and Escape end here, so this one place stops the run and takes the figures. The run
// is stopped first, so no result can change the form while it closes.
void CSimulationDlg::done(int result)
{
    StopRun();
    // "Finished" with a refused amount stays open on its message; a cancel closes.
    const bool accepted = result == QDialog::Accepted;
    // Messages appear only for "Finished". On a cancel, readable figures are still taken over,
    // while unreadable ones leave finished as it was.
    if (const auto in = ReadControls(accepted))
        finished = m.Finish(*in);
    else if (accepted)
        return;
    QDialog::done(result);
}

void RunSimulationForm(FormHost& host, const RetirementModel& planner, QWidget* parent)
{
    CSimulationDlg form(host.Store(), parent);
    // Starts the first run before exec; its result is queued and is handled once exec runs the
    // event loop.
    form.Initialize(SimulationFiguresOf(host.Document()), SimulationPlanOf(planner));
    form.exec();
    // The result of exec is not looked at: the figures go into the document after a cancel as
    // well, as done has settled them in both cases.
    StoreSimulationFigures(form.Results(), host.Document());
}

} // namespace tallymere
