/*
 * Gives a form's calculator and help buttons their icon, tooltip and accessible name, and connects
 * their clicks. An icon comes from the program's resources, or from the form's style when the
 * resource is missing.
 */
#include "ui/platform/CornerButtons.h"

#include "ui/platform/HelpViewer.h"
#include "ui/platform/ShellServices.h"

#include <QAbstractButton>
#include <QFile>
#include <QIcon>
#include <QStyle>

namespace tallymere {

namespace {

QIcon CornerIcon(const QString& resource, QStyle::StandardPixmap fallback, const QWidget* form)
{
    if (QFile::exists(resource))
        return QIcon(resource);
    return form->style()->standardIcon(fallback);
}

} // namespace

void SetUpCornerButtons(QWidget* form, QAbstractButton* calculatorButton,
    QAbstractButton* helpButton, const ConfigStore& store, std::function<int()> helpTopic)
{
    const QSize iconSize(28, 28);
    calculatorButton->setIcon(
        CornerIcon(QStringLiteral(":/icons/calc-corner.svg"), QStyle::SP_ComputerIcon, form));
    calculatorButton->setIconSize(iconSize);
    calculatorButton->setToolTip(QObject::tr("Calculator"));
    calculatorButton->setAccessibleName(QObject::tr("Calculator"));
    helpButton->setIcon(
        CornerIcon(QStringLiteral(":/icons/help-corner.svg"), QStyle::SP_DialogHelpButton, form));
    helpButton->setIconSize(iconSize);
    helpButton->setToolTip(QObject::tr("Help"));
    helpButton->setAccessibleName(QObject::tr("Help"));
    // The click handler runs long after this call returns and holds only the store's address, so
    // the store must live as long as the form.
    const ConfigStore* storePtr = &store;
    QObject::connect(calculatorButton, &QAbstractButton::clicked, form,
        [form, storePtr] { ShellServices::BringUpCalculator(form, *storePtr); });
    // The topic is asked for at each click, so it can follow the form's state; an empty helpTopic
    // shows topic 0.
    QObject::connect(helpButton, &QAbstractButton::clicked, form,
        [form, topic = std::move(helpTopic)] { HelpViewer::ShowTopic(form, topic ? topic() : 0); });
}

} // namespace tallymere
