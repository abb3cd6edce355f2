/*
 * Lets the user solve one of five linked figures through a model and list the payments that follow
 * from them. Typing, changed settings and the solve buttons each read the whole form into the
 * model's inputs and show the display it returns, while the schedule is built from what the model
 * already holds. Show writes to widgets whose signals lead back here, so the showing flag makes
 * the change handlers ignore those writes. It also clears the schedule once the display no longer
 * allows one. The figures reach the document only through RunTvmCommand, after Finished has put
 * them into results.
 */
#include "ui/tools/TvmDlg.h"

#include "core/document/CorvaleDoc.h"
#include "core/tools/TvmFields.h"
#include "ui/platform/form/CornerButtons.h"
#include "ui/platform/form/EditBinding.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormHost.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui_TvmDlg.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace tallymere {

namespace {

// The printed summary's patterns (TvmModel::SummaryParts), looked up under "Model".
[[maybe_unused]] constexpr const char* kSummaryTexts[] = {
    QT_TRANSLATE_NOOP("Model", "Tallymere  -  Time Value Solver."),
    QT_TRANSLATE_NOOP("Model", "N: %1"),
    QT_TRANSLATE_NOOP("Model", "I/YR: %1"),
    QT_TRANSLATE_NOOP("Model", "PV: %1"),
    QT_TRANSLATE_NOOP("Model", "PMT: %1"),
    QT_TRANSLATE_NOOP("Model", "FV: %1"),
    QT_TRANSLATE_NOOP("Model",
        "%1 payments a year, interest compounded %2 times a year, payments at the beginning of "
        "each period (BEGIN)."),
    QT_TRANSLATE_NOOP("Model",
        "%1 payments a year, interest compounded %2 times a year, payments at the end of each "
        "period (END)."),
};

constexpr int kTvmHelpTopic = 6008;
// Columns count from 1, the payment number being the row heading, so this serves as column count
// and as last printed column. Another column needs a heading in the constructor and a cell in
// OnAmortize as well.
constexpr int kLastGridColumn = 4;

// The solver model's fixed texts, for the translation files.
[[maybe_unused]] constexpr const char* kTvmModelTexts[] = {
    QT_TRANSLATE_NOOP("TvmModel", "No interest rate gives these figures."),
    QT_TRANSLATE_NOOP("TvmModel", "No number of payments gives these figures."),
    QT_TRANSLATE_NOOP("TvmModel",
        "The payment does not cover more than a period's interest: no number of payments "
        "pays it off."),
    QT_TRANSLATE_NOOP("TvmModel", "The schedule lists at most 10,000 payments."),
    QT_TRANSLATE_NOOP("TvmModel", "Solve a figure first."),
    QT_TRANSLATE_NOOP("TvmModel", "P/YR must be a whole number from 1 to 365."),
    QT_TRANSLATE_NOOP("TvmModel", "C/YR must be a whole number from 1 to 365."),
};

// This context fits kTvmModelTexts only. The summary patterns are marked with another one and do
// not pass through here.
QString ModelText(const std::string& text)
{
    return QCoreApplication::translate("TvmModel", text.c_str());
}

// Only a changed text is set, so the caret of a box being typed in stays.
void ShowComboText(QComboBox* box, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    // Setting the text emits editTextChanged, which OnSettingsChanged is connected to; the showing
    // flag keeps that from starting another round.
    if (box->currentText() != t)
        box->setEditText(t);
}

} // namespace

