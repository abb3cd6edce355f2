/*
 * Prints the retirement projection, either into a print job that is already open or for a document
 * file named by the caller. PrintDocumentReport reads the file into a document of its own, settles
 * on a printer or a new PDF, opens one job over it and hands the job to PrintRetirementReport,
 * which draws the pages. PrintForSwitch wraps that for the command line. A PDF is placed under its
 * final name only once the job over it is gone, so the order of those steps matters.
 */
#include "ui/retirement/ReportPrinting.h"

#include "core/document/CorvaleDoc.h"
#include "ui/platform/services/FileHelper.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace tallymere {

namespace {

// Line positions and page heights of the report are in twips, 1440 to the inch: at 600 dpi, 720
// twips come to 300 pixels.
constexpr double kTwipsPerInch = 1440;

// A line in the user's language and number format: its pattern translated whole, its
// figures in the format's marks; the English and the United States form give the core's
// text byte for byte. Cut as the core cuts its own.
QString ShownLine(const ReportLine& line)
{
    const TextPart& part = line.shown;
    if (part.pattern.empty())
        return QString::fromStdString(line.text);
    // The pattern is looked up with its markers still in it, because that text is the translation
    // key; a filled line would find no translation.
    const QString pattern = QCoreApplication::translate("RetirementReport", part.pattern.c_str());
    std::vector<std::string> args;
    args.reserve(part.args.size());
    for (const std::string& arg : part.args)
        args.push_back(line.figureArgs ? ShownFigures(arg).toStdString() : arg);
    const QString text = QString::fromStdString(FillPattern(pattern.toStdString(), args));
    // Characters, not UTF-16 units: the core counts a character once.
    qsizetype end = 0;
    // A surrogate pair moves end by two units but counts once, so a pair is never cut in half: a
    // letter and an emoji take two passes and leave end at 3. A high surrogate standing last
    // counts as one unit, which keeps end within the text.
    for (std::size_t n = 0; end < text.size() && n < kReportLineLength; ++n)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end);
}

void SayOnStandardError(const QString& text)
{
    std::fprintf(stderr, "tallymere: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

void PrintRetirementReport(PrintJob& job, const ReportFigures& figures)
{
    if (!job.isActive())
        return;
    QPainter& painter = job.painter();
    const double dpi = job.resolution();
    const auto pixels = [dpi](double twips) { return twips * dpi / kTwipsPerInch; };
    // Inside the job's margins, above its page number.
    const QRectF area = job.BodyRect();
    // The height goes back from pixels to twips because the pages are divided in the unit of the
    // line positions. The cast drops the fraction, so the page is never taken as taller than the
    // area.
    const int pageTwips = static_cast<int>(area.height() / dpi * kTwipsPerInch);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(10);
    // Measured for the print device: the ascent is added to pixel positions at its resolution,
    // which screen metrics would not fit.
    const QFontMetricsF metrics(font, &job.printer());

    // All pages are laid out before the first begins, since the total in "Page n of m" must be
    // known by then.
    const auto pages = ReportPages(figures, pageTwips);
    job.PlanPages(static_cast<int>(pages.size()));
    for (const auto& page : pages) {
        if (!job.BeginPage())
            break;
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const ReportLine& line : page) {
            // Text drawn at a point stands on its baseline while line.down gives the line's top,
            // hence the ascent.
            painter.drawText(QPointF(area.left() + pixels(line.x),
                                 area.top() + pixels(line.down) + metrics.ascent()),
                ShownLine(line));
        }
        painter.restore();
        job.DrawPageNumber();
    }
}

ShellAnswer PrintDocumentReport(const QString& file, const QString& printerName)
{
    const auto failed = [](const QString& message) {
        return ShellAnswer { false, message.toStdString() };
    };
    // A document of its own, not the session's: only the file's figures are printed.
    CCorvaleDoc doc;
    const QString unreadable = ReadDocumentFile(file, doc);
    if (!unreadable.isEmpty())
        return failed(unreadable);
    // As the view's initial update would: the report's years count from today.
    const auto now = static_cast<std::int64_t>(std::time(nullptr));

    const QFileInfo document(file);
    // Just one of these two is set below. Both are declared outside the job's block because the
    // job works on the device they own.
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<NewPdfFile> pdfFile;
    QString pdf;
    if (!printerName.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            return failed(
                QCoreApplication::translate("RetirementReport", "There is no printer named %1.")
                    .arg(printerName));
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else if (QPrinterInfo::availablePrinters().isEmpty()) {
        // Only the last suffix is replaced: "plan.old.abc" gives "plan.old.pdf".
        pdf = QDir::toNativeSeparators(
            document.absoluteDir().filePath(document.completeBaseName() + QStringLiteral(".pdf")));
        pdfFile = std::make_unique<NewPdfFile>(pdf);
        if (!pdfFile->isReady())
            return failed(
                QCoreApplication::translate("RetirementReport", "The file %1 could not be saved.")
                    .arg(pdf));
        // Written through the file made, never reopened by name.
        pdfFile->Writer().setTitle(document.fileName());
    } else {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // There may be printers with no default chosen. The list has a first entry here, as the
        // branch above took the empty case.
        if (info.isNull())
            info = QPrinterInfo::availablePrinters().constFirst();
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    if (printer)
        printer->setDocName(document.fileName());
    {
        PrintJob job(printer ? static_cast<QPagedPaintDevice&>(*printer)
                             : static_cast<QPagedPaintDevice&>(pdfFile->Writer()));
        if (!job.isActive())
            return failed(pdf.isEmpty() ? QCoreApplication::translate(
                              "RetirementReport", "The printer could not be started.")
                                        : QCoreApplication::translate(
                                            "RetirementReport", "The file %1 could not be saved.")
                                              .arg(pdf));
        PrintRetirementReport(job, ReportFiguresOfFile(doc, now));
    }
    if (pdfFile) {
        // A name already taken is never replaced: the report takes the first free one.
        const QString placed = pdfFile->Place();
        if (placed.isEmpty())
            return failed(
                QCoreApplication::translate("RetirementReport", "The file %1 could not be saved.")
                    .arg(pdf));
        // The message names the place actually taken, which can differ from the name asked for.
        return { true,
            QCoreApplication::translate(
                "RetirementReport", "There is no printer; the report is in %1.")
                .arg(QDir::toNativeSeparators(placed))
                .toStdString() };
    }
    return {};
}

// The message goes out on success as well, as a report sent to a PDF has to say where it is; the
// result depends on done alone.
bool PrintForSwitch(const QString& file, const QString& printerName)
{
    const ShellAnswer printed = PrintDocumentReport(file, printerName);
    if (!printed.message.empty())
        SayOnStandardError(QString::fromStdString(printed.message));
    return printed.done;
}

} // namespace tallymere
