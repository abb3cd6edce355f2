#include "core/document/CorvaleDoc.h"

#include "core/debts/DebtFields.h"
#include "core/document/StoreLayout.h"
#include "core/document/StoreText.h"
#include "core/mortgage/PlanFields.h"
#include "core/retirement/SimulationFields.h"
#include "core/support/Dates.h"
#include "core/tools/TvmFields.h"

namespace tallymere {
namespace {

// A missing key takes the record's default, not the field's current value.
const CCorvaleDoc kDefaults {};

// The default year 99 is not a calendar year, so a date never stored falls back to now.
std::int64_t LoadDate(const ConfigStore& store, const StoreKey& k, std::int64_t now)
{
    const int year = store.GetInt(k.section, k.key, 99);
    const int month = store.GetInt(k.section, k.monthKey, 1);
    const int day = store.GetInt(k.section, k.dayKey, 1);
    const LocalDateTime clock = ToLocal(now);
    return FromLocal(year, month, day, clock.hour, clock.minute, clock.second).value_or(now);
}

void SaveDate(ConfigStore& store, const StoreKey& k, std::int64_t when)
{
    const LocalDateTime date = ToLocal(when);
    store.WriteInt(k.section, k.key, date.year);
    store.WriteInt(k.section, k.monthKey, date.month);
    store.WriteInt(k.section, k.dayKey, date.day);
}

using D = CCorvaleDoc;

constexpr StoreKey Int(const char* section, const char* key, std::int32_t D::*field)
{
    return { section, key, StoreKind::Int, field };
}

constexpr StoreKey Amount(const char* section, const char* key, double D::*field)
{
    return { section, key, StoreKind::Amount, nullptr, field };
}

constexpr StoreKey Text(const char* section, const char* key, std::string D::*field)
{
    return { section, key, StoreKind::Text, nullptr, nullptr, field };
}

constexpr StoreKey Date(
    const char* yearKey, const char* monthKey, const char* dayKey, std::int64_t D::*field)
{
    return { "time", yearKey, StoreKind::Date, nullptr, nullptr, nullptr, field, monthKey, dayKey };
}

// The document's own keys, in the order SaveSettings writes them; the plans' and the
// forms' sections (from their field tables) follow, and the dates the program has always
// written last close the layout (kStoreKeys).
constexpr StoreKey kOwnKeys[] = {
    Int("tools", "fvifTerm", &D::fvifTerm),
    Int("tools", "fvifaTerm", &D::fvifaTerm),
    Int("tools", "pvifTerm", &D::pvifTerm),
    Int("tools", "pvifaTerm", &D::pvifaTerm),
    Amount("tools", "fvifInterest", &D::fvifInterest),
    Amount("tools", "fvifaInterest", &D::fvifaInterest),
    Amount("tools", "pvifInterest", &D::pvifInterest),
    Amount("tools", "pvifaInterest", &D::pvifaInterest),
    Amount("tools", "fvifAmount", &D::fvifAmount),
    Amount("tools", "fvifaAmount", &D::fvifaAmount),
    Amount("tools", "pvifAmount", &D::pvifAmount),
    Amount("tools", "pvifaAmount", &D::pvifaAmount),
    Amount("tools", "aftertaxInterest", &D::aftertaxInterest),
    Amount("tools", "aftertaxRate", &D::aftertaxRate),
    Amount("tools", "aftertaxinInterest", &D::aftertaxinInterest),
    Amount("tools", "aftertaxinRate", &D::aftertaxinRate),
    Amount("tools", "aftertaxinInflation", &D::aftertaxinInflation),
    Amount("tools", "ratereturnNominal", &D::ratereturnNominal),
    Amount("tools", "ratereturnInflation", &D::ratereturnInflation),
    Amount("tools", "sharePrice", &D::sharePrice),
    Amount("tools", "dividend2", &D::dividend2),
    { "Main", "first", StoreKind::FirstRunMark },
    Int("age", "age", &D::age),
    Int("gender", "gender", &D::gender),
    Int("country", "country", &D::country),
    Int("frequency", "frequency", &D::frequency),
    Int("Term", "loanTerm", &D::loanTerm),
    Int("Term", "mainTerm", &D::mainTerm),
    Int("frequency", "bondFrequency", &D::bondFrequency),
    Int("Term", "bondTerm", &D::bondTerm),
    Int("Term", "bondYears", &D::bondYears),
    Int("Term", "laTerm1", &D::laTerm1),
    Int("Term", "laTerm2", &D::laTerm2),
    Int("Term", "laMode1", &D::laMode1),
    Int("Term", "laMode2", &D::laMode2),
    Int("Main", "penaltyMonths", &D::penaltyMonths),
    Int("Main", "paymentsMade", &D::paymentsMade),
    Amount("Principal", "mainPrincipal", &D::mainPrincipal),
    Amount("Principal", "loanPrincipal", &D::loanPrincipal),
    Amount("Principal", "bondFace", &D::bondFace),
    Amount("Principal", "laPrincipal1", &D::laPrincipal1),
    Amount("Principal", "laPrincipal2", &D::laPrincipal2),
    Amount("Principal", "laRebate1", &D::laRebate1),
    Amount("Principal", "laRebate2", &D::laRebate2),
    Amount("Interest", "mainInterest", &D::mainInterest),
    Amount("Interest", "loanInterest", &D::loanInterest),
    Amount("Interest", "bondInterest", &D::bondInterest),
    Amount("Interest", "bondCoupon", &D::bondCoupon),
    Amount("Interest", "laInterest1", &D::laInterest1),
    Amount("Interest", "laInterest2", &D::laInterest2),
    Amount("loanPayment", "loanPayment", &D::loanPayment),
    Amount("mainPayment", "mainPayment", &D::mainPayment),
    Amount("Main", "addCost", &D::addCost),
    Text("name", "name", &D::name),
    Text("name", "loanname", &D::loanname),
    Text("name", "retirename", &D::retirename),
    Text("name", "mortgagename", &D::mortgagename),
    Int("retire", "ResYears", &D::ResYears),
    Int("retire", "Years", &D::Years),
    Amount("retire", "Current", &D::Current),
    Amount("retire", "Saved", &D::Saved),
    Amount("retire", "Residual", &D::Residual),
    Amount("retire", "Inflation", &D::Inflation),
    Amount("retire", "Return", &D::Return),
    Amount("retire", "Required", &D::Required),
    Amount("retire", "Totalrequired", &D::Totalrequired),
    Amount("user", "UserInvestment", &D::UserInvestment),
    Amount("user", "UserOtherincome", &D::UserOtherincome),
    Amount("user", "UserSalary", &D::UserSalary),
    Amount("user", "UserTotalincome", &D::UserTotalincome),
    Amount("user", "UserBoat", &D::UserBoat),
    Amount("user", "UserCar", &D::UserCar),
    Amount("user", "UserHome", &D::UserHome),
    Amount("user", "UserOtherassets", &D::UserOtherassets),
    Amount("user", "UserTotalassets", &D::UserTotalassets),
    Amount("user", "UserBoatdebt", &D::UserBoatdebt),
    Amount("user", "UserCardebt", &D::UserCardebt),
    Amount("user", "UserCreditcarddebt", &D::UserCreditcarddebt),
    Amount("user", "UserHomedebt", &D::UserHomedebt),
    Amount("user", "UserNetworth", &D::UserNetworth),
    Amount("user", "UserOtherdebt", &D::UserOtherdebt),
    Amount("user", "UserTotaldebt", &D::UserTotaldebt),
    Int("save", "period", &D::period),
    Amount("save", "interest", &D::interest),
    Amount("save", "rate", &D::rate),
    Amount("save", "interest2", &D::interest2),
    Amount("save", "amount2", &D::amount2),
    Int("save", "years2", &D::years2),
    Amount("save", "interest3", &D::interest3),
    Amount("save", "amount3", &D::amount3),
    Int("save", "years3", &D::years3),
    Amount("save", "interest4", &D::interest4),
    Amount("save", "amount4", &D::amount4),
    Int("save", "years4", &D::years4),
};

constexpr StoreKey kDateKeys[] = {
    Date("myear", "mmonth", "mday", &D::mortgageDate),
    Date("lyear", "lmonth", "lday", &D::loanDate),
};

constexpr auto kStoreKeys
    = JoinStoreKeys(std::to_array(kOwnKeys), StoreKeysOf(kMortgagePlanSection, kPlanFields<false>),
        StoreKeysOf(kLoanPlanSection, kPlanFields<true>), StoreKeysOf(kTvmSection, kTvmFields),
        StoreKeysOf(kSimulationSection, kSimulationFields), StoreKeysOf(kDebtsSection, kDebtFields),
        std::to_array(kDateKeys));

} // namespace

std::span<const StoreKey> DocumentStoreKeys()
{
    return kStoreKeys;
}

void LoadSettings(CCorvaleDoc& doc, const ConfigStore& store, std::int64_t now)
{
    for (const StoreKey& k : kStoreKeys) {
        switch (k.kind) {
        case StoreKind::Int:
            doc.*k.intField = store.GetInt(k.section, k.key, kDefaults.*k.intField);
            break;
        case StoreKind::Amount:
            doc.*k.amountField = LoadMoney(store, k.section, k.key, kDefaults.*k.amountField);
            break;
        case StoreKind::Text:
            doc.*k.textField = store.GetText(k.section, k.key, kDefaults.*k.textField);
            break;
        case StoreKind::Date:
            doc.*k.dateField = LoadDate(store, k, now);
            break;
        case StoreKind::Real:
            doc.*k.amountField = ReadStoreRealText(
                store.GetText(k.section, k.key, kStoreNoValue), kDefaults.*k.amountField);
            break;
        case StoreKind::FirstRunMark:
            break;
        }
    }
}

void SaveSettings(const CCorvaleDoc& doc, ConfigStore& store)
{
    for (const StoreKey& k : kStoreKeys) {
        switch (k.kind) {
        case StoreKind::Int:
            store.WriteInt(k.section, k.key, doc.*k.intField);
            break;
        case StoreKind::Amount:
            SaveMoney(store, k.section, k.key, doc.*k.amountField);
            break;
        case StoreKind::Text:
            store.WriteText(k.section, k.key, doc.*k.textField);
            break;
        case StoreKind::Date:
            SaveDate(store, k, doc.*k.dateField);
            break;
        case StoreKind::Real:
            store.WriteText(k.section, k.key, StoreRealText(doc.*k.amountField));
            break;
        case StoreKind::FirstRunMark:
            store.WriteInt(k.section, k.key, 1);
            break;
        }
    }
}

} // namespace tallymere
