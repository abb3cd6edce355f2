#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/support/PatternText.h"
#include "core/tools/TvmSolver.h"

namespace tallymere {

// The object names of the five figures' edits in TvmDlg.ui, by TvmFigure.
inline constexpr const char* kTvmEditNames[]
    = { "nEdit", "rateEdit", "pvEdit", "pmtEdit", "fvEdit" };
static_assert(std::size(kTvmEditNames) == kTvmFigureCount);

// The form without its widgets.
class TvmModel
{
public:
    struct Inputs
    {
        std::array<std::string, kTvmFigureCount> figureTexts; // by TvmFigure
        std::string perYearText;
        std::string compoundingsText; // empty: as P/YR
        bool begin = false;
    };

    struct Display
    {
        std::array<std::string, kTvmFigureCount> figureTexts;
        // The figure shown as solved, until it is typed over or a given figure changes
        // (then its text is cleared, so no answer to other figures stays on show).
        std::optional<TvmFigure> solved;
        std::string perYearText;
        std::string compoundingsText;
        bool begin = false;
        std::string ratesText; // StatedRatesText of the last solve; empty before one
        // The other rates that solve the figures: "9.79 % also solves these figures".
        std::string otherRatesText;
        TextPart ratesPart; // the two texts as patterns and figures, for the screen
        TextPart otherRatesPart;
        std::string message; // why nothing was solved; empty otherwise
        bool amortizeEnabled = false;
    };

    // The choices the P/YR and C/YR boxes list; other whole numbers may be typed.
    static constexpr std::array<std::int32_t, 8> kPerYearChoices = { 1, 2, 4, 12, 24, 26, 52, 365 };

    // Opening: the texts of the figures; the figure last solved is solved again so its
    // rates are stated (and shown as solved).
    Display Open(const TvmFigures& figures);
    // A Solve button: the other four read, the figure solved and shown, or the message.
    Display Solve(TvmFigure figure, const Inputs& inputs);
    // The user typed in a figure's edit, as on a handheld's keys: the figure typed is a
    // given figure from now on, the solved one included. Typing over the solved figure
    // keeps the other texts; typing in a given figure clears the solved figure's text.
    // Either way the rates, the message and Amortize go.
    Display FigureEdited(TvmFigure figure, const Inputs& inputs);
    // BEGIN/END, P/YR or C/YR changed: the solved figure no longer answers the others,
    // and its text is cleared.
    Display SettingsChanged(const Inputs& inputs);
    // Amortize: the schedule of the figures last solved.
    TvmSchedule Amortize() const;
    // The printout's header over that schedule: the five figures as the edits show them,
    // the payments and compoundings a year, BEGIN or END, and the rates stated.
    std::string SummaryText() const;
    // The same as patterns and figures, for the screen's language and number format.
    PatternText SummaryParts() const;
    // Finished: the texts read as figures (a text that is no number keeps the figure
    // held), for the settings store.
    TvmFigures Finish(const Inputs& inputs);

    const Display& display() const { return shown; }
    const TvmFigures& figures() const { return held; }
    const std::optional<TvmOutcome>& lastOutcome() const { return outcome; }

private:
    void TakeInputs(const Inputs& inputs);
    void Unsolve();
    // A given figure changed: the solved figure's text is cleared, then Unsolve.
    void ClearSolved();

    TvmFigures held;
    std::optional<TvmOutcome> outcome;
    Display shown;
};

} // namespace tallymere
