/*
 * Holds an INI parser and writer to the behaviour of QSettings, which serves as the reference on
 * the same bytes. Random files are written by QSettings, parsed, compared as values and written
 * back byte for byte; then both sides get the same changes and are compared again. A table of
 * hand-written texts adds forms the parser must take or refuse. The slots share a path that init()
 * renews, and a QSettings object is destroyed before its file is compared, since that is when its
 * pending changes reach the disk.
 */
#include "ui/platform/services/IniText.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymere;

namespace {

// Reads without text mode, so line ends arrive as they are on disk. A file that cannot be opened
// gives an empty array, just like an empty file.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check leaves only this helper, not the slot that called it, as the QtTest macros fail
// by returning. The file is closed at the end of the scope, so the bytes are on disk for the
// caller.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What QSettings reads from the file: path to text, in its order.
QMap<QString, QString> ReadBySettings(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QString> values;
    // toString() gives the value only when QSettings reads a single text; a list of several parts
    // would come out empty, so hand-written lists go through ReadsAsQSettings instead.
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

// The file as QSettings reads it is the texts read here: a value QSettings reads as a
// list (commas, unquoted) is kept here as the text the line holds, which splits at its
// commas into that list. Such a text is then given to QSettings as a text, as the store
// writes it back.
bool ReadsAsQSettings(const QMap<QString, QString>& values, const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    // Equal counts, with each QSettings key found below, prove that neither side has a key the
    // other lacks.
    if (keys.size() != values.size())
        return false;
    for (const QString& key : keys) {
        const auto text = values.constFind(key);
        if (text == values.cend())
            return false;
        const QVariant value = settings.value(key);
        if (value.typeId() != QMetaType::QStringList) {
            if (value.toString() != *text)
                return false;
            continue;
        }
        // For the line name=a, b, c the text splits into "a", " b" and " c"; trimming gives the
        // three parts QSettings reads.
        QStringList parts = text->split(QLatin1Char(','));
        for (QString& part : parts)
            part = part.trimmed();
        if (parts != value.toStringList())
            return false;
        settings.setValue(key, *text);
    }
    return true;
}

// A text drawn from characters QSettings treats apart: quotes, escapes, the list and
// comment marks, spaces, "@", characters beyond ASCII and the BMP, and, when controls is
// set, control characters.
QString RandomText(QRandomGenerator& random, int longest, bool controls = true)
{
    // Order matters: the first 19 pieces are printable and the 6 control characters follow, so a
    // draw bounded by printable cannot reach them. A printable piece added here belongs before the
    // tab, with printable raised by one.
    static const QString pieces[] = { QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("7"),
        QStringLiteral(" "), QStringLiteral(","), QStringLiteral(";"), QStringLiteral("="),
        QStringLiteral("\""), QStringLiteral("\\"), QStringLiteral("@"), QStringLiteral("%"),
        QStringLiteral("é"), QStringLiteral("€"), QStringLiteral("😀"), QStringLiteral("["),
        QStringLiteral("]"), QStringLiteral("-"), QStringLiteral("."), QStringLiteral("/"),
        QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r"), QString(QChar(u'\x01')),
        QString(QChar(u'\0')), QString(QChar(u'\x7f')) };
    const int printable = 19;
    const int count = controls ? static_cast<int>(std::size(pieces)) : printable;
    QString text;
    const int length = random.bounded(longest + 1);
    for (int i = 0; i < length; ++i)
        text += pieces[random.bounded(count)];
    return text;
}

QString RandomName(QRandomGenerator& random)
{
    QString name;
    // The empty start forces a first draw. A slash is refused because QSettings separates section
    // and key at it. Control characters stay possible, as controls is on by default.
    while (name.isEmpty() || name.contains(QLatin1Char('/')))
        name = RandomText(random, 6);
    return name;
}

} // namespace

class IniTextTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each slot and each data row. A new name each time keeps one case
    // from meeting what QSettings wrote for another.
    void init() { path = dir.filePath(QStringLiteral("t%1.ini").arg(++counter)); }

