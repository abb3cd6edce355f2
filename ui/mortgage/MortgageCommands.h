#pragma once

class QString;

namespace tallymere {

class FormHost;

// The view's "&Mortgage" and "&Loan" commands: the mortgage and loan form over the
// working copy's figures, taken back on "&Finished". openPath, when given, is a .mtg or
// .lon file the form opens at once (a file opened from the file manager or dropped on
// the window).
void RunMortgageCommand(FormHost& host, bool isLoan, const QString& openPath);

// The Tools menu's "Sce&narios...": the scenarios form, its "&Add" taking the document's
// mortgage. The set lives in the store; the document is left as it was.
void RunScenariosCommand(FormHost& host);
// The same on the set of the .tsc file at path (opened from the file manager or File >
// Open): the kept set stays in the store until "&Finished".
void RunScenariosCommandWithFile(FormHost& host, const QString& path);

} // namespace tallymere
