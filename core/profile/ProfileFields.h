#pragma once

#include <cstdint>
#include <limits>

#include "core/document/FieldTable.h"
#include "core/profile/ProfileModel.h"

// The profile sheet's figures, one line each, and the document's member of each. The
// document's own section keeps them (StoreLayout.h), so no line has a store key.
namespace tallymere {

// The twelve amount edits, in ProfileField order: the page that shows the edit, the
// document's member, the option of `tallymere-calc profile` that types into it, and the
// edit's object name in its page's .ui (the page binds it by that name).
struct ProfileAmountLine
{
    ProfileField field;
    ProfilePage page;
    double CCorvaleDoc::*doc;
    const char* option;
    const char* widget;
};

inline constexpr ProfileAmountLine kProfileAmountLines[] = {
    { ProfileField::Salary, ProfilePage::Income, &CCorvaleDoc::UserSalary, "salary", "salaryEdit" },
    { ProfileField::Investment, ProfilePage::Income, &CCorvaleDoc::UserInvestment, "investment",
        "investmentEdit" },
    { ProfileField::OtherIncome, ProfilePage::Income, &CCorvaleDoc::UserOtherincome, "other-income",
        "otherIncomeEdit" },
    { ProfileField::Home, ProfilePage::Assets, &CCorvaleDoc::UserHome, "home", "homeEdit" },
    { ProfileField::Car, ProfilePage::Assets, &CCorvaleDoc::UserCar, "car", "carEdit" },
    { ProfileField::Boat, ProfilePage::Assets, &CCorvaleDoc::UserBoat, "boat", "boatEdit" },
    { ProfileField::OtherAssets, ProfilePage::Assets, &CCorvaleDoc::UserOtherassets, "other-assets",
        "otherAssetsEdit" },
    { ProfileField::HomeDebt, ProfilePage::Debt, &CCorvaleDoc::UserHomedebt, "home-debt",
        "homeDebtEdit" },
    { ProfileField::CarDebt, ProfilePage::Debt, &CCorvaleDoc::UserCardebt, "car-debt",
        "carDebtEdit" },
    { ProfileField::BoatDebt, ProfilePage::Debt, &CCorvaleDoc::UserBoatdebt, "boat-debt",
        "boatDebtEdit" },
    { ProfileField::CreditCardDebt, ProfilePage::Debt, &CCorvaleDoc::UserCreditcarddebt,
        "card-debt", "creditCardDebtEdit" },
    { ProfileField::OtherDebt, ProfilePage::Debt, &CCorvaleDoc::UserOtherdebt, "other-debt",
        "otherDebtEdit" },
};

constexpr bool InProfileFieldOrder()
{
    int i = 0;
    for (const ProfileAmountLine& line : kProfileAmountLines) {
        if (static_cast<int>(line.field) != i++)
            return false;
    }
    // The loop catches swapped or repeated lines; this count catches lines missing at the end,
    // which would otherwise pass and leave PageOf reading beyond the table.
    return i == kProfileFieldCount;
}
static_assert(InProfileFieldOrder(), "one line per ProfileField, in its order");

// The sheet's other figures.
namespace detail {
using ProfF = ProfileFigures;
using ProfD = CCorvaleDoc;
// For a double, min() is the smallest positive normal value, so lowest() is needed to admit
// negative figures such as a net worth below zero.
inline constexpr double kProfLowest = std::numeric_limits<double>::lowest();
inline constexpr double kProfHighest = std::numeric_limits<double>::max();
// For an integer type min() is the most negative value, and a double holds both 32-bit limits
// exactly.
inline constexpr double kProfIntLowest = std::numeric_limits<std::int32_t>::min();
inline constexpr double kProfIntHighest = std::numeric_limits<std::int32_t>::max();
} // namespace detail

// Recalculate writes the totals and net worth to the document while the sheet is open, which is
// why Cancel has to restore them. The name, age and gender reach it only through this table, when
// Finish runs.
inline constexpr FieldSpec<ProfileFigures> kProfileFields[] = {
    TextField<ProfileFigures>(
        "name", nullptr, nullptr, "the user's name", &detail::ProfF::name, &detail::ProfD::name),
    IntField<ProfileFigures>("age", nullptr, nullptr, "the user's age", kMinAge, kMaxAge,
        &detail::ProfF::age, &detail::ProfD::age),
    IntField<ProfileFigures>("gender", nullptr, nullptr, "11 female, any other male",
        detail::kProfIntLowest, detail::kProfIntHighest, &detail::ProfF::gender,
        &detail::ProfD::gender),
    AmountField<ProfileFigures>("totalIncome", nullptr, nullptr, "the Income page's total",
        detail::kProfLowest, detail::kProfHighest, &detail::ProfF::totalIncome,
        &detail::ProfD::UserTotalincome),
    AmountField<ProfileFigures>("totalAssets", nullptr, nullptr, "the Assets page's total",
        detail::kProfLowest, detail::kProfHighest, &detail::ProfF::totalAssets,
        &detail::ProfD::UserTotalassets),
    AmountField<ProfileFigures>("totalDebt", nullptr, nullptr, "the Debt page's total",
        detail::kProfLowest, detail::kProfHighest, &detail::ProfF::totalDebt,
        &detail::ProfD::UserTotaldebt),
    AmountField<ProfileFigures>("netWorth", nullptr, nullptr, "assets less debt, signed",
        detail::kProfLowest, detail::kProfHighest, &detail::ProfF::netWorth,
        &detail::ProfD::UserNetworth),
};

} // namespace tallymere
