#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

#include "core/wizard/Wizard.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class CWizardWelcomePage;
class CWizardChoicePage;
class CWizardInputPage;
class CWizardResultPage;
} // namespace Ui

namespace tallymere {

// The frame every wizard page shares: the picture on the left, the page's own content
// on the right, an etched line, and the button row. All pages have one size, so the
// chain of pages reads as one window.
class CWizardPage : public QDialog
{
    Q_OBJECT

public:
    enum class Kind
    {
        Welcome, // "&Next>", "Cancel"
        Step, // "<&Back", "&Next>", "Cancel"
        Result, // "<&Back", "&Next>" (disabled), the open-form button, "&Finish"
    };

    CWizardPage(Kind kind, QWidget* parent);
    ~CWizardPage() override;

    // How the page ended; Cancel until it ends as OK.
    WizardOutcome Outcome() const { return outcome; }
    bool backPressed() const { return outcome == WizardOutcome::Back; }
    bool openFormPressed() const { return outcome == WizardOutcome::OpenForm; }

    QPushButton* backButton() const { return back; }
    QPushButton* nextButton() const { return next; }
    QPushButton* cancelButton() const { return cancel; }
    QPushButton* openButton() const { return open; }

    static QSize PageSize();

protected:
    QWidget* Content() const { return content; }
    // The page's data exchange before any OK; false keeps the page open.
    virtual bool AcceptPage() { return true; }
    // Ends the page: Cancel at once, any other way after AcceptPage. Enter outside a
    // button ends it as Next, also on a result page whose "&Next>" is disabled: the step
    // after a result page is not in the table, so the wizard then starts again.
    void End(WizardOutcome how);
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* content = nullptr;
    QPushButton* back = nullptr;
    QPushButton* next = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* open = nullptr;
    WizardOutcome outcome = WizardOutcome::Cancel;
};

class CWizardWelcomePage : public CWizardPage
{
    Q_OBJECT

public:
    explicit CWizardWelcomePage(QWidget* parent = nullptr);
    ~CWizardWelcomePage() override;

private:
    std::unique_ptr<Ui::CWizardWelcomePage> ui;
};

// A page of radio buttons under a question; the selection is a code.
class CWizardChoicePage : public CWizardPage
{
    Q_OBJECT

public:
    ~CWizardChoicePage() override;
    std::int32_t code() const { return selected; }

protected:
    // choices: the radio texts with their codes, top to bottom. The radio of `initial`
    // starts selected, else the one of `fallback`, whose code then becomes the page's.
    CWizardChoicePage(const QString& question,
        const QList<std::pair<QString, std::int32_t>>& choices, std::int32_t initial,
        std::int32_t fallback, QWidget* parent);

private:
    std::unique_ptr<Ui::CWizardChoicePage> ui;
    std::int32_t selected = 0;
};

class CWizardTaskPage : public CWizardChoicePage
{
    Q_OBJECT

public:
    explicit CWizardTaskPage(QWidget* parent = nullptr);
};

class CWizardSolveForPage : public CWizardChoicePage
{
    Q_OBJECT

public:
    explicit CWizardSolveForPage(QWidget* parent = nullptr);
};

class CWizardFrequencyPage : public CWizardChoicePage
{
    Q_OBJECT

public:
    CWizardFrequencyPage(std::int32_t frequencyCode, QWidget* parent = nullptr);
};

// The rate, the term and the given amount; the rules are the model's.
class CWizardInputPageBase : public CWizardPage
{
    Q_OBJECT

public:
    ~CWizardInputPageBase() override;

protected:
    CWizardInputPageBase(WizardForm form, WizardInputModel& model, QWidget* parent);
    bool AcceptPage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // nullopt after an amount the number format refuses: the page then runs no event.
    std::optional<WizardInputModel::Inputs> ReadControls() const;
    void Show(const WizardInputModel::Display& d);
    bool ShowRefusal(const std::optional<WizardInputModel::Refused>& refused);

    std::unique_ptr<Ui::CWizardInputPage> ui;
    WizardInputModel& model;
    bool handlingFocus = false;
};

class CWizardMortgagePrincipalInputPage : public CWizardInputPageBase
{
    Q_OBJECT

public:
    explicit CWizardMortgagePrincipalInputPage(WizardInputModel& model, QWidget* parent = nullptr);
};

class CWizardMortgagePaymentInputPage : public CWizardInputPageBase
{
    Q_OBJECT

public:
    explicit CWizardMortgagePaymentInputPage(WizardInputModel& model, QWidget* parent = nullptr);
};

class CWizardLoanPrincipalInputPage : public CWizardInputPageBase
{
    Q_OBJECT

public:
    explicit CWizardLoanPrincipalInputPage(WizardInputModel& model, QWidget* parent = nullptr);
};

class CWizardLoanPaymentInputPage : public CWizardInputPageBase
{
    Q_OBJECT

public:
    explicit CWizardLoanPaymentInputPage(WizardInputModel& model, QWidget* parent = nullptr);
};

// The computed payment or principal, with the figures it came from.
class CWizardResultPageBase : public CWizardPage
{
    Q_OBJECT

public:
    ~CWizardResultPageBase() override;

protected:
    CWizardResultPageBase(WizardForm form, const WizardResult& result, QWidget* parent);

private:
    std::unique_ptr<Ui::CWizardResultPage> ui;
};

class CWizardMortgagePaymentResultPage : public CWizardResultPageBase
{
    Q_OBJECT

public:
    explicit CWizardMortgagePaymentResultPage(
        const WizardResult& result, QWidget* parent = nullptr);
};

class CWizardMortgagePrincipalResultPage : public CWizardResultPageBase
{
    Q_OBJECT

public:
    explicit CWizardMortgagePrincipalResultPage(
        const WizardResult& result, QWidget* parent = nullptr);
};

class CWizardLoanPaymentResultPage : public CWizardResultPageBase
{
    Q_OBJECT

public:
    explicit CWizardLoanPaymentResultPage(const WizardResult& result, QWidget* parent = nullptr);
};

class CWizardLoanPrincipalResultPage : public CWizardResultPageBase
{
    Q_OBJECT

public:
    explicit CWizardLoanPrincipalResultPage(const WizardResult& result, QWidget* parent = nullptr);
};

} // namespace tallymere
