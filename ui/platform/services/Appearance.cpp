/*
 * Switches the running application between the desktop's look and a dark one, and works out
 * colours from whichever palette it is handed. ApplyAppearance is the one function here that
 * changes the look; it keeps the desktop's style and palette in Desktop() and the current state in
 * darkOn. Storing the choice and applying it are separate steps, so a caller that wants both makes
 * both calls. The colour functions hold no state: HelpColoursOf picks from a palette and
 * HelpStyleRules turns the result into style sheet text.
 */
#include "ui/platform/services/Appearance.h"

#include "core/document/ConfigStore.h"
#include "core/profile/PreferencesModel.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

namespace tallymere {

namespace {

constexpr char kDarkAppearanceKey[] = "darkAppearance";

// The desktop's look, kept the first time the dark one replaces it.
struct DesktopLook
{
    bool kept = false;
    QString style;
    QPalette palette;
};

// A local static is built on the first call, so no QPalette is created during static
// initialisation.
DesktopLook& Desktop()
{
    static DesktopLook look;
    return look;
}

// Starts false to match the desktop's look, so ApplyAppearance(false) before any dark look returns
// early and never reads the unfilled DesktopLook.
bool darkOn = false;

double Channel(int value)
{
    // Undoes the sRGB curve: 10 / 255 is 0.039 and takes the straight part, 11 / 255 is 0.043 and
    // takes the power.
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Channel(rgb.red()) + 0.7152 * Channel(rgb.green())
        + 0.0722 * Channel(rgb.blue());
}

} // namespace

bool DarkAppearanceStored(const ConfigStore& store)
{
    // Only 1 means dark; a missing key or another number gives the desktop's look.
    return store.GetInt(kMainSection, kDarkAppearanceKey, 0) == 1;
}

void StoreDarkAppearance(ConfigStore& store, bool dark)
{
    store.WriteInt(kMainSection, kDarkAppearanceKey, dark ? 1 : 0);
}

QPalette DarkPalette()
{
    const QColor window(0x2d, 0x2d, 0x30);
    const QColor base(0x1e, 0x1e, 0x20);
    const QColor text(0xe8, 0xe8, 0xe8);
    const QColor button(0x3a, 0x3a, 0x3e);
    const QColor disabledText(0x8c, 0x8c, 0x90);
    // This constructor derives the roles not set below from the window colour.
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x2b));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa4));
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff, 0x80, 0x80));
    p.setColor(QPalette::ToolTipBase, button);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(0x2f, 0x64, 0xb4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x7c, 0xb4, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0xc4, 0xa0, 0xff));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x55));
    p.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x48));
    p.setColor(QPalette::Mid, QColor(0x5c, 0x5c, 0x60));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    // setColor without a group writes the disabled group too, so the dimmed colours must come
    // after the calls above.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x44, 0x44, 0x48));
    return p;
}

void ApplyAppearance(bool dark)
{
    DesktopLook& desktop = Desktop();
    if (dark == darkOn)
        return;
    if (dark) {
        // Kept once, before the first setStyle. The style is kept by name because QApplication
        // deletes the style object it replaces.
        if (!desktop.kept) {
            desktop.style = QApplication::style()->name();
            desktop.palette = QApplication::palette();
            desktop.kept = true;
        }
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    } else {
        QApplication::setStyle(QStyleFactory::create(desktop.style));
        QApplication::setPalette(desktop.palette);
    }
    darkOn = dark;
}

bool DarkAppearanceOn()
{
    return darkOn;
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Works per channel and drops alpha: 0 mixed with 255 at 0.4 gives 102. Keep towardB within 0 to
// 1, as nothing clamps it.
QColor Mixed(const QColor& a, const QColor& b, double towardB)
{
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    const auto mix
        = [towardB](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * towardB)); };
    return QColor(mix(x.red(), y.red()), mix(x.green(), y.green()), mix(x.blue(), y.blue()));
}

QColor MutedText(const QPalette& palette)
{
    // In the dark palette, red goes from 232 towards 30: 232 - 202 * 0.4 = 151.2, so 151.
    return Mixed(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.4);
}

HelpColours HelpColoursOf(const QPalette& palette)
{
    HelpColours c;
    c.text = palette.color(QPalette::Text);
    c.page = palette.color(QPalette::Base);
    c.heading = palette.color(QPalette::Link);
    c.subheading = c.text;
    c.navigation = palette.color(QPalette::PlaceholderText);
    c.tableHead = palette.color(QPalette::AlternateBase);
    // A light tint of the selection colour; under DarkPalette it comes to (33, 43, 59).
    c.example = Mixed(c.page, palette.color(QPalette::Highlight), 0.18);
    c.border = palette.color(QPalette::Mid);
    return c;
}

QString HelpStyleRules(const HelpColours& c)
{
    // The arguments follow the placeholder numbers, not their order in the text: %8, the border,
    // stands before %6.
    return QStringLiteral("body { color: %1; background-color: %2; }\n"
                          "h1 { color: %3; }\n"
                          "h2, .quote { color: %4; }\n"
                          "th { background-color: %5; }\n"
                          "td, th { border-color: %8; }\n"
                          ".example { background-color: %6; }\n"
                          ".nav { color: %7; }\n"
                          "a { color: %3; }\n")
        .arg(c.text.name(), c.page.name(), c.heading.name(), c.subheading.name(),
            c.tableHead.name(), c.example.name(), c.navigation.name(), c.border.name());
}

} // namespace tallymere
