/*
 * Builds the wizard's dialogs: a shared frame with picture, content area and button row, into
 * which each page sets up its own form. The Back, Next and open-form buttons lead to End, which
 * asks AcceptPage before it records the outcome and closes the dialog; rejecting skips that check
 * and leaves the outcome at Cancel. Choice pages keep a selected code, while input pages pass
 * their edits to a WizardInputModel they refer to but do not own, then show what it hands back.
 * Result pages copy finished texts into their widgets and have nothing to check.
 */
#include "ui/wizard/WizardPages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/mortgage/Amortization.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/widgets/SpinButton.h"
#include "ui_WizardChoicePage.h"
#include "ui_WizardInputPage.h"
#include "ui_WizardResultPage.h"
#include "ui_WizardWelcomePage.h"

namespace tallymere {

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QPushButton* MakeButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Enter is the page's own (see keyPressEvent); a focused button still takes Space.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Used as both the minimum and the opening size, so a change here moves every page together.
QSize CWizardPage::PageSize()
{
    return { 560, 340 };
}

CWizardPage::CWizardPage(Kind kind, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Tallymere Wizard"));
    SetUpFormFrame(this);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("pagePicture"));
    picture->setPixmap(QIcon(QStringLiteral(":/images/wizard-page.svg")).pixmap(QSize(140, 240)));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    picture->setFrameShadow(QFrame::Sunken);
    picture->setAccessibleName(tr("Wizard picture"));

    // Left empty here: the derived constructor runs its setupUi on this widget, so the form's
    // layout never competes with the frame's own.
    content = new QWidget(this);
    content->setObjectName(QStringLiteral("pageContent"));

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picture, 0, Qt::AlignTop);
    // The stretch of 1 gives extra width to the content; the picture keeps its size.
    top->addWidget(content, 1);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("etchedLine"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The back pointer stays null on the welcome page, as open does on all but result pages, so
    // backButton() and openButton() may return nullptr.
    if (kind != Kind::Welcome) {
        back = MakeButton(tr("<&Back"), "backButton", this);
        buttons->addWidget(back);
        connect(back, &QPushButton::clicked, this, [this] { End(WizardOutcome::Back); });
    }
    next = MakeButton(tr("&Next>"), "nextButton", this);
    buttons->addWidget(next);
    connect(next, &QPushButton::clicked, this, [this] { End(WizardOutcome::Next); });
    if (kind == Kind::Result) {
        next->setEnabled(false);
        // The text is empty because the frame does not know the calculator; the result page sets
        // it once it has told mortgage from loan.
        open = MakeButton(QString(), "openButton", this);
        buttons->addWidget(open);
        connect(open, &QPushButton::clicked, this, [this] { End(WizardOutcome::OpenForm); });
        buttons->addSpacing(8);
        // "Finish" takes the place of Cancel and is wired to reject() like it, so a finished
        // result page also reports WizardOutcome::Cancel.
        cancel = MakeButton(tr("&Finish"), "finishButton", this);
    } else {
        buttons->addSpacing(8);
        cancel = MakeButton(tr("Cancel"), "cancelButton", this);
    }
    buttons->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(top, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // Every page opens at the wizard's size; the user may make it larger.
    setMinimumSize(PageSize());
    resize(PageSize());
}

CWizardPage::~CWizardPage() = default;

void CWizardPage::End(WizardOutcome how)
{
    if (how == WizardOutcome::Cancel) {
        reject();
        return;
    }
    // Back and OpenForm are checked as well as Next, so an input page with a refused figure cannot
    // be left by Back either. The outcome is set only after the check: a page that was kept open
    // and is then closed still reports Cancel.
    if (!AcceptPage())
        return;
    outcome = how;
    accept();
}

void CWizardPage::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        // A focused button gets the Enter as a click, so Enter on "<&Back" goes back instead of
        // on. click() does nothing on a disabled button.
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
            if (button->window() == this)
                button->click();
        } else {
            End(WizardOutcome::Next);
        }
        // The key counts as handled even if nothing was clicked; passing it on would let QDialog
        // look for a default button.
        return;
    }
    // Other keys keep the dialog's behaviour, such as Escape rejecting the page, which leaves the
    // outcome at Cancel.
    QDialog::keyPressEvent(event);
}

