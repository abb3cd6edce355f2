/*
 * Checks a debt payoff planner, and the form model on top of it, against worked figures, a plain
 * loop written out in the test and drawn cases that compare two methods. The planner tests build
 * debts in cents, run a payoff and read its months, interest and payments. The model tests work in
 * text: typed rows and a budget go in, and rows, columns or a fault come out. The caller copies
 * returned rows into its inputs before the next call that builds on them.
 */
#include "core/debts/DebtPlan.h"

#include "core/debts/DebtFields.h"
#include "core/debts/DebtModel.h"
#include "core/document/CorvaleDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

using namespace tallymere;

namespace {

// Amounts are whole cents and the rate is percent a year, so 80000, 12, 2500 is 800.00 at 12 %
// with at least 25.00 a month.
Debt D(const char* name, std::int64_t balance, double rate, std::int64_t minimum)
{
    return { name, balance, rate, minimum };
}

// Store card 800 at 12 % (25), credit card 3,200 at 24 % (96), car loan 5,000 at 6 % (150).
const std::vector<Debt> kThree = { D("Store card", 80000, 12, 2500),
    D("Credit card", 320000, 24, 9600), D("Car loan", 500000, 6, 15000) };

// The months come in list order, not in the order of payoff: the avalanche gives 15, 13, 22
// although the credit card, second in the list, is done first. A debt that is never paid keeps an
// empty month.
std::vector<std::optional<int>> PaidMonths(const DebtOutcome& o)
{
    std::vector<std::optional<int>> out;
    for (const DebtResult& r : o.debts)
        out.push_back(r.month);
    return out;
}

} // namespace

TEST(DebtPlan, ReferenceFigures)
{
    struct Case
    {
        DebtMethod method;
        std::vector<std::optional<int>> months;
        std::int64_t interest;
        std::int64_t paid;
    };
    const Case cases[] = {
        { DebtMethod::Snowball, { 4, 15, 22 }, 98270, 998270 },
        { DebtMethod::Avalanche, { 15, 13, 22 }, 89323, 989323 },
        { DebtMethod::Own, { 4, 15, 22 }, 98270, 998270 },
        { DebtMethod::Minimums, { 39, 56, 37 }, 277860, 1177860 },
    };
    for (const Case& c : cases) {
        const DebtOutcome o = PayOffDebts(kThree, 47100, c.method);
        SCOPED_TRACE(DebtMethodWord(c.method));
        EXPECT_EQ(PaidMonths(o), c.months);
        EXPECT_EQ(o.months, *std::max_element(c.months.begin(), c.months.end()));
        EXPECT_EQ(o.interest, c.interest);
        EXPECT_EQ(o.paid, c.paid);
        // The balances add up to 9,000.00, and rounding may neither lose nor make a cent between
        // them, the interest and the payments.
        EXPECT_EQ(o.paid, 900000 + o.interest);
    }
    const DebtOutcome s = PayOffDebts(kThree, 47100, DebtMethod::Snowball);
    EXPECT_EQ(s.debts[0].interest + s.debts[1].interest + s.debts[2].interest, 98270);
}

// One debt: the order does not matter, and each method is the plain loop of that debt.
TEST(DebtPlan, OneDebtIsAPlainLoanLoop)
{
    struct Case
    {
        Debt debt;
        std::int64_t budget;
    };
    const Case cases[] = {
        { D("Car", 1000000, 7.5, 20000), 35000 }, { D("Card", 123456, 19.99, 5000), 5000 },
        { D("Zero rate", 100001, 0, 1000), 3333 },
        { D("Halves", 50, 12, 10), 10 }, // 0.50 of interest rounds up to 1 cent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debt.name);
        // The loop written out: interest to the cent, halves up, then the budget.
        std::int64_t balance = c.debt.balance;
        std::int64_t interest = 0;
        int months = 0;
        // Traced for "Halves": 50 grows to 51 and pays 10, which leaves 41. From then on the
        // interest is under half a cent and rounds to 0, so 31, 21, 11, 1 and 0 follow: 6 months
        // and 1 cent of interest.
        while (balance > 0) {
            const double exact = static_cast<double>(balance) * c.debt.rate / 1200;
            const auto i = static_cast<std::int64_t>(exact + 0.5);
            interest += i;
            // The payment stops at what is owed, so the balance lands on exactly 0. The zero-rate
            // debt makes 30 payments of 3333 and a last one of 11 in month 31.
            balance += i - std::min(balance + i, c.budget);
            ++months;
        }
        for (const DebtMethod m : kDebtMethods) {
            // The minimums method gets a budget of 0 and the same money as the debt's minimum, so
            // the loop's figures hold for it too.
            const std::int64_t budget = m == DebtMethod::Minimums ? 0 : c.budget;
            Debt debt = c.debt;
            if (m == DebtMethod::Minimums)
                debt.minimum = c.budget; // minimums only pays the minimum alone
            const std::vector<Debt> one = { debt };
            const DebtOutcome o = PayOffDebts(one, budget, m);
            EXPECT_EQ(o.months, months) << DebtMethodWord(m);
            EXPECT_EQ(o.interest, interest) << DebtMethodWord(m);
            EXPECT_EQ(o.debts[0].month, months);
        }
    }
}

