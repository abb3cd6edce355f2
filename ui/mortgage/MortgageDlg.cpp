#include "ui/mortgage/MortgageDlg.h"

#include "ui/platform/FormWindow.h"

#include "core/mortgage/MortgageFile.h"
#include "core/support/AmountText.h"
#include "core/support/Dates.h"
#include "ui/mortgage/GraphDlg.h"
#include "ui/mortgage/SetDateDlg.h"
#include "ui/platform/CornerButtons.h"
#include "ui/platform/DataExchange.h"
#include "ui/platform/FileHelper.h"
#include "ui/platform/Printing.h"
#include "ui/platform/VCF1.h"
#include "ui_MortgageDlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

constexpr int kMortgageHelpTopic = 32774;
constexpr int kLoanHelpTopic = 5001;
constexpr int kLastGridColumn = 5;

// A result edit is read-only; it takes the window's background so the user sees at a
// glance which of principal and payment is typed and which is worked out.
void SetResultEdit(QLineEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base,
        QApplication::palette().color(readOnly ? QPalette::Window : QPalette::Base));
    edit->setPalette(p);
}

void ShowText(QLineEdit* edit, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    if (edit->text() != t)
        edit->setText(t);
}

} // namespace

CMortgageDlg::CMortgageDlg(ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CMortgageDlg>())
    , store(configStore)
{
    SetUpWidgets();
}

CMortgageDlg::CMortgageDlg(
    const MortgageFormFields& fields, ConfigStore& configStore, QWidget* parent)
    : CMortgageDlg(configStore, parent)
{
    Initialize(fields);
}

CMortgageDlg::~CMortgageDlg() = default;

CVCF1* CMortgageDlg::grid() const
{
    return ui->scheduleGrid;
}

void CMortgageDlg::SetUpWidgets()
{
    ui->setupUi(this);
    SetUpFormFrame(this);

    CVCF1* g = ui->scheduleGrid;
    g->SetColumnCount(kLastGridColumn);
    const QString headings[] = { tr("Interest Paid"), tr("Principal"), tr("Balance"),
        tr("Interest to Date"), tr("Total to Date") };
    for (int c = 1; c <= kLastGridColumn; ++c)
        g->SetColumnHeading(c, headings[c - 1]);
    g->SetCornerHeading(tr("Payment"));
    g->SetFileStore(&store);

    // Later forms wire these two: the profile sheet and the refinance, lump-sum and
    // loan-comparison models.
    ui->updateProfileButton->setEnabled(false);
    ui->advancedButton->setEnabled(false);

    SetUpCornerButtons(this, ui->calculatorButton, ui->helpButton, store,
        [this] { return m.isLoan ? kLoanHelpTopic : kMortgageHelpTopic; });

    for (QLineEdit* e : { ui->principalEdit, ui->rateEdit, ui->termEdit, ui->paymentEdit })
        e->installEventFilter(this);

    connect(ui->weeklyRadio, &QRadioButton::clicked, this, [this] { OnFrequency(kWeekly); });
    connect(ui->biWeeklyRadio, &QRadioButton::clicked, this, [this] { OnFrequency(kBiWeekly); });
    connect(ui->monthlyRadio, &QRadioButton::clicked, this, [this] { OnFrequency(kMonthly); });
    connect(ui->paymentRadio, &QRadioButton::clicked, this, [this] { OnSolveFor(false); });
    connect(ui->principalRadio, &QRadioButton::clicked, this, [this] { OnSolveFor(true); });
    connect(ui->calculateButton, &QPushButton::clicked, this, &CMortgageDlg::Calculate);
    connect(ui->setDateButton, &QPushButton::clicked, this, &CMortgageDlg::OnSetDate);
    connect(ui->openButton, &QPushButton::clicked, this, &CMortgageDlg::OnOpen);
    connect(ui->saveButton, &QPushButton::clicked, this, &CMortgageDlg::OnSave);
    connect(ui->graphButton, &QPushButton::clicked, this, &CMortgageDlg::OnGraph);
    connect(ui->printButton, &QPushButton::clicked, this, &CMortgageDlg::OnPrint);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CMortgageDlg::OnFinished);
}

