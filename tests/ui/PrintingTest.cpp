/*
 * Checks that printing falls back to a PDF file when there is no printer, and that a job widens
 * narrow margins. init installs AnswerPdfPath, so the fallback takes its file name from pdfPath,
 * which a test sets before calling PrintJob::Start. Tests that need the fallback are skipped on a
 * machine with a printer.
 */
#include "ui/platform/services/Printing.h"

#include "core/document/ConfigStore.h"
#include "ui/platform/services/FileHelper.h"

#include "TestHelpers.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallymere;
using tallymere::test::ModalAnswerer;

namespace {

QString pdfPath;

QString AnswerPdfPath(QWidget*, const QString&)
{
    return pdfPath;
}

} // namespace

class PrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { SetPdfFileNameAsker(&AnswerPdfPath); }
    void cleanup() { SetPdfFileNameAsker(nullptr); }

    void pdfFileDialogStartsInTheFolderLastUsedForPdfFiles()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has a printer; the PDF fallback is not used");
        // Takes away the asker set by init, so the file dialog request is made and reaches the
        // answerer below.
        SetPdfFileNameAsker(nullptr);
        QTemporaryDir first;
        QTemporaryDir second;
        MemoryConfigStore store;
        test::FileDialogAnswerer answer(
            [&](const FileDialogRequest&) { return first.filePath("plan.pdf"); });
        // The first round finds no folder in the store and suggests the home folder. Its answer
        // lies in first, so the second round must start there.
        for (int i = 0; i < 2; ++i) {
            auto job = PrintJob::Start(nullptr, false, "Mortgage 1", &store);
            QVERIFY(job && job->isActive());
        }
        QCOMPARE(answer.requests().size(), 2);
        QCOMPARE(answer.requests()[0].suggested, QDir::home().filePath("Mortgage 1.pdf"));
        QCOMPARE(answer.requests()[1].folder, first.path());
        QCOMPARE(answer.requests()[1].suggested, QDir(first.path()).filePath("Mortgage 1.pdf"));
    }

    void pdfFallbackPrintsToTheChosenFile()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has a printer; the PDF fallback is not used");
        QTemporaryDir dir;
        pdfPath = dir.filePath("out.pdf");
        ModalAnswerer answerer;
        auto job = PrintJob::Start(nullptr, false, "Test");
        QVERIFY(job && job->isActive());
        QVERIFY(job->BeginPage());
        job->Finish();
        QCOMPARE(answerer.count(), 0);
        QVERIFY(QFileInfo(pdfPath).size() > 0);
    }

    // Margins narrower than 15 mm are widened on every side; wider ones stay.
    void marginsAreAtLeastFifteenMillimetres()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("m.pdf"));
        // The order is left, top, right, bottom: 0 and 5 grow to 15, while 20 and 15 stay.
        printer.setPageMargins(QMarginsF(0, 20, 5, 15), QPageLayout::Millimeter);
        PrintJob job(printer);
        QVERIFY(job.BeginPage());
        const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
        QCOMPARE(m, QMarginsF(15, 20, 15, 15));
        const QRectF full = printer.pageLayout().fullRectPixels(printer.resolution());
        // Takes 15 mm off each side, in pixels: at 1200 dots per inch, 30 / 25.4 * 1200 is about
        // 1417. The added 1 allows for rounding.
        QVERIFY(job.PageRect().width() <= full.width() - 2 * 15 / 25.4 * printer.resolution() + 1);
    }

    void pdfThatCannotBeWrittenIsReported()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has a printer; the PDF fallback is not used");
        QTemporaryDir dir;
        // The folder in this path does not exist, so the file cannot be created: Start must return
        // null after exactly one message.
        pdfPath = dir.filePath("no-such-folder/out.pdf");
        ModalAnswerer answerer;
        QVERIFY(PrintJob::Start(nullptr, false, "Test") == nullptr);
        QCOMPARE(answerer.count(), 1);
        QVERIFY2(answerer.texts().value(0).contains("could not be saved"),
            qPrintable(answerer.texts().value(0)));
    }
};

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
