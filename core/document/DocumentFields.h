#pragma once

// Every field of the document, named once. Each line gives:
//   type, member, the value of a new document (and a missing store key's default),
//   the view's working copy: Both (goes in and comes back), In (goes in only: the
//     profile sheet changes name, age and gender in the document itself, and a copy
//     taken before it ran must not undo that) or No (the form works on the document),
//   the entry's position in the .tmd file (-1: not in the file), fixed by the file
//     format and not by the order of the lines,
//   how the settings store keeps it: Int, Amount (whole hundredths), Text, Date (three
//     integer keys: the key's prefix and "year", "month", "day"), Form (the line of its
//     form's field table names the section, key and kind) or None (not stored),
//   and the section and key for Int, Amount, Text and Date.
// The Int, Amount and Text lines are in the order the store writes them (the key order
// stored files already have, so a save changes no line that did not change); the Date
// lines close the store's layout in their order.
//
// The document record, its working copy, the store layout and the .tmd archive all come
// from this list (CorvaleDoc.h, WorkingCopy.h, CorvaleDoc.cpp, DocumentFile.cpp).
//
// Units: money in currency units, rates in percent as typed (10.0 is 10 %), times in
// seconds since 1970-01-01 00:00 UTC held in 64 bits (the 32-bit form is only the
// files'), of which only the local calendar date is used. The plans' entry lists are the
// store's entry text (PlanEntriesText) and their choices 0 or 1, their Frequency and
// Start what the plan was made for (a frequency code and YYYYMMDD, 0 unknown); tvmSolved is the
// figure last solved (0 N ... 4 FV, -1 none), tvmBegin 1 for payments at the beginning.
#define TM_DOCUMENT_FIELDS(X)                                                                      \
    X(std::int32_t, fvifTerm, 10, No, 77, Int, "tools", "fvifTerm")                                \
    X(std::int32_t, fvifaTerm, 10, No, 80, Int, "tools", "fvifaTerm")                              \
    X(std::int32_t, pvifTerm, 10, No, 83, Int, "tools", "pvifTerm")                                \
    X(std::int32_t, pvifaTerm, 10, No, 86, Int, "tools", "pvifaTerm")                              \
    X(double, fvifInterest, 10, No, 75, Amount, "tools", "fvifInterest")                           \
    X(double, fvifaInterest, 10, No, 78, Amount, "tools", "fvifaInterest")                         \
    X(double, pvifInterest, 10, No, 81, Amount, "tools", "pvifInterest")                           \
    X(double, pvifaInterest, 10, No, 84, Amount, "tools", "pvifaInterest")                         \
    X(double, fvifAmount, 1000, No, 76, Amount, "tools", "fvifAmount")                             \
    X(double, fvifaAmount, 1000, No, 79, Amount, "tools", "fvifaAmount")                           \
    X(double, pvifAmount, 1000, No, 82, Amount, "tools", "pvifAmount")                             \
    X(double, pvifaAmount, 1000, No, 85, Amount, "tools", "pvifaAmount")                           \
    X(double, aftertaxInterest, 10, No, 87, Amount, "tools", "aftertaxInterest")                   \
    X(double, aftertaxRate, 45, No, 88, Amount, "tools", "aftertaxRate")                           \
    X(double, aftertaxinInterest, 10, No, 89, Amount, "tools", "aftertaxinInterest")               \
    X(double, aftertaxinRate, 45, No, 90, Amount, "tools", "aftertaxinRate")                       \
    X(double, aftertaxinInflation, 3, No, 91, Amount, "tools", "aftertaxinInflation")              \
    X(double, ratereturnNominal, 10, No, 92, Amount, "tools", "ratereturnNominal")                 \
    X(double, ratereturnInflation, 3, No, 93, Amount, "tools", "ratereturnInflation")              \
    X(double, sharePrice, 20, No, 94, Amount, "tools", "sharePrice")                               \
    X(double, dividend2, 4, No, 95, Amount, "tools", "dividend2")                                  \
    X(std::int32_t, age, 30, In, 4, Int, "age", "age")                                             \
    X(std::int32_t, gender, 10, In, 6, Int, "gender", "gender") /* 10 male, 11 female */           \
    X(std::int32_t, country, 12, Both, 7, Int, "country",                                          \
        "country") /* 12 Canada, 13 United States */                                               \
    X(std::int32_t, frequency, 7, Both, 8, Int, "frequency",                                       \
        "frequency") /* 5 weekly, 6 bi-weekly, 7 (or anything else) monthly */                     \
    X(std::int32_t, loanTerm, 5, Both, 11, Int, "Term", "loanTerm")                                \
    X(std::int32_t, mainTerm, 25, Both, 3, Int, "Term", "mainTerm")                                \
    X(std::int32_t, bondFrequency, 16, Both, 19, Int, "frequency",                                 \
        "bondFrequency") /* 14 annually, 15 semi-annually, other strip bond */                     \
    X(std::int32_t, bondTerm, 10, Both, 20, Int, "Term", "bondTerm")                               \
    X(std::int32_t, bondYears, 5, Both, 21, Int, "Term", "bondYears")                              \
    X(std::int32_t, laTerm1, 20, Both, 24, Int, "Term", "laTerm1")                                 \
    X(std::int32_t, laTerm2, 24, Both, 28, Int, "Term", "laTerm2")                                 \
    X(std::int32_t, laMode1, 3, Both, 30, Int, "Term", "laMode1") /* 3 payment, 4 principal */     \
    X(std::int32_t, laMode2, 3, Both, 31, Int, "Term", "laMode2")                                  \
    X(std::int32_t, penaltyMonths, 6, Both, 33, Int, "Main", "penaltyMonths")                      \
    X(std::int32_t, paymentsMade, 24, Both, 34, Int, "Main", "paymentsMade")                       \
    X(double, mainPrincipal, 150000, Both, 1, Amount, "Principal", "mainPrincipal")                \
    X(double, loanPrincipal, 10000, Both, 9, Amount, "Principal", "loanPrincipal")                 \
    X(double, bondFace, 1000, Both, 18, Amount, "Principal", "bondFace")                           \
    X(double, laPrincipal1, 16500, Both, 22, Amount, "Principal", "laPrincipal1")                  \
    X(double, laPrincipal2, 14400, Both, 26, Amount, "Principal", "laPrincipal2")                  \
    X(double, laRebate1, 0, Both, 23, Amount, "Principal", "laRebate1")                            \
    X(double, laRebate2, 0, Both, 27, Amount, "Principal", "laRebate2")                            \
    X(double, mainInterest, 10, Both, 0, Amount, "Interest", "mainInterest")                       \
    X(double, loanInterest, 10, Both, 10, Amount, "Interest", "loanInterest")                      \
    X(double, bondInterest, 14, Both, 16, Amount, "Interest", "bondInterest")                      \
    X(double, bondCoupon, 14, Both, 17, Amount, "Interest", "bondCoupon")                          \
    X(double, laInterest1, 24, Both, 25, Amount, "Interest", "laInterest1")                        \
    X(double, laInterest2, 36, Both, 29, Amount, "Interest", "laInterest2")                        \
    X(double, loanPayment, 500, Both, 12, Amount, "loanPayment", "loanPayment")                    \
    X(double, mainPayment, 1000, Both, 2, Amount, "mainPayment", "mainPayment")                    \
    X(double, addCost, 500, Both, 32, Amount, "Main", "addCost")                                   \
    X(std::string, name, "New User", In, 5, Text, "name", "name")                                  \
    X(std::string, loanname, "Loan 1", Both, 36, Text, "name", "loanname")                         \
    X(std::string, retirename, "Retire 1", Both, 37, Text, "name", "retirename")                   \
    X(std::string, mortgagename, "Mortgage 1", Both, 35, Text, "name", "mortgagename")             \
    X(std::int32_t, ResYears, 25, Both, 40, Int, "retire", "ResYears")                             \
    X(std::int32_t, Years, 35, Both, 42, Int, "retire", "Years")                                   \
    X(double, Current, 50000, Both, 38, Amount, "retire", "Current")                               \
    X(double, Saved, 0, Both, 39, Amount, "retire", "Saved")                                       \
    X(double, Residual, 500000, Both, 41, Amount, "retire", "Residual")                            \
    X(double, Inflation, 3, Both, 43, Amount, "retire", "Inflation")                               \
    X(double, Return, 8, Both, 44, Amount, "retire", "Return")                                     \
    X(double, Required, 70, Both, 45, Amount, "retire", "Required")                                \
    X(double, Totalrequired, 35000, Both, 46, Amount, "retire", "Totalrequired")                   \
    X(double, UserInvestment, 0, No, 47, Amount, "user", "UserInvestment")                         \
    X(double, UserOtherincome, 0, No, 48, Amount, "user", "UserOtherincome")                       \
    X(double, UserSalary, 0, No, 49, Amount, "user", "UserSalary")                                 \
    X(double, UserTotalincome, 0, No, 50, Amount, "user", "UserTotalincome")                       \
    X(double, UserBoat, 0, No, 51, Amount, "user", "UserBoat")                                     \
    X(double, UserCar, 0, No, 52, Amount, "user", "UserCar")                                       \
    X(double, UserHome, 0, No, 53, Amount, "user", "UserHome")                                     \
    X(double, UserOtherassets, 0, No, 54, Amount, "user", "UserOtherassets")                       \
    X(double, UserTotalassets, 0, No, 55, Amount, "user", "UserTotalassets")                       \
    X(double, UserBoatdebt, 0, No, 56, Amount, "user", "UserBoatdebt")                             \
    X(double, UserCardebt, 0, No, 57, Amount, "user", "UserCardebt")                               \
    X(double, UserCreditcarddebt, 0, No, 58, Amount, "user", "UserCreditcarddebt")                 \
    X(double, UserHomedebt, 0, No, 59, Amount, "user", "UserHomedebt")                             \
    X(double, UserNetworth, 0, No, 60, Amount, "user", "UserNetworth")                             \
    X(double, UserOtherdebt, 0, No, 61, Amount, "user", "UserOtherdebt")                           \
    X(double, UserTotaldebt, 0, No, 62, Amount, "user", "UserTotaldebt")                           \
    X(std::int32_t, period, 12, No, 74, Int, "save", "period")                                     \
    X(double, interest, 10, No, 63, Amount, "save", "interest")                                    \
    X(double, rate, 10, No, 73, Amount, "save", "rate")                                            \
    X(double, interest2, 10, No, 64, Amount, "save", "interest2")                                  \
    X(double, amount2, 1000, No, 67, Amount, "save", "amount2")                                    \
    X(std::int32_t, years2, 30, No, 70, Int, "save", "years2")                                     \
    X(double, interest3, 10, No, 65, Amount, "save", "interest3")                                  \
    X(double, amount3, 1000, No, 68, Amount, "save", "amount3")                                    \
    X(std::int32_t, years3, 30, No, 71, Int, "save", "years3")                                     \
    X(double, interest4, 10, No, 66, Amount, "save", "interest4")                                  \
    X(double, amount4, 100000, No, 69, Amount, "save", "amount4")                                  \
    X(std::int32_t, years4, 30, No, 72, Int, "save", "years4")                                     \
    X(double, mortgagePlanExtra, 0, Both, -1, Form, nullptr, nullptr)                              \
    X(std::int32_t, mortgagePlanExtraFrom, 1, Both, -1, Form, nullptr, nullptr)                    \
    X(double, mortgagePlanYearly, 0, Both, -1, Form, nullptr, nullptr)                             \
    X(std::int32_t, mortgagePlanYearlyPayment, 1, Both, -1, Form, nullptr, nullptr)                \
    X(std::string, mortgagePlanOnce, {}, Both, -1, Form, nullptr, nullptr)                         \
    X(std::string, mortgagePlanRates, {}, Both, -1, Form, nullptr, nullptr)                        \
    X(std::int32_t, mortgagePlanRecast, 0, Both, -1, Form, nullptr, nullptr)                       \
    X(std::int32_t, mortgagePlanCents, 0, Both, -1, Form, nullptr, nullptr)                        \
    X(std::int32_t, mortgagePlanAccelerated, 0, Both, -1, Form, nullptr, nullptr)                  \
    X(std::int32_t, mortgagePlanFrequency, 0, Both, -1, Form, nullptr, nullptr)                    \
    X(std::int32_t, mortgagePlanStart, 0, Both, -1, Form, nullptr, nullptr)                        \
    X(double, loanPlanExtra, 0, Both, -1, Form, nullptr, nullptr)                                  \
    X(std::int32_t, loanPlanExtraFrom, 1, Both, -1, Form, nullptr, nullptr)                        \
    X(double, loanPlanYearly, 0, Both, -1, Form, nullptr, nullptr)                                 \
    X(std::int32_t, loanPlanYearlyPayment, 1, Both, -1, Form, nullptr, nullptr)                    \
    X(std::string, loanPlanOnce, {}, Both, -1, Form, nullptr, nullptr)                             \
    X(std::string, loanPlanRates, {}, Both, -1, Form, nullptr, nullptr)                            \
    X(std::int32_t, loanPlanRecast, 0, Both, -1, Form, nullptr, nullptr)                           \
    X(std::int32_t, loanPlanCents, 0, Both, -1, Form, nullptr, nullptr)                            \
    X(std::int32_t, loanPlanAccelerated, 0, Both, -1, Form, nullptr, nullptr)                      \
    X(std::int32_t, loanPlanFrequency, 0, Both, -1, Form, nullptr, nullptr)                        \
    X(std::int32_t, loanPlanStart, 0, Both, -1, Form, nullptr, nullptr)                            \
    X(double, tvmN, 300, No, -1, Form, nullptr, nullptr)                                           \
    X(double, tvmRate, 10, No, -1, Form, nullptr, nullptr)                                         \
    X(double, tvmPV, 100000, No, -1, Form, nullptr, nullptr)                                       \
    X(double, tvmPMT, 0, No, -1, Form, nullptr, nullptr)                                           \
    X(double, tvmFV, 0, No, -1, Form, nullptr, nullptr)                                            \
    X(std::int32_t, tvmPerYear, 12, No, -1, Form, nullptr, nullptr)                                \
    X(std::int32_t, tvmCompoundings, 12, No, -1, Form, nullptr, nullptr)                           \
    X(std::int32_t, tvmBegin, 0, No, -1, Form, nullptr, nullptr)                                   \
    X(std::int32_t, tvmSolved, 3, No, -1, Form, nullptr, nullptr)                                  \
    X(double, simVolatility, 10, No, -1, Form, nullptr, nullptr)                                   \
    X(std::int32_t, simPaths, 10000, No, -1, Form, nullptr, nullptr)                               \
    X(std::int32_t, simSeed, 1, No, -1, Form, nullptr, nullptr)                                    \
    X(double, simTarget, 90, No, -1, Form, nullptr, nullptr)                                       \
    X(std::int32_t, simOwnSaving, 0, No, -1, Form, nullptr,                                        \
        nullptr) /* 1: simulate simSaving instead of the plan's saving */                          \
    X(double, simSaving, 0, No, -1, Form, nullptr, nullptr)                                        \
    X(std::int32_t, simReal, 0, No, -1, Form, nullptr,                                             \
        nullptr) /* 1: the simulation shows its bands in today's money */                          \
    /* The cash-flow worksheet: the flows as their store text (FlowStoreText), 1 for */            \
    /* dated flows, the rates in percent. */                                                       \
    X(std::int32_t, cashByDate, 0, No, -1, Form, nullptr, nullptr)                                 \
    X(std::string, cashFlows, "-10000 3000 4200 6800", No, -1, Form, nullptr, nullptr)             \
    X(double, cashRate, 10, No, -1, Form, nullptr, nullptr)                                        \
    X(double, cashFinanceRate, 10, No, -1, Form, nullptr, nullptr)                                 \
    X(double, cashReinvestRate, 10, No, -1, Form, nullptr, nullptr)                                \
    /* The debt payoff: the debts as one text (DebtListText), the monthly budget, the */           \
    /* method chosen (DebtMethod) and the first month (MonthIndex; 0: the current month). */       \
    X(std::string, debtsList,                                                                      \
        "Store card:800.00:12:25.00:Credit card:3200.00:24:96.00:Car loan:5000.00:6:150.00", No,   \
        -1, Form, nullptr, nullptr)                                                                \
    X(double, debtsBudget, 471, No, -1, Form, nullptr, nullptr)                                    \
    X(std::int32_t, debtsMethod, 0, No, -1, Form, nullptr, nullptr)                                \
    X(std::int32_t, debtsFirstMonth, 0, No, -1, Form, nullptr, nullptr)                            \
    X(std::int64_t, today, 0, No, 13, None, nullptr, nullptr)                                      \
    X(std::string, retireNote, {}, Both, -1, None, nullptr, nullptr) /* not stored */              \
    X(std::int64_t, mortgageDate, 0, Both, 14, Date, "time", "m")                                  \
    X(std::int64_t, loanDate, 0, Both, 15, Date, "time", "l")