void CMortgageDlg::Initialize(const MortgageFormFields& fields)
{
    passThrough = fields;
    m.isLoan = fields.isLoan;
    m.titleText = fields.title;
    m.principal = fields.principal;
    m.annualRate = fields.annualRate;
    m.termYears = fields.termYears;
    m.frequencyCode = fields.frequencyCode;
    m.payment = fields.payment;
    m.isCanada = fields.isCanada;
    m.startDate = fields.date;

    ui->termSpin->SetBuddy(ui->termEdit);
    ui->termSpin->SetRange(kMinTermYears, kMaxTermYears);
    ui->rateSpin->SetBuddy(ui->rateEdit);
    ui->rateSpin->SetRange(0, 100);

    if (m.isLoan) {
        setWindowTitle(tr("Enter Loan Data"));
        ui->termLabel->setText(tr("Term:"));
        ui->titleLabel->setText(tr("Loan"));
    } else {
        setWindowTitle(tr("Enter Mortgage Data"));
        ui->termLabel->setText(tr("Amortization Period:"));
        ui->titleLabel->setText(tr("Mortgage"));
    }

    lastPrincipal = m.principal;
    ui->paymentRadio->setChecked(true);
    SetResultEdit(ui->paymentEdit, true);
    SetResultEdit(ui->principalEdit, false);
    const CalculateResult result = m.Open();
    ShowFrequencyRadio();
    ShowResult(result);
    ui->termSpin->SetPos(m.termYears);
    MoveRateSpin();
}

MortgageFormFields CMortgageDlg::Results() const
{
    MortgageFormFields out = passThrough;
    out.isLoan = m.isLoan;
    out.title = m.titleText;
    out.principal = m.principal;
    out.annualRate = m.annualRate;
    out.termYears = m.termYears;
    out.frequencyCode = m.frequencyCode;
    out.payment = m.payment;
    out.isCanada = m.isCanada;
    out.date = m.startDate;
    return out;
}

bool CMortgageDlg::ExchangeFromControls()
{
    const auto term = ExchangeInt(ui->termEdit);
    if (!term)
        return false;
    m.termYears = *term;
    m.principalText = ui->principalEdit->text().toStdString();
    m.paymentText = ui->paymentEdit->text().toStdString();
    m.rateText = ui->rateEdit->text().toStdString();
    m.titleText = ui->titleEdit->text().toStdString();
    return true;
}

void CMortgageDlg::ShowRewrites(const EditRewrites& r)
{
    if (r.rateText)
        ShowText(ui->rateEdit, *r.rateText);
    if (r.principalText)
        ShowText(ui->principalEdit, *r.principalText);
    if (r.paymentText)
        ShowText(ui->paymentEdit, *r.paymentText);
    if (r.titleText)
        ShowText(ui->titleEdit, *r.titleText);
    if (r.termText)
        ShowText(ui->termEdit, *r.termText);
}

void CMortgageDlg::ShowResult(const CalculateResult& result)
{
    ShowRewrites(result.rewrites);
    FillGrid();
}

void CMortgageDlg::ShowFrequencyRadio()
{
    switch (m.frequencyCode) {
    case kWeekly:
        ui->weeklyRadio->setChecked(true);
        break;
    case kBiWeekly:
        ui->biWeeklyRadio->setChecked(true);
        break;
    default:
        ui->monthlyRadio->setChecked(true);
        break;
    }
}

void CMortgageDlg::MoveRateSpin()
{
    const double rate = std::isfinite(m.annualRate) ? std::clamp(m.annualRate, -1.0, 1000.0) : 0.0;
    ui->rateSpin->SetPos(static_cast<int>(rate));
}

void CMortgageDlg::FillGrid()
{
    const AmortizationSchedule& s = m.schedule();
    CVCF1* g = ui->scheduleGrid;
    g->BeginUpdate();
    g->SetRowCount(s.rows);
    for (int j = 1; j <= s.rows; ++j) {
        const auto i = static_cast<std::size_t>(j);
        g->SetRowHeading(j, QString::fromStdString(s.labels[i]));
        g->SetCellNumber(j, 3, s.balance[i]);
        g->SetCellNumber(j, 5, s.totalToDate[i]);
        g->SetCellNumber(j, 2, s.principalPart[i]);
        g->SetCellNumber(j, 1, s.interestPart[i]);
        g->SetCellNumber(j, 4, s.interestToDate[i]);
    }
    g->EndUpdate();
}

void CMortgageDlg::ReadInputs()
{
    ExchangeFromControls();
    ShowRewrites(m.ReadInputs());
}

void CMortgageDlg::Calculate()
{
    ExchangeFromControls();
    ShowResult(m.Calculate());
}

void CMortgageDlg::OnPrincipalLostFocus()
{
    ReadInputs();
    if (m.principal != lastPrincipal) {
        lastPrincipal = m.principal;
        Calculate();
        if (m.inputsComplete)
            ShowText(ui->principalEdit, FormatAmount(m.principal));
    }
}

void CMortgageDlg::OnPaymentLostFocus()
{
    ReadInputs();
    if (m.payment != lastPayment) {
        lastPayment = m.payment;
        Calculate();
        if (m.inputsComplete)
            ShowText(ui->paymentEdit, FormatAmount(m.payment));
    }
}

