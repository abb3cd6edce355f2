#include "ui/platform/Printing.h"

#include "TestHelpers.h"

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
    void init()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has a printer; the PDF fallback is not used");
        SetPdfFileNameAsker(&AnswerPdfPath);
    }
    void cleanup() { SetPdfFileNameAsker(nullptr); }

    void pdfFallbackPrintsToTheChosenFile()
    {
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

    void pdfThatCannotBeWrittenIsReported()
    {
        QTemporaryDir dir;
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
