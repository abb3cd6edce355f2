/*
 * Runs print jobs on a printer or into a PDF file, and writes PDF files that get their final name
 * only once complete. PrintJob::Start picks the target and begins painting; the caller then plans
 * its pages, calls BeginPage for each and may draw the page number in the strip BodyRect leaves
 * free. Finish, or the destructor, ends the document. NewPdfFile instead lends out a writer over a
 * pending file, and Place closes that file and moves it to a free name.
 */
#include "ui/platform/services/Printing.h"

#include "core/support/FileAccess.h"
#include "ui/platform/services/FileHelper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace tallymere {

namespace {

// The document's name as a file name: never a folder of its own.
QString PdfBaseName(const QString& documentName)
{
    QString name = documentName.isEmpty() ? QStringLiteral("Tallymere") : documentName;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name + QStringLiteral(".pdf");
}

QString AskPdfFileName(QWidget* parent, const QString& documentName, ConfigStore* store)
{
    // With a store the question goes through the shared file helper under the PDF file kind;
    // without one the dialog starts in the home folder.
    if (store)
        return AskSaveFileName(parent, *store, kPdfFile, PdfBaseName(documentName));
    return QFileDialog::getSaveFileName(parent, QObject::tr("Print to PDF"),
        QDir::home().filePath(PdfBaseName(documentName)), QObject::tr("PDF Files (*.pdf)"));
}

// Shared by all print jobs. While set, it takes the place of the file dialog in Start, and the
// folder of its answer is not remembered.
PdfFileNameAsker pdfAsker = nullptr;
NewPdfFile::MadeHook newPdfMadeHook = nullptr;

QFont FooterFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    return font;
}

// Room for the page number: two lines of its font.
qreal FooterHeight(QPagedPaintDevice& printer)
{
    // Measured on the target device, since 9 points take more pixels at a higher resolution.
    return QFontMetricsF(FooterFont(), &printer).height() * 2.5;
}

} // namespace

void SetPdfFileNameAsker(PdfFileNameAsker asker)
{
    pdfAsker = asker;
}

