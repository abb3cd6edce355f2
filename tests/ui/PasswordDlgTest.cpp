/*
 * Checks how a password is set, how it is asked for, and how program start decides whether to ask.
 * The change dialog writes a hash under init/pw, and the entry dialog is tried against a password
 * put in the store by StoreNewPassword. The gate tests switch passwordProtect on in the store, run
 * InitInstance, and let a ModalAnswerer reply to the dialogs that open on the way. Each test works
 * in a temporary current folder of its own.
 */
#include "ui/profile/PasswordDlg.h"
#include "core/document/ConfigStore.h"
#include "core/profile/Password.h"
#include "core/profile/PreferencesModel.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/services/QSettingsStore.h"
#include "ui/profile/ChangePasswordDlg.h"

#include "TestHelpers.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <variant>

using namespace tallymere;

namespace {

// Presses the dialog's real OK button instead of calling accept, so the dialog's own checks run as
// they do for a user. The dialog must have a button box with an OK button.
void ClickOk(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// A file that cannot be opened gives an empty array, which is why the caller first checks that its
// reference is not empty.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PasswordDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The assignment also deletes the previous test's folder, which cleanup has already left.
        folder = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(folder->path());
    }
    // Steps out of the folder before it is deleted, since some systems refuse to remove a
    // process's current directory.
    void cleanup() { QDir::setCurrent(QDir::tempPath()); }

    void changePasswordRefusesTwoDifferentTexts()
    {
        MemoryConfigStore store;
        CChangePasswordDlg change(store);
        change.show();
        test::ModalAnswerer answerer;
        // The two texts differ only in the case of one letter, so the comparison has to be exact.
        change.newPasswordEdit()->setText(QStringLiteral("Secret1"));
        change.confirmPasswordEdit()->setText(QStringLiteral("secret1"));
        ClickOk(&change);
        QCOMPARE(answerer.texts(), QStringList { QStringLiteral("Passwords do not match.") });
        QVERIFY(change.isVisible());
        QVERIFY(change.newPasswordEdit()->text().isEmpty());
        QVERIFY(change.confirmPasswordEdit()->text().isEmpty());
        QCOMPARE(store.size(), std::size_t(0));
    }

