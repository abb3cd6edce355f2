#include "core/mortgage/MortgageModel.h"

#include "core/document/CorvaleDoc.h"
#include "core/mortgage/MortgageFile.h"
#include "core/support/AmountText.h"
#include "core/support/Dates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace tallymere;

namespace {

using Field = MortgageModel::Field;

constexpr std::int64_t k1997 = 852076800; // 1 January 1997 00:00 UTC (ctest runs with TZ=UTC)

// What the view hands the form: the stored figures and the placeholder payment 2.0.
MortgageFigures Figures(
    double principal, double rate, int years, bool isCanada = false, bool isLoan = false)
{
    MortgageFigures f;
    f.isLoan = isLoan;
    f.title = isLoan ? "Car" : "Home";
    f.principal = principal;
    f.annualRate = rate;
    f.termYears = years;
    f.isCanada = isCanada;
    f.date = k1997;
    return f;
}

// The edits as the display shows them: what a form hands in when the user changed nothing.
MortgageModel::Inputs Unchanged(const MortgageModel& m)
{
    const MortgageModel::Display& d = m.display();
    MortgageModel::Inputs in;
    for (const MortgageEdit& e : kMortgageEdits) {
        if (e.text)
            in.*e.text = d.*e.shown;
        else
            in.*e.integer = std::stoi(d.*e.shown);
    }
    return in;
}

TEST(MortgageModel, OpenShowsEveryEditAndThePayment)
{
    MortgageModel m;
    const MortgageModel::Display& d = m.Open(Figures(100000, 10, 25));
    EXPECT_EQ(d.resultText, "908.70");
    EXPECT_EQ(d.paymentText, "908.70");
    EXPECT_EQ(d.principalText, "100,000.00");
    EXPECT_EQ(d.rateText, "10.00");
    EXPECT_EQ(d.termText, "25");
    EXPECT_EQ(d.titleText, "Home");
    EXPECT_TRUE(d.paymentReadOnly);
    EXPECT_FALSE(d.principalReadOnly);
    EXPECT_EQ(d.rateSpin, 10);
    EXPECT_EQ(d.startDateText, "01 Jan 1997");
    ASSERT_TRUE(d.grid);
    EXPECT_EQ(d.grid->rows, 300);
}

TEST(MortgageModel, SummaryTextIsExact)
{
    MortgageModel mortgage;
    EXPECT_EQ(mortgage.Open(Figures(150000, 10, 25)).summaryText,
        "Tallymere  -  Mortgage Calculations.\n\nBased on a mortgage of $150,000.00.\n"
        "At an interest rate of 10.00%, ammortized over 25 year(s).\n"
        "With payments of $1,363.05, made monthly.\n"
        "Total cost of the mortgage: $408,915.34\n\n\n");
    EXPECT_EQ(mortgage.display().graph.heading, "Tallymere  -  Mortgage Calculations.");
    MortgageModel loan;
    EXPECT_EQ(loan.Open(Figures(150000, 10, 25, true, true)).summaryText,
        "Tallymere  -  Loan Calculations.\n\nBased on a loan of $150,000.00.\n"
        "At an interest rate of 10.00%, over a term of 25 year(s).\n"
        "With payments of $1,363.05, made monthly.\n"
        "Total cost of the loan: $408,915.34\n\n\n");
}

struct ClampCase
{
    const char* name;
    bool solveForPrincipal;
    const char* principalText;
    const char* paymentText;
    int term;
    const char* termText; // the term edit after Calculate
    const char* principalShown; // principal edit after Calculate
    const char* paymentShown; // payment edit after Calculate
};

// The figures are those of 10,000,000 (or a payment of 100,000) at 10 % US, monthly,
// checked against the annuity formula P x i / (1 - (1 + i)^-N) outside the program.
const ClampCase kClampCases[] = {
    { "PrincipalAboveTenMillion", false, "12000000", "1.00", 25, "25", "10,000,000.00",
        "90,870.07" },
    { "TermAboveThirty", false, "100,000", "1.00", 45, "30", "100,000", "877.57" },
    { "TermBelowOne", false, "100,000", "1.00", 0, "1", "100,000", "8,791.59" },
    { "PaymentAboveHundredThousand", true, "1.00", "150000", 25, "25", "11,004,723.01",
        "100,000.00" },
    { "LargePrincipalKeptWhenSolvingForIt", true, "99999999", "908.70", 25, "25", "99,999.92",
        "908.70" },
};

class Clamp : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(Clamp, RewritesTheEdits)
{
    const ClampCase& c = GetParam();
    MortgageModel m;
    m.Open(Figures(1000, 10, 25));
    if (c.solveForPrincipal)
        m.ChooseSolveFor(true, Unchanged(m));
    MortgageModel::Inputs in = Unchanged(m);
    in.principalText = c.principalText;
    in.paymentText = c.paymentText;
    in.termYears = c.term;
    const MortgageModel::Display& d = m.Calculate(in);
    EXPECT_EQ(d.termText, c.termText);
    EXPECT_EQ(d.principalText, c.principalShown);
    EXPECT_EQ(d.paymentText, c.paymentShown);
    EXPECT_EQ(d.resultText, c.solveForPrincipal ? d.principalText : d.paymentText);
}

INSTANTIATE_TEST_SUITE_P(MortgageModel, Clamp, ::testing::ValuesIn(kClampCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MortgageModel, IncompleteInputsRebuildTheScheduleFromTheLastNumbers)
{
    MortgageModel m;
    m.Open(Figures(100000, 10, 25));
    const double payment = m.Figures().payment;
    MortgageModel::Inputs in = Unchanged(m);
    in.rateText.clear();
    in.principalText = "5";
    in.termYears = 45;
    const MortgageModel::Display& d = m.ChooseFrequency(kWeekly, in);
    EXPECT_TRUE(d.resultText.empty());
    EXPECT_EQ(d.principalText, "5");
    EXPECT_EQ(m.Figures().principal, 100000);
    EXPECT_EQ(m.Figures().payment, payment);
    EXPECT_EQ(d.frequencyRadio, kWeekly);
    // The grid never holds more than 30 years, whatever the term edit says.
    EXPECT_EQ(d.grid->rows, 30 * 52);
    EXPECT_EQ(d.grid->totalToDate[1], payment);
}

TEST(MortgageModel, FrequencyWords)
{
    MortgageModel m;
    MortgageFigures f = Figures(100000, 10, 25);
    f.frequencyCode = 3;
    EXPECT_NE(m.Open(f).summaryText.find("made Monthly."), std::string::npos);
    EXPECT_EQ(m.display().frequencyRadio, kMonthly);
    EXPECT_EQ(m.display().grid->rows, 300);
    // Shown again after a new start date: the word of an unknown code is "monthly".
    EXPECT_NE(m.SetDate(1998, 1, 1).summaryText.find("made monthly."), std::string::npos);
    EXPECT_NE(m.ChooseFrequency(kBiWeekly, Unchanged(m)).summaryText.find("made bi-weekly."),
        std::string::npos);
    EXPECT_EQ(m.display().grid->rows, 650);
}

TEST(MortgageModel, SolvingForThePrincipal)
{
    MortgageModel m;
    m.Open(Figures(1, 10, 25));
    MortgageModel::Inputs in = Unchanged(m);
    in.paymentText = "908.70";
    const MortgageModel::Display& d = m.ChooseSolveFor(true, in);
    EXPECT_EQ(d.resultText, "99,999.92");
    EXPECT_EQ(d.principalText, "99,999.92");
    EXPECT_TRUE(d.principalReadOnly);
    EXPECT_FALSE(d.paymentReadOnly);
    EXPECT_EQ(m.Figures().payment, 908.70);
    EXPECT_NEAR(m.schedule().balance[300], 0, 1e-6);
}

struct LeaveCase
{
    const char* name;
    Field field;
    const char* typed; // the text typed into the field before leaving it
    const char* shown; // the field's text afterwards
    double used; // the number the schedule is built from
    bool recalculates;
};

// Leaving each field with a new number rewrites it (the term excepted) and recalculates
// with the number the rewritten text shows; leaving it with the number of its previous
// check changes nothing. Figures: 100,000 at 10 % over 25 years, monthly, US.
const LeaveCase kLeaveCases[] = {
    { "PrincipalTyped", Field::Principal, "150000", "150,000.00", 150000, true },
    { "PrincipalNegativeShowsAndUsesZero", Field::Principal, "-5000", "0.0", 0, true },
    { "PrincipalUnchanged", Field::Principal, "100000", "100000", 100000, false },
    { "RateTyped", Field::Rate, "7.5", "7.50", 7.5, true },
    { "RateRoundedToWhatItShows", Field::Rate, "10.125", "10.13", 10.13, true },
    { "TermTypedStaysAsTyped", Field::Term, "20", "20", 20, true },
    { "TermClamped", Field::Term, "45", "30", 30, true },
};

class LeaveField : public ::testing::TestWithParam<LeaveCase>
{
};

TEST_P(LeaveField, RewritesRecalculatesAndUsesWhatItShows)
{
    const LeaveCase& c = GetParam();
    MortgageModel m;
    m.Open(Figures(100000, 10, 25));
    const std::uint64_t before = m.display().scheduleVersion;

    MortgageModel::Inputs in = Unchanged(m);
    const MortgageEdit& edit = MortgageEditOf(c.field);
    if (edit.text)
        in.*edit.text = c.typed;
    else
        in.*edit.integer = std::stoi(c.typed);
    const MortgageModel::Display& d = m.LeaveField(c.field, in);
    EXPECT_EQ(d.scheduleVersion != before, c.recalculates);
    const MortgageFigures f = m.Figures();
    EXPECT_EQ(d.*edit.shown, c.shown);
    if (edit.amount) {
        EXPECT_EQ(f.*edit.amount, c.used);
    }
    if (c.field == Field::Principal) {
        EXPECT_EQ(m.schedule().balance[0], c.used);
    }
    if (c.field == Field::Term) {
        EXPECT_EQ(m.schedule().rows, static_cast<int>(c.used) * 12);
    }
    // What is shown, printed and graphed is the schedule's own payment.
    const LoanTerms terms = m.Terms();
    EXPECT_EQ(d.paymentText, FormatAmount(PaymentFromPrincipal(f.principal, terms)));
}

INSTANTIATE_TEST_SUITE_P(MortgageModel, LeaveField, ::testing::ValuesIn(kLeaveCases),
    [](const auto& info) { return std::string(info.param.name); });

// Every event that loads figures into the form resets what each edit is checked against:
// a value left in an edit, then replaced by the load, counts as a change when it is typed
// and left again. The figures loaded are 100,000 at 7.5 % over 25 years; Calculate with
// 7.5 % typed (Enter, the focus still in the edit) leaves the rate's check at 10 before
// Set Date loads the figures.
TEST(MortgageModel, LoadingFiguresResetsEveryLastValue)
{
    MortgageModel source;
    source.Open(Figures(100000, 7.5, 25));
    const Bytes record = source.RecordBytes();
    using Load = void (*)(MortgageModel&, const Bytes&);
    const std::pair<const char*, Load> loads[] = {
        { "Open", [](MortgageModel& m, const Bytes&) { m.Open(Figures(100000, 7.5, 25)); } },
        { "OpenRecord", [](MortgageModel& m, const Bytes& b) { ASSERT_TRUE(m.OpenRecord(b)); } },
        { "SetDate",
            [](MortgageModel& m, const Bytes& b) {
                MortgageModel::Inputs in = Unchanged(m);
                const auto loaded = ReadMortgageRecord(b);
                in.principalText = FormatAmount(loaded->principal);
                in.rateText = FormatAmount(loaded->annualRate);
                in.termYears = loaded->termYears;
                m.Calculate(in);
                m.SetDate(1998, 1, 1);
            } },
    };
    for (const auto& [name, load] : loads) {
        for (const Field field : { Field::Principal, Field::Rate, Field::Term }) {
            SCOPED_TRACE(std::string(name) + " field " + std::to_string(static_cast<int>(field)));
            MortgageModel m;
            m.Open(Figures(100000, 7.5, 25));
            MortgageModel::Inputs typed = Unchanged(m);
            typed.principalText = "150000";
            typed.rateText = "10";
            typed.termYears = 20;
            m.LeaveField(field, typed);
            load(m, record);
            ASSERT_EQ(m.display().rateText, "7.50");
            ASSERT_EQ(m.display().principalText, "100,000.00");
            const std::uint64_t before = m.display().scheduleVersion;
            MortgageModel::Inputs again = Unchanged(m);
            if (field == Field::Principal)
                again.principalText = typed.principalText;
            if (field == Field::Rate)
                again.rateText = typed.rateText;
            if (field == Field::Term)
                again.termYears = typed.termYears;
            const MortgageModel::Display& d = m.LeaveField(field, again);
            EXPECT_NE(d.scheduleVersion, before);
            const MortgageFigures f = m.Figures();
            EXPECT_EQ(d.paymentText, FormatAmount(PaymentFromPrincipal(f.principal, m.Terms())));
            EXPECT_EQ(m.schedule().totalToDate[1], f.payment);
            EXPECT_NE(d.paymentText, source.display().paymentText);
        }
    }
}

// The title has no rule on leaving: leaving it calculates nothing, and an event run while
// it has the focus takes every edit as typed.
TEST(MortgageModel, TheTitleHasNoLeaveRule)
{
    MortgageModel m;
    m.Open(Figures(100000, 10, 25));
    const std::uint64_t before = m.display().scheduleVersion;
    MortgageModel::Inputs in = Unchanged(m);
    in.titleText = "Cottage";
    in.principalText = "150000";
    m.LeaveField(Field::Title, in);
    EXPECT_EQ(m.display().scheduleVersion, before);
    in.editing = Field::Title;
    const MortgageModel::Display& d = m.Print(in);
    EXPECT_EQ(d.titleText, "Cottage");
    EXPECT_EQ(d.paymentText, "1,363.05");
    EXPECT_EQ(m.Finish(in).title, "Cottage");
}

// Print (and Graph, Save, Finish) right after typing, without leaving the field: the
// field is settled first, so the summary and the schedule tell the same story.
TEST(MortgageModel, PrintSettlesTheFieldBeingEdited)
{
    MortgageModel m;
    m.Open(Figures(275000, 10, 25));
    MortgageModel::Inputs in = Unchanged(m);
    in.principalText = "400000";
    in.editing = Field::Principal;
    const MortgageModel::Display& d = m.Print(in);
    EXPECT_NE(d.summaryText.find("mortgage of $400,000.00."), std::string::npos) << d.summaryText;
    EXPECT_EQ(m.schedule().balance[0], 400000);
    EXPECT_NE(d.summaryText.find("payments of $" + d.paymentText), std::string::npos);
    EXPECT_EQ(d.graph.owedText[0], "400000");
}

// Advanced hands its forms what the fields show; what they give back on "&Finished"
// leaves with the form's own Finish, and nothing else of the figures changes.
TEST(MortgageModel, AdvancedSettlesAndItsFiguresGoBackWithFinish)
{
    MortgageModel m;
    m.Open(Figures(150000, 10, 25));
    MortgageModel::Inputs in = Unchanged(m);
    in.principalText = "100000";
    in.editing = Field::Principal;
    const MortgageModel::Display& d = m.Advanced(in);
    EXPECT_EQ(d.principalText, "100,000.00");
    EXPECT_EQ(d.paymentText, "908.70");
    EXPECT_EQ(m.schedule().balance[0], 100000);

    MortgageFigures advanced = Figures(1, 2, 3);
    advanced.addCost = 750;
    advanced.penaltyMonths = 3;
    advanced.paymentsMade = 36;
    advanced.laTerm2 = 48;
    advanced.laMode1 = 4;
    m.TakeAdvancedFigures(advanced);
    const MortgageFigures f = m.Finish(Unchanged(m));
    EXPECT_EQ(f.addCost, 750);
    EXPECT_EQ(f.penaltyMonths, 3);
    EXPECT_EQ(f.paymentsMade, 36);
    EXPECT_EQ(f.laTerm2, 48);
    EXPECT_EQ(f.laMode1, 4);
    EXPECT_EQ(f.principal, 100000);
    EXPECT_EQ(f.annualRate, 10);
}

// A spin step recalculates as leaving its field does, after settling the field typed in.
TEST(MortgageModel, SpinStepRecalculates)
{
    MortgageModel m;
    m.Open(Figures(100000, 10, 25));
    MortgageModel::Inputs in = Unchanged(m);
    in.termYears = 1; // typed, not yet left
    in.editing = Field::Term;
    in.rateText = "11"; // the rate spin's step
    const MortgageModel::Display& d = m.SpinStep(Field::Rate, in);
    EXPECT_EQ(d.rateText, "11.00");
    EXPECT_EQ(d.termText, "1");
    EXPECT_EQ(m.schedule().rows, 12);
    EXPECT_NE(d.summaryText.find("over 1 year(s)"), std::string::npos);
    EXPECT_EQ(d.paymentText, FormatAmount(PaymentFromPrincipal(100000, m.Terms())));
}

// 150,000 at 10 % over 25 years, monthly, US: 12 payments of 1,363.05 in year 1, and
// 408,915.34 paid of which 258,915.34 interest over the term.
TEST(MortgageModel, GraphRowsFirstAndLast)
{
    MortgageModel m;
    m.Open(Figures(150000, 10, 25));
    const MortgageModel::GraphSeries g = m.Graph(Unchanged(m)).graph;
    EXPECT_EQ(g.title, "Mortgage Data");
    ASSERT_EQ(g.years, 25);
    ASSERT_EQ(g.owedText.size(), 26u);
    EXPECT_EQ(g.owedText[0], "150000");
    EXPECT_EQ(g.paidText[1], "16357");
    EXPECT_EQ(g.interestText[1], WholeUnitText(m.schedule().interestToDate[12]));
    EXPECT_EQ(g.paidText[0], "");
    EXPECT_EQ(g.interestText[0], "");
    EXPECT_EQ(g.owedText[24], WholeUnitText(m.schedule().balance[288]));
    EXPECT_EQ(g.paidText[25], "408915");
    EXPECT_EQ(g.interestText[25], "258915");
    EXPECT_EQ(g.owedText[25], "");
    MortgageModel loan;
    EXPECT_EQ(loan.Open(Figures(1000, 10, 2, false, true)).graph.title, "Loan Data");
}

// A typed title and a new start date reach the record and the figures taken back.
TEST(MortgageModel, TitleAndStartDateReachSaveAndFinish)
{
    MortgageModel m;
    m.Open(Figures(100000, 10, 25));
    m.SetDate(2011, 9, 3);
    MortgageModel::Inputs in = Unchanged(m);
    in.titleText = "Cabin";
    m.Save(in);
    const auto record = ReadMortgageRecord(m.RecordBytes());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->title, "Cabin");
    EXPECT_EQ(record->startDate, FromLocal(2011, 9, 3, 0, 0, 0).value());
    const MortgageFigures back = m.Finish(in);
    EXPECT_EQ(back.title, "Cabin");
    EXPECT_EQ(back.date, FromLocal(2011, 9, 3, 0, 0, 0).value());
    EXPECT_EQ(m.display().startDateText, "03 Sep 2011");
}

// A mortgage file opened in loan mode keeps every value, the Canada flag included, but a
// loan never converts the rate.
TEST(MortgageModel, MortgageRecordOpenedInLoanMode)
{
    MortgageModel mortgage;
    MortgageFigures f = Figures(100000, 10, 25, true);
    f.frequencyCode = kWeekly;
    f.title = "Cottage";
    f.date = 1267401600;
    mortgage.Open(f);
    const Bytes bytes = mortgage.RecordBytes();

    MortgageModel loan;
    loan.Open(Figures(5000, 9, 5, false, true));
    EXPECT_FALSE(loan.OpenRecord(Bytes(bytes.begin(), bytes.begin() + 20)));
    EXPECT_EQ(loan.Figures().principal, 5000);
    ASSERT_TRUE(loan.OpenRecord(bytes));
    // Every value but the payment, which the loan works out without the conversion.
    auto saved = ReadMortgageRecord(bytes);
    auto again = ReadMortgageRecord(loan.RecordBytes());
    ASSERT_TRUE(saved && again);
    again->payment = saved->payment;
    EXPECT_EQ(*again, *saved);
    EXPECT_TRUE(loan.Figures().isCanada);
    EXPECT_TRUE(loan.Figures().isLoan);
    EXPECT_EQ(loan.display().titleText, "Cottage");
    EXPECT_EQ(loan.display().frequencyRadio, kWeekly);
    const LoanTerms us { 10, 25, kWeekly, false, false };
    EXPECT_EQ(loan.display().resultText, FormatAmount(PaymentFromPrincipal(100000, us)));
}

TEST(MortgageModel, WholeUnitText)
{
    EXPECT_EQ(WholeUnitText(0.49), "");
    EXPECT_EQ(WholeUnitText(-3), "");
    EXPECT_EQ(WholeUnitText(std::nan("")), "");
    EXPECT_EQ(WholeUnitText(0.5), "1");
    EXPECT_EQ(WholeUnitText(1234.49), "1234");
    EXPECT_EQ(WholeUnitText(10000000), "10000000");
}

TEST(MortgageModel, ChangeStartDateKeepsTheTimeOfDay)
{
    setenv("TZ", "UTC", 1);
    tzset();
    const std::int64_t running = FromLocal(2005, 6, 15, 14, 25, 36).value();
    EXPECT_EQ(ChangeStartDate(running, 2011, 9, 3), FromLocal(2011, 9, 3, 14, 25, 36).value());
    EXPECT_EQ(ChangeStartDate(running, 2040, 7, 4), FromLocal(2034, 7, 4, 14, 25, 36).value());
    EXPECT_EQ(ChangeStartDate(running, 1960, 7, 4), FromLocal(1970, 7, 4, 14, 25, 36).value());
    EXPECT_EQ(ChangeStartDate(running, 2040, 2, 29), FromLocal(2034, 2, 28, 14, 25, 36).value());
    EXPECT_EQ(ClampSetDateYear(2035), 2034);
    EXPECT_EQ(ClampSetDateYear(1969), 1970);
}

struct ModeCase
{
    const char* name;
    bool isLoan;
};

// Every field of the document given its own value goes into the mode's figures and
// comes back into the mode's fields only: a loan leaves `frequency` and the mortgage's
// fields alone, a mortgage the loan's; neither writes `country`.
class FiguresMapping : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(FiguresMapping, RoundTripsThroughTheDocument)
{
    const bool loan = GetParam().isLoan;
    CCorvaleDoc doc;
    doc.mortgagename = "M";
    doc.loanname = "L";
    doc.mainPrincipal = 1;
    doc.loanPrincipal = 2;
    doc.mainInterest = 3;
    doc.loanInterest = 4;
    doc.mainTerm = 5;
    doc.loanTerm = 6;
    doc.mainPayment = 7;
    doc.loanPayment = 8;
    doc.frequency = kWeekly;
    doc.country = 12;
    doc.mortgageDate = 1000;
    doc.loanDate = 2000;
    doc.addCost = 9;
    doc.penaltyMonths = 10;
    doc.paymentsMade = 11;
    doc.laPrincipal1 = 12;
    doc.laRebate1 = 13;
    doc.laTerm1 = 14;
    doc.laInterest1 = 15;
    doc.laPrincipal2 = 16;
    doc.laRebate2 = 17;
    doc.laTerm2 = 18;
    doc.laInterest2 = 19;
    doc.laMode1 = 4;
    doc.laMode2 = 20;