CWizardWelcomePage::CWizardWelcomePage(QWidget* parent)
    : CWizardPage(Kind::Welcome, parent)
    , ui(std::make_unique<Ui::CWizardWelcomePage>())
{
    ui->setupUi(Content());
    ui->welcomePicture->setPixmap(
        QIcon(QStringLiteral(":/images/wizard-welcome.svg")).pixmap(QSize(300, 64)));
    // With the focus on "&Next>", Enter or Space moves on at once.
    nextButton()->setFocus();
}

// Defined here and not in the header because the unique_ptr can delete the Ui class only where its
// full type is known; the header merely declares it. The same holds for the other pages with a ui
// member.
CWizardWelcomePage::~CWizardWelcomePage() = default;

CWizardChoicePage::CWizardChoicePage(const QString& question,
    const QList<std::pair<QString, std::int32_t>>& choices, std::int32_t initial,
    std::int32_t fallback, QWidget* parent)
    : CWizardPage(Kind::Step, parent)
    , ui(std::make_unique<Ui::CWizardChoicePage>())
{
    ui->setupUi(Content());
    ui->questionLabel->setText(question);
    // The form has five radios, so a page can offer at most five choices; a sixth would get no
    // radio.
    QRadioButton* radios[] = { ui->choice1Radio, ui->choice2Radio, ui->choice3Radio,
        ui->choice4Radio, ui->choice5Radio };
    bool known = false;
    for (const auto& choice : choices)
        known = known || choice.second == initial;
    // An initial code that no choice carries would leave every radio unchecked. A frequency page
    // opened with a code other than weekly, bi-weekly or monthly therefore starts on monthly, and
    // code() returns kMonthly even if the user touches nothing.
    selected = known ? initial : fallback;
    int i = 0;
    for (QRadioButton* radio : radios) {
        if (i >= choices.size()) {
            // A page with two choices fills the first two radios and hides the other three.
            radio->hide();
            continue;
        }
        const auto [text, code] = choices[i++];
        radio->setText(text);
        radio->setChecked(code == selected);
        // clicked comes only from the user's choice, not from setChecked above nor from the radio
        // that loses its check, so selected always follows the radio just chosen. The code is
        // captured by value because the loop's variable is gone by then.
        connect(radio, &QRadioButton::clicked, this, [this, code = code] { selected = code; });
    }
    nextButton()->setFocus();
}

CWizardChoicePage::~CWizardChoicePage() = default;

// The initial and the fallback code are the same, so every new page opens on the mortgage task,
// whatever was chosen on an earlier one.
CWizardTaskPage::CWizardTaskPage(QWidget* parent)
    : CWizardChoicePage(tr("What would you like to do?"),
        { { tr("&Mortgage calculations."), kWizardTaskMortgage },
            { tr("&Loan Calculations."), kWizardTaskLoan },
            { tr("B&ond Calculations."), kWizardTaskBond },
            { tr("&Retirement Planning."), kWizardTaskRetirement },
            { tr("&Savings Calculations."), kWizardTaskSavings } },
        kWizardTaskMortgage, kWizardTaskMortgage, parent)
{ }

// Opens on the payment choice each time, like the task page on its own default.
CWizardSolveForPage::CWizardSolveForPage(QWidget* parent)
    : CWizardChoicePage(tr("What would you like to calculate?"),
        { { tr("&Payment Calculations"), kWizardSolvePayment },
            { tr("P&rincipal Calculations"), kWizardSolvePrincipal } },
        kWizardSolvePayment, kWizardSolvePayment, parent)
{ }