    void changePasswordStoresTheHashOnlyAndWipesTheEdits()
    {
        MemoryConfigStore store;
        CChangePasswordDlg change(store);
        change.show();
        QCOMPARE(change.newPasswordEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(change.confirmPasswordEdit()->echoMode(), QLineEdit::Password);
        const QString password = QStringLiteral("Tr\u00f6ub4dor&3");
        change.newPasswordEdit()->setText(password);
        change.confirmPasswordEdit()->setText(password);
        ClickOk(&change);
        QCOMPARE(change.result(), int(QDialog::Accepted));
        QVERIFY(change.newPasswordEdit()->text().isEmpty());
        QVERIFY(change.confirmPasswordEdit()->text().isEmpty());
        const std::string stored = store.GetText("init", "pw", "");
        QVERIFY(IsStoredPasswordHash(stored));
        // toStdString gives UTF-8, so this password, with a letter outside ASCII, verifies only if
        // the dialog hashed the same bytes.
        QVERIFY(VerifyPassword(password.toStdString(), stored));
        // Goes through all entries, not only init/pw, so a readable copy under another key would
        // fail too. Entries that are not text are passed over.
        for (const auto& [key, value] : store.entries())
            if (const auto* text = std::get_if<std::string>(&value))
                QVERIFY(text->find(password.toStdString()) == std::string::npos);
    }

    void changePasswordCancelWritesNothing()
    {
        MemoryConfigStore store;
        CChangePasswordDlg change(store);
        change.show();
        // The texts agree, so nothing but the Escape key can be the reason that nothing is stored.
        change.newPasswordEdit()->setText(QStringLiteral("x"));
        change.confirmPasswordEdit()->setText(QStringLiteral("x"));
        QTest::keyClick(&change, Qt::Key_Escape);
        QCOMPARE(store.size(), std::size_t(0));
        QVERIFY(change.newPasswordEdit()->text().isEmpty());
    }

    void enterPasswordRetriesUntilRight()
    {
        MemoryConfigStore store;
        QVERIFY(StoreNewPassword(store, "letmein"));
        CPasswordDlg enter(store);
        enter.show();
        QCOMPARE(enter.passwordEdit()->echoMode(), QLineEdit::Password);
        test::ModalAnswerer answerer;
        // Wrong case, no text and a trailing space: the entry is neither folded, trimmed nor let
        // through when empty. Each try brings its own message and leaves the dialog open with the
        // edit wiped.
        for (const char* wrong : { "LETMEIN", "", "letmein " }) {
            enter.passwordEdit()->setText(QString::fromLatin1(wrong));
            ClickOk(&enter);
            QVERIFY(enter.isVisible());
            QVERIFY(enter.passwordEdit()->text().isEmpty());
        }
        QCOMPARE(answerer.texts(), QStringList(3, QStringLiteral("Invalid Password")));
        enter.passwordEdit()->setText(QStringLiteral("letmein"));
        ClickOk(&enter);
        QCOMPARE(enter.result(), int(QDialog::Accepted));
        QCOMPARE(enter.cancelled, 0);
    }

    // The rows feed the test of the same name without _data, which runs once for each, with init
    // and cleanup around every run.
    void enterPasswordCancelledEveryWay_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void enterPasswordCancelledEveryWay()
    {
        QFETCH(int, way);
        MemoryConfigStore store;
        QVERIFY(StoreNewPassword(store, "letmein"));
        CPasswordDlg enter(store);
        enter.show();
        // Half a password, so that the wipe checked at the end has something to remove.
        enter.passwordEdit()->setText(QStringLiteral("let"));
        if (way == 0)
            enter.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        else if (way == 1)
            QTest::keyClick(&enter, Qt::Key_Escape);
        else
            enter.close();
        QCOMPARE(enter.cancelled, 1);
        QVERIFY(!enter.isVisible());
        QVERIFY(enter.passwordEdit()->text().isEmpty());
    }

    // With a password set, a cancelled start leaves the store's file byte for byte.
    void gateCancelWritesNothing()
    {
        const QString ini = folder->filePath(QStringLiteral("Tallymere.conf"));
        {
            // The store is synced and destroyed at the end of this block, so the bytes read next
            // are what the app will find on disk.
            QSettingsStore store(ini);
            store.WriteInt("Main", "passwordProtect", 1);
            QVERIFY(StoreNewPassword(store, "letmein"));
            store.Sync();
        }
        const QByteArray before = FileBytes(ini);
        QVERIFY(!before.isEmpty());
        {
            QSettingsStore store(ini);
            CCorvaleApp app(store);
            test::ModalAnswerer answerer([](QDialog* d) { d->reject(); });
            QVERIFY(!app.InitInstance({}));
            QVERIFY(app.Frame() == nullptr);
        }
        // Read after the app and its store are gone, so a write made while they shut down is
        // caught as well.
        QCOMPARE(FileBytes(ini), before);
    }

    void gateLetsTheRightPasswordIn()
    {
        MemoryConfigStore store;
        store.WriteInt("Tip", "StartUp", 1);
        store.WriteInt("Main", "passwordProtect", 1);
        QVERIFY(StoreNewPassword(store, "letmein"));
        CCorvaleApp app(store);
        int tries = 0;
        bool pending = false;
        // Can be called again while the same password dialog is still open; pending keeps it from
        // typing a second time before the queued click has run. Any other dialog, the "Invalid
        // Password" message included, is simply rejected.
        test::ModalAnswerer answerer([&](QDialog* d) {
            auto* enter = qobject_cast<CPasswordDlg*>(d);
            if (enter == nullptr) {
                d->reject();
                return;
            }
            if (pending)
                return;
            // The first call types a wrong password, which leaves the dialog open; the next types
            // the right one, so tries ends at 2.
            enter->passwordEdit()->setText(
                ++tries == 1 ? QStringLiteral("wrong") : QStringLiteral("letmein"));
            // Clicked once the answerer is done, so it can answer "Invalid Password".
            pending = true;
            // Passing enter as the context drops the click if the dialog is destroyed first.
            // pending is cleared before the click because the click can open a message box, during
            // which the answerer is called again.
            QTimer::singleShot(0, enter, [&pending, enter] {
                pending = false;
                ClickOk(enter);
            });
        });
        QVERIFY(app.InitInstance({}));
        QCOMPARE(tries, 2);
        QVERIFY(answerer.texts().contains(QStringLiteral("Invalid Password")));
        app.Frame()->close();
    }

    // Protection on without a password this program can check never locks the user out.
    void gateWithoutAUsablePasswordStartsAndSaysSo_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("words");
        QTest::newRow("none") << QString() << "no password has been set";
        QTest::newRow("foreign") << "5f4dcc3b5aa765d61d8327deb882cf99"
                                 << "was not set by this version";
    }
    void gateWithoutAUsablePasswordStartsAndSaysSo()
    {
        QFETCH(QString, stored);
        QFETCH(QString, words);
        MemoryConfigStore store;
        store.WriteInt("Tip", "StartUp", 1);
        store.WriteInt("Main", "passwordProtect", 1);
        // The "none" row leaves the key out altogether instead of storing an empty text.
        if (!stored.isEmpty())
            store.WriteText("init", "pw", stored.toStdString());
        CCorvaleApp app(store);
        bool asked = false;
        test::ModalAnswerer answerer([&](QDialog* d) {
            // Once a password dialog has been seen the flag stays true, whatever dialogs follow.
            asked = asked || qobject_cast<CPasswordDlg*>(d) != nullptr;
            d->reject();
        });
        QVERIFY(app.InitInstance({}));
        QVERIFY(!asked);
        QCOMPARE(answerer.count(), 1);
        QVERIFY2(answerer.texts()[0].contains(words), qPrintable(answerer.texts()[0]));
        app.Frame()->close();
    }

private:
    std::unique_ptr<QTemporaryDir> folder;
};

QTEST_MAIN(PasswordDlgTest)
#include "PasswordDlgTest.moc"
