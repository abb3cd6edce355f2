#pragma once

class QWidget;

namespace tallymere {

class CCorvaleView;
struct CCorvaleDoc;

// The Settings menu's "&User Profile" and "&Preferences".
void RunUserProfileCommand(CCorvaleView& view);
void RunPreferencesCommand(CCorvaleView& view);

// The profile sheet on the document, as "&User Profile" runs it: for the forms' own
// "&Update Profile" buttons. The caller refreshes its working copy afterwards.
void RunProfileSheet(CCorvaleDoc& doc, QWidget* parent);

} // namespace tallymere