// Unlike the task and solve-for pages this one takes its starting code from the caller, so an
// earlier frequency can be shown again.
CWizardFrequencyPage::CWizardFrequencyPage(std::int32_t frequencyCode, QWidget* parent)
    : CWizardChoicePage(tr("How often will you be making payments?"),
        // "B&i-Weekly": Alt+B is "<&Back" on this page.
        { { tr("&Weekly"), kWeekly }, { tr("B&i-Weekly"), kBiWeekly },
            { tr("&Monthly"), kMonthly } },
        frequencyCode, kMonthly, parent)
{ }

CWizardInputPageBase::CWizardInputPageBase(
    WizardForm form, WizardInputModel& model, QWidget* parent)
    : CWizardPage(Kind::Step, parent)
    , ui(std::make_unique<Ui::CWizardInputPage>())
    , model(model)
{
    ui->setupUi(Content());
    const bool mortgage = IsWizardMortgagePage(form);
    // The two principal input pages ask for the principal and the two payment input pages for the
    // payment; this one flag sets the prompt, the label and the edit's object name.
    const bool principalGiven
        = form == WizardForm::MortgagePrincipalInput || form == WizardForm::LoanPrincipalInput;
    if (mortgage) {
        ui->promptLabel->setText(principalGiven
                ? tr("Enter amounts for Principal, Interest and the Amortization Period of the "
                     "mortgage.")
                : tr("Enter amounts for Payment, Interest and the Amortization Period of the "
                     "mortgage."));
        ui->termLabel->setText(tr("&Amortization Period:"));
    } else {
        ui->promptLabel->setText(principalGiven
                ? tr("Enter amounts for Principal, Interest and the Term of the Loan.")
                : tr("Enter amounts for Payment, Interest and the Term of the Loan."));
        ui->termLabel->setText(tr("&Term:"));
    }
    ui->amountLabel->setText(principalGiven ? tr("&Principal:") : tr("Pa&yment:"));
    // Renamed after setupUi, so code looking the edit up by name must use principalEdit or
    // paymentEdit; the ui member still reaches it as amountEdit.
    ui->amountEdit->setObjectName(
        principalGiven ? QStringLiteral("principalEdit") : QStringLiteral("paymentEdit"));
    // Screen readers get the label without its mnemonic mark: "&Principal:" becomes "Principal:".
    // Each label must have a buddy set in the form, since the pointer is used unchecked, and the
    // amount and term labels must already have their final texts.
    for (QLabel* label : { ui->amountLabel, ui->rateLabel, ui->termLabel })
        label->buddy()->setAccessibleName(label->text().remove(QLatin1Char('&')));

    ui->rateSpin->Place(ui->rateEdit, 1, 100);
    ui->termSpin->Place(ui->termEdit, 1, 30);
    Show(model.display());
    // The rate edit is not watched, so a rate is judged only when the page is accepted, while the
    // amount and the term are also handled on leaving the field.
    for (QLineEdit* edit : { ui->amountEdit, ui->termEdit })
        edit->installEventFilter(this);
    ui->amountEdit->setFocus();
    ui->amountEdit->selectAll();
}

CWizardInputPageBase::~CWizardInputPageBase() = default;

// Both amounts go through one reader, which is asked only after the two reads, so a failure in
// either the rate or the amount discards the whole set. The term is passed on as typed, for the
// model to judge.
std::optional<WizardInputModel::Inputs> CWizardInputPageBase::ReadControls() const
{
    AmountEditReader amounts;
    WizardInputModel::Inputs in { amounts(ui->rateEdit), ui->termEdit->text().toStdString(),
        amounts(ui->amountEdit) };
    if (!amounts.ok())
        return std::nullopt;
    return in;
}

