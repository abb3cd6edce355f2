#include "core/profile/ProfileModel.h"

#include "core/profile/ProfileFields.h"
#include "core/support/AmountText.h"

#include <cmath>

namespace tallymere {

namespace {

constexpr ProfileField kIncomeFields[]
    = { ProfileField::Salary, ProfileField::Investment, ProfileField::OtherIncome };
constexpr ProfileField kAssetFields[]
    = { ProfileField::Home, ProfileField::Car, ProfileField::Boat, ProfileField::OtherAssets };
constexpr ProfileField kDebtFields[] = { ProfileField::HomeDebt, ProfileField::CarDebt,
    ProfileField::BoatDebt, ProfileField::CreditCardDebt, ProfileField::OtherDebt };

int Index(ProfileField f)
{
    return static_cast<int>(f);
}

std::string AgeText(std::int32_t age)
{
    return std::to_string(age);
}

} // namespace

ProfilePage PageOf(ProfileField field)
{
    return kProfileAmountLines[Index(field)].page;
}

ProfileFigures ProfileFiguresFromDocument(const CCorvaleDoc& doc)
{
    ProfileFigures f;
    FiguresFromRecord<ProfileFigures>(doc, kProfileFields, f);
    for (const ProfileAmountLine& line : kProfileAmountLines)
        f[line.field] = doc.*line.doc;
    return f;
}

void ProfileFiguresToDocument(const ProfileFigures& f, CCorvaleDoc& doc)
{
    FiguresToRecord<ProfileFigures>(f, kProfileFields, doc);
    for (const ProfileAmountLine& line : kProfileAmountLines)
        doc.*line.doc = f[line.field];
}

std::string NetWorthText(double netWorth)
{
    const std::string magnitude = ResultAmountOrBlank(std::fabs(netWorth));
    if (magnitude == " " || !(netWorth < 0))
        return magnitude;
    return "-" + magnitude;
}

ProfileSheetModel::ProfileSheetModel(CCorvaleDoc& live)
    : doc(live)
    , figures(ProfileFiguresFromDocument(live))
    , givenTotalIncome(live.UserTotalincome)
    , givenTotalAssets(live.UserTotalassets)
    , givenTotalDebt(live.UserTotaldebt)
    , givenNetWorth(live.UserNetworth)
{ }

void ProfileSheetModel::ShowAmount(ProfileField field)
{
    display.texts[Index(field)] = FormatAmountOrBlank(figures[field]);
}

void ProfileSheetModel::ReadTexts(ProfilePage page, const ProfileInputs& inputs)
{
    for (int i = 0; i < kProfileFieldCount; ++i)
        if (PageOf(static_cast<ProfileField>(i)) == page)
            display.texts[i] = inputs.texts[i];
}

// Parses the page's edits as they stand, works out its total (and on the Debt page the
// net worth) and stores them in the document at once. A total below 0.10 shows as a
// blank but is stored all the same, so a page emptied of amounts never leaves an old
// total behind it.
void ProfileSheetModel::Recalculate(ProfilePage page)
{
    auto parse = [this](ProfileField f) { figures[f] = ParseAmount(display[f]); };
    using F = ProfileField;
    switch (page) {
    case ProfilePage::General:
        return;
    case ProfilePage::Income:
        for (ProfileField f : kIncomeFields)
            parse(f);
        figures.totalIncome = figures[F::Salary] + figures[F::OtherIncome] + figures[F::Investment];
        display.totalIncomeText = ResultAmountOrBlank(figures.totalIncome);
        doc.UserTotalincome = figures.totalIncome;
        return;
    case ProfilePage::Assets:
        for (ProfileField f : kAssetFields)
            parse(f);
        figures.totalAssets
            = figures[F::Boat] + figures[F::Car] + figures[F::Home] + figures[F::OtherAssets];
        display.totalAssetsText = ResultAmountOrBlank(figures.totalAssets);
        doc.UserTotalassets = figures.totalAssets;
        return;
    case ProfilePage::Debt:
        for (ProfileField f : kDebtFields)
            parse(f);
        figures.totalDebt = figures[F::BoatDebt] + figures[F::CarDebt] + figures[F::CreditCardDebt]
            + figures[F::HomeDebt] + figures[F::OtherDebt];
        // The asset total as the Assets page last stored it, or as the sheet found it.
        figures.netWorth = doc.UserTotalassets - figures.totalDebt;
        display.totalDebtText = ResultAmountOrBlank(figures.totalDebt);
        display.netWorthText = NetWorthText(figures.netWorth);
        doc.UserTotaldebt = figures.totalDebt;
        doc.UserNetworth = figures.netWorth;
        return;
    }
}

void ProfileSheetModel::Open(ProfilePage page)
{
    opened[static_cast<int>(page)] = true;
    if (page == ProfilePage::General) {
        display.name = figures.name;
        display.ageText = AgeText(figures.age);
        display.female = figures.gender == kGenderFemale;
        return;
    }
    for (int i = 0; i < kProfileFieldCount; ++i)
        if (PageOf(static_cast<ProfileField>(i)) == page)
            ShowAmount(static_cast<ProfileField>(i));
    // The figures are taken back from the texts just shown, so what the page works with
    // is what it shows.
    Recalculate(page);
}

const ProfileDisplay& ProfileSheetModel::ActivatePage(ProfilePage page, const ProfileInputs& inputs)
{
    if (!IsOpen(page))
        Open(page);
    else
        ReadTexts(page, inputs);
    if (page == ProfilePage::Debt) {
        // So switching here after changing the assets shows the new net worth at once.
        Recalculate(page);
        ShowAmount(ProfileField::OtherDebt);
        Recalculate(page);
    }
    return display;
}

const ProfileDisplay& ProfileSheetModel::LeaveField(ProfileField field, const ProfileInputs& inputs)
{
    const ProfilePage page = PageOf(field);
    if (!IsOpen(page))
        return display;
    ReadTexts(page, inputs);
    // The edit shows its amount text before the page adds up, and the total is worked
    // out from what the edits show: a salary of -500 shows a blank and counts as 0.
    display.texts[Index(field)] = FormatAmountOrBlank(ParseAmount(display[field]));
    Recalculate(page);
    return display;
}

const ProfileDisplay& ProfileSheetModel::LeavePage(ProfilePage page, const ProfileInputs& inputs)
{
    if (!IsOpen(page))
        return display;
    if (page == ProfilePage::General) {
        figures.name = inputs.name;
        figures.age = inputs.age;
        display.name = figures.name;
        display.ageText = AgeText(figures.age);
        return display;
    }
    const ProfileField other = page == ProfilePage::Income ? ProfileField::OtherIncome
        : page == ProfilePage::Assets                      ? ProfileField::OtherAssets
                                                           : ProfileField::OtherDebt;
    LeaveField(other, inputs);
    Recalculate(page);
    return display;
}

const ProfileDisplay& ProfileSheetModel::ChooseGender(std::int32_t gender)
{
    figures.gender = gender;
    display.female = gender == kGenderFemale;
    return display;
}

void ProfileSheetModel::Finish()
{
    ProfileFiguresToDocument(figures, doc);
}

void ProfileSheetModel::Cancel()
{
    doc.UserTotalincome = givenTotalIncome;
    doc.UserTotalassets = givenTotalAssets;
    doc.UserTotaldebt = givenTotalDebt;
    doc.UserNetworth = givenNetWorth;
}

} // namespace tallymere
