#pragma once

#include <QString>

#include "core/app/ShellRequest.h"
#include "core/retirement/RetirementReport.h"

namespace tallymere {

class PrintJob;

// The retirement savings projection drawn into a print job: the platform's fixed-pitch
// font at 10 points, every line at its place inside the job's margins, further pages
// for the rows that do not fit, the job's "Page n of m" at the foot of each.
void PrintRetirementReport(PrintJob& job, const ReportFigures& figures);

// The print switches of the command line ("-p FILE", "-pt FILE PRINTER") and a print
// request handed over by a later start: reads the document file on its own and prints
// its report on the printer named, or with an empty name on the default printer. Nothing
// else changes: the figures on display, the document open and the store stay as they
// are. Where the machine has no printer the report goes to a PDF beside the document.
// The answer says whether it printed and what to tell the user (a printer that does not
// exist, a file that cannot be read, where the PDF went).
ShellAnswer PrintDocumentReport(const QString& file, const QString& printerName);

// A start with a print switch: PrintDocumentReport without showing a window, its message
// on standard error. True when it printed, after which the application ends.
bool PrintForSwitch(const QString& file, const QString& printerName);

} // namespace tallymere