void CWizardInputPageBase::Show(const WizardInputModel::Display& d)
{
    ui->rateEdit->setText(ShownEditText(d.rateText));
    ui->termEdit->setText(Text(d.termText));
    ui->amountEdit->setText(ShownEditText(d.amountText));
    // The spin buttons come after the edits because their positions are taken from the texts just
    // shown.
    ui->rateSpin->SetPos(ui->rateEdit->text().toInt());
    ui->termSpin->SetPos(ui->termEdit->text().toInt());
}

// Returns true when a message was shown, which the callers take as "refused". Only the rate has a
// range message; a refusal of any other field gets the integer message at the term edit.
bool CWizardInputPageBase::ShowRefusal(const std::optional<WizardInputModel::Refused>& refused)
{
    if (!refused)
        return false;
    if (refused->field == WizardInputModel::Field::Rate)
        FailExchange(ui->rateEdit,
            tr("Please enter a number between %1 and %2.")
                .arg(QLatin1String(kWizardMinRateText), QLatin1String(kWizardMaxRateText)));
    else
        FailExchange(ui->termEdit, tr("Please enter an integer."));
    return true;
}

bool CWizardInputPageBase::AcceptPage()
{
    const auto in = ReadControls();
    // The model is not run on unreadable amounts; false keeps the page open with the texts as
    // typed.
    if (!in)
        return false;
    const auto refused = model.Accept(*in);
    // Raised until the message has been dealt with, and handed to OnLeavingField by the event
    // filter, so that focus moved by a refusal can be told from the user leaving a field.
    handlingFocus = true;
    // The amount is settled either way; a refused rate or term stays in its edit as typed,
    // so the message is read over the figure it refuses.
    if (refused)
        ui->amountEdit->setText(ShownEditText(model.display().amountText));
    else
        Show(model.display());
    // For a refused term, the amount is shown as the model settled it, the term stays as typed,
    // the message appears, and false makes End return with the page still open.
    const bool shown = ShowRefusal(refused);
    handlingFocus = false;
    return !shown;
}

bool CWizardInputPageBase::eventFilter(QObject* watched, QEvent* event)
{
    // The Cancel button taking the focus is not the user leaving the field: Cancel always
    // works.
    OnLeavingField(this, event, handlingFocus, [&] {
        if (QApplication::focusWidget() == cancelButton())
            return;
        // All three edits are read whichever one was left, so an unreadable rate also stops the
        // event of the term.
        const auto read = ReadControls();
        if (!read)
            return;
        const WizardInputModel::Inputs& inputs = *read;
        if (watched == ui->amountEdit) {
            model.LeaveAmount(inputs);
            ui->amountEdit->setText(ShownEditText(model.display().amountText));
        } else if (watched == ui->termEdit) {
            // Only an accepted term is rewritten and moved to the spin button; a refused one stays
            // as typed under its message.
            if (!ShowRefusal(model.LeaveTerm(inputs))) {
                ui->termEdit->setText(Text(model.display().termText));
                ui->termSpin->SetPos(model.termYears());
            }
        }
    });
    // The event goes on to the base class in every case, so the edit still does its own focus
    // handling.
    return CWizardPage::eventFilter(watched, event);
}

// This page and the three after it differ only in the form they pass, from which the base derives
// wording and object names.
CWizardMortgagePrincipalInputPage::CWizardMortgagePrincipalInputPage(
    WizardInputModel& model, QWidget* parent)
    : CWizardInputPageBase(WizardForm::MortgagePrincipalInput, model, parent)
{ }

CWizardMortgagePaymentInputPage::CWizardMortgagePaymentInputPage(
    WizardInputModel& model, QWidget* parent)
    : CWizardInputPageBase(WizardForm::MortgagePaymentInput, model, parent)
{ }

CWizardLoanPrincipalInputPage::CWizardLoanPrincipalInputPage(
    WizardInputModel& model, QWidget* parent)
    : CWizardInputPageBase(WizardForm::LoanPrincipalInput, model, parent)
{ }