CTvmDlg::CTvmDlg(ConfigStore& configStore, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CTvmDlg>())
    , store(configStore)
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    setSizeGripEnabled(true);
    SetUpCornerButtons(
        this, ui->calculatorButton, ui->helpButton, store, [] { return kTvmHelpTopic; });

    CVCF1* g = ui->scheduleGrid;
    g->SetColumnCount(kLastGridColumn);
    g->SetColumnHeading(1, tr("Payment"));
    g->SetColumnHeading(2, tr("Interest"));
    g->SetColumnHeading(3, tr("Principal"));
    g->SetColumnHeading(4, tr("Balance"));
    g->SetCornerHeading(tr("No."));
    g->SetFileStore(&store);

    // One index stands for an edit, its solve button and its TvmFigure value in the loop below.
    // The names in kTvmEditNames therefore have to follow the same order as solveButtons and the
    // enumeration: index 0 pairs the first bound edit with solveNButton.
    const std::vector<QLineEdit*> bound = BindEdits(this, kTvmEditNames);
    std::copy(bound.begin(), bound.end(), edits.begin());
    const std::array<QPushButton*, kTvmFigureCount> solveButtons = { ui->solveNButton,
        ui->solveRateButton, ui->solvePvButton, ui->solvePmtButton, ui->solveFvButton };
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto figure = static_cast<TvmFigure>(i);
        const auto at = static_cast<std::size_t>(i);
        // textEdited is emitted for the user's typing but not for setText, so writing a solved
        // figure into the edit is not taken for a new entry.
        connect(
            edits[at], &QLineEdit::textEdited, this, [this, figure] { OnFigureEdited(figure); });
        connect(solveButtons[at], &QPushButton::clicked, this, [this, figure] { OnSolve(figure); });
        edits[at]->installEventFilter(this);
    }
    // Unlike textEdited, this signal also follows changes made by the program, so its handler has
    // to check the showing flag.
    for (QComboBox* box : { ui->perYearCombo, ui->compoundingsCombo })
        connect(box, &QComboBox::editTextChanged, this, &CTvmDlg::OnSettingsChanged);
    connect(ui->beginRadio, &QRadioButton::clicked, this, &CTvmDlg::OnSettingsChanged);
    connect(ui->endRadio, &QRadioButton::clicked, this, &CTvmDlg::OnSettingsChanged);
    connect(ui->amortizeButton, &QPushButton::clicked, this, &CTvmDlg::OnAmortize);
    connect(ui->printButton, &QPushButton::clicked, this, &CTvmDlg::OnPrint);
    connect(ui->finishedButton, &QPushButton::clicked, this, &CTvmDlg::OnFinished);
}

CTvmDlg::~CTvmDlg() = default;

CVCF1* CTvmDlg::grid() const
{
    return ui->scheduleGrid;
}

void CTvmDlg::Initialize(const TvmFigures& figures)
{
    // Until Finished is pressed, Results returns the figures the form was opened with.
    results = figures;
    Show(m.Open(figures));
    // The first figure selected, so typing replaces it.
    ui->nEdit->setFocus();
    // Selecting comes after Show, because setting a text afterwards would drop the selection.
    ui->nEdit->selectAll();
}

