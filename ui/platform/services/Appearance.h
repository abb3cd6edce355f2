#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace tallymere {

class ConfigStore;

// The program's two looks: the desktop's own (the style and palette the program started
// with) and a dark one, the Fusion style with a dark palette, on every window. What the
// program paints itself (charts, the tip of the day, help pages) takes its colours from
// the palette on screen; printouts stay black on white whatever the look.

// The look the user chose from the View menu. A store that never had the choice made
// keeps the desktop's look and gets no key for it.
bool DarkAppearanceStored(const ConfigStore& store);
void StoreDarkAppearance(ConfigStore& store, bool dark);

// Puts the look on the application and every window it has.
void ApplyAppearance(bool dark);
bool DarkAppearanceOn();

QPalette DarkPalette();

// The contrast ratio of two colours as the web's accessibility guidelines define it,
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances: 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// a mixed with b: 0 gives a, 1 gives b.
QColor Mixed(const QColor& a, const QColor& b, double towardB);

// Text that is shown but set apart (a worked-out cell, an entry the plan cannot use):
// between the palette's text and base, still 4.5:1 on the base in either look.
QColor MutedText(const QPalette& palette);

// The help pages' own colours under a palette: their headings, navigation line and table
// heads, and the text and page behind them.
struct HelpColours
{
    QColor text;
    QColor page;
    QColor heading;
    QColor subheading;
    QColor navigation;
    QColor tableHead; // behind text
    QColor example; // behind text
    QColor border;
};
HelpColours HelpColoursOf(const QPalette& palette);
// Rules that follow the shipped style sheet and give its colours these instead.
QString HelpStyleRules(const HelpColours& colours);

} // namespace tallymere
