#pragma once

class QWidget;

namespace tallymere {

class FormHost;

// The Settings menu's "&User Profile" and "&Preferences".
void RunUserProfileCommand(FormHost& host);
void RunPreferencesCommand(FormHost& host);

// The profile sheet on the document, as "&User Profile" runs it, over parent: for the
// forms' own "&Update Profile" buttons. The view's working copy follows at once.
void RunProfileSheet(FormHost& host, QWidget* parent);

} // namespace tallymere
