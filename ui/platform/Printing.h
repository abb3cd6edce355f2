#pragma once

#include <QString>

#include <memory>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace tallymere {

// One print job: a printer, an active painter on it, and the pages drawn so far. Grids
// and charts draw into a job, so a form can print several of them as one document.
class PrintJob
{
public:
    // Prints on a printer the caller prepared (tests hand in a PDF printer). The job
    // begins painting at once; check isActive().
    explicit PrintJob(QPrinter& printer);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Asks for the job the way the program prints: with the print dialog, or without
    // one on the default printer; where the machine has no printer at all, the user is
    // asked for a PDF file instead. nullptr when the user cancels or nothing can print.
    static std::unique_ptr<PrintJob> Start(
        QWidget* parent, bool showDialog, const QString& documentName);

    bool isActive() const;
    QPrinter& printer() { return *device; }
    QPainter& painter() { return *paint; }

    // Starts a page: the first call uses the page the printer opened with, every later
    // one moves to a fresh page. Returns false when the printer refused a new page.
    bool BeginPage();
    int pagesStarted() const { return pages; }
    // The printable area of a page in painter coordinates (device pixels).
    QRectF PageRect() const;

    // Ends the job; the destructor does it too.
    void Finish();

private:
    PrintJob(std::unique_ptr<QPrinter> owned);

    std::unique_ptr<QPrinter> ownedPrinter;
    QPrinter* device;
    std::unique_ptr<QPainter> paint;
    int pages = 0;
};

// The PDF file name the user is asked for when there is no printer; empty when the save
// dialog was cancelled. Replaceable so tests need not drive a native dialog.
using PdfFileNameAsker = QString (*)(QWidget* parent, const QString& documentName);
void SetPdfFileNameAsker(PdfFileNameAsker asker);

} // namespace tallymere
