#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The effective annual interest rate form without its widgets: the nominal rate and the
// compound periods in, the effective rate out. CEffectiveRateDlg and `tallymere-calc
// effective-rate` drive the same events.
//
// Units: rates in percent (10.0 is 10 %), periods per year as a whole count.
namespace tallymere {

struct CCorvaleDoc;

inline constexpr std::int32_t kMinCompoundPeriods = 1;
inline constexpr std::int32_t kMaxCompoundPeriods = 100;

// What the form takes from the document and gives back on "&Finished": `interest`,
// `period` and `rate` (the last effective rate, kept only as a stored copy).
struct EffectiveRateFigures
{
    double nominalRate = 10;
    std::int32_t periods = 12;
    double effectiveRate = 10;
};

EffectiveRateFigures EffectiveRateFiguresFrom(const CCorvaleDoc& doc);
void StoreEffectiveRateFigures(const EffectiveRateFigures& figures, CCorvaleDoc& doc);

// (1 + r / n)^n − 1 in percent, the power built by multiplying n − 1 times; periods is
// expected within 1..100.
double EffectiveAnnualRate(double nominalPercent, std::int32_t periods);

class EffectiveRateModel
{
public:
    enum class Field
    {
        NominalRate,
        Periods
    };

    // The edits as the user left them. The periods edit has passed the integer check
    // (the form shows the message and runs no event when it fails).
    struct Inputs
    {
        std::string nominalText;
        std::int32_t periods = 12;
    };

    struct Display
    {
        std::string nominalText;
        std::string periodsText; // plain digits
        std::string resultText; // the effective rate, or "< 0.01"
        // Set when the rate spin is to be moved (Open and leaving the rate).
        std::optional<int> rateSpinPos;
        bool inputsComplete = false;
    };

    // Opening: the nominal text from the figures, then Calculate (the effective rate
    // handed in is recomputed at once).
    Display Open(const EffectiveRateFigures& figures);
    // Calculate (button, Enter): ReadInputs; an empty nominal rate stops silently and
    // the last result stays; the periods are limited to 1..100 and shown.
    Display Calculate(const Inputs& in);
    // Leaving an edit: Calculate; leaving the rate also rewrites it as amount text of
    // the rate held (an emptied field gets the previous rate back) and moves the spin.
    Display LeaveField(Field field, const Inputs& in);
    // "&Finished": the periods edit exchanged once more; the figures to store.
    EffectiveRateFigures Finish(const Inputs& in);

    const Display& display() const { return shown; }
    double effectiveRate() const { return effective; }
    double nominalRate() const { return nominal; }
    std::int32_t periods() const { return periodCount; }

private:
    void ReadInputs(const Inputs& in);
    void RunCalculation();

    std::string nominalText;
    std::string resultText;
    double nominal = 0;
    double effective = 0;
    std::int32_t periodCount = 1;
    bool inputsComplete = false;
    Display shown;
};

// The single result of the effective rate and savings forms: its amount text, "< 0.01"
// below a cent, and "Out of Range" for a result too large to hold (an overflow).
std::string SavingsResultText(double value);

// The integer part of a rate for a 0..100 spin; NaN gives 0 and huge values stay in
// int range.
int RateSpinPosition(double ratePercent);

} // namespace tallymere
