/*
 * Lets the user pick one of two follow-up forms for a mortgage and then runs it. The chooser
 * closes either rejected or accepted with its choice set. RunMortgageAdvanced reads that choice
 * once exec() returns and opens the refinance or the lump-sum form on the same parent.
 */
#include "ui/mortgage/AdvancedDlg.h"

#include "ui/mortgage/LumpSumDlg.h"
#include "ui/mortgage/RefinanceDlg.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/form/FormWindow.h"
#include "ui_AdvancedDlg.h"

#include <QKeyEvent>

namespace tallymere {

namespace {

// The mortgage form's help page, which tells of this form too.
constexpr int kMortgageHelpTopic = 32774;

} // namespace

CAdvancedDlg::CAdvancedDlg(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CAdvancedDlg>())
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    SetUpHelpKey(this, [] { return kMortgageHelpTopic; });
    // With auto-default off, a push button does not act on Enter itself, so the key travels on to
    // keyPressEvent below.
    for (QPushButton* b : { ui->refinanceButton, ui->lumpSumButton, ui->cancelButton }) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(240);
    }
    connect(ui->refinanceButton, &QPushButton::clicked, this, [this] { Choose(kRefinance); });
    connect(ui->lumpSumButton, &QPushButton::clicked, this, [this] { Choose(kLumpSum); });
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
}

CAdvancedDlg::~CAdvancedDlg() = default;

void CAdvancedDlg::Choose(int chosen)
{
    choice = chosen;
    accept();
}

void CAdvancedDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button gets the click here, so Enter on Cancel rejects; without one, the
        // dialog is accepted with choice still at kRefinance.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            focused->click();
            return;
        }
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RunMortgageAdvanced(QWidget* parent, const CurrentMortgage& mortgage,
    RefinanceFigures& figures, const ConfigStore& store)
{
    CAdvancedDlg chooser(parent);
    if (chooser.exec() != QDialog::Accepted)
        return;
    if (chooser.choice == CAdvancedDlg::kRefinance) {
        CRefinanceDlg refinance(mortgage, figures, store, parent);
        // Any other way of closing leaves the caller's figures untouched.
        if (refinance.exec() == QDialog::Accepted)
            figures = refinance.Results();
    } else {
        CLumpSumDlg lumpSum(mortgage, figures.paymentsMade, store, parent);
        // The result is not needed, since this form hands no figures back.
        lumpSum.exec();
    }
}

} // namespace tallymere
