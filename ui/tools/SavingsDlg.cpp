/*
 * Carries a savings projection between the widgets and a model that does the arithmetic. Each
 * event reads all the bound edits into one Inputs value, makes one model call with it and shows
 * the display that comes back, grid rows included. ReadControls stands in front of each of these
 * calls after the opening, so an edit that cannot be read stops the event before the model runs.
 * Initialize has to come before the form is run, since it sets the mode, the labels and the
 * figures that Results returns until the form is finished.
 */
#include "ui/tools/SavingsDlg.h"

#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/tools/SavingsOptionDlg.h"
#include "ui_SavingsDlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>

namespace tallymere {

namespace {

// Grid columns count from 1 and the year sits in the row heading, so this is the column count as
// well as the last column printed.
constexpr int kLastGridColumn = 3;

// The printed summary's patterns (SavingsModel::SummaryParts), looked up under the
// model's name.
[[maybe_unused]] constexpr const char* kSummaryTexts[] = {
    QT_TRANSLATE_NOOP("SavingsModel", "Tallymere  -  Savings Calculations."),
    QT_TRANSLATE_NOOP("SavingsModel", "Based on an annual investment of %1"),
    QT_TRANSLATE_NOOP("SavingsModel", "Based on an savings goal of %1"),
    QT_TRANSLATE_NOOP("SavingsModel", "Based on a one time investment of %1"),
    QT_TRANSLATE_NOOP("SavingsModel", "The amount to save annually is %1"),
    QT_TRANSLATE_NOOP("SavingsModel", "Saved at an Interest Rate of %1%."),
    QT_TRANSLATE_NOOP("SavingsModel", "Over %1 years."),
};

// The context must match the one the table above is marked with. A text without a translation
// comes back as it was passed in.
QString ModelText(const std::string& text)
{
    return QCoreApplication::translate("SavingsModel", text.c_str());
}

} // namespace

CSavingsDlg::CSavingsDlg(ConfigStore& store, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CSavingsDlg>())
    , store(store)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    setSizeGripEnabled(true);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kSavingsHelpTopic; });

    CVCF1* g = ui->savingsGrid;
    g->SetColumnCount(kLastGridColumn);
    g->SetColumnHeading(1, tr("Investment"));
    g->SetColumnHeading(2, tr("Total Investment"));
    g->SetColumnHeading(3, tr("Total Value"));
    g->SetCornerHeading(tr("Year"));
    g->SetFileStore(&store);

    // Binding comes first: the EditsOf calls below and FieldOf in the event filter depend on the
    // widgets bound here.
    edits.Bind(this, kSavingsEdits);
    for (QLineEdit* e : edits.EditsOf({ EditKind::Result }))
        MarkResultEdit(e);

    ui->yearsSpin->Place(ui->yearsEdit, kMinSavingsYears, kMaxSavingsYears);
    ui->rateSpin->Place(ui->rateEdit, 0, 100);

    // Result edits are left out, so leaving one starts no recalculation.
    for (QLineEdit* e : edits.EditsOf({ EditKind::Amount, EditKind::Int }))
        e->installEventFilter(this);
    // A spin step recalculates as leaving its edit does.
    connect(ui->rateSpin, &CSpinButton::positionChanged, this,
        [this] { OnLeave(SavingsModel::Field::Rate); });
    connect(ui->yearsSpin, &CSpinButton::positionChanged, this,
        [this] { OnLeave(SavingsModel::Field::Years); });
    // The signal is clicked, which setChecked does not emit, so Show can set the radio buttons
    // without running OnTiming again.
    connect(ui->endRadio, &QRadioButton::clicked, this, [this] { OnTiming(0); });
    connect(ui->beginningRadio, &QRadioButton::clicked, this, [this] { OnTiming(1); });
    connect(ui->calculateButton, &QPushButton::clicked, this, &CSavingsDlg::Calculate);
    connect(ui->printButton, &QPushButton::clicked, this, &CSavingsDlg::OnPrint);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CSavingsDlg::OnFinished);
}

CSavingsDlg::~CSavingsDlg() = default;

CVCF1* CSavingsDlg::grid() const
{
    return ui->savingsGrid;
}

