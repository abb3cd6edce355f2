#pragma once

#include <QString>

#include <memory>

class QFile;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QRectF;
class QWidget;

namespace tallymere {

class ConfigStore;
class PendingFile;

// One print job: a printer, an active painter on it, and the pages drawn so far. Grids
// and charts draw into a job, so a form can print several of them as one document.
//
// Every page keeps a margin of at least kMinMarginMm on each side and carries "Page n
// of m" at its foot, m counting every page of the job. How a form prints:
//
//   auto job = PrintJob::Start(this, false, title);   // nullptr: cancelled or failed
//   job->PlanPages(1);             // parts printed after the grid that plan nothing
//   grid->PrintSheet(*job);        // plans its own pages, then draws them
//   chart->PrintChart(*job, heading);
//
// A part that knows its page count calls PlanPages before its first page; a part that
// prints one page and plans nothing (a chart) needs the form to plan it when it follows
// another part, so the first page already shows the whole count.
class PrintJob
{
public:
    static constexpr double kMinMarginMm = 15;

    // Prints on a printer the caller prepared (tests hand in a PDF printer), or on a PDF
    // writer (a NewPdfFile's). Margins narrower than kMinMarginMm are widened; then the
    // job begins painting; check isActive().
    explicit PrintJob(QPagedPaintDevice& printer);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Asks for the job the way the program prints: with the print dialog, or without
    // one on the default printer; where the machine has no printer at all, the user is
    // asked for a PDF file instead, in the folder last used for PDF files when the form
    // hands its store. nullptr when the user cancels or nothing can print.
    static std::unique_ptr<PrintJob> Start(QWidget* parent, bool showDialog,
        const QString& documentName, ConfigStore* store = nullptr);

    bool isActive() const;
    // The device painted on, for font metrics.
    QPagedPaintDevice& printer() { return *device; }
    // Device pixels an inch.
    double resolution() const;
    QPainter& painter() { return *paint; }

    // Starts a page: the first call uses the page the printer opened with, every later
    // one moves to a fresh page. Returns false when the printer refused a new page.
    bool BeginPage();
    int pagesStarted() const { return pages; }
    // The area inside the margins in painter coordinates (device pixels), footer
    // included.
    QRectF PageRect() const;
    // PageRect less the footer band: where a part draws.
    QRectF BodyRect() const;

    // Adds pages to the count "Page n of m" shows.
    void PlanPages(int count);
    // The pages planned, or the pages started when more were started than planned.
    int totalPages() const;
    // "Page n of m" in the footer band of the current page.
    void DrawPageNumber();

    // Ends the job; the destructor does it too.
    void Finish();

private:
    PrintJob(std::unique_ptr<QPrinter> owned);

    std::unique_ptr<QPrinter> ownedPrinter;
    QPagedPaintDevice* device;
    std::unique_ptr<QPainter> paint;
    int pages = 0;
    int planned = 0;
};

// The PDF file name the user is asked for when there is no printer; empty when the save
// dialog was cancelled. Replaceable so tests need not drive a native dialog; nullptr
// puts back the program's own dialog.
using PdfFileNameAsker = QString (*)(QWidget* parent, const QString& documentName);
void SetPdfFileNameAsker(PdfFileNameAsker asker);

// A PDF whose name the program chooses (a print run on a machine with no printer puts
// the report beside its document). The report is written into a new private file of
// that folder through the descriptor the file was made with, never by its name, so a
// link or another file put at the temporary name by whoever may rename entries of the
// folder is never written; Place then gives it the first free one of "NAME.pdf",
// "NAME (2).pdf", ... without ever replacing a file, writing through a link, or opening
// a FIFO or a device that holds one of those names (and refuses when the temporary
// name no longer holds the file made).
class NewPdfFile
{
public:
    explicit NewPdfFile(const QString& wanted);
    ~NewPdfFile();
    NewPdfFile(const NewPdfFile&) = delete;
    NewPdfFile& operator=(const NewPdfFile&) = delete;

    // False when the folder cannot take a new file.
    bool isReady() const;
    // The PDF writer to print on (a PrintJob on it), with the pages a PDF printer of
    // this program has: its page size, margins and resolution. Only when isReady().
    QPdfWriter& Writer();
    // Once the print job has ended: the name the report now has, or empty when it could
    // not be put in place (the printed file is removed then).
    QString Place();

    // Called with the temporary file's name as soon as it is made, before a byte is
    // written; nullptr (the default) for none. Lets a test put something else there.
    using MadeHook = void (*)(const QString& temporaryName);
    static void SetMadeHook(MadeHook hook);

private:
    QString wanted;
    std::unique_ptr<PendingFile> pending;
    std::unique_ptr<QFile> output;
    std::unique_ptr<QPdfWriter> writer;
};

} // namespace tallymere