bool CTvmDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a figure takes it and moves to the next figure, as on a handheld; it
    // never closes the form.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto at = std::find(edits.begin(), edits.end(), watched);
        // Enter with Shift, Ctrl or Alt held is not taken here and goes on to the dialog.
        if (at != edits.end() && key->modifiers() == Qt::NoModifier
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // The last edit wraps round to the first: from index 1 the focus goes to index 2, and
            // from the end back to index 0.
            QLineEdit* next = at + 1 == edits.end() ? edits.front() : *(at + 1);
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
            // Returning true ends the key press here, so it reaches neither the edit nor the
            // dialog's default button. Nothing is solved by it; the figure already went to the
            // model while it was typed.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The handlers that run during typing pass false, and a figure that cannot be read then merely
// skips the event. All the figures are read before the verdict is asked for, so one refused text
// discards the set.
std::optional<TvmModel::Inputs> CTvmDlg::ReadControls(bool withMessages) const
{
    TvmModel::Inputs in;
    AmountEditReader amounts(withMessages);
    for (std::size_t i = 0; i < edits.size(); ++i)
        in.figureTexts[i] = amounts(edits[i]);
    if (!amounts.ok())
        return std::nullopt;
    // Both settings go over as trimmed text outside the amount check, so an unusable one does not
    // lead to nullopt here.
    in.perYearText = ui->perYearCombo->currentText().trimmed().toStdString();
    in.compoundingsText = ui->compoundingsCombo->currentText().trimmed().toStdString();
    in.begin = ui->beginRadio->isChecked();
    return in;
}

void CTvmDlg::Show(const TvmModel::Display& d)
{
    // The flag has to be cleared at the end. A return added in between would leave it set, and
    // later typing would be ignored.
    showing = true;
    for (std::size_t i = 0; i < edits.size(); ++i) {
        ShowText(edits[i], d.figureTexts[i]);
        // The solved figure is shown as solved (bold), and stays editable: typing over
        // it makes it a given figure.
        const bool solved = d.solved && static_cast<std::size_t>(*d.solved) == i;
        // An empty d.solved leaves every figure plain; if it holds the value 2, only the third
        // edit turns bold. The font is replaced only when its weight differs.
        QFont font = edits[i]->font();
        if (font.bold() != solved) {
            font.setBold(solved);
            edits[i]->setFont(font);
        }
        edits[i]->setAccessibleDescription(solved ? tr("Solved") : QString());
        edits[i]->setToolTip(
            solved ? tr("Solved: type over it to make it a given figure.") : QString());
    }
    ShowComboText(ui->perYearCombo, d.perYearText);
    ShowComboText(ui->compoundingsCombo, d.compoundingsText);
    (d.begin ? ui->beginRadio : ui->endRadio)->setChecked(true);
    // The second line is added only when there are other rates to show, so the label otherwise has
    // no blank line under the first.
    QString rates = ShownText({ d.ratesPart });
    if (!d.otherRatesText.empty())
        rates += QLatin1Char('\n') + ShownText({ d.otherRatesPart });
    ui->ratesLabel->setText(rates);
    ui->messageLabel->setText(ModelText(d.message));
    ui->amortizeButton->setEnabled(d.amortizeEnabled);
    // A schedule lists the figures it was made of; once they no longer stand, it goes.
    if (!d.amortizeEnabled)
        ClearGrid();
    showing = false;
}

void CTvmDlg::ClearGrid()
{
    ui->scheduleGrid->SetRowCount(0);
}

// The grid is emptied before the edits are read, so the old schedule is gone even if a figure is
// refused and nothing is solved.
void CTvmDlg::OnSolve(TvmFigure figure)
{
    ClearGrid();
    if (const auto in = ReadControls())
        Show(m.Solve(figure, *in));
}

void CTvmDlg::OnFigureEdited(TvmFigure figure)
{
    if (!showing)
        if (const auto in = ReadControls(false))
            Show(m.FigureEdited(figure, *in));
}

void CTvmDlg::OnSettingsChanged()
{
    if (!showing)
        if (const auto in = ReadControls(false))
            Show(m.SettingsChanged(*in));
}

void CTvmDlg::OnAmortize()
{
    // Amortize takes no inputs: it works from the model's state after the last event and does not
    // read the edits again.
    const TvmSchedule s = m.Amortize();
    // Clearing before the test for rows means that a request yielding no schedule leaves its
    // message and an empty grid, not the previous list.
    ClearGrid();
    ui->messageLabel->setText(ModelText(s.message));
    if (s.rows.empty())
        return;
    CVCF1* g = ui->scheduleGrid;
    const int rows = static_cast<int>(s.rows.size());
    g->BeginUpdate();
    g->SetRowCount(rows);
    // Grid rows start at 1 and the schedule's at 0, so row 1 shows s.rows[0].
    for (int i = 1; i <= rows; ++i) {
        const TvmScheduleRow& row = s.rows[static_cast<std::size_t>(i - 1)];
        g->SetRowHeading(i, QString::number(row.number));
        g->SetCellNumber(i, 1, row.payment);
        g->SetCellNumber(i, 2, row.interest);
        g->SetCellNumber(i, 3, row.principal);
        g->SetCellNumber(i, 4, row.balance);
    }
    g->EndUpdate();
    // The grid may have been scrolled down in an earlier, longer schedule; this brings the first
    // payment into view.
    g->scrollToTop();
}

void CTvmDlg::PrintTo(PrintJob& job)
{
    // In the screen's language, its figures in the number format's marks, once.
    const QString summary = ShownText(m.SummaryParts());
    // The row count decides the layout: with a schedule the summary heads the grid's pages,
    // without one it fills a single page.
    if (ui->scheduleGrid->GetRowCount() > 0) {
        ui->scheduleGrid->RunPrintSequence(job, kLastGridColumn, summary, true);
        return;
    }
    // No schedule shown: the five figures and the rates on a page of their own.
    if (!job.isActive())
        return;
    job.PlanPages(1);
    // The painter is used only once the page has begun; if it cannot begin, nothing is drawn.
    if (!job.BeginPage())
        return;
    // The summary stands alone here, so blank space around it is trimmed, and word wrap keeps long
    // lines within the body's width.
    job.painter().drawText(
        job.BodyRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, summary.trimmed());
    job.DrawPageNumber();
}

void CTvmDlg::OnPrint()
{
    std::unique_ptr<PrintJob> job
        = startPrintJob ? startPrintJob() : PrintJob::Start(this, false, windowTitle(), &store);
    if (job)
        PrintTo(*job);
}

void CTvmDlg::OnFinished()
{
    const auto in = ReadControls();
    if (!in)
        return;
    // The results are set before accept closes the form. A refused figure returns earlier, leaving
    // the form open and the results as they were.
    results = m.Finish(*in);
    accept();
}

void RunTvmCommand(FormHost& host)
{
    // The form never sees the document: the first callback copies the figures in and the second
    // writes them back.
    host.RunCalculatorForm<CTvmDlg>(
        FormHost::FormData::Document,
        [&host](CTvmDlg& form) { form.Initialize(TvmFiguresOf(host.Document())); },
        [&host](CTvmDlg& form) { StoreTvmFigures(form.Results(), host.Document()); }, host.Store(),
        host.Window());
}

} // namespace tallymere
