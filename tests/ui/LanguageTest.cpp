#include "ui/platform/Translations.h"

#include "core/document/ConfigStore.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/app/TipDlg.h"
#include "ui/platform/HelpViewer.h"

#include "TestHelpers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

using namespace tallymere;

namespace {

// The access key of a menu text ("&Fichier" -> "f"); empty without one.
QString AccessKey(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("&([^&])"));
    const QRegularExpressionMatch m = key.match(text);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// Every menu's items answer distinct Alt+letters, the menu bar's titles too.
void CollectTwice(const QString& where, const QList<QAction*>& actions, QStringList& twice)
{
    QMap<QString, QString> owners;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString letter = AccessKey(a->text());
        if (!letter.isEmpty()) {
            if (owners.contains(letter))
                twice << QStringLiteral("%1: Alt+%2 is both %3 and %4")
                             .arg(where, letter, owners.value(letter), a->text());
            owners.insert(letter, a->text());
        }
        if (a->menu())
            CollectTwice(a->text(), a->menu()->actions(), twice);
    }
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UseLanguage(QStringLiteral("fr"))); }

    void menusAreFrenchWithOneAccessKeyEach()
    {
        test::ProgramUnderTest program;
        program.store.WriteInt("Main", "first", 1);
        QVERIFY(program.Start());
        QMenuBar* bar = program.app->Frame()->menuBar();
        QStringList titles;
        for (QAction* a : bar->actions())
            titles << a->text();
        QVERIFY2(titles.contains(QStringLiteral("&Fichier")), qPrintable(titles.join(u' ')));
        // The commands' texts too, which the view keeps in a table for lupdate.
        QMenu* view = program.app->Frame()->findChild<QMenu*>(QStringLiteral("viewMenu"));
        QVERIFY(view);
        QStringList items;
        for (QAction* a : view->actions())
            items << a->text();
        QVERIFY2(items.contains(QStringLiteral("Barre d\u2019\u00E9&tat")),
            qPrintable(items.join(u' ')));
        QStringList twice;
        CollectTwice(QStringLiteral("menu bar"), bar->actions(), twice);
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u'\n')));
    }

    // A page with its French shows in French, its style sheet and the pages it links to
    // without one in English; a page without French in English.
    void helpPagesComeInFrenchWhereTheyHaveIt()
    {
        HelpViewer::ShowTopic(nullptr, 6004);
        QTextBrowser* browser = HelpViewer::Window()->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QVERIFY2(browser->toPlainText().contains(QStringLiteral("Rendement après impôt")),
            qPrintable(browser->toPlainText().left(200)));
        QVERIFY(browser->source().path().contains(QStringLiteral("/fr/")));
        // A page the French help does not have yet, followed from a French one, and its
        // English heading.
        QString englishOnly;
        for (const QString& page : QDir(QStringLiteral(":/help")).entryList({ "*.html" })) {
            if (!QFile::exists(QStringLiteral(":/help/fr/") + page)) {
                englishOnly = page;
                break;
            }
        }
        if (!englishOnly.isEmpty()) {
            QFile english(QStringLiteral(":/help/") + englishOnly);
            QVERIFY(english.open(QIODevice::ReadOnly));
            const QString heading = QRegularExpression(QStringLiteral("<h1>([^<]*)</h1>"))
                                        .match(QString::fromUtf8(english.readAll()))
                                        .captured(1);
            QVERIFY(!heading.isEmpty());
            browser->setSource(QUrl(englishOnly));
            QVERIFY2(browser->toPlainText().contains(heading),
                qPrintable(englishOnly + ": " + browser->toPlainText().left(200)));
        }
        HelpViewer::ShowTopic(nullptr, 5000);
        QVERIFY2(browser->toPlainText().contains(QStringLiteral("Calculs d\u2019obligations")),
            qPrintable(browser->toPlainText().left(200)));
        HelpViewer::Window()->close();
    }

    void tipsComeInFrench()
    {
        QCOMPARE(TextLanguage(), QStringLiteral("fr"));
        MemoryConfigStore store;
        CTipDlg tip(store);
        QVERIFY2(tip.TipText().contains(QStringLiteral("montants")), qPrintable(tip.TipText()));
        QCOMPARE(tip.windowTitle(), QStringLiteral("Astuce du jour"));
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
