#pragma once

// The mortgage and loan form's edits, one line each in the form's reading order:
//
//   X(field, object name, kind, rule, Inputs member, Display member, MortgageFigures member)
//
// field is MortgageModel::Field's name for it; the object name is the edit's in
// MortgageDlg.ui, which the form finds it by; kind is EditKind's (core/support/EditTable.h);
// rule is MortgageEditRule's, the rules of reading and leaving it (MortgageModel.h). The
// Inputs member is the text the form hands in (a whole number for an Int), the Display
// member the text the edit shows, the figure the number the text stands for. The field
// enum, those Inputs and Display members and the table kMortgageEdits are all made from
// this list, so an edit is this line and its widget.
#define TM_MORTGAGE_EDITS(X)                                                                       \
    X(Title, "titleEdit", Text, Title, titleText, titleText, title)                                \
    X(Principal, "principalEdit", Amount, Solved, principalText, principalText, principal)         \
    X(Rate, "rateEdit", Amount, Typed, rateText, rateText, annualRate)                             \
    X(Term, "termEdit", Int, Years, termYears, termText, termYears)                                \
    X(Payment, "paymentEdit", Amount, Solved, paymentText, paymentText, payment)

// The spins beside the edits: X(field, object name, low, high, Display member of the
// position). A Typed amount's spin shows the rate's whole part, a Years spin the years.
#define TM_MORTGAGE_SPINS(X)                                                                       \
    X(Rate, "rateSpin", 0, 100, rateSpin)                                                          \
    X(Term, "termSpin", kMinTermYears, kMaxTermYears, termSpin)
