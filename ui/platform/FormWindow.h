#pragma once

class QDialog;
class QSize;
class QWidget;

// Window frames shared by every form.
//
// Each form's constructor calls SetUpFormFrame(this) right after setupUi, so no form
// offers a minimise or maximise box (a modal form minimised would leave the program
// blocked behind an invisible window). Windows that accompany the main window rather
// than block it (the help window) open with PlaceBesideMainWindow.
namespace tallymere {

// A title bar with the close box only: no minimise, no maximise, no context help box.
void SetUpFormFrame(QDialog* form);

// Puts window (not yet shown, or about to be shown again) beside the program's main
// window, the top of anchor's chain of parent windows: as large as wanted but fitted to
// the free area of that window's screen, to its right where there is room, else to its
// left, else against the screen's edge on the side with more room (BesideFrameRect).
void PlaceBesideMainWindow(QWidget* window, const QWidget* anchor, const QSize& wanted);

} // namespace tallymere