// The avalanche puts every spare cent on the dearest rate, so over any debts it pays no
// more interest than the snowball.
TEST(DebtPlan, AvalancheNeverPaysMoreInterestThanSnowball)
{
    std::mt19937 draw(20270104);
    std::uniform_int_distribution<int> count(2, 8);
    std::uniform_int_distribution<std::int64_t> balance(1000, 5'000'000);
    std::uniform_int_distribution<int> rate(0, 3000); // hundredths of a percent
    int compared = 0;
    for (int k = 0; k < 300; ++k) {
        std::vector<Debt> debts;
        const int n = count(draw);
        for (int i = 0; i < n; ++i) {
            const std::int64_t b = balance(draw);
            const double r = rate(draw) / 100.0;
            // A minimum above the first month's interest, from 1 % to 4 % of the balance.
            const std::int64_t m = MonthInterest(b, r) + 1 + b * (1 + k % 4) / 100;
            // A balance of 1,000.00 at 12 % gets a minimum of 10.00 + 0.01 + 10.00 = 20.01 when k
            // % 4 is 0, so the minimum alone already brings the debt down.
            debts.push_back({ "D" + std::to_string(i), b, r, m });
        }
        // The factor runs from 100 % to 149 % and k is added in cents, so the budget never falls
        // below the minimums. At k = 0 it equals them, which must still be accepted.
        const std::int64_t budget = MinimumsTotal(debts) * (100 + k % 50) / 100 + k;
        ASSERT_FALSE(DebtPlanFault(debts, budget));
        const DebtOutcome a = PayOffDebts(debts, budget, DebtMethod::Avalanche);
        const DebtOutcome s = PayOffDebts(debts, budget, DebtMethod::Snowball);
        ASSERT_TRUE(a.months && s.months);
        EXPECT_LE(a.interest, s.interest) << "case " << k;
        // Adds 1 when the totals differ. Without this count the test would also pass if both
        // methods paid in the same order.
        compared += a.interest != s.interest;
    }
    EXPECT_GT(compared, 100); // the cases tell the methods apart
}