void CMortgageDlg::OnRateLostFocus()
{
    ReadInputs();
    if (m.annualRate != lastRate) {
        lastRate = m.annualRate;
        Calculate();
        ShowText(ui->rateEdit, FormatAmount(m.annualRate));
        MoveRateSpin();
    }
}

void CMortgageDlg::OnTermLostFocus()
{
    ReadInputs();
    if (m.termYears != lastTerm) {
        lastTerm = m.termYears;
        Calculate();
    }
}

void CMortgageDlg::OnFrequency(std::int32_t code)
{
    ExchangeFromControls();
    ShowResult(m.SetFrequency(code));
}

void CMortgageDlg::OnSolveFor(bool principal)
{
    SetResultEdit(ui->paymentEdit, !principal);
    SetResultEdit(ui->principalEdit, principal);
    ExchangeFromControls();
    ShowResult(m.SetSolveForPrincipal(principal));
}

bool CMortgageDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !handlingFocus && !ExchangeMessageShowing()
        && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu or another window taking the focus is not the user leaving the field.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            handlingFocus = true;
            if (watched == ui->principalEdit)
                OnPrincipalLostFocus();
            else if (watched == ui->rateEdit)
                OnRateLostFocus();
            else if (watched == ui->termEdit)
                OnTermLostFocus();
            else if (watched == ui->paymentEdit)
                OnPaymentLostFocus();
            handlingFocus = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CMortgageDlg::RefreshAsAfterOpen()
{
    lastPrincipal = m.principal;
    const CalculateResult result = m.Refresh();
    ShowFrequencyRadio();
    ShowResult(result);
    MoveRateSpin();
}

const FileKind& CMortgageDlg::RecordKind() const
{
    return m.isLoan ? kLoanFile : kMortgageFile;
}

bool CMortgageDlg::ReadRecord(const Bytes& bytes)
{
    const auto record = ReadMortgageRecord(bytes);
    if (!record)
        return false;
    ApplyRecord(m, *record);
    RefreshAsAfterOpen();
    return true;
}

bool CMortgageDlg::SaveFile(const QString& path)
{
    return WriteRecordFile(this, path, [this] { return WriteMortgageRecord(RecordFromModel(m)); });
}

bool CMortgageDlg::OpenFile(const QString& path)
{
    return ReadRecordFile(
        this, path, RecordKind(), [this](const Bytes& bytes) { return ReadRecord(bytes); });
}

void CMortgageDlg::OnSave()
{
    ReadInputs();
    SaveRecordFile(
        this, store, RecordKind(), [this] { return WriteMortgageRecord(RecordFromModel(m)); });
}

void CMortgageDlg::OnOpen()
{
    OpenRecordFile(
        this, store, RecordKind(), [this](const Bytes& bytes) { return ReadRecord(bytes); });
}

void CMortgageDlg::OnSetDate()
{
    const LocalDateTime running = ToLocal(m.startDate);
    CSetDateDlg dialog(running.year, running.month, running.day, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m.startDate = ChangeStartDate(m.startDate, dialog.year, dialog.month, dialog.day);
    RefreshAsAfterOpen();
}

void CMortgageDlg::RunGraph(PrintJob* job)
{
    ExchangeFromControls();
    const GraphSeries series = m.Graph();
    ShowText(ui->termEdit, std::to_string(m.termYears));
    ShowText(ui->principalEdit, m.principalText);
    ShowText(ui->paymentEdit, m.paymentText);
    CGraphDlg graph(this);
    graph.SetSeries(series, m.isLoan);
    graph.printMode = printMode;
    graph.printJob = job;
    graph.exec();
}

void CMortgageDlg::OnGraph()
{
    RunGraph(nullptr);
}

void CMortgageDlg::PrintTo(PrintJob& job)
{
    printMode = true;
    m.principalText = ui->principalEdit->text().toStdString();
    m.paymentText = ui->paymentEdit->text().toStdString();
    m.rateText = ui->rateEdit->text().toStdString();
    summaryText = m.SummaryText();

    job.PlanPages(1); // the chart's page, after the grid's
    ui->scheduleGrid->RunPrintSequence(job, kLastGridColumn, QString::fromStdString(summaryText));
    RunGraph(&job);
    printMode = false;
}

void CMortgageDlg::OnPrint()
{
    std::unique_ptr<PrintJob> job = startPrintJob
        ? startPrintJob()
        : PrintJob::Start(this, false, QString::fromStdString(m.titleText));
    if (job)
        PrintTo(*job);
}

void CMortgageDlg::OnFinished()
{
    const auto term = ExchangeInt(ui->termEdit);
    if (!term)
        return;
    m.termYears = ClampTermYears(*term);
    m.titleText = ui->titleEdit->text().toStdString();
    accept();
}

} // namespace tallymere
