#include "ui/mortgage/SetDateDlg.h"

#include "ui/platform/form/FormWindow.h"

#include "core/mortgage/MortgageModel.h"
#include "ui_SetDateDlg.h"

#include <QAbstractItemView>

namespace tallymere {

namespace {

// The mortgage form's help page, which tells of this form too.
constexpr int kMortgageHelpTopic = 32774;

} // namespace

CSetDateDlg::CSetDateDlg(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CSetDateDlg>())
{
    ui->setupUi(this);
    SetUpFormFrame(this);
    SetUpHelpKey(this, [] { return kMortgageHelpTopic; });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &CSetDateDlg::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &CSetDateDlg::reject);
    // The calendar keeps Return (and a double click) for itself; either is the user
    // choosing the day, so it does what the default OK button does.
    connect(ui->calendar, &QCalendarWidget::activated, this, &CSetDateDlg::accept);
    // The calendar hands the focus to its table of days, which a screen reader names.
    const QString name = tr("Date of the first payment");
    ui->calendar->setAccessibleName(name);
    if (auto* days = ui->calendar->findChild<QAbstractItemView*>())
        days->setAccessibleName(name);
}

CSetDateDlg::CSetDateDlg(int y, int m, int d, QWidget* parent)
    : CSetDateDlg(parent)
{
    year = y;
    month = m;
    day = d;
}

CSetDateDlg::~CSetDateDlg() = default;

CMsacal70* CSetDateDlg::calendar() const
{
    return ui->calendar;
}

void CSetDateDlg::showEvent(QShowEvent* event)
{
    if (!opened) {
        opened = true;
        ui->calendar->SetCalendarYear(year);
        ui->calendar->SetCalendarMonth(month);
        ui->calendar->SetCalendarDay(day);
        ui->calendar->setFocus();
    }
    QDialog::showEvent(event);
}

void CSetDateDlg::accept()
{
    ui->calendar->CommitTypedYear();
    ui->calendar->SetCalendarFlag(false);
    day = ui->calendar->GetCalendarDay();
    month = ui->calendar->GetCalendarMonth();
    year = ClampSetDateYear(ui->calendar->GetCalendarYear());
    QDialog::accept();
}

} // namespace tallymere
