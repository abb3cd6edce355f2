#include "ui/platform/QSettingsStore.h"

#include <QSettings>
#include <QStringList>

namespace tallymere {

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FindFolded(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

} // namespace

QSettingsStore::QSettingsStore()
    : settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
        QStringLiteral("Quennick Technologies"), QStringLiteral("Tallymere")))
{ }

QSettingsStore::QSettingsStore(const QString& iniFile)
    : settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{ }

QSettingsStore::~QSettingsStore()
{
    settings->sync();
}

QString QSettingsStore::FileName() const
{
    return settings->fileName();
}

QString QSettingsStore::FindGroup(std::string_view section) const
{
    return FindFolded(settings->childGroups(), ToQString(section));
}

QString QSettingsStore::FindKey(const QString& group, std::string_view key) const
{
    settings->beginGroup(group);
    const QString found = FindFolded(settings->childKeys(), ToQString(key));
    settings->endGroup();
    return found;
}

// Names are ASCII words of the program's own; a "/" would make QSettings nest groups,
// so it is never part of a name looked up here.
QString QSettingsStore::KeyPath(
    std::string_view section, std::string_view key, bool forWriting) const
{
    QString group = FindGroup(section);
    if (group.isEmpty()) {
        if (!forWriting)
            return {};
        return ToQString(section) + QLatin1Char('/') + ToQString(key);
    }
    QString name = FindKey(group, key);
    if (name.isEmpty()) {
        if (!forWriting)
            return {};
        name = ToQString(key);
    }
    return group + QLatin1Char('/') + name;
}

std::optional<std::int32_t> QSettingsStore::ReadInt(
    std::string_view section, std::string_view key) const
{
    const QString path = KeyPath(section, key, false);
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
    const QString path = KeyPath(section, key, false);
    if (path.isEmpty())
        return std::nullopt;
    const QVariant value = settings->value(path);
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

void QSettingsStore::WriteInt(std::string_view section, std::string_view key, std::int32_t value)
{
    settings->setValue(KeyPath(section, key, true), static_cast<int>(value));
}

void QSettingsStore::WriteText(
    std::string_view section, std::string_view key, std::string_view value)
{
    settings->setValue(KeyPath(section, key, true), ToQString(value));
}

void QSettingsStore::Sync()
{
    settings->sync();
}

} // namespace tallymere
