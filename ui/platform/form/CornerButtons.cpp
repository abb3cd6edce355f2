/*
 * Gives a form's calculator and help buttons their icons, names and actions. The icon comes from
 * the program's resources, or from the widget style if the resource is absent. Clicks lead to the
 * calculator or the help viewer, and the same topic function also goes to the form's help key.
 */
#include "ui/platform/form/CornerButtons.h"

#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/HelpViewer.h"
#include "ui/platform/services/ShellServices.h"
#include "ui/platform/services/ShippedIcon.h"

#include <QAbstractButton>
#include <QFile>
#include <QIcon>
#include <QStyle>

namespace tallymere {

namespace {

constexpr int kCornerIconSize = 28;

QIcon CornerIcon(const QString& name, QStyle::StandardPixmap fallback, const QWidget* form)
{
    if (QFile::exists(QStringLiteral(":/icons/%1.svg").arg(name)))
        return ShippedIcon(name, OneAndTwoTimes(kCornerIconSize));
    // The style is the form's own, so the substitute matches its look.
    return form->style()->standardIcon(fallback);
}

} // namespace

void SetUpCornerButtons(QWidget* form, QAbstractButton* calculatorButton,
    QAbstractButton* helpButton, const ConfigStore& store, std::function<int()> helpTopic)
{
    const QSize iconSize(kCornerIconSize, kCornerIconSize);
    calculatorButton->setIcon(
        CornerIcon(QStringLiteral("calc-corner"), QStyle::SP_ComputerIcon, form));
    calculatorButton->setIconSize(iconSize);
    calculatorButton->setToolTip(QObject::tr("Calculator"));
    calculatorButton->setAccessibleName(QObject::tr("Calculator"));
    helpButton->setIcon(
        CornerIcon(QStringLiteral("help-corner"), QStyle::SP_DialogHelpButton, form));
    helpButton->setIconSize(iconSize);
    helpButton->setToolTip(QObject::tr("Help"));
    helpButton->setAccessibleName(QObject::tr("Help"));
    // Only the address is kept for later clicks, so the store must outlive the form.
    const ConfigStore* storePtr = &store;
    QObject::connect(calculatorButton, &QAbstractButton::clicked, form,
        [form, storePtr] { ShellServices::BringUpCalculator(form, *storePtr); });
    // The topic is asked for at each click, so it can follow the form's state; an empty function
    // means topic 0. The lambda takes a copy because helpTopic is moved away just below, so this
    // must stay first.
    QObject::connect(helpButton, &QAbstractButton::clicked, form,
        [form, topic = helpTopic] { HelpViewer::ShowTopic(form, topic ? topic() : 0); });
    SetUpHelpKey(form, std::move(helpTopic));
}

} // namespace tallymere