    // Files QSettings writes for random values: every one it writes for text the reader
    // here takes is read as QSettings reads it and written back byte for byte, also
    // after changes made to both.
    void filesQSettingsWritesReadAndWriteTheSame()
    {
        QRandomGenerator random(20261225);
        int taken = 0;
        for (int round = 0; round < 300; ++round) {
            init();
            const int entries = 1 + random.bounded(12);
            {
                QSettings settings(path, QSettings::IniFormat);
                for (int i = 0; i < entries; ++i) {
                    // About one key in six has no section. Control characters in values come only
                    // in even rounds, while names can hold them in any round.
                    const QString key = random.bounded(6) == 0
                        ? RandomName(random)
                        : RandomName(random) + QLatin1Char('/') + RandomName(random);
                    settings.setValue(key, RandomText(random, 10, round % 2 == 0));
                }
            }
            const QByteArray written = Contents(path);
            std::optional<IniText> ini = IniText::Parse(written);
            if (!ini)
                continue;
            // Counted so that a parser refusing nearly everything cannot pass by skipping the
            // checks: more than 100 of the 300 files must get this far.
            ++taken;
            QCOMPARE(ini->Values(), ReadBySettings(path));
            QCOMPARE(ini->Serialize(), written);

            const QString section = RandomName(random);
            const QString changed = section + QLatin1Char('/') + RandomName(random);
            const QString text = RandomText(random, 10);
            // Copied before either side changes, since the added key could sort in front of it. At
            // least one entry was written, so there is a first key.
            const QString first = ini->Values().firstKey();
            {
                QSettings settings(path, QSettings::IniFormat);
                settings.setValue(changed, text);
                settings.setValue(first, text);
            }
            ini->Set(changed, text);
            ini->Set(first, text);
            QCOMPARE(ini->Serialize(), Contents(path));
        }
        // The values are hard on purpose; still, plain ones must be most of them.
        QVERIFY2(taken > 100, qPrintable(QString::number(taken)));
    }

