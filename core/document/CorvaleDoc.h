#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/document/ConfigStore.h"
#include "core/support/ByteArchive.h"

// The one document of the program: every input and last result of every calculator,
// the profile and the start dates. Members are initialised to the store's defaults;
// LoadSettings replaces them with what the store holds.
//
// Units: money in currency units, rates in percent as typed (10.0 is 10 %), times in
// seconds since 1970-01-01 00:00 UTC held in 64 bits (the 32-bit form is only the
// files'), of which only the local calendar date is used.
namespace tallymere {

struct CCorvaleDoc
{
    std::string name = "New User";
    std::string loanname = "Loan 1";
    std::string retirename = "Retire 1";
    std::string mortgagename = "Mortgage 1";
    std::int32_t age = 30;
    std::int32_t gender = 10; // 10 male, 11 female
    std::int32_t frequency = 7; // 5 weekly, 6 bi-weekly, 7 (or anything else) monthly
    std::int32_t mainTerm = 25;
    double mainPrincipal = 150000;
    double mainInterest = 10;
    double mainPayment = 1000;
    double loanPayment = 500;
    double loanPrincipal = 10000;
    double loanInterest = 10;
    double bondInterest = 14;
    double bondCoupon = 14;
    double bondFace = 1000;
    std::int32_t bondFrequency = 16; // 14 annually, 15 semi-annually, other strip bond
    std::int32_t bondTerm = 10;
    std::int32_t bondYears = 5;
    std::int32_t loanTerm = 5;
    std::int32_t country = 12; // 12 Canada, 13 United States
    std::int64_t today = 0;
    std::int64_t mortgageDate = 0;
    std::int64_t loanDate = 0;
    double laPrincipal1 = 16500;
    double laRebate1 = 0;
    std::int32_t laTerm1 = 20;
    double laInterest1 = 24;
    double laPrincipal2 = 14400;
    double laRebate2 = 0;
    std::int32_t laTerm2 = 24;
    double laInterest2 = 36;
    std::int32_t laMode1 = 3; // 3 payment, 4 principal
    std::int32_t laMode2 = 3;
    double addCost = 500;
    std::int32_t penaltyMonths = 6;
    std::int32_t paymentsMade = 24;
    double Current = 50000;
    double Saved = 0;
    std::int32_t ResYears = 25;
    double Residual = 500000;
    std::int32_t Years = 35;
    double Inflation = 3;
    double Return = 8;
    double Required = 70;
    double Totalrequired = 35000;
    std::string retireNote; // not stored
    double UserInvestment = 0;
    double UserOtherincome = 0;
    double UserSalary = 0;
    double UserTotalincome = 0;
    double UserBoat = 0;
    double UserCar = 0;
    double UserHome = 0;
    double UserOtherassets = 0;
    double UserTotalassets = 0;
    double UserBoatdebt = 0;
    double UserCardebt = 0;
    double UserCreditcarddebt = 0;
    double UserHomedebt = 0;
    double UserNetworth = 0;
    double UserOtherdebt = 0;
    double UserTotaldebt = 0;
    std::int32_t period = 12;
    std::int32_t years2 = 30;
    std::int32_t years3 = 30;
    std::int32_t years4 = 30;
    double amount2 = 1000;
    double amount3 = 1000;
    double amount4 = 100000;
    double interest2 = 10;
    double interest3 = 10;
    double interest4 = 10;
    double interest = 10;
    double rate = 10;
    double fvifInterest = 10;
    double fvifAmount = 1000;
    std::int32_t fvifTerm = 10;
    double fvifaInterest = 10;
    double fvifaAmount = 1000;
    std::int32_t fvifaTerm = 10;
    double pvifInterest = 10;
    double pvifAmount = 1000;
    std::int32_t pvifTerm = 10;
    double pvifaInterest = 10;
    double pvifaAmount = 1000;
    std::int32_t pvifaTerm = 10;
    double aftertaxInterest = 10;
    double aftertaxRate = 45;
    double aftertaxinInterest = 10;
    double aftertaxinRate = 45;
    double aftertaxinInflation = 3;
    double ratereturnNominal = 10;
    double ratereturnInflation = 3;
    double sharePrice = 20;
    double dividend2 = 4;
    // The prepayment and rate-change plans of the mortgage and of the loan: the regular
    // and the yearly extra, the one-time extras and rate changes as the store's entry
    // text (PlanEntriesText), and the choices as 0 or 1.
    double mortgagePlanExtra = 0;
    std::int32_t mortgagePlanExtraFrom = 1;
    double mortgagePlanYearly = 0;
    std::int32_t mortgagePlanYearlyPayment = 1;
    std::string mortgagePlanOnce;
    std::string mortgagePlanRates;
    std::int32_t mortgagePlanRecast = 0;
    std::int32_t mortgagePlanCents = 0;
    std::int32_t mortgagePlanAccelerated = 0;
    double loanPlanExtra = 0;
    std::int32_t loanPlanExtraFrom = 1;
    double loanPlanYearly = 0;
    std::int32_t loanPlanYearlyPayment = 1;
    std::string loanPlanOnce;
    std::string loanPlanRates;
    std::int32_t loanPlanRecast = 0;
    std::int32_t loanPlanCents = 0;
    std::int32_t loanPlanAccelerated = 0;
    // The time-value solver and the simulation of returns: kept in the settings store,
    // not in the document file. tvmSolved is the figure last solved (0 N ... 4 FV, -1
    // none); tvmBegin 1 for payments at the beginning.
    double tvmN = 300;
    double tvmRate = 10;
    double tvmPV = 100000;
    double tvmPMT = 0;
    double tvmFV = 0;
    std::int32_t tvmPerYear = 12;
    std::int32_t tvmCompoundings = 12;
    std::int32_t tvmBegin = 0;
    std::int32_t tvmSolved = 3;
    double simVolatility = 10;
    std::int32_t simPaths = 10000;
    std::int32_t simSeed = 1;
    double simTarget = 90;
    std::int32_t simOwnSaving = 0; // 1: simulate simSaving instead of the plan's saving
    double simSaving = 0;
    std::int32_t simReal = 0; // 1: the simulation shows its bands in today's money
    // The debt payoff: the debts as one text (DebtListText), the monthly budget, the
    // method chosen (DebtMethod) and the first month (MonthIndex; 0: the current month).
    std::string debtsList = "Store card:800.00:12:25.00:Credit card:3200.00:24:96.00:"
                            "Car loan:5000.00:6:150.00";
    double debtsBudget = 471;
    std::int32_t debtsMethod = 0;
    std::int32_t debtsFirstMonth = 0;

    bool operator==(const CCorvaleDoc&) const = default;
};

// Fills every stored field from the store, a missing key giving its default. now is the
// current time: the stored dates take its time of day, and a stored date that is not a
// calendar date falls back to now.
void LoadSettings(CCorvaleDoc& doc, const ConfigStore& store, std::int64_t now);

// Writes every stored field, and Main/first = 1, in the designed order.
void SaveSettings(const CCorvaleDoc& doc, ConfigStore& store);

// The document file: 96 entries, little-endian, no header.
Bytes SerializeDocument(const CCorvaleDoc& doc);

// Reads a document file into a fresh copy of base; only a complete read is returned.
// Bytes after the 96th entry are ignored.
std::optional<CCorvaleDoc> DeserializeDocument(const Bytes& bytes, const CCorvaleDoc& base);

} // namespace tallymere
