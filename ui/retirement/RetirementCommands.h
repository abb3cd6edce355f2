#pragma once

class QString;

namespace tallymere {

class FormHost;

// The view's "&Retirement" command: the planner with the working copy's figures, each
// recalculation stored in the document, the figures taken back on "&Finished".
void RunRetirementCommand(FormHost& host);

// The same command with a .ret plan opened in the planner at once (a plan opened from
// the file manager or dropped on the window).
void RunRetirementCommandWithPlan(FormHost& host, const QString& path);

} // namespace tallymere
