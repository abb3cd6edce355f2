#pragma once

#include <QString>

#include "ui/platform/services/HelpViewer.h"

class QWidget;

namespace tallymere {

class ConfigStore;

// What the program asks of the desktop: the calculator, the links page in the browser,
// and the program folder's data files.
namespace ShellServices {

// Raises the calculator this program started if it still runs, else starts the first
// calculator found (the store's setting first); an error box when none can be started.
//
// The setting is Main/calculator: a program name or path with its arguments, split as a
// command line without a shell. Without it, the first of gnome-calculator, kcalc,
// galculator, qalculate-gtk and xcalc on PATH is started.
//
// Another program's window cannot be raised portably. The calculator started here is
// tracked by its process id; while it still runs, a desktop calculator that keeps a
// single instance (gnome-calculator, qalculate-gtk) is started again, which brings its
// window forward, and any other is left as it is rather than opening a second copy.
void BringUpCalculator(QWidget* parent, const ConfigStore& store);

// Opens the links page "fflinks.htm" of the program folder (main/cdir, or the current
// folder when not set; else the installed data folder) in the user's browser. An error
// box when the page is missing, the standard "Aborting:..." message when no browser
// takes it; false in both cases.
bool OpenLinksPage(QWidget* parent, const ConfigStore& store);

// The links page that OpenLinksPage opens; empty when there is none.
QString LinksPagePath(const ConfigStore& store);

// Looks a program data file ("tips.txt", "main.ffp", "fflinks.htm") up in the current
// folder first, then in the data folder of the installed tree (share/tallymere beside the
// program's bin folder, then the one configured at build time); empty when none has it.
QString FindDataFile(const QString& name);

// Shows one of the program's error boxes: the error beep, caption "ErrorBox", error icon.
void ShowErrorBox(QWidget* parent, const QString& text);

} // namespace ShellServices

} // namespace tallymere
