#pragma once

#include <span>

namespace tallymere {

class FormHost;

// Where the Tools menu shows a form's command: among the formulas (above the
// separator), among the larger tools (below it), or not at all (the command has its
// place in the menu bar or another menu, set in CCorvaleView::FillMenuBar).
enum class ToolsMenu
{
    No,
    Formulas,
    Tools
};

// A calculator command whose work lives in its subsystem's folder, with its menu row:
// the view makes its action from the texts, connects it to run and, for a ToolsMenu
// place, puts it in the Tools menu in the registry's order.
struct FormCommand
{
    int command; // the action's number (CommandIds.h, or a number of its own)
    const char* text; // the menu's text, with its access key
    const char* prompt; // the status bar's line
    const char* tip; // the tooltip
    const char* icon; // ShippedIcon's name; nullptr: none
    ToolsMenu menu;
    void (*run)(FormHost& host);
    // The control that has the keyboard focus when the form opens: the first edit the
    // user types in (the .ui's first tab stop).
    const char* firstFocus;
};

// Every form command, one line each: the one list a new form is added to.
std::span<const FormCommand> FormCommands();

// The floating Tools palette's buttons, in their order (commands of FormCommands or
// the view's own).
std::span<const int> ToolsPaletteCommands();

} // namespace tallymere
