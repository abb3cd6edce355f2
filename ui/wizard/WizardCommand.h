#pragma once

namespace tallymere {

class FormHost;

// The view's "&Wizard" command: the chain of wizard pages over the view's working copy,
// handing over to the mortgage, loan, bond, retirement or savings command where chosen.
void RunWizardCommand(FormHost& host);

} // namespace tallymere
