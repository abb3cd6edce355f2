#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/support/EditTable.h"

// The bond form without its widgets: what a bond costs today, what it is worth after
// some years and the interest it pays per period, for annual and semi-annual coupons
// and for a strip (zero-coupon) bond. CBondDlg and `tallymere-calc bond` both drive
// this model through the same events.
//
// Units: money in currency units, rates in percent (10.0 is 10 %), the term and the
// value years in whole years. Texts are the edits' texts, UTF-8.
namespace tallymere {

struct ViewWorkingCopy;

// bondFrequency codes. Any code other than the first two is a strip bond; 16 is the one
// the radio stores.
inline constexpr std::int32_t kBondAnnually = 14;
inline constexpr std::int32_t kBondSemiAnnually = 15;
inline constexpr std::int32_t kBondStrip = 16;

struct BondFigures
{
    double faceValue = 0;
    double couponRate = 0;
    double currentRate = 0; // the market interest rate
    std::int32_t term = 0;
    std::int32_t valueYears = 0; // years after which the value is shown
    std::int32_t couponFrequency = kBondStrip;
};

// bondFace, bondCoupon, bondInterest, bondTerm, bondYears and bondFrequency.
BondFigures BondFiguresFromWorkingCopy(const ViewWorkingCopy& work);
void BondFiguresToWorkingCopy(const BondFigures& figures, ViewWorkingCopy& work);

enum class BondField
{
    Face,
    Coupon,
    Term,
    CurrentRate,
    ValueYears,
    Cost, // read-only results; leaving them calculates as the other edits do
    Value,
    Return, // read-only, shown only; the last field
};

// Everything the form shows after an event.
struct BondDisplay
{
    std::string faceText;
    std::string couponText;
    std::string termText;
    std::string currentRateText;
    std::string valueYearsText;
    std::string costText;
    std::string valueText;
    std::string returnText; // interest paid per period

    // The radio checked: kBondAnnually, kBondSemiAnnually or kBondStrip.
    std::int32_t checkedFrequency = kBondStrip;
    // A strip bond has no current rate and no return: their labels are blank and the
    // current rate's edit and spin and the return edit hidden.
    bool currentRateShown = true;
    std::string currentRateLabel;
    std::string currentRatePercentLabel;
    std::string returnLabel;
    std::string returnDollarLabel;

    // The value years' spin runs from 1 to the term.
    int valueYearsSpinMaximum = 1;
    // Spin positions the event sets; empty leaves the spin where it is.
    std::optional<int> couponSpinPos;
    std::optional<int> currentRateSpinPos;
    std::optional<int> termSpinPos;
    std::optional<int> valueYearsSpinPos;
};

class BondModel
{
public:
    // The edits as the user left them. term and valueYears are their edits' integers
    // from the form's data exchange, nullopt when the text is not an integer; a term
    // outside kMinTerm..kMaxTerm is refused as well. The model then keeps the previous
    // number (the form has shown the message).
    struct Inputs
    {
        std::string faceText;
        std::string couponText;
        std::string termText;
        std::optional<std::int32_t> term;
        std::string currentRateText;
        std::string valueYearsText;
        std::optional<std::int32_t> valueYears;
        std::string costText;
        std::string valueText;
    };

    static constexpr std::int32_t kMinTerm = 1;
    static constexpr std::int32_t kMaxTerm = 100;

    static bool TermInRange(std::int32_t term) { return term >= kMinTerm && term <= kMaxTerm; }

    // Opening: the radio and labels of the frequency, the texts built from the figures,
    // the spins placed, then Calculate on the numbers the texts show.
    BondDisplay Open(const BondFigures& figures);

    // Calculate button and Enter. With an empty face value, coupon rate or current rate
    // nothing is worked out and the previous results stay.
    BondDisplay Calculate(const Inputs& inputs);

    // Leaving an edit: the texts read; the face value, coupon rate or current rate is
    // rewritten as amount text when no text was empty, and the bond priced with the
    // number that text shows; the term moves the value years' spin range and brings the
    // value years down to it.
    BondDisplay LeaveField(BondField field, const Inputs& inputs);

    // The user changed an edit's text: the value years always recalculate, the coupon
    // and current rates while the inputs are complete, the term as when it is left.
    // The form passes term and valueYears without messages here: a half-typed number
    // is simply not taken yet.
    BondDisplay TextChanged(BondField field, const Inputs& inputs);

    // An arrow of a spin has written its edit: as leaving that edit.
    BondDisplay SpinStep(BondField field, const Inputs& inputs);

    // A frequency radio: kBondAnnually, kBondSemiAnnually or kBondStrip; then Calculate.
    BondDisplay ChooseFrequency(std::int32_t code, const Inputs& inputs);

    // Finished: the texts read once more; false while the term or the value years are
    // not valid, and then the form stays open.
    bool Finish(const Inputs& inputs);

    // The numbers held, for the view to take back after Finished.
    BondFigures Figures() const { return numbers; }
    bool inputsComplete() const { return complete; }
    bool isStripBond() const { return strip; }
    double cost() const { return costValue; }
    double valueAfter() const { return valueAfterYears; }
    // The interest paid per period of the last coupon-bond calculation.
    double returnPerPeriod() const { return periodReturn; }
    const BondDisplay& display() const { return shown; }

private:
    void TakeTexts(const Inputs& inputs);
    void ReadInputs(const Inputs& inputs);
    void Compute();
    void ShowFrequency();
    void FollowTerm();
    BondDisplay Show();

    BondFigures numbers;
    bool strip = true;
    bool complete = false;
    double costValue = 0;
    double valueAfterYears = 0;
    double periodReturn = 0;
    BondDisplay shown;
};

using BondEdit = EditLine<BondField, BondModel::Inputs, BondDisplay>;

// The bond form's edits, indexed by BondField: each edit's object name in BondDlg.ui,
// what it is read into (the term and the value years as typed: the form exchanges
// their numbers) and what it shows.
inline constexpr BondEdit kBondEdits[] = {
    { BondField::Face, "faceEdit", EditKind::Amount, &BondModel::Inputs::faceText, nullptr,
        &BondDisplay::faceText },
    { BondField::Coupon, "couponEdit", EditKind::Amount, &BondModel::Inputs::couponText, nullptr,
        &BondDisplay::couponText },
    { BondField::Term, "termEdit", EditKind::Int, &BondModel::Inputs::termText, nullptr,
        &BondDisplay::termText },
    { BondField::CurrentRate, "currentRateEdit", EditKind::Amount,
        &BondModel::Inputs::currentRateText, nullptr, &BondDisplay::currentRateText },
    { BondField::ValueYears, "valueYearsEdit", EditKind::Int, &BondModel::Inputs::valueYearsText,
        nullptr, &BondDisplay::valueYearsText },
    { BondField::Cost, "costEdit", EditKind::Result, &BondModel::Inputs::costText, nullptr,
        &BondDisplay::costText },
    { BondField::Value, "valueEdit", EditKind::Result, &BondModel::Inputs::valueText, nullptr,
        &BondDisplay::valueText },
    { BondField::Return, "returnEdit", EditKind::Result, nullptr, nullptr,
        &BondDisplay::returnText },
};
static_assert(
    IndexedByField<BondEdit>(kBondEdits, static_cast<std::size_t>(BondField::Return) + 1));

} // namespace tallymere