TEST(DebtPlan, BudgetMustCoverTheMinimums)
{
    const std::optional<DebtMessage> short1 = DebtPlanFault(kThree, 27099);
    ASSERT_TRUE(short1);
    EXPECT_EQ(short1->Text(), "The budget must cover the minimum payments: at least 271.00.");
    EXPECT_FALSE(DebtPlanFault(kThree, 27100));

    struct Case
    {
        std::vector<Debt> debts;
        std::int64_t budget;
        const char* message;
    };
    // A budget of -1 is also below the minimum of 1 cent, and the message about the sign must win.
    // The last row's balance sits exactly on its limit and is accepted, so only the budget, one
    // cent short, is refused.
    const Case cases[] = {
        { {}, 100, "List at least one debt." },
        { std::vector<Debt>(21, D("Card", 100, 1, 1)), 10000, "At most 20 debts can be listed." },
        { { D("", 100, 1, 1) }, 100, "Every debt needs a name." },
        { { D("Card", 0, 1, 1) }, 100, "The balance of the Card must be above 0." },
        { { D("Card", 100, -0.01, 1) }, 100, "The rate of the Card cannot be negative." },
        { { D("Card", 100, 1000.01, 1) }, 100, "The rate of the Card must be at most 1,000 %." },
        { { D("Card", 100, 1, -1) }, 100, "The minimum of the Card cannot be negative." },
        { { D("Card", 10'000'000'001, 1, 1) }, 100,
            "The balance of the Card must be at most 100,000,000.00." },
        { { D("Card", 100, 1, 1) }, -1, "The budget cannot be negative." },
        { { D("Big", 10'000'000'000, 1, 123'456'789) }, 123'456'788,
            "The budget must cover the minimum payments: at least 1,234,567.89." },
    };
    for (const Case& c : cases) {
        const std::optional<DebtMessage> fault = DebtPlanFault(c.debts, c.budget);
        ASSERT_TRUE(fault) << c.message;
        EXPECT_EQ(fault->Text(), c.message);
    }
}

// A paid debt's minimum stays in the budget: the next debt gets it and what is left over.
TEST(DebtPlan, RollOverPassesAPaidDebtsMoneyOn)
{
    const std::vector<Debt> debts = { D("A", 12000, 0, 5000), D("B", 100000, 0, 5000) };
    const DebtOutcome o = PayOffDebts(debts, 15000, DebtMethod::Snowball, DebtDetail::Rows);
    // Month 1: minimums 50 + 50, the rest 50 to A (20 left). Month 2: A's minimum pays
    // its 20; the 130 left of the budget all go to B. Then B takes the whole 150.
    const std::vector<std::vector<std::int64_t>> rows
        = { { 10000, 5000 }, { 2000, 13000 }, { 0, 15000 } };
    // Stops the test before it reads payments of months the plan did not run.
    ASSERT_GE(o.monthsRun, 3);
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(o.Payment(m, 0), rows[m - 1][0]) << "month " << m;
        EXPECT_EQ(o.Payment(m, 1), rows[m - 1][1]) << "month " << m;
    }
    // Index 1 is the state after month 2, because the balances count from 0 while Payment counts
    // months from 1.
    EXPECT_EQ(o.balances[1], 100000 - 5000 - 13000);
    EXPECT_EQ(o.debts[0].month, 2);
    // B: 1,000 - 50 - 130 = 820 left after month 2, then 150 a month: 6 more months.
    EXPECT_EQ(o.debts[1].month, 8);
    // Months 3 to 7 take 5 x 150 of the 820.00, which leaves 70.00 for month 8.
    EXPECT_EQ(o.Payment(8, 1), 82000 - 5 * 15000);
}

// The store card's payment equals its interest, so it stays at 800.00. The credit card's extra
// cent takes it from 80000 to 79999 in month 1, and as its interest falls each payment clears
// more, so it does end within the month limit.
TEST(DebtPlan, NeverPaidAtItsMinimum)
{
    // 12 % on 800 is 8.00 a month: a minimum of 8.00 never gets ahead of it.
    const std::vector<Debt> debts
        = { D("Store card", 80000, 12, 800), D("Credit card", 80000, 12, 801) };
    const std::vector<DebtMessage> warnings = NeverPaidWarnings(debts);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].Text(), "At its minimum, the Store card is never paid off.");

    const DebtOutcome minimums = PayOffDebts(debts, 0, DebtMethod::Minimums, DebtDetail::Rows);
    // One unpaid debt leaves the whole plan without an end month, even though the credit card has
    // one.
    EXPECT_FALSE(minimums.months);
    EXPECT_EQ(minimums.monthsRun, kMaxDebtMonths);
    EXPECT_FALSE(minimums.debts[0].month);
    EXPECT_TRUE(minimums.debts[1].month);
    EXPECT_EQ(minimums.balances.back(), 80000);
    // With a budget above the minimums the plan pays it all the same.
    EXPECT_TRUE(PayOffDebts(debts, 2000, DebtMethod::Snowball).months);

    // A balance that runs away stops the plan; it is never paid.
    const std::vector<Debt> runaway = { D("Loan shark", 10'000'000'000, 1000, 0) };
    const DebtOutcome r = PayOffDebts(runaway, 0, DebtMethod::Minimums);
    EXPECT_FALSE(r.months);
    EXPECT_LT(r.monthsRun, kMaxDebtMonths);
    // The minimum is 0, so nothing is paid and the balance is the starting 100,000,000.00 plus the
    // interest. The check therefore says that the balance passed kRunawayCents before the plan
    // stopped.
    EXPECT_GT(r.interest, kRunawayCents - 10'000'000'000);
}

// For the snowball b, c and d tie at a balance of 300: the higher rate goes first, so c and d
// precede b, and list order puts c before d. For the avalanche a and b tie at 10 %, and b goes
// first for its smaller balance.
TEST(DebtPlan, OrdersAndTheirTies)
{
    const std::vector<Debt> debts = { D("a", 500, 10, 1), D("b", 300, 10, 1), D("c", 300, 20, 1),
        D("d", 300, 20, 1), D("e", 100, 5, 1) };
    EXPECT_EQ(DebtOrder(debts, DebtMethod::Snowball), (std::vector<int> { 4, 2, 3, 1, 0 }));
    EXPECT_EQ(DebtOrder(debts, DebtMethod::Avalanche), (std::vector<int> { 2, 3, 1, 0, 4 }));
    EXPECT_EQ(DebtOrder(debts, DebtMethod::Own), (std::vector<int> { 0, 1, 2, 3, 4 }));
}

TEST(DebtPlan, DebtTexts)
{
    struct Case
    {
        const char* text;
        const char* name; // nullptr: refused
        std::int64_t balance = 0;
        double rate = 0;
        std::int64_t minimum = 0;
    };
    // The second row's escapes give the name A:B\C, its comma is only grouping, and 1,234.565
    // rounds up to 123457 cents. A backslash before an x is refused, and 1e400 is too large for a
    // double.
    const Case cases[] = {
        { "Store card:800:12:25", "Store card", 80000, 12, 2500 },
        { "A\\:B\\\\C:1,234.565:19.99:0.5", "A:B\\C", 123457, 19.99, 50 },
        { "::1:1:1", nullptr }, // five fields
        { "Card:800:12", nullptr },
        { "Card\\x:800:12:25", nullptr },
        { "Card\\:800:12:25", nullptr }, // the escaped ":" leaves three fields
        { "Card:nan:12:25", nullptr },
        { "Card:800:inf:25", nullptr },
        { "Card:800:12:1e400", nullptr },
        { "Card:800:12:x", nullptr },
    };
    for (const Case& c : cases) {
        const DebtParse p = ParseDebtText(c.text);
        if (!c.name) {
            EXPECT_NE(p.error, "") << c.text;
            continue;
        }
        ASSERT_EQ(p.error, "") << c.text;
        EXPECT_EQ(p.debt, (Debt { c.name, c.balance, c.rate, c.minimum })) << c.text;
        // The list text reads back to the same debts.
        const std::vector<Debt> two = { p.debt, p.debt };
        EXPECT_EQ(ParseDebtListText(DebtListText(two)), two);
    }
    // Empty text is a valid list of no debts, while a malformed entry gives no list at all.
    EXPECT_EQ(ParseDebtListText(""), std::vector<Debt> {});
    EXPECT_FALSE(ParseDebtListText("a:1:2"));
    EXPECT_EQ(CentsText(-5), "-0.05");
    EXPECT_EQ(GroupedCentsText(123456789), "1,234,567.89");
    EXPECT_EQ(MonthText(MonthIndex(2027, 1)), "2027-01");
    EXPECT_EQ(ParseMonthText("2027-12"), MonthIndex(2027, 12));
    // Refused in turn: a month past 12, a month of one digit, the year 1899, a wrong separator and
    // a letter in the year.
    for (const char* bad : { "2027-13", "2027-1", "1899-12", "2027/01", "20a7-01" })
        EXPECT_FALSE(ParseMonthText(bad)) << bad;
}

TEST(DebtModel, TableEventsAndTheComparison)
{
    DebtModel m;
    DebtFigures f = DebtFiguresOf(CCorvaleDoc {});
    const DebtModel::Display& open = m.Open(f, MonthIndex(2027, 1));
    ASSERT_TRUE(open.rows);
    ASSERT_EQ(open.rows->size(), 3u);
    EXPECT_EQ((*open.rows)[1], (DebtModel::Row { "Credit card", "3,200.00", "24.00", "96.00" }));
    ASSERT_TRUE(open.planned);
    const DebtModel::Column& snowball = open.columns[0];
    EXPECT_EQ(snowball.debtFreeMonth, MonthIndex(2028, 10)); // month 22
    EXPECT_EQ(snowball.monthsText, "22");
    EXPECT_EQ(snowball.interestText, "982.70");
    // Savings are measured against paying the minimums only: 2,778.60 - 982.70 = 1,795.90, and 56
    // - 22 = 34 months. The minimums column itself therefore has no saving to show.
    EXPECT_EQ(snowball.savedInterestText, "1,795.90");
    EXPECT_EQ(snowball.savedMonthsText, "34");
    EXPECT_EQ(open.columns[3].savedInterestText, kNoFigureText);

    DebtModel::Inputs in;
    // The model works on the rows it is handed, so a change it returns must be copied back here
    // before the next step builds on it.
    in.rows = *open.rows;
    in.budgetText = "471.00";
    in.firstMonth = open.firstMonth;
    in.method = DebtMethod::Own;

    // Move the car loan first: the own order now pays it first.
    const DebtModel::Display moved = m.Move(in, 2, -1);
    ASSERT_TRUE(moved.rows);
    EXPECT_EQ((*moved.rows)[1].name, "Car loan");
    // The selection follows the moved row. The top row cannot go higher, and then no rows come
    // back.
    EXPECT_EQ(moved.currentRow, 1);
    EXPECT_EQ(m.Move(in, 0, -1).rows, std::nullopt);
    in.rows = *moved.rows;
    in.rows = *m.Move(in, 1, -1).rows;
    ASSERT_EQ(m.debts()[0].name, "Car loan");
    const std::vector<DebtResult>& own = m.outcome(DebtMethod::Own).debts;
    EXPECT_LT(own[0].month, own[1].month); // the own order pays the car loan off first
    EXPECT_LT(own[0].month, own[2].month);

    const DebtModel::Display added = m.Add(in);
    ASSERT_EQ(added.rows->size(), 4u);
    EXPECT_EQ(added.rows->back().name, "Debt 4");
    ASSERT_TRUE(added.fault);
    EXPECT_EQ(added.fault->Text(), "The balance of the Debt 4 must be above 0.");
    in.rows = *added.rows;
    in.rows[3].balance = "abc";
    EXPECT_EQ(m.Recalculate(in).fault->Text(), "The balance of the Debt 4 is not an amount.");
    // Without the bad row the list can be planned again. The removed row was the last, so the
    // selection falls back to row 2.
    const DebtModel::Display removed = m.Remove(in, 3);
    EXPECT_TRUE(removed.planned);
    EXPECT_EQ(removed.currentRow, 2);
    in.rows = *removed.rows;

    in.budgetText = "270.99";
    EXPECT_EQ(m.Recalculate(in).fault->Text(),
        "The budget must cover the minimum payments: at least 271.00.");
    in.budgetText = "500";
    const DebtFigures back = m.Finish(in);
    // The stored budget is in whole units, 500 for 500.00, while the planner counts in cents.
    EXPECT_EQ(back.budget, 500);
    EXPECT_EQ(back.method, static_cast<std::int32_t>(DebtMethod::Own));
    EXPECT_EQ(back.firstMonth, MonthIndex(2027, 1));
    EXPECT_EQ(ParseDebtListText(back.list)->front().name, "Car loan");
}

TEST(DebtModel, AddStopsAtTwentyDebts)
{
    DebtModel m;
    DebtModel::Inputs in;
    in.budgetText = "0";
    // Nineteen rows leave room for exactly one more. The twentieth turns adding off, and a further
    // Add returns no rows.
    for (int i = 0; i < 19; ++i)
        in.rows.push_back({ "D" + std::to_string(i), "1", "0", "0" });
    const DebtModel::Display d = m.Add(in);
    ASSERT_EQ(d.rows->size(), 20u);
    EXPECT_FALSE(d.addEnabled);
    in.rows = *d.rows;
    EXPECT_EQ(m.Add(in).rows, std::nullopt);
}

// The list comes back from the store as it was left, escapes and all.
TEST(DebtModel, StoredFiguresComeBack)
{
    CCorvaleDoc doc;
    // The colon in the name is also the field separator; unescaped, the entry would read back as
    // five fields and be refused.
    const std::vector<Debt> debts = { D("Dad: the car", 1234567, 3.25, 20000) };
    DebtFigures f;
    f.list = DebtListText(debts);
    f.budget = 321.09;
    f.method = 1;
    f.firstMonth = MonthIndex(2030, 6);
    StoreDebtFigures(f, doc);
    EXPECT_EQ(DebtFiguresOf(doc), f);
    EXPECT_EQ(ParseDebtListText(doc.debtsList), debts);
}
