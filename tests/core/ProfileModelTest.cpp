/*
 * These tests drive the profile sheet as a user would: show a page, type into an edit, leave it,
 * then finish or cancel. The model works directly on the document it is given. Totals and net
 * worth are written there as soon as they are worked out, while the typed inputs stay in the model
 * until Finish, and Cancel restores the totals. Net worth is worked out on the debt page from the
 * stored total of the assets, so the order in which pages are shown matters.
 */
#include "core/profile/ProfileModel.h"
#include "core/document/CorvaleDoc.h"

#include <gtest/gtest.h>

using namespace tallymere;
using F = ProfileField;
using P = ProfilePage;

namespace {

// A sheet on its own document, with the edits as the user leaves them.
struct Sheet
{
    // Declared before the model so that it is built first and destroyed last; the model reads and
    // writes this very document while the sheet is open.
    CCorvaleDoc doc;
    ProfileInputs in;
    std::unique_ptr<ProfileSheetModel> model;

    // Works on a copy of start, so a test can still compare the result with the untouched
    // original.
    explicit Sheet(const CCorvaleDoc& start = {})
        : doc(start)
        , model(std::make_unique<ProfileSheetModel>(doc))
    { }
    // Shows the page and copies what it shows into the edits.
    const ProfileDisplay& Show(P page)
    {
        const ProfileDisplay& d = model->ActivatePage(page, in);
        in.texts = d.texts;
        return d;
    }
    // Enters the text and leaves the field. The edits then take the reformatted texts, so the next
    // call passes 50,000.00 rather than 50000, and the model has to read its own format back.
    const ProfileDisplay& Type(F field, const char* text)
    {
        in[field] = text;
        const ProfileDisplay& d = model->LeaveField(field, in);
        in.texts = d.texts;
        return d;
    }
};

} // namespace

TEST(ProfileModelTest, IncomeTotalIsInTheDocumentWhileTheSheetIsOpen)
{
    Sheet s;
    s.Show(P::Income);
    s.Type(F::Salary, "50000");
    s.Type(F::Investment, "1000");
    const ProfileDisplay& d = s.Type(F::OtherIncome, "0");
    EXPECT_EQ(d.totalIncomeText, "51,000.00");
    EXPECT_EQ(d[F::Salary], "50,000.00");
    EXPECT_EQ(d[F::OtherIncome], " "); // zero shows as a blank
    EXPECT_EQ(s.doc.UserTotalincome, 51000);
    EXPECT_EQ(s.doc.UserSalary, 0); // the inputs wait for OK
    s.model->Finish();
    EXPECT_EQ(s.doc.UserSalary, 50000);
    EXPECT_EQ(s.doc.UserInvestment, 1000);
}

TEST(ProfileModelTest, NetWorthFromTheAssetsJustStored)
{
    // The texts show a figure only from 0.10 upwards in size, while the document gets the exact
    // difference in each row.
    const struct
    {
        const char* name;
        const char* home;
        const char* homeDebt;
        const char* text;
        double netWorth;
    } rows[] = {
        { "negative shows a minus", "100000", "150000", "-50,000.00", -50000 },
        { "positive", "150000", "100000", "50,000.00", 50000 },
        // Below 0.10 the edit shows a blank but the document takes the figure at once.
        { "0.05 stored though blank", "100000.05", "100000", " ", 0.05 },
        { "-0.05 blank without a minus", "100000", "100000.05", " ", -0.05 },
    };
    for (const auto& row : rows) {
        Sheet s;
        s.Show(P::Assets);
        // The assets must be entered first, because the debt page subtracts from the total they
        // leave in the document.
        s.Type(F::Home, row.home);
        s.Show(P::Debt);
        const ProfileDisplay& d = s.Type(F::HomeDebt, row.homeDebt);
        EXPECT_EQ(d.netWorthText, row.text) << row.name;
        // 100000.05 - 100000 is not exactly 0.05 in binary, hence the tolerance.
        EXPECT_NEAR(s.doc.UserNetworth, row.netWorth, 1e-9) << row.name;
        EXPECT_EQ(s.doc.UserTotaldebt, std::stod(row.homeDebt)) << row.name;
    }
}

TEST(ProfileModelTest, TotalsBelowATenthAreShownBlankAndStored)
{
    CCorvaleDoc start;
    // The old totals match their inputs, so any of them left over after the edits are emptied
    // would be plainly visible.
    start.UserSalary = 50000;
    start.UserTotalincome = 50000;
    start.UserHome = 80000;
    start.UserTotalassets = 80000;
    start.UserNetworth = 80000;
    Sheet s(start);
    s.Show(P::Income);
    const ProfileDisplay& income = s.Type(F::Salary, "0");
    EXPECT_EQ(income.totalIncomeText, " ");
    EXPECT_EQ(s.doc.UserTotalincome, 0);

    // Emptying the assets leaves no old total feeding the net worth.
    s.Show(P::Assets);
    EXPECT_EQ(s.Type(F::Home, "").totalAssetsText, " ");
    EXPECT_EQ(s.doc.UserTotalassets, 0);
    s.Show(P::Debt);
    // 0 - 2,500: with the old 80,000 still stored the net worth would be 77,500.
    EXPECT_EQ(s.Type(F::CarDebt, "2500").netWorthText, "-2,500.00");
    EXPECT_EQ(s.doc.UserNetworth, -2500);
}