NewPdfFile::NewPdfFile(const QString& wantedName)
    : wanted(wantedName)
    , pending(std::make_unique<PendingFile>(QFile::encodeName(wantedName).toStdString()))
    , output(std::make_unique<QFile>())
{
    // Each early return in this constructor leaves writer null, which is how isReady reports the
    // failure.
    if (!pending->Outcome().ok())
        return;
    if (newPdfMadeHook)
        newPdfMadeHook(QFile::decodeName(QByteArray::fromStdString(pending->Name())));
    // The descriptor stays the pending file's: it flushes and closes it when placing.
    if (!output->open(pending->Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return;
    writer = std::make_unique<QPdfWriter>(output.get());
    // The pages a PDF printer gives, so the report looks the same on either.
    const QPrinter pdfPrinter(QPrinter::HighResolution);
    writer->setPageLayout(pdfPrinter.pageLayout());
    writer->setResolution(pdfPrinter.resolution());
}

NewPdfFile::~NewPdfFile() = default;

void NewPdfFile::SetMadeHook(MadeHook hook)
{
    newPdfMadeHook = hook;
}

bool NewPdfFile::isReady() const
{
    return pending->Outcome().ok() && writer != nullptr;
}

QPdfWriter& NewPdfFile::Writer()
{
    // Valid only while isReady() is true: the writer is null after a failed start and after Place.
    return *writer;
}

QString NewPdfFile::Place()
{
    if (!isReady() || !writer)
        return {};
    // Painting on the writer has to be over by now. The writer goes before its file is closed, and
    // the error is read after close because the last buffered bytes may fail only then, on a full
    // disk for instance; such a file is not placed. With the writer gone, a second call returns an
    // empty name.
    writer.reset();
    output->close();
    if (output->error() != QFileDevice::NoError)
        return {};
    std::string used;
    if (!pending->PlaceUnderFreeName(QFile::encodeName(wanted).toStdString(), used).ok())
        return {};
    return QFile::decodeName(QByteArray::fromStdString(used));
}

PrintJob::PrintJob(QPagedPaintDevice& printer)
    : device(&printer)
    , paint(std::make_unique<QPainter>())
{
    // Each side is raised to the minimum separately, and wider margins stay. This comes before
    // begin so that the first page already has them.
    const QMarginsF m = device->pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF wide(std::max(m.left(), kMinMarginMm), std::max(m.top(), kMinMarginMm),
        std::max(m.right(), kMinMarginMm), std::max(m.bottom(), kMinMarginMm));
    if (wide != m)
        device->setPageMargins(wide, QPageLayout::Millimeter);
    // The result shows through isActive(), which Start checks.
    paint->begin(device);
}

PrintJob::PrintJob(std::unique_ptr<QPrinter> owned)
    : PrintJob(*owned)
{
    // Moving the pointer does not move the printer, so the device and painter set up by the other
    // constructor stay valid.
    ownedPrinter = std::move(owned);
}

PrintJob::~PrintJob()
{
    // Runs before the members are destroyed, so the painter ends while an owned printer still
    // exists.
    Finish();
}

std::unique_ptr<PrintJob> PrintJob::Start(
    QWidget* parent, bool showDialog, const QString& documentName, ConfigStore* store)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    bool rememberPdfFolder = false;
    // With no printer installed the job goes to a PDF file, whatever showDialog says. Cancelling
    // either dialog returns null without a message; a job that fails to start returns null after a
    // warning.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        rememberPdfFolder = store != nullptr && pdfAsker == nullptr;
        const QString file = pdfAsker ? pdfAsker(parent, documentName)
                                      : AskPdfFileName(parent, documentName, store);
        if (file.isEmpty())
            return nullptr;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
    } else if (showDialog) {
        QPrintDialog dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
    }
    // Read before the printer moves into the job. An empty name means no output file was set,
    // which chooses the warning's wording.
    const QString pdfFile = printer->outputFileName();
    std::unique_ptr<PrintJob> job(new PrintJob(std::move(printer)));
    if (!job->isActive()) {
        // Say so: a print command that silently produces nothing reads as printed.
        QMessageBox::warning(parent, QApplication::applicationDisplayName(),
            pdfFile.isEmpty()
                ? QObject::tr("The printer could not be started.")
                : QObject::tr("The file %1 could not be saved.").arg(ShownPath(pdfFile)));
        return nullptr;
    }
    // Waits until the job has started, so a folder that could not be written to is not remembered.
    if (rememberPdfFolder)
        RememberFolder(*store, kPdfFile, pdfFile);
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
    // Beginning to paint already opened the first page, so a new one is asked for from the second
    // call on. A failure leaves the count alone, and the caller should stop drawing.
    if (pages > 0 && !device->newPage())
        return false;
    ++pages;
    return true;
}

double PrintJob::resolution() const
{
    return device->logicalDpiY();
}

QRectF PrintJob::PageRect() const
{
    const QRectF paint = device->pageLayout().paintRectPixels(device->logicalDpiY());
    // The rectangle is measured from the paper's corner, but painting starts at the margins'
    // corner. Letter paper at 100 dpi with one-inch margins gives (100, 100) with 650 by 900,
    // moved here to (0, 0).
    return paint.translated(-paint.topLeft());
}

QRectF PrintJob::BodyRect() const
{
    QRectF body = PageRect();
    // DrawPageNumber uses the same height, so body and footer meet without overlapping.
    body.setBottom(body.bottom() - FooterHeight(*device));
    return body;
}

void PrintJob::PlanPages(int count)
{
    // Calls add up: planning 2 and then 3 pages gives 5. A negative count adds nothing.
    planned += std::max(0, count);
}

int PrintJob::totalPages() const
{
    // Without a plan the total is the pages begun so far, and footers would read "1 of 1", then "2
    // of 2". Plan all parts before the first page number is drawn.
    return std::max(planned, pages);
}

void PrintJob::DrawPageNumber()
{
    if (!isActive() || pages == 0)
        return;
    // Saved and restored so the footer's font and pen do not leak into the report's own drawing.
    paint->save();
    paint->setFont(FooterFont());
    paint->setPen(Qt::black);
    const QRectF page = PageRect();
    const QRectF footer(
        page.left(), page.bottom() - FooterHeight(*device), page.width(), FooterHeight(*device));
    paint->drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
        QObject::tr("Page %1 of %2").arg(pages).arg(totalPages()));
    paint->restore();
}

void PrintJob::Finish()
{
    // The test makes a repeated call harmless, as when the destructor follows an explicit Finish.
    // Afterwards BeginPage returns false.
    if (paint && paint->isActive())
        paint->end();
}

} // namespace tallymere
