/*
 * Shows yearly mortgage or loan figures as a three-column chart, or prints them without showing
 * the form. SetSeries must come before exec(), which fills the chart from the stored texts and
 * then either prints and returns at once or runs the dialog. The Print button and print mode share
 * the same Print().
 */
#include "ui/mortgage/GraphDlg.h"

#include "ui/platform/form/FormWindow.h"

#include "core/mortgage/MortgageModel.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VtChart.h"
#include "ui_GraphDlg.h"

#include <QCoreApplication>

namespace tallymere {

namespace {

// The mortgage form's help page, which tells of this form too.
constexpr int kMortgageHelpTopic = 32774;

} // namespace

namespace {

// An index below zero or past the end gives an empty string, so a list shorter than the year count
// never causes a read outside the vector.
QString TextAt(const std::vector<std::string>& texts, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size())
        return {};
    return QString::fromStdString(texts[static_cast<std::size_t>(index)]);
}

} // namespace

CGraphDlg::CGraphDlg(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CGraphDlg>())
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    SetUpHelpKey(this, [] { return kMortgageHelpTopic; });
    for (QWidget* w : { static_cast<QWidget*>(ui->cancelButton),
             static_cast<QWidget*>(ui->changeButton), static_cast<QWidget*>(ui->resetButton) }) {
        w->setEnabled(false);
        w->hide();
    }
    CVtChart* c = ui->chart;
    c->SetColumnCount(3);
    const QString names[] = { tr("Principal Owed"), tr("Total Paid"), tr("Interest Paid") };
    // Chart columns count from 1 and the array from 0, so column 1 takes names[0]. The order must
    // match the columns FillChart writes: owed, paid, interest.
    for (int column = 1; column <= 3; ++column) {
        c->SetColumn(column);
        c->SetColumnLabel(names[column - 1]);
    }
    c->SetChartTitle(tr("Mortgage Data"));
    c->setAccessibleName(tr("Mortgage Data"));
    connect(ui->printButton, &QPushButton::clicked, this, &CGraphDlg::Print);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CGraphDlg::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &CGraphDlg::reject);
}

CGraphDlg::~CGraphDlg() = default;

CVtChart* CGraphDlg::chart() const
{
    return ui->chart;
}

void CGraphDlg::SetSeries(const MortgageModel::GraphSeries& series, bool loan)
{
    years = series.years;
    isLoan = loan;
    owedText = series.owedText;
    paidText = series.paidText;
    interestText = series.interestText;
    // The summary's first line, a whole text listed for translation.
    printHeading = QCoreApplication::translate("Model", series.heading.c_str());
}

void CGraphDlg::FillChart()
{
    CVtChart* c = ui->chart;
    c->SetChartType(8);
    c->SetChartRowCount(years);
    c->SetRow(1);
    c->SetRowLabel(QStringLiteral("1"));
    c->SetColumnCount(3);
    c->SetChartTitle(tr("Mortgage Data"));
    if (isLoan)
        c->SetChartTitle(tr("Loan Data"));
    c->setAccessibleName(isLoan ? tr("Loan Data") : tr("Mortgage Data"));
    for (int i = 1; i <= years; ++i) {
        c->SetColumn(1);
        c->SetRow(i);
        c->SetLabelRow(i);
        // The lists are read at different offsets: row 1 takes owedText[0] but paidText[1] and
        // interestText[1]. With years = 30, the last row reads owedText[29] and index 30 of the
        // other two.
        c->SetData(TextAt(owedText, i - 1));
        c->SetRowLabel(QString::number(i));
        c->SetColumn(2);
        c->SetData(TextAt(paidText, i));
        c->SetColumn(3);
        c->SetData(TextAt(interestText, i));
    }
    c->RefreshChart();
}

void CGraphDlg::Print()
{
    // A job already set is printed into as it stands; otherwise a new one is started, and nothing
    // is printed if that yields none.
    if (printJob) {
        ui->chart->PrintChart(*printJob, printHeading);
        return;
    }
    if (auto job = PrintJob::Start(this, false, printHeading))
        ui->chart->PrintChart(*job, printHeading);
}

int CGraphDlg::exec()
{
    FillChart();
    if (printMode) {
        Print();
        // QDialog::exec() is skipped in print mode, so the result is set by hand to keep result()
        // in step with the return value.
        setResult(QDialog::Accepted);
        return QDialog::Accepted;
    }
    return QDialog::exec();
}

} // namespace tallymere