    MortgageFigures f = MortgageFiguresFrom(doc, loan);
    EXPECT_EQ(f.isLoan, loan);
    EXPECT_EQ(f.title, loan ? "L" : "M");
    EXPECT_EQ(f.principal, loan ? 2 : 1);
    EXPECT_EQ(f.annualRate, loan ? 4 : 3);
    EXPECT_EQ(f.termYears, loan ? 6 : 5);
    EXPECT_EQ(f.payment, 2.0);
    EXPECT_EQ(f.frequencyCode, kWeekly);
    EXPECT_EQ(f.isCanada, !loan);
    EXPECT_EQ(f.date, loan ? 2000 : 1000);
    EXPECT_EQ(f.laMode2, 20);
    EXPECT_EQ(f.paymentsMade, 11);
    doc.country = 13;
    EXPECT_FALSE(MortgageFiguresFrom(doc, loan).isCanada);

    // Every figure changed by the form, then taken back.
    f.title = "new";
    f.principal = 101;
    f.annualRate = 102;
    f.termYears = 103;
    f.payment = 104;
    f.frequencyCode = kBiWeekly;
    f.date = 105;
    f.addCost = 106;
    f.penaltyMonths = 107;
    f.paymentsMade = 108;
    f.laPrincipal1 = 109;
    f.laRebate1 = 110;
    f.laTerm1 = 111;
    f.laInterest1 = 112;
    f.laPrincipal2 = 113;
    f.laRebate2 = 114;
    f.laTerm2 = 115;
    f.laInterest2 = 116;
    f.laMode1 = 3;
    f.laMode2 = 117;
    CCorvaleDoc expected = doc;
    if (loan) {
        expected.loanname = "new";
        expected.loanPrincipal = 101;
        expected.loanInterest = 102;
        expected.loanTerm = 103;
        expected.loanPayment = 104;
        expected.loanDate = 105;
        expected.laPrincipal1 = 109;
        expected.laRebate1 = 110;
        expected.laTerm1 = 111;
        expected.laInterest1 = 112;
        expected.laPrincipal2 = 113;
        expected.laRebate2 = 114;
        expected.laTerm2 = 115;
        expected.laInterest2 = 116;
        expected.laMode1 = 3;
        expected.laMode2 = 117;
    } else {
        expected.mortgagename = "new";
        expected.mainPrincipal = 101;
        expected.mainInterest = 102;
        expected.mainTerm = 103;
        expected.mainPayment = 104;
        expected.frequency = kBiWeekly;
        expected.mortgageDate = 105;
        expected.addCost = 106;
        expected.penaltyMonths = 107;
        expected.paymentsMade = 108;
    }
    TakeMortgageFigures(f, doc);
    EXPECT_TRUE(doc == expected);
    EXPECT_EQ(doc.laMode2, expected.laMode2);
    EXPECT_EQ(doc.frequency, expected.frequency);
}

const ModeCase kModes[] = { { "Mortgage", false }, { "Loan", true } };
INSTANTIATE_TEST_SUITE_P(MortgageModel, FiguresMapping, ::testing::ValuesIn(kModes),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
