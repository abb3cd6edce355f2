#pragma once

class QWidget;

namespace tallymere {

class CCorvaleView;

// The Settings menu's "&User Profile" and "&Preferences".
void RunUserProfileCommand(CCorvaleView& view);
void RunPreferencesCommand(CCorvaleView& view);

// The profile sheet on the document, as "&User Profile" runs it, over parent: for the
// forms' own "&Update Profile" buttons. The view's working copy follows at once.
void RunProfileSheet(CCorvaleView& view, QWidget* parent);

} // namespace tallymere
