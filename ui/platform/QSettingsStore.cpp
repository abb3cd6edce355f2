#include "ui/platform/QSettingsStore.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace tallymere {

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Folded(std::string_view name)
{
    return ToQString(name).toCaseFolded();
}

} // namespace

QSettingsStore::QSettingsStore()
    : settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
        QStringLiteral("Quennick Technologies"), QStringLiteral("Tallymere")))
{
    IndexNames();
}

QSettingsStore::QSettingsStore(const QString& iniFile)
    : settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
    IndexNames();
}

QSettingsStore::~QSettingsStore()
{
    settings->sync();
}

QString QSettingsStore::FileName() const
{
    return settings->fileName();
}

QString QSettingsStore::UserFileName()
{
#ifdef Q_OS_WIN
    return QSettingsStore().FileName();
#else
    // Where QSettings puts a user-scope store in the native format.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Quennick Technologies/Tallymere.conf");
#endif
}

// QSettings lists its keys in one order for every listing, so the spelling found first
// here is the one a search of the sections and then of the section's keys finds first.
// A name nested deeper ("a/b/c") makes "a" a section but "b/c" no key of it.
void QSettingsStore::IndexNames()
{
    sections.clear();
    keys.clear();
    const QStringList all = settings->allKeys();
    for (const QString& path : all) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        if (slash <= 0)
            continue;
        const QString section = path.left(slash);
        const QString foldedSection = section.toCaseFolded();
        if (!sections.contains(foldedSection))
            sections.insert(foldedSection, section);
        const QString key = path.mid(slash + 1);
        if (key.isEmpty() || key.contains(QLatin1Char('/')))
            continue;
        const QString foldedKey = section + QLatin1Char('/') + key.toCaseFolded();
        if (!keys.contains(foldedKey))
            keys.insert(foldedKey, key);
    }
}

// Names are ASCII words of the program's own; a "/" would make QSettings nest groups,
// so it is never part of a name looked up here.
QString QSettingsStore::FindPath(std::string_view section, std::string_view key) const
{
    const auto group = sections.constFind(Folded(section));
    if (group == sections.constEnd())
        return {};
    const auto found = keys.constFind(*group + QLatin1Char('/') + Folded(key));
    if (found == keys.constEnd())
        return {};
    return *group + QLatin1Char('/') + *found;
}

QString QSettingsStore::WritePath(std::string_view section, std::string_view key)
{
    QString path = FindPath(section, key);
    if (!path.isEmpty())
        return path;
    const QString foldedSection = Folded(section);
    auto group = sections.find(foldedSection);
    if (group == sections.end())
        group = sections.insert(foldedSection, ToQString(section));
    const QString name = ToQString(key);
    keys.insert(*group + QLatin1Char('/') + Folded(key), name);
    return *group + QLatin1Char('/') + name;
}

std::optional<std::int32_t> QSettingsStore::ReadInt(
    std::string_view section, std::string_view key) const
{
    const QString path = FindPath(section, key);
    if (path.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = settings->value(path).toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::string> QSettingsStore::ReadText(
    std::string_view section, std::string_view key) const
{
    const QString path = FindPath(section, key);
    if (path.isEmpty())
        return std::nullopt;
    const QVariant value = settings->value(path);
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

void QSettingsStore::WriteInt(std::string_view section, std::string_view key, std::int32_t value)
{
    settings->setValue(WritePath(section, key), static_cast<int>(value));
}

void QSettingsStore::WriteText(
    std::string_view section, std::string_view key, std::string_view value)
{
    settings->setValue(WritePath(section, key), ToQString(value));
}

void QSettingsStore::Sync()
{
    settings->sync();
}

} // namespace tallymere
