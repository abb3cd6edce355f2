#pragma once

#include <QDialog>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

#include "core/profile/ProfileModel.h"

class QDialogButtonBox;
class QLineEdit;
class QTabWidget;

namespace Ui {
class CProfilePage1;
class CProfilePage2;
class CProfilePage3;
class CProfilePage4;
} // namespace Ui

namespace tallymere {

class CProfileSheet1;

// "General Information": name, age (with its spin) and gender.
class CProfilePage1 : public QWidget
{
    Q_OBJECT

public:
    explicit CProfilePage1(CProfileSheet1& sheet);
    ~CProfilePage1() override;

    void ReadControls(ProfileInputs& inputs) const;
    void Show(const ProfileDisplay& display);
    // The page-leaving check of the age: 1..140, with the standard message and the
    // focus back in the edit when it fails.
    bool CheckAge(ProfileInputs& inputs);
    // The sheet opens with the focus in the name, as a page's first field.
    void FocusFirstField();

private:
    std::unique_ptr<Ui::CProfilePage1> ui;
};

// The three amount pages: each edit recalculates its page when it loses the focus.
class CProfileAmountPage : public QWidget
{
    Q_OBJECT

public:
    CProfileAmountPage(CProfileSheet1& sheet, ProfilePage page);

    ProfilePage Page() const { return page; }
    // False after an amount the number format refuses (its message shown).
    bool ReadControls(ProfileInputs& inputs) const;
    virtual void Show(const ProfileDisplay& display);

protected:
    // Called by each page's constructor once its widgets exist: the page's lines of
    // kProfileAmountLines bound to its edits by name, its totals marked as results.
    void BindAmountEdits();
    void AddTotalEdit(QLineEdit* edit);
    bool eventFilter(QObject* watched, QEvent* event) override;

    CProfileSheet1& sheet;

private:
    ProfilePage page;
    std::vector<std::pair<QLineEdit*, ProfileField>> edits;
    bool handlingFocus = false;
};

// "Financial Information".
class CProfilePage2 : public CProfileAmountPage
{
    Q_OBJECT

public:
    explicit CProfilePage2(CProfileSheet1& sheet);
    ~CProfilePage2() override;
    void Show(const ProfileDisplay& display) override;

private:
    std::unique_ptr<Ui::CProfilePage2> ui;
};

// "Assets".
class CProfilePage3 : public CProfileAmountPage
{
    Q_OBJECT

public:
    explicit CProfilePage3(CProfileSheet1& sheet);
    ~CProfilePage3() override;
    void Show(const ProfileDisplay& display) override;

private:
    std::unique_ptr<Ui::CProfilePage3> ui;
};

// "Debt".
class CProfilePage4 : public CProfileAmountPage
{
    Q_OBJECT

public:
    explicit CProfilePage4(CProfileSheet1& sheet);
    ~CProfilePage4() override;
    void Show(const ProfileDisplay& display) override;

private:
    std::unique_ptr<Ui::CProfilePage4> ui;
};

// The "Profile" sheet, run on the document itself: the pages store their totals and the
// net worth into it while the sheet is open; OK writes every figure, Cancel (Escape,
// the close box) puts the four totals back.
class CProfileSheet1 : public QDialog
{
    Q_OBJECT

public:
    explicit CProfileSheet1(CCorvaleDoc& doc, QWidget* parent = nullptr);
    ~CProfileSheet1() override;

    QTabWidget* tabs() const { return pageTabs; }
    QDialogButtonBox* buttons() const { return buttonBox; }
    const ProfileSheetModel& model() const { return sheetModel; }

    // Events of the pages.
    void OnLeaveField(ProfileField field);
    void OnChooseGender(std::int32_t gender);

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // nullopt after an amount the number format refuses: the sheet then runs no event.
    std::optional<ProfileInputs> ReadControls() const;
    void ShowPage(ProfilePage page, const ProfileDisplay& display);
    void OnCurrentChanged(int index);
    // The active page's leaving step; false when the age check kept the page.
    bool LeaveActivePage();
    void Activate(int index);

    ProfileSheetModel sheetModel;
    QTabWidget* pageTabs;
    QDialogButtonBox* buttonBox;
    CProfilePage1* general;
    CProfilePage2* income;
    CProfilePage3* assets;
    CProfilePage4* debt;
    int activeIndex = -1;
    bool switching = false;
};

} // namespace tallymere
