#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/document/CorvaleDoc.h"

// The user profile sheet without its widgets: the four pages' figures, the totals the
// pages keep up to date while the user types, and the document fields they go to.
// CProfileSheet1 and `tallymere-calc profile` drive this model through the same events.
//
// The pages store their totals (and the Debt page the net worth) into the live
// document at once, so the Debt page works from the current asset total; Cancel puts
// the four totals back as they were, Finish writes every figure.
//
// Amounts are shown with FormatAmountOrBlank: a value below 0.10 is a single blank, so
// an edit the user empties shows (and counts) as zero.
namespace tallymere {

enum class ProfileField
{
    Salary,
    Investment,
    OtherIncome,
    Home,
    Car,
    Boat,
    OtherAssets,
    HomeDebt,
    CarDebt,
    BoatDebt,
    CreditCardDebt,
    OtherDebt,
};
inline constexpr int kProfileFieldCount = 12;

enum class ProfilePage
{
    General,
    Income,
    Assets,
    Debt,
};
inline constexpr int kProfilePageCount = 4;

ProfilePage PageOf(ProfileField field);

inline constexpr std::int32_t kGenderMale = 10;
inline constexpr std::int32_t kGenderFemale = 11;
// The age typed on leaving the page may be 1..140; the spin runs (and wraps) in 1..130.
inline constexpr int kMinAge = 1;
inline constexpr int kMaxAge = 140;
inline constexpr int kMaxSpinAge = 130;

// Every figure of the sheet, named as the document's profile fields.
struct ProfileFigures
{
    std::string name;
    std::int32_t age = 30;
    std::int32_t gender = kGenderMale; // any value other than 11 shows as male
    std::array<double, kProfileFieldCount> amounts {}; // by ProfileField
    double totalIncome = 0;
    double totalAssets = 0;
    double totalDebt = 0;
    double netWorth = 0; // signed

    double& operator[](ProfileField f) { return amounts[static_cast<int>(f)]; }
    double operator[](ProfileField f) const { return amounts[static_cast<int>(f)]; }
    bool operator==(const ProfileFigures&) const = default;
};

ProfileFigures ProfileFiguresFromDocument(const CCorvaleDoc& doc);
void ProfileFiguresToDocument(const ProfileFigures& figures, CCorvaleDoc& doc);

// What the user left in the edits. Only the texts of opened pages are read.
struct ProfileInputs
{
    std::string name;
    std::int32_t age = 30; // already checked against kMinAge..kMaxAge by the form
    std::array<std::string, kProfileFieldCount> texts; // by ProfileField

    std::string& operator[](ProfileField f) { return texts[static_cast<int>(f)]; }
};

// What the pages show. Texts of a page not yet opened are empty.
struct ProfileDisplay
{
    std::string name;
    std::string ageText;
    bool female = false; // "&Female" checked, else "&Male"
    std::array<std::string, kProfileFieldCount> texts; // by ProfileField
    std::string totalIncomeText;
    std::string totalAssetsText;
    std::string totalDebtText;
    std::string netWorthText;

    const std::string& operator[](ProfileField f) const { return texts[static_cast<int>(f)]; }
};

// The net worth as the Debt page shows it: "-" and the magnitude when negative, a single
// blank when the magnitude is below 0.10.
std::string NetWorthText(double netWorth);

class ProfileSheetModel
{
public:
    // live is the document the sheet runs on; it must outlive the model.
    explicit ProfileSheetModel(CCorvaleDoc& live);

    // The page becomes the active one. The first time, the page's opening step runs
    // (the Income and Assets pages store their total); the Debt page then, and on every
    // later activation, recalculates as leaving its Other edit does.
    const ProfileDisplay& ActivatePage(ProfilePage page, const ProfileInputs& inputs);
    // An amount edit loses the focus: the edit shows its value as amount text, then its
    // page recalculates from what the edits show.
    const ProfileDisplay& LeaveField(ProfileField field, const ProfileInputs& inputs);
    // The page stops being the active one (another page, or OK): the General page takes
    // name and age, the others do what leaving their Other edit does.
    const ProfileDisplay& LeavePage(ProfilePage page, const ProfileInputs& inputs);
    // A gender radio clicked: kGenderMale or kGenderFemale.
    const ProfileDisplay& ChooseGender(std::int32_t gender);

    // OK: every figure into the live document. A page never opened gives back the
    // figures it was given.
    void Finish();
    // Cancel: the four totals of the live document back as the sheet found them.
    void Cancel();

    bool IsOpen(ProfilePage page) const { return opened[static_cast<int>(page)]; }
    const ProfileDisplay& Display() const { return display; }
    const ProfileFigures& Figures() const { return figures; }

private:
    void Open(ProfilePage page);
    void ReadTexts(ProfilePage page, const ProfileInputs& inputs);
    void ShowAmount(ProfileField field);
    void Recalculate(ProfilePage page);

    CCorvaleDoc& doc;
    ProfileFigures figures;
    ProfileDisplay display;
    std::array<bool, kProfilePageCount> opened {};
    double givenTotalIncome;
    double givenTotalAssets;
    double givenTotalDebt;
    double givenNetWorth;
};

} // namespace tallymere
