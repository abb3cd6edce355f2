#pragma once

namespace tallymere {

class CCorvaleView;

// The view's "&Retirement" command: the planner with the working copy's figures, each
// recalculation stored in the document, the figures taken back on "&Finished".
void RunRetirementCommand(CCorvaleView& view);

} // namespace tallymere
