#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "core/retirement/RetirementReport.h"

namespace tallymere {

class CCorvaleApp;
class PrintJob;

// The retirement savings projection drawn into a print job: the platform's fixed-pitch
// font at 10 points, every line at its place inside the job's margins, further pages
// for the rows that do not fit, the job's "Page n of m" at the foot of each.
void PrintRetirementReport(PrintJob& job, const ReportFigures& figures);

// The print switches of the command line: "-p FILE" (or "/p FILE") prints the report of
// a document on the default printer, "-pt FILE PRINTER" on the printer named.
struct PrintSwitch
{
    QString file;
    QString printer; // empty: the default printer
    QString error; // a switch without its file or printer
};
std::optional<PrintSwitch> FindPrintSwitch(const QStringList& arguments);

// Opens the document (the store's figures were loaded first), prints its report and
// writes the store, without showing a window; the application then ends. Where the
// machine has no printer the report goes to a PDF beside the document, named on
// standard error. False when the document cannot be opened or nothing could print.
bool RunPrintSwitch(CCorvaleApp& app, const PrintSwitch& request);

} // namespace tallymere