CWizardLoanPaymentInputPage::CWizardLoanPaymentInputPage(WizardInputModel& model, QWidget* parent)
    : CWizardInputPageBase(WizardForm::LoanPaymentInput, model, parent)
{ }

CWizardResultPageBase::CWizardResultPageBase(
    WizardForm form, const WizardResult& result, QWidget* parent)
    : CWizardPage(Kind::Result, parent)
    , ui(std::make_unique<Ui::CWizardResultPage>())
{
    ui->setupUi(Content());
    const bool mortgage = IsWizardMortgagePage(form);
    // Payment or principal is read from the presence of periodText, not from the form, which only
    // tells mortgage from loan. The two must agree: LoanPaymentResult with a period text gives
    // "Your loan payment..." and "For a loan of $", but without one it would be worded as a
    // principal page.
    const bool paymentPage = result.periodText.has_value();
    if (mortgage)
        ui->headingLabel->setText(
            paymentPage ? tr("Your mortgage payment...") : tr("Your mortgage principal..."));
    else
        ui->headingLabel->setText(
            paymentPage ? tr("Your loan payment...") : tr("Your loan principal..."));
    QFont heading = ui->headingLabel->font();
    heading.setBold(true);
    ui->headingLabel->setFont(heading);
    if (paymentPage)
        ui->givenLabel->setText(mortgage ? tr("For a mortgage of $") : tr("For a loan of $"));
    else
        ui->givenLabel->setText(tr("For a payment of $"));
    ui->termLabel->setText(mortgage ? tr("Amortized over") : tr("Paid back over"));
    ui->resultLabel->setText(paymentPage ? tr("Payment: $") : tr("Principal: $"));
    ui->resultEdit->setObjectName(
        paymentPage ? QStringLiteral("paymentEdit") : QStringLiteral("principalEdit"));
    // Taken from the label after its text was set; these texts carry no mnemonic mark to strip.
    ui->resultEdit->setAccessibleName(ui->resultLabel->text());
    MarkResultEdit(ui->resultEdit);

    // The units follow their figures closely rather than line up with the result edit.
    for (QLabel* figure : { ui->rateText, ui->termText })
        figure->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    ui->givenText->setText(Text(result.givenText));
    ui->rateText->setText(Text(result.rateText));
    ui->termText->setText(Text(result.termText));
    ui->resultEdit->setText(Text(result.resultText));
    // A principal result has no period, so the label gets an empty text and is hidden on the next
    // line.
    ui->periodText->setText(Text(result.periodText.value_or(std::string())));
    ui->periodText->setVisible(paymentPage);

    openButton()->setText(mortgage ? tr("&Mortgage") : tr("&Loan"));
    // The figure and not a button has the focus at first, so Enter does not press "&Finish" or the
    // open-form button unless the user moves there.
    ui->resultEdit->setFocus();
}

CWizardResultPageBase::~CWizardResultPageBase() = default;

// The result is only read while the page is built: its texts are copied into the widgets and no
// reference is kept, here and in the three classes below.
CWizardMortgagePaymentResultPage::CWizardMortgagePaymentResultPage(
    const WizardResult& result, QWidget* parent)
    : CWizardResultPageBase(WizardForm::MortgagePaymentResult, result, parent)
{ }

CWizardMortgagePrincipalResultPage::CWizardMortgagePrincipalResultPage(
    const WizardResult& result, QWidget* parent)
    : CWizardResultPageBase(WizardForm::MortgagePrincipalResult, result, parent)
{ }

CWizardLoanPaymentResultPage::CWizardLoanPaymentResultPage(
    const WizardResult& result, QWidget* parent)
    : CWizardResultPageBase(WizardForm::LoanPaymentResult, result, parent)
{ }

CWizardLoanPrincipalResultPage::CWizardLoanPrincipalResultPage(
    const WizardResult& result, QWidget* parent)
    : CWizardResultPageBase(WizardForm::LoanPrincipalResult, result, parent)
{ }

} // namespace tallymere
