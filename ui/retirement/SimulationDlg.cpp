#include "ui/retirement/SimulationDlg.h"

#include "core/document/CorvaleDoc.h"
#include "core/retirement/RetirementModel.h"
#include "core/retirement/SimulationFields.h"
#include "core/support/AmountText.h"
#include "ui/platform/CornerButtons.h"
#include "ui/platform/FormFields.h"
#include "ui/platform/FormHost.h"
#include "ui/platform/FormWindow.h"
#include "ui/platform/NumberFormat.h"
#include "ui/platform/Printing.h"
#include "ui/platform/VCF1.h"
#include "ui/retirement/FanChart.h"
#include "ui_SimulationDlg.h"

#include <QMetaObject>
#include <QTimer>

namespace tallymere {

namespace {

constexpr int kSimulationHelpTopic = 5010;
constexpr int kGridColumns = 5;
constexpr int kProgressSteps = 1000;
// A run shorter than this (the defaults take a few hundredths of a second) shows no bar.
constexpr int kProgressDelayMs = 250;

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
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
    const QString headings[] = { tr("Age"), tr("Mean"), tr("10th"), tr("Median"), tr("90th") };
    for (int c = 1; c <= kGridColumns; ++c)
        g->SetColumnHeading(c, headings[c - 1]);
    g->SetCornerHeading(tr("Year"));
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

    connect(ui->runButton, &QPushButton::clicked, this, &CSimulationDlg::OnRun);
    connect(ui->cancelButton, &QPushButton::clicked, this, [this] { cancelRun = true; });
    connect(ui->ownSavingCheck, &QCheckBox::clicked, this, &CSimulationDlg::OnOwnSaving);
    connect(ui->realRadio, &QRadioButton::toggled, this, &CSimulationDlg::OnView);
    connect(ui->printButton, &QPushButton::clicked, this, &CSimulationDlg::OnPrint);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CSimulationDlg::accept);
}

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

void CSimulationDlg::Initialize(const SimulationFigures& figures, const SimulationPlan& plan)
{
    finished = figures;
    Show(m.Open(figures, plan));
    OnRun();
}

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
    showing = true;
    ShowText(ui->volatilityEdit, d.volatilityText);
    ShowText(ui->pathsEdit, d.pathsText);
    ShowText(ui->seedEdit, d.seedText);
    ShowText(ui->targetEdit, d.targetText);
    ui->ownSavingCheck->setChecked(d.ownSaving);
    ShowText(ui->savingEdit, d.savingText);
    ui->savingEdit->setEnabled(d.savingEnabled);
    (d.real ? ui->realRadio : ui->nominalRadio)->setChecked(true);
    ui->chanceLabel->setText(QString::fromStdString(d.chanceText));
    ShowText(ui->savingUsedEdit, d.savingUsedText);
    ShowText(ui->savingForTargetEdit, d.savingForTargetText);
    ui->messageLabel->setText(QString::fromStdString(d.message));
    showing = false;
    FillResults(d);
}

void CSimulationDlg::FillResults(const SimulationModel::Display& d)
{
    CVCF1* g = ui->bandsGrid;
    g->BeginUpdate();
    g->SetRowCount(static_cast<int>(d.bands.size()));
    for (int i = 1; i <= static_cast<int>(d.bands.size()); ++i) {
        const YearBand& b = d.bands[static_cast<std::size_t>(i - 1)];
        g->SetRowHeading(i, QString::number(b.year));
        g->SetCellNumber(i, 1, b.age);
        g->SetCellNumber(i, 2, b.mean);
        g->SetCellNumber(i, 3, b.p10);
        g->SetCellNumber(i, 4, b.p50);
        g->SetCellNumber(i, 5, b.p90);
    }
    g->EndUpdate();
    ui->fanChart->SetBands(d.bands, d.planLine, d.real);
}

void CSimulationDlg::OnRun()
{
    if (running)
        return;
    const auto in = ReadControls();
    if (!in)
        return;
    const std::optional<SimulationModel::Request> request = m.Prepare(*in);
    if (!request) {
        Show(m.display());
        return;
    }
    StartRun(*request);
}

