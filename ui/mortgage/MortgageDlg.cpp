#include "ui/mortgage/MortgageDlg.h"

#include "core/support/Dates.h"
#include "ui/mortgage/GraphDlg.h"
#include "core/mortgage/MortgageFile.h"
#include "ui/mortgage/SetDateDlg.h"
#include "ui/platform/CornerButtons.h"
#include "ui/platform/Printing.h"
#include "ui/platform/VCF1.h"
#include "core/support/AmountText.h"
#include "ui/platform/DataExchange.h"
#include "ui_MortgageDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QMessageBox>
#include <QPalette>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

constexpr int kMortgageHelpTopic = 32774;
constexpr int kLoanHelpTopic = 5001;
constexpr int kLastGridColumn = 5;
// A record of this program is 41 bytes and a title; nothing it writes comes near this.
constexpr qint64 kMaxRecordFileBytes = 1 << 20;

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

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

CMortgageDlg::CMortgageDlg(const ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CMortgageDlg>())
{
    SetUpWidgets(store);
}

CMortgageDlg::CMortgageDlg(
    const MortgageFormFields& fields, const ConfigStore& store, QWidget* parent)
    : CMortgageDlg(store, parent)
{
    Initialize(fields);
}

CMortgageDlg::~CMortgageDlg() = default;

CVCF1* CMortgageDlg::grid() const
{
    return ui->scheduleGrid;
}

void CMortgageDlg::SetUpWidgets(const ConfigStore& store)
{
    ui->setupUi(this);

    CVCF1* g = ui->scheduleGrid;
    g->SetColumnCount(kLastGridColumn);
    const QString headings[] = { tr("Interest Paid"), tr("Principal"), tr("Balance"),
        tr("Interest to Date"), tr("Total to Date") };
    for (int c = 1; c <= kLastGridColumn; ++c)
        g->SetColumnHeading(c, headings[c - 1]);
    g->SetCornerHeading(tr("Payment"));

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

QString CMortgageDlg::FileFilter() const
{
    return m.isLoan ? tr("Loan Files (*.lon)") : tr("Mortgage Files (*.mtg)");
}

QString CMortgageDlg::FileSuffix() const
{
    return m.isLoan ? QStringLiteral("lon") : QStringLiteral("mtg");
}

QString CMortgageDlg::AskFileName(bool save)
{
    QString path;
    if (save && askSaveFileName) {
        path = askSaveFileName();
    } else if (!save && askOpenFileName) {
        path = askOpenFileName();
    } else {
        QFileDialog dialog(this, save ? tr("Save As") : tr("Open"));
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilter(FileFilter());
        dialog.setDefaultSuffix(FileSuffix());
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        path = dialog.selectedFiles().constFirst();
    }
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + FileSuffix();
    return path;
}

bool CMortgageDlg::SaveFile(const QString& path)
{
    const Bytes bytes = WriteMortgageRecord(RecordFromModel(m));
    WaitCursor wait;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return file.commit();
}

bool CMortgageDlg::OpenFile(const QString& path)
{
    QByteArray data;
    {
        WaitCursor wait;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        data = file.read(kMaxRecordFileBytes);
    }
    const auto record = ReadMortgageRecord(reinterpret_cast<const std::uint8_t*>(data.constData()),
        static_cast<std::size_t>(data.size()));
    if (!record) {
        QMessageBox::warning(
            this, QApplication::applicationDisplayName(), tr("Unexpected file format."));
        return false;
    }
    ApplyRecord(m, *record);
    RefreshAsAfterOpen();
    return true;
}

void CMortgageDlg::OnSave()
{
    ReadInputs();
    const QString path = AskFileName(true);
    if (path.isEmpty())
        return;
    // The old form said nothing when the file could not be written; a user who is not
    // told would believe the figures kept.
    if (!SaveFile(path))
        QMessageBox::warning(this, QApplication::applicationDisplayName(),
            tr("The file %1 could not be saved.").arg(QDir::toNativeSeparators(path)));
}

void CMortgageDlg::OnOpen()
{
    const QString path = AskFileName(false);
    if (!path.isEmpty())
        OpenFile(path);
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

    CVCF1* g = ui->scheduleGrid;
    const int rows = g->GetRowCount();
    g->SelectRange(1, 1, rows, kLastGridColumn);
    g->SetPrintAreaFromSelection();
    g->SetPrintGridLines(true);
    g->SetPrintCenterHorizontally(false);
    g->SetPrintRowHeadings(true);
    g->SetPrintColumnHeadings(true);
    g->SetPrintHeader(QString::fromStdString(summaryText));
    g->PrintSheet(job);
    RunGraph(&job);
    g->SelectRange(rows, kLastGridColumn, rows, kLastGridColumn);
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
