/*
 * Runs a print job from the choice of output to the last page. Start sets up a printer or a PDF
 * file, and the constructor opens the painter on it. Callers then alternate BeginPage with drawing
 * through the painter until Finish or the destructor ends the document. The function that asks for
 * a PDF name is shared by the whole program.
 */
#include "ui/platform/Printing.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tallymere {

namespace {

QString AskPdfFileName(QWidget* parent, const QString& documentName)
{
    QString suggested = documentName.isEmpty() ? QStringLiteral("Tallymere") : documentName;
    // A slash would read as a folder in the path below: "Sales 1/2" is suggested as "Sales
    // 1-2.pdf".
    suggested.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QFileDialog::getSaveFileName(parent, QObject::tr("Print to PDF"),
        QDir::home().filePath(suggested + QStringLiteral(".pdf")),
        QObject::tr("PDF Files (*.pdf)"));
}

PdfFileNameAsker pdfAsker = &AskPdfFileName;

} // namespace

void SetPdfFileNameAsker(PdfFileNameAsker asker)
{
    // Null brings the save dialog back, so pdfAsker can be called without a check.
    pdfAsker = asker ? asker : &AskPdfFileName;
}

PrintJob::PrintJob(QPrinter& printer)
    : device(&printer)
    , paint(std::make_unique<QPainter>())
{
    paint->begin(device);
}

PrintJob::PrintJob(std::unique_ptr<QPrinter> owned)
    : PrintJob(*owned)
{
    // Ownership moves only after the delegated constructor has stored the raw pointer and begun
    // painting; the printer itself stays at the same address.
    ownedPrinter = std::move(owned);
}

PrintJob::~PrintJob()
{
    Finish();
}

std::unique_ptr<PrintJob> PrintJob::Start(
    QWidget* parent, bool showDialog, const QString& documentName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QString file = pdfAsker(parent, documentName);
        if (file.isEmpty())
            return nullptr;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
    } else if (showDialog) {
        QPrintDialog dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
    }
    // Read before the printer is moved into the job; it also picks which failure message fits.
    const QString pdfFile = printer->outputFileName();
    std::unique_ptr<PrintJob> job(new PrintJob(std::move(printer)));
    if (!job->isActive()) {
        // Say so: a print command that silently produces nothing reads as printed.
        QMessageBox::warning(parent, QApplication::applicationDisplayName(),
            pdfFile.isEmpty()
                ? QObject::tr("The printer could not be started.")
                : QObject::tr("The file %1 could not be saved.")
                      .arg(QDir::toNativeSeparators(pdfFile)));
        return nullptr;
    }
    return job;
}

bool PrintJob::isActive() const
{
    return paint && paint->isActive();
}

bool PrintJob::BeginPage()
{
    if (!isActive())
        return false;
    if (pages > 0 && !device->newPage())
        return false;
    // A refused page is not counted.
    ++pages;
    return true;
}

QRectF PrintJob::PageRect() const
{
    // Moved to start at 0,0, where the painter has its origin: an area at 100,100 keeps its size
    // but loses that offset.
    return device->pageRect(QPrinter::DevicePixel)
        .translated(-device->pageRect(QPrinter::DevicePixel).topLeft());
}

void PrintJob::Finish()
{
    if (paint && paint->isActive())
        paint->end();
}

} // namespace tallymere
