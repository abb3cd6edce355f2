#pragma once

#include <QDialog>
#include <QWidget>

#include <memory>

#include "core/profile/PreferencesModel.h"

class QComboBox;
class QDialogButtonBox;
class QTabWidget;

namespace Ui {
class CMyPropertyPage2;
class CMyPropertyPage3;
} // namespace Ui

namespace tallymere {

class CMsacal70;

// "Date and Country": the program's current date on the calendar and the
// country. Its figures wait for the sheet's OK.
class CMyPropertyPage2 : public QWidget
{
    Q_OBJECT

public:
    explicit CMyPropertyPage2(QWidget* parent = nullptr);
    ~CMyPropertyPage2() override;

    CMsacal70* calendar() const;

    // The page's OK step: the calendar's date taken, the year clamped.
    void OnOK();

    DateCountryPage page;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::CMyPropertyPage2> ui;
    bool opened = false;
};

// "Preferences": the background and password check boxes, written to the store
// the moment they are clicked, and "&Set Password".
class CMyPropertyPage3 : public QWidget
{
    Q_OBJECT

public:
    explicit CMyPropertyPage3(ConfigStore& store, QWidget* parent = nullptr);
    ~CMyPropertyPage3() override;

private:
    void OnSetPassword();

    std::unique_ptr<Ui::CMyPropertyPage3> ui;
    ConfigStore& store;
};

// "Language": the language of the texts and the number format of the figures, each
// "As the system" or a choice, written to the store the moment it is made and used from
// the next start (the page says so).
class CLanguagePage : public QWidget
{
    Q_OBJECT

public:
    explicit CLanguagePage(ConfigStore& store, QWidget* parent = nullptr);

    QComboBox* languageCombo() const { return language; }
    QComboBox* numberFormatCombo() const { return numberFormat; }

private:
    ConfigStore& store;
    QComboBox* language;
    QComboBox* numberFormat;
};

// The "Settings" sheet: "Date and Country" first, then "Preferences", then "Language".
class CMyPropertySheet : public QDialog
{
    Q_OBJECT

public:
    explicit CMyPropertySheet(ConfigStore& store, QWidget* parent = nullptr);
    ~CMyPropertySheet() override;

    CMyPropertyPage2* datePage() const { return dateCountry; }
    CMyPropertyPage3* preferencesPage() const { return preferences; }
    CLanguagePage* languagePage() const { return languageChoice; }
    QTabWidget* tabs() const { return pageTabs; }

    void accept() override;

private:
    QTabWidget* pageTabs;
    QDialogButtonBox* buttonBox;
    CMyPropertyPage2* dateCountry;
    CMyPropertyPage3* preferences;
    CLanguagePage* languageChoice;
};

} // namespace tallymere
