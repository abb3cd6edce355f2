#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "ui/platform/services/IniText.h"

using namespace tallymere;

namespace {

QMap<QString, QString> ReadBySettings(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QString> values;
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
        QStringList parts = text->split(QLatin1Char(','));
        for (QString& part : parts)
            part = part.trimmed();
        if (parts != value.toStringList())
            return false;
        settings.setValue(key, *text);
    }
    return true;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Any bytes as a settings file. What the store's own reader takes, it must read as
// QSettings reads it; a change must be written as QSettings writes it; and what it
// writes it must take again, as QSettings reads it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_IniText";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    static int counter = 0;

    const QByteArrayView text(data, static_cast<qsizetype>(size));
    std::optional<IniText> ini = IniText::Parse(text);
    if (!ini)
        return 0;
    // A new name each time: QSettings keeps the files it has read.
    const QString path = dir.filePath(QString::number(++counter) + QStringLiteral(".ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), text.size()) != text.size())
            std::abort();
    }
    if (!ReadsAsQSettings(ini->Values(), path))
        std::abort();
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Fuzz/added"), QStringLiteral(" a, \"b\" "));
    }
    ini->Set(QStringLiteral("Fuzz/added"), QStringLiteral(" a, \"b\" "));
    const QByteArray written = ini->Serialize();
    if (written != Contents(path))
        std::abort();
    // Read again as QSettings reads what it wrote, which may differ: a section spelt
    // "GenerAl" comes back as "General". (Under a new name, or QSettings would answer
    // from what it kept of its own write.)
    const QString copy = path + QStringLiteral(".again");
    if (!QFile::copy(path, copy))
        std::abort();
    const std::optional<IniText> again = IniText::Parse(written);
    if (!again || again->Values() != ReadBySettings(copy))
        std::abort();
    QFile::remove(path);
    QFile::remove(copy);
    return 0;
}
