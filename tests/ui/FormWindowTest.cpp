#include "ui/platform/FormWindow.h"
#include "ui/app/AboutDlg.h"
#include "ui/app/TipDlg.h"
#include "ui/mortgage/GraphDlg.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/mortgage/SetDateDlg.h"
#include "ui/platform/HelpViewer.h"
#include "ui/tools/BondDlg.h"
#include "ui/tools/ToolsDlg.h"

#include "core/document/ConfigStore.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

using namespace tallymere;

class FormWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // A modal form minimised would leave the program blocked behind a window the user
    // cannot see, so no form has the boxes.
    void formsHaveNoMinimiseOrMaximiseBox_data()
    {
        QTest::addColumn<std::function<QDialog*()>>("make");
        QTest::newRow("About") << std::function<QDialog*()>([] { return new CAboutDlg; });
        QTest::newRow("Tip") << std::function<QDialog*()>([this] { return new CTipDlg(store); });
        QTest::newRow("Mortgage") << std::function<QDialog*()>(
            [this] { return new CMortgageDlg(store); });
        QTest::newRow("Graph") << std::function<QDialog*()>([] { return new CGraphDlg; });
        QTest::newRow("Set Date") << std::function<QDialog*()>([] { return new CSetDateDlg; });
        QTest::newRow("Formulas") << std::function<QDialog*()>(
            [this] { return new CToolsDlg(store); });
        QTest::newRow("Bonds") << std::function<QDialog*()>([this] { return new CBondDlg(store); });
    }
    void formsHaveNoMinimiseOrMaximiseBox()
    {
        QFETCH(std::function<QDialog*()>, make);
        std::unique_ptr<QDialog> form(make());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    // Opened from a form, help comes up beside the main window, not over it, and within
    // the screen.
    void helpOpensBesideTheMainWindowAndFitsTheScreen()
    {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget frame;
        frame.setGeometry(free.left(), free.top() + 40, free.width() / 3, free.height() / 2);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QDialog form(&frame);
        form.show();
        HelpViewer::ShowTopic(&form, 1001);
        QWidget* help = HelpViewer::Window();
        QVERIFY(help && help->isVisible());
        const QRect outer = help->frameGeometry();
        QVERIFY2(free.contains(outer),
            qPrintable(QString("%1,%2 %3x%4")
                           .arg(outer.x())
                           .arg(outer.y())
                           .arg(outer.width())
                           .arg(outer.height())));
        QVERIFY(!outer.intersects(frame.frameGeometry()));
        QCOMPARE(outer.top(), frame.frameGeometry().top());
        help->close();
    }

private:
    MemoryConfigStore store;
};

QTEST_MAIN(FormWindowTest)
#include "FormWindowTest.moc"