TEST(ProfileModelTest, ShowingTheDebtPageRecalculatesWithTheNewAssets)
{
    CCorvaleDoc start;
    start.UserCardebt = 1000;
    Sheet s(start);
    // The document holds a car debt but no net worth yet; showing the page is enough to work it
    // out, without leaving a field.
    EXPECT_EQ(s.Show(P::Debt).netWorthText, "-1,000.00");
    s.Show(P::Assets);
    s.Type(F::Boat, "5000");
    EXPECT_EQ(s.Show(P::Debt).netWorthText, "4,000.00");
    EXPECT_EQ(s.doc.UserNetworth, 4000);
}

TEST(ProfileModelTest, CancelPutsTheFourTotalsBack)
{
    CCorvaleDoc start;
    // Totals that do not fit the inputs, so the expected values can come only from what was saved
    // at the start and not from a new calculation.
    start.UserTotalincome = 1.5;
    start.UserTotalassets = 2.5;
    start.UserTotaldebt = 3.5;
    start.UserNetworth = -1;
    start.UserSalary = 7;
    Sheet s(start);
    for (P page : { P::Income, P::Assets, P::Debt })
        s.Show(page);
    s.Type(F::Salary, "90000");
    s.Type(F::Car, "12000");
    s.Type(F::OtherDebt, "300");
    // Makes sure a total really changed; otherwise the comparison after Cancel would prove
    // nothing.
    EXPECT_NE(s.doc.UserTotalincome, 1.5);
    s.model->Cancel();
    EXPECT_EQ(s.doc, start);
}

TEST(ProfileModelTest, GenderOtherThanTenOrElevenIsKeptUnlessARadioIsClicked)
{
    CCorvaleDoc start;
    start.gender = 7;
    Sheet kept(start);
    // A gender of 7 shows as not female, and showing it must not turn it into one of the two known
    // codes.
    EXPECT_FALSE(kept.Show(P::General).female);
    kept.model->Finish();
    EXPECT_EQ(kept.doc.gender, 7);

    Sheet clicked(start);
    clicked.Show(P::General);
    EXPECT_TRUE(clicked.model->ChooseGender(kGenderFemale).female);
    clicked.model->Finish();
    EXPECT_EQ(clicked.doc.gender, 11);
}

TEST(ProfileModelTest, APageNeverShownReturnsWhatItWasGiven)
{
    CCorvaleDoc start;
    start.name = "Ada";
    start.age = 36;
    // Totals that do not add up: only an opened page works them out again.
    start.UserSalary = 100;
    start.UserTotalincome = 1;
    start.UserHome = 200;
    start.UserTotalassets = 2;
    start.UserHomedebt = 300;
    start.UserTotaldebt = 3;
    start.UserNetworth = 4;
    // Only the general page is opened, so Finish may change the name and the age and nothing else;
    // the mismatched totals have to survive as they are.
    Sheet s(start);
    s.Show(P::General);
    s.in.name = "Ada L.";
    s.in.age = 37;
    s.model->LeavePage(P::General, s.in);
    s.model->Finish();
    CCorvaleDoc expected = start;
    expected.name = "Ada L.";
    expected.age = 37;
    EXPECT_EQ(s.doc, expected);
}

TEST(ProfileModelTest, TotalsCountWhatTheEditsShow)
{
    Sheet s;
    s.Show(P::Income);
    s.Type(F::Salary, "50000");
    // A negative amount shows a blank, and a blank counts as 0.
    const ProfileDisplay& d = s.Type(F::Investment, "-500");
    // The blank, not the typed -500, is what the total and the stored input are taken from.
    EXPECT_EQ(d[F::Investment], " ");
    EXPECT_EQ(d.totalIncomeText, "50,000.00");
    EXPECT_EQ(s.doc.UserTotalincome, 50000);
    s.model->Finish();
    EXPECT_EQ(s.doc.UserInvestment, 0);
}

TEST(ProfileModelTest, LeavingAPageReformatsItsOtherEdit)
{
    Sheet s;
    s.Show(P::Assets);
    s.in[F::OtherAssets] = "1234.5";
    s.in[F::Car] = "77";
    // No field was left beforehand, so the page itself must pick up both texts: 1,234.50 + 77 =
    // 1,311.50, even though only one of them is reformatted.
    const ProfileDisplay& d = s.model->LeavePage(P::Assets, s.in);
    EXPECT_EQ(d[F::OtherAssets], "1,234.50");
    EXPECT_EQ(d[F::Car], "77"); // left as typed until its own edit loses the focus
    EXPECT_EQ(d.totalAssetsText, "1,311.50");
}