void CSimulationDlg::StartRun(const SimulationModel::Request& request)
{
    if (worker.joinable())
        worker.join();
    cancelRun = false;
    const int run = ++runNumber;
    SetRunning(true);
    QTimer::singleShot(kProgressDelayMs, this, [this, run] {
        if (run == runNumber && running)
            ui->progressBar->show();
    });
    worker = std::thread([this, request, run] {
        SimulationControl control;
        control.cancel = &cancelRun;
        control.progress = [this, run](double share) {
            QMetaObject::invokeMethod(
                this, [this, run, share] { OnProgress(run, share); }, Qt::QueuedConnection);
        };
        SimulationResult result = SimulateReturns(request.plan, request.settings, control);
        QMetaObject::invokeMethod(
            this, [this, run, result = std::move(result)] { OnRunDone(run, result); },
            Qt::QueuedConnection);
    });
}

void CSimulationDlg::OnProgress(int run, double share)
{
    if (run == runNumber && running)
        ui->progressBar->setValue(static_cast<int>(share * kProgressSteps));
}

void CSimulationDlg::OnRunDone(int run, const SimulationResult& result)
{
    if (run != runNumber || !running)
        return;
    if (worker.joinable())
        worker.join();
    SetRunning(false);
    Show(m.Finished(result));
}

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
        ui->savingEdit->setFocus();
        ui->savingEdit->selectAll();
    }
}

void CSimulationDlg::OnView()
{
    if (!showing)
        Show(m.ChooseView(ui->realRadio->isChecked()));
}

QString CSimulationDlg::SummaryText() const
{
    const SimulationModel::Display& d = m.display();
    const auto& r = m.lastResult();
    if (!r || r->cancelled)
        return tr("Uncertain Returns: no result yet.");
    const SimulationFigures& f = m.figures();
    QString text = tr("Uncertain Returns: %1 paths, volatility %2 % a year, seed %3.")
                       .arg(r->paths)
                       .arg(QString::fromStdString(FormatAmount(f.volatility)))
                       .arg(f.seed);
    text += QLatin1Char('\n')
        + tr("Chance of success: %1 with a yearly saving of $%2.")
              .arg(QString::fromStdString(d.chanceText), QString::fromStdString(d.savingUsedText));
    if (r->savingForTarget)
        text += QLatin1Char('\n')
            + tr("Yearly saving for a %1 % chance: $%2.")
                  .arg(QString::fromStdString(FormatAmount(f.target)),
                      QString::fromStdString(d.savingForTargetText));
    text += QLatin1Char('\n')
        + (d.real ? tr("Balances in today's money.") : tr("Balances in the money of each year."));
    return text;
}

void CSimulationDlg::PrintTo(PrintJob& job)
{
    const QString summary = SummaryText();
    job.PlanPages(1); // the chart's page, after the grid's
    ui->bandsGrid->RunPrintSequence(job, kGridColumns, summary);
    ui->fanChart->PrintTo(job, summary);
}

void CSimulationDlg::OnPrint()
{
    std::unique_ptr<PrintJob> job
        = startPrintJob ? startPrintJob() : PrintJob::Start(this, false, windowTitle(), &store);
    if (job)
        PrintTo(*job);
}

void CSimulationDlg::done(int result)
{
    StopRun();
    // "Finished" with a refused amount stays open on its message; a cancel closes.
    const bool accepted = result == QDialog::Accepted;
    if (const auto in = ReadControls(accepted))
        finished = m.Finish(*in);
    else if (accepted)
        return;
    QDialog::done(result);
}

void RunSimulationForm(FormHost& host, const RetirementModel& planner, QWidget* parent)
{
    CSimulationDlg form(host.Store(), parent);
    form.Initialize(SimulationFiguresOf(host.Document()), SimulationPlanOf(planner));
    form.exec();
    StoreSimulationFigures(form.Results(), host.Document());
}

} // namespace tallymere