void CSavingsDlg::Initialize(SavingsMode mode, const SavingsFigures& figures)
{
    results = figures;
    const SavingsModel::Display d = m.Open(mode, figures);
    setWindowTitle(ModelText(d.caption));
    ui->amountLabel->setText(ModelText(d.amountLabel));
    ui->resultLabel->setText(ModelText(d.resultLabel));
    // The labels end in a colon; the edits are named without it.
    ui->amountEdit->setAccessibleName(ui->amountLabel->text().remove(QLatin1Char(':')));
    ui->resultEdit->setAccessibleName(ui->resultLabel->text().remove(QLatin1Char(':')));
    ui->paymentGroup->setVisible(d.showTiming);
    Show(d);
}

std::optional<SavingsModel::Inputs> CSavingsDlg::ReadControls()
{
    SavingsModel::Inputs in;
    if (!edits.Read(in))
        return std::nullopt;
    return in;
}

void CSavingsDlg::Show(const SavingsModel::Display& d)
{
    edits.Show(d);
    ui->rateSpin->ShowPos(d.rateSpinPos);
    (d.depositTiming == 1 ? ui->beginningRadio : ui->endRadio)->setChecked(true);
    FillGrid(d);
}

// The grid counts rows from 1 and the vector from 0: with three rows, i runs from 1 to 3 and reads
// indexes 0 to 2. An empty projection sets the row count to 0 and skips the loop.
void CSavingsDlg::FillGrid(const SavingsModel::Display& d)
{
    CVCF1* g = ui->savingsGrid;
    const int rows = static_cast<int>(d.rows.size());
    g->BeginUpdate();
    g->SetRowCount(rows);
    for (int i = 1; i <= rows; ++i) {
        const SavingsRow& row = d.rows[static_cast<std::size_t>(i - 1)];
        g->SetRowHeading(i, QString::number(row.year));
        g->SetCellNumber(i, 1, row.investment);
        g->SetCellNumber(i, 2, row.totalInvestment);
        g->SetCellNumber(i, 3, row.totalValue);
    }
    g->EndUpdate();
}

void CSavingsDlg::Calculate()
{
    if (const auto in = ReadControls())
        Show(m.Calculate(*in));
}

// Only OnPrint uses the returned value, to hold back a printout; the spins and the event filter
// ignore it.
bool CSavingsDlg::OnLeave(SavingsModel::Field field)
{
    const auto in = ReadControls();
    if (!in)
        return false;
    Show(m.LeaveField(field, *in));
    return true;
}

// The click has already moved the mark when this runs. If the edits cannot be read, the mark goes
// back to the timing the model still holds: with 0 held, a click on the beginning button ends with
// the end button checked again.
void CSavingsDlg::OnTiming(std::int32_t timing)
{
    if (const auto in = ReadControls())
        Show(m.ChooseTiming(timing, *in));
    else
        (m.display().depositTiming == 1 ? ui->beginningRadio : ui->endRadio)->setChecked(true);
}

// Nothing is recalculated here: the grid is printed as it stands, and the summary comes from the
// model's present state.
void CSavingsDlg::PrintTo(PrintJob& job)
{
    ui->savingsGrid->RunPrintSequence(
        job, kLastGridColumn, ShownText(m.SummaryParts(), "SavingsModel"), true);
}

void CSavingsDlg::OnPrint()
{
    // A field still being typed in is settled first, as leaving it would, so the
    // printout shows what the fields show.
    const QWidget* focused = focusWidget();
    // Stays true when the focus is in none of the three input edits, and printing then goes
    // straight ahead.
    bool settled = true;
    if (focused == ui->amountEdit)
        settled = OnLeave(SavingsModel::Field::Amount);
    else if (focused == ui->rateEdit)
        settled = OnLeave(SavingsModel::Field::Rate);
    else if (focused == ui->yearsEdit)
        settled = OnLeave(SavingsModel::Field::Years);
    if (!settled)
        return;
    std::unique_ptr<PrintJob> job
        = startPrintJob ? startPrintJob() : PrintJob::Start(this, false, windowTitle(), &store);
    if (job)
        PrintTo(*job);
}

void CSavingsDlg::OnFinished()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // Results must be filled before accept, because the caller reads them as soon as exec returns
    // Accepted. After a failed read neither happens, and the form stays open.
    results = m.Finish(*in);
    accept();
}

bool CSavingsDlg::eventFilter(QObject* watched, QEvent* event)
{
    OnLeavingField(this, event, handlingFocus, [&] {
        if (const auto field = edits.FieldOf(watched))
            OnLeave(*field);
    });
    // The event is passed on whatever the leaving did, so the edit still gets its own focus
    // handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace tallymere
