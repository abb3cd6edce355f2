#include "core/document/CorvaleDoc.h"

#include "core/support/Dates.h"
#include "core/document/StoreText.h"

namespace tallymere {
namespace {

// A missing key takes the record's default, not the field's current value.
const CCorvaleDoc kDefaults {};

struct IntKey
{
    const char* section;
    const char* key;
    std::int32_t CCorvaleDoc::*field;
};

struct MoneyKey
{
    const char* section;
    const char* key;
    double CCorvaleDoc::*field;
};

struct TextKey
{
    const char* section;
    const char* key;
    std::string CCorvaleDoc::*field;
};

// The default year 99 is not a calendar year, so a date never stored falls back to now.
std::int64_t LoadDate(const ConfigStore& store, const char* yearKey, const char* monthKey,
    const char* dayKey, std::int64_t now)
{
    const int year = store.GetInt("time", yearKey, 99);
    const int month = store.GetInt("time", monthKey, 1);
    const int day = store.GetInt("time", dayKey, 1);
    const LocalDateTime clock = ToLocal(now);
    return FromLocal(year, month, day, clock.hour, clock.minute, clock.second).value_or(now);
}

void SaveDate(ConfigStore& store, const char* yearKey, const char* monthKey, const char* dayKey,
    std::int64_t when)
{
    const LocalDateTime date = ToLocal(when);
    store.WriteInt("time", yearKey, date.year);
    store.WriteInt("time", monthKey, date.month);
    store.WriteInt("time", dayKey, date.day);
}

void Load(CCorvaleDoc& doc, const ConfigStore& store, std::initializer_list<IntKey> keys)
{
    for (const auto& k : keys)
        doc.*k.field = store.GetInt(k.section, k.key, kDefaults.*k.field);
}

void Load(CCorvaleDoc& doc, const ConfigStore& store, std::initializer_list<MoneyKey> keys)
{
    for (const auto& k : keys)
        doc.*k.field = LoadMoney(store, k.section, k.key, kDefaults.*k.field);
}

void Load(CCorvaleDoc& doc, const ConfigStore& store, std::initializer_list<TextKey> keys)
{
    for (const auto& k : keys)
        doc.*k.field = store.GetText(k.section, k.key, kDefaults.*k.field);
}

void Save(const CCorvaleDoc& doc, ConfigStore& store, std::initializer_list<IntKey> keys)
{
    for (const auto& k : keys)
        store.WriteInt(k.section, k.key, doc.*k.field);
}

void Save(const CCorvaleDoc& doc, ConfigStore& store, std::initializer_list<MoneyKey> keys)
{
    for (const auto& k : keys)
        SaveMoney(store, k.section, k.key, doc.*k.field);
}

void Save(const CCorvaleDoc& doc, ConfigStore& store, std::initializer_list<TextKey> keys)
{
    for (const auto& k : keys)
        store.WriteText(k.section, k.key, doc.*k.field);
}

using D = CCorvaleDoc;

const std::initializer_list<IntKey> kToolTerms = {
    { "tools", "fvifTerm", &D::fvifTerm },
    { "tools", "fvifaTerm", &D::fvifaTerm },
    { "tools", "pvifTerm", &D::pvifTerm },
    { "tools", "pvifaTerm", &D::pvifaTerm },
};

const std::initializer_list<MoneyKey> kToolAmounts = {
    { "tools", "fvifInterest", &D::fvifInterest },
    { "tools", "fvifaInterest", &D::fvifaInterest },
    { "tools", "pvifInterest", &D::pvifInterest },
    { "tools", "pvifaInterest", &D::pvifaInterest },
    { "tools", "fvifAmount", &D::fvifAmount },
    { "tools", "fvifaAmount", &D::fvifaAmount },
    { "tools", "pvifAmount", &D::pvifAmount },
    { "tools", "pvifaAmount", &D::pvifaAmount },
    { "tools", "aftertaxInterest", &D::aftertaxInterest },
    { "tools", "aftertaxRate", &D::aftertaxRate },
    { "tools", "aftertaxinInterest", &D::aftertaxinInterest },
    { "tools", "aftertaxinRate", &D::aftertaxinRate },
    { "tools", "aftertaxinInflation", &D::aftertaxinInflation },
    { "tools", "ratereturnNominal", &D::ratereturnNominal },
    { "tools", "ratereturnInflation", &D::ratereturnInflation },
    { "tools", "sharePrice", &D::sharePrice },
    { "tools", "dividend2", &D::dividend2 },
};

const std::initializer_list<MoneyKey> kUserAmounts = {
    { "user", "UserInvestment", &D::UserInvestment },
    { "user", "UserOtherincome", &D::UserOtherincome },
    { "user", "UserSalary", &D::UserSalary },
    { "user", "UserTotalincome", &D::UserTotalincome },
    { "user", "UserBoat", &D::UserBoat },
    { "user", "UserCar", &D::UserCar },
    { "user", "UserHome", &D::UserHome },
    { "user", "UserOtherassets", &D::UserOtherassets },
    { "user", "UserTotalassets", &D::UserTotalassets },
    { "user", "UserBoatdebt", &D::UserBoatdebt },
    { "user", "UserCardebt", &D::UserCardebt },
    { "user", "UserCreditcarddebt", &D::UserCreditcarddebt },
    { "user", "UserHomedebt", &D::UserHomedebt },
    { "user", "UserNetworth", &D::UserNetworth },
    { "user", "UserOtherdebt", &D::UserOtherdebt },
    { "user", "UserTotaldebt", &D::UserTotaldebt },
};

const std::initializer_list<MoneyKey> kRetireAmounts = {
    { "retire", "Current", &D::Current },
    { "retire", "Saved", &D::Saved },
    { "retire", "Residual", &D::Residual },
    { "retire", "Inflation", &D::Inflation },
    { "retire", "Return", &D::Return },
    { "retire", "Required", &D::Required },
    { "retire", "Totalrequired", &D::Totalrequired },
};

const std::initializer_list<TextKey> kNames = {
    { "name", "name", &D::name },
    { "name", "loanname", &D::loanname },
    { "name", "retirename", &D::retirename },
    { "name", "mortgagename", &D::mortgagename },
};

} // namespace

void LoadSettings(CCorvaleDoc& doc, const ConfigStore& store, std::int64_t now)
{
    doc.mortgageDate = LoadDate(store, "myear", "mmonth", "mday", now);
    doc.loanDate = LoadDate(store, "lyear", "lmonth", "lday", now);

    Load(doc, store, kToolTerms);
    Load(doc, store,
        {
            { "save", "period", &D::period },
            { "save", "years2", &D::years2 },
            { "save", "years3", &D::years3 },
            { "save", "years4", &D::years4 },
            { "retire", "ResYears", &D::ResYears },
            { "retire", "Years", &D::Years },
            { "Main", "penaltyMonths", &D::penaltyMonths },
            { "Main", "paymentsMade", &D::paymentsMade },
            { "age", "age", &D::age },
            { "gender", "gender", &D::gender },
            { "country", "country", &D::country },
            { "frequency", "frequency", &D::frequency },
            { "Term", "loanTerm", &D::loanTerm },
            { "Term", "mainTerm", &D::mainTerm },
            { "frequency", "bondFrequency", &D::bondFrequency },
            { "Term", "bondTerm", &D::bondTerm },
            { "Term", "bondYears", &D::bondYears },
            { "Term", "laTerm1", &D::laTerm1 },
            { "Term", "laTerm2", &D::laTerm2 },
            { "Term", "laMode1", &D::laMode1 },
            { "Term", "laMode2", &D::laMode2 },
        });

    Load(doc, store,
        {
            { "Principal", "mainPrincipal", &D::mainPrincipal },
            { "Main", "addCost", &D::addCost },
            { "Interest", "laInterest2", &D::laInterest2 },
            { "Interest", "laInterest1", &D::laInterest1 },
            { "Principal", "laRebate2", &D::laRebate2 },
            { "Principal", "laRebate1", &D::laRebate1 },
            { "Principal", "laPrincipal2", &D::laPrincipal2 },
            { "Principal", "laPrincipal1", &D::laPrincipal1 },
            { "Principal", "loanPrincipal", &D::loanPrincipal },
            { "Interest", "loanInterest", &D::loanInterest },
            { "loanPayment", "loanPayment", &D::loanPayment },
            { "mainPayment", "mainPayment", &D::mainPayment },
            { "Interest", "bondInterest", &D::bondInterest },
            { "Interest", "bondCoupon", &D::bondCoupon },
            { "Principal", "bondFace", &D::bondFace },
            { "Interest", "mainInterest", &D::mainInterest },
        });
    Load(doc, store, kRetireAmounts);
    Load(doc, store, kUserAmounts);
    Load(doc, store,
        {
            { "save", "interest", &D::interest },
            { "save", "interest2", &D::interest2 },
            { "save", "interest3", &D::interest3 },
            { "save", "interest4", &D::interest4 },
            { "save", "rate", &D::rate },
            { "save", "amount2", &D::amount2 },
            { "save", "amount3", &D::amount3 },
            { "save", "amount4", &D::amount4 },
        });
    Load(doc, store, kToolAmounts);

    Load(doc, store, kNames);
}

void SaveSettings(const CCorvaleDoc& doc, ConfigStore& store)
{
    Save(doc, store, kToolTerms);
    Save(doc, store, kToolAmounts);
    store.WriteInt("Main", "first", 1);
    Save(doc, store,
        {
            { "age", "age", &D::age },
            { "gender", "gender", &D::gender },
            { "country", "country", &D::country },
            { "frequency", "frequency", &D::frequency },
            { "Term", "loanTerm", &D::loanTerm },
            { "Term", "mainTerm", &D::mainTerm },
            { "frequency", "bondFrequency", &D::bondFrequency },
            { "Term", "bondTerm", &D::bondTerm },
            { "Term", "bondYears", &D::bondYears },
            { "Term", "laTerm1", &D::laTerm1 },
            { "Term", "laTerm2", &D::laTerm2 },
            { "Term", "laMode1", &D::laMode1 },
            { "Term", "laMode2", &D::laMode2 },
            { "Main", "penaltyMonths", &D::penaltyMonths },
            { "Main", "paymentsMade", &D::paymentsMade },
        });
    Save(doc, store,
        {
            { "Principal", "mainPrincipal", &D::mainPrincipal },
            { "Principal", "loanPrincipal", &D::loanPrincipal },
            { "Principal", "bondFace", &D::bondFace },
            { "Principal", "laPrincipal1", &D::laPrincipal1 },
            { "Principal", "laPrincipal2", &D::laPrincipal2 },
            { "Principal", "laRebate1", &D::laRebate1 },
            { "Principal", "laRebate2", &D::laRebate2 },
            { "Interest", "mainInterest", &D::mainInterest },
            { "Interest", "loanInterest", &D::loanInterest },
            { "Interest", "bondInterest", &D::bondInterest },
            { "Interest", "bondCoupon", &D::bondCoupon },
            { "Interest", "laInterest1", &D::laInterest1 },
            { "Interest", "laInterest2", &D::laInterest2 },
            { "loanPayment", "loanPayment", &D::loanPayment },
            { "mainPayment", "mainPayment", &D::mainPayment },
            { "Main", "addCost", &D::addCost },
        });
    Save(doc, store, kNames);
    Save(doc, store,
        {
            { "retire", "ResYears", &D::ResYears },
            { "retire", "Years", &D::Years },
        });
    Save(doc, store, kRetireAmounts);
    Save(doc, store, kUserAmounts);
    store.WriteInt("save", "period", doc.period);
    SaveMoney(store, "save", "interest", doc.interest);
    SaveMoney(store, "save", "rate", doc.rate);
    SaveMoney(store, "save", "interest2", doc.interest2);
    SaveMoney(store, "save", "amount2", doc.amount2);
    store.WriteInt("save", "years2", doc.years2);
    SaveMoney(store, "save", "interest3", doc.interest3);
    SaveMoney(store, "save", "amount3", doc.amount3);
    store.WriteInt("save", "years3", doc.years3);
    SaveMoney(store, "save", "interest4", doc.interest4);
    SaveMoney(store, "save", "amount4", doc.amount4);
    store.WriteInt("save", "years4", doc.years4);
    SaveDate(store, "myear", "mmonth", "mday", doc.mortgageDate);
    SaveDate(store, "lyear", "lmonth", "lday", doc.loanDate);
}

} // namespace tallymere
