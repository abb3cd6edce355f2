#pragma once

#include <QString>

class QWidget;

namespace tallymere {

class ConfigStore;

// What the program asks of the desktop: the calculator, the links page in the browser,
// and the program folder's data files.
namespace ShellServices {

// Raises the calculator this program started if it still runs, else starts the first
// calculator found (the store's setting first); an error box when none can be started.
void BringUpCalculator(QWidget* parent, const ConfigStore& store);

// Looks a program data file ("tips.txt", "main.ffp", "fflinks.htm") up in the current
// folder first, then in the installed data folder; empty when neither has it.
QString FindDataFile(const QString& name);

} // namespace ShellServices

// The program's help: HTML pages in the resources, one per context number.
namespace HelpViewer {

void ShowContents(QWidget* parent);
void ShowTopic(QWidget* parent, int contextId);

} // namespace HelpViewer

} // namespace tallymere