    void handWrittenFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("sections out of order") << QByteArray("[b]\nz=1\ny=2\n\n[a]\nk=v\n") << true;
        QTest::newRow("no blank lines, no last newline")
            << QByteArray("[b]\nz=1\n[a]\nk=v") << true;
        QTest::newRow("keys before any section") << QByteArray("top=1\n[a]\nk=v\n") << true;
        QTest::newRow("general section later") << QByteArray("[a]\nk=v\n[general]\ng=1\n") << true;
        // [General] holds the keys without a section, so a section really called General is
        // written with a leading percent sign. The three headers here name three different places.
        QTest::newRow("a section named General")
            << QByteArray("[%General]\nx=1\n[General]\ny=2\n[%GENERAL]\nz=3\n") << true;
        QTest::newRow("empty section dropped") << QByteArray("[a]\n[b]\nk=1\n") << true;
        QTest::newRow("escaped names") << QByteArray("[Recent%20File%20List]\nFile1=a\n"
                                                     "[%U20ACx]\nK%3Dy=1\n")
                                       << true;
        QTest::newRow("quoted and escaped values")
            << QByteArray("[a]\nq=\"x, y\"\nr=\" lead\"\ns=a\\\\b\\\"c\\n\\t\nt=\"plain\"\n"
                          "u=@@at\nv=caf\xc3\xa9 \xf0\x9f\x98\x80\nw=\n")
            << true;
        QTest::newRow("inner spaces") << QByteArray("[a]\nk=x  y\n") << true;
        QTest::newRow("comment") << QByteArray("; note\n[a]\nk=1\n") << false;
        QTest::newRow("list typed by hand")
            << QByteArray("[a]\nk=x,y\nname=a, b, c\nz=caf\xc3\xa9 , q ,d\n") << true;
        QTest::newRow("list with an escaped newline")
            << QByteArray("[a]\nk=a\\\\b\\\",c\\nJ\\n\n") << false;
        QTest::newRow("list with a typed last part") << QByteArray("[a]\nk=N1,x,@xt\n") << false;
        QTest::newRow("list with an empty part") << QByteArray("[a]\nk=x,,y\n") << false;
        QTest::newRow("list with an escape") << QByteArray("[a]\nk=x\\t, y\n") << false;
        QTest::newRow("list with a typed part") << QByteArray("[a]\nk=x, @ c\n") << false;
        QTest::newRow("list ending in a comma") << QByteArray("[a]\nk=x,\n") << false;
        QTest::newRow("a comma alone") << QByteArray("[a]\nk=,\n") << false;
        QTest::newRow("comment after value") << QByteArray("[a]\nk=x;y\n") << false;
        QTest::newRow("spaces around") << QByteArray("[a]\nk = v \n") << false;
        QTest::newRow("continued line") << QByteArray("[a]\nk=x\\\ny\n") << false;
        QTest::newRow("hex escape") << QByteArray("[a]\nk=\\x41\n") << false;
        QTest::newRow("typed value") << QByteArray("[a]\nk=@Invalid()\n") << false;
        QTest::newRow("byte array") << QByteArray("[a]\nk=@ByteArray(x)\n") << false;
        QTest::newRow("section twice") << QByteArray("[a]\nk=1\n[b]\nj=1\n[a]\nl=2\n") << false;
        // Keys before any header and keys under [General] belong to the same place, so this counts
        // as a section given twice.
        QTest::newRow("general twice") << QByteArray("top=1\n[General]\ng=1\n") << false;
        QTest::newRow("key twice") << QByteArray("[a]\nk=1\nk=2\n") << false;
        QTest::newRow("nested key") << QByteArray("[a]\nb\\c=1\n") << false;
        QTest::newRow("carriage return") << QByteArray("[a]\r\nk=1\r\n") << false;
        QTest::newRow("lower-case escape") << QByteArray("[a%2c]\nk=1\n") << false;
        QTest::newRow("needless escape") << QByteArray("[%61]\nk=1\n") << false;
        QTest::newRow("bad UTF-8") << QByteArray("[a]\nk=\xc3\n") << false;
        QTest::newRow("quote inside") << QByteArray("[a]\nk=\"x\" \"y\"\n") << false;
        QTest::newRow("line without equals") << QByteArray("[a]\nk\n") << false;
        QTest::newRow("leading space") << QByteArray("[a]\n k=1\n") << false;
        QTest::newRow("tab in value") << QByteArray("[a]\nk=x\ty\n") << false;
    }

    // A file taken here reads as QSettings reads it, and a change rewrites it as QSettings
    // does (which sorts, drops empty sections and mends spelling).
    void handWrittenFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        std::optional<IniText> ini = IniText::Parse(text);
        QCOMPARE(ini.has_value(), taken);
        if (!ini)
            return;
        Put(path, text);
        QVERIFY(ReadsAsQSettings(ini->Values(), path));
        {
            QSettings settings(path, QSettings::IniFormat);
            // Adding a key makes QSettings rewrite the whole file when the block ends. Without a
            // change the file would keep its hand-written spelling.
            settings.setValue(QStringLiteral("added/key"), QStringLiteral("new"));
        }
        QVERIFY(ini->Set(QStringLiteral("added/key"), QStringLiteral("new")));
        QCOMPARE(ini->Serialize(), Contents(path));
    }

    void setTellsWhetherAnythingChanged()
    {
        IniText ini;
        // Set returns true for a new key or another text and false for the same text. Find gives a
        // pointer, null here for a name that differs only in case.
        QVERIFY(ini.Set(QStringLiteral("a/k"), QStringLiteral("1")));
        QVERIFY(!ini.Set(QStringLiteral("a/k"), QStringLiteral("1")));
        QVERIFY(ini.Set(QStringLiteral("a/k"), QStringLiteral("2")));
        QCOMPARE(*ini.Find(QStringLiteral("a/k")), QStringLiteral("2"));
        QCOMPARE(ini.Find(QStringLiteral("a/K")), nullptr);
    }

private:
    QTemporaryDir dir;
    QString path;
    int counter = 0;
};

QTEST_MAIN(IniTextTest)
#include "IniTextTest.moc"
