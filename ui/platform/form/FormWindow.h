#pragma once

#include <functional>

class QApplication;
class QDialog;
class QDialogButtonBox;
class QSize;
class QTabWidget;
class QWidget;

// Window frames shared by every form.
//
// Each form's constructor calls SetUpFormFrame(this) right after setupUi, so no form
// offers a minimise or maximise box (a modal form minimised would leave the program
// blocked behind an invisible window). Dialogs the program does not build itself
// (message boxes, the print and file dialogs) get the same title bar from
// KeepDialogFramesPlain. Windows that accompany a form rather than block it (the help
// window) open with PlaceBesideWindow.
namespace tallymere {

// A title bar with the close box only: no minimise, no maximise, no context help box.
// Each group of radio buttons on the form is then one Tab stop, its checked button; an
// Alt+key no enabled access key takes types nothing into the form's text fields.
void SetUpFormFrame(QDialog* form);

// F1 anywhere in the form's window opens its help topic (asked at each press; nullptr or
// 0 for the contents). SetUpFormFrame gives every form the contents; a form with a topic
// of its own (SetUpCornerButtons does it for theirs) calls this after it.
void SetUpHelpKey(QWidget* form, std::function<int()> helpTopic);

// A property sheet's frame: its page tabs over OK, Cancel and Apply, Apply greyed (the
// sheet's figures go to the document only by OK), OK accepting and Cancel rejecting it.
QDialogButtonBox* SetUpSheetButtons(QDialog* sheet, QTabWidget* pages);

// Gives every dialog of app, as it is shown, the title bar of SetUpFormFrame.
void KeepDialogFramesPlain(QApplication& app);

// Puts window (not yet shown, or about to be shown again) beside anchor's window (the
// form it helps, or the main window): as large as wanted but fitted to the free area of
// that window's screen, to its right where there is room, else to its left, else
// against the screen's edge on the side with more room (BesideFrameRect).
void PlaceBesideWindow(QWidget* window, const QWidget* anchor, const QSize& wanted);

} // namespace tallymere
