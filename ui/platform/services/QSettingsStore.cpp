#include "ui/platform/services/QSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "core/support/FileAccess.h"

namespace tallymere {

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// True when the name has a letter that folds to another: ASCII upper case, or anything
// beyond ASCII (folded by Qt's rules).
bool NeedsFolding(QStringView name)
{
    for (const QChar c : name) {
        if (c.unicode() >= 0x80 || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return true;
    }
    return false;
}

QString FoldedName(const QString& name)
{
    return NeedsFolding(name) ? name.toCaseFolded() : name;
}

QString Folded(std::string_view name)
{
    return FoldedName(ToQString(name));
}

// A settings file larger than this is left to QSettings.
constexpr std::uint64_t kIniBytes = 16 * 1024 * 1024;
// How long a save waits for QSettings' own lock on the file, held by a program that
// writes the file through QSettings at the same moment.
constexpr int kIniLockWaitMs = 5000;

StoreSaveOutcome Failed(const QString& file, const QString& reason)
{
    return { false, QDir::toNativeSeparators(file).toStdString(), reason.toStdString() };
}

// Why QSettings' lock on the file could not be taken: held too long, or the system's
// reason the folder cannot take a new file.
QString LockFailure(const QLockFile& lock)
{
    const QString name = QDir::toNativeSeparators(lock.fileName());
    if (lock.error() == QLockFile::LockFailedError)
        return QCoreApplication::translate(
            "QSettingsStore", "another program held its lock \"%1\" too long")
            .arg(name);
    const QByteArray folder = QFile::encodeName(QFileInfo(lock.fileName()).absolutePath());
    if (::access(folder.constData(), W_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QCoreApplication::translate("QSettingsStore", "its lock \"%1\" could not be made")
        .arg(name);
}

// QLockFile reads a lock it finds to learn its holder: a FIFO put there (since the start,
// say) would hold the save, and the exit, for good. Checked at every save, never opened
// through a link, and never waited on.
bool LockMayBeTaken(const QString& lockName)
{
    return IsAbsentOrOwnRegularFile(QFile::encodeName(lockName).toStdString());
}

QString LockNotRegular(const QString& lockName)
{
    return QCoreApplication::translate(
        "QSettingsStore", "its lock \"%1\" is not a regular file of yours")
        .arg(QDir::toNativeSeparators(lockName));
}

} // namespace

QSettingsStore::QSettingsStore()
{
#ifdef Q_OS_WIN
    settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
        QStringLiteral("Quennick Technologies"), QStringLiteral("Tallymere"));
    native = true;
#else
    ReadIni(UserFileName());
#endif
    IndexNames();
}

QSettingsStore::QSettingsStore(const QString& iniFile)
{
    ReadIni(iniFile);
    IndexNames();
}

QSettingsStore::~QSettingsStore()
{
    Sync();
}

// A missing file is an empty store; one that holds more than the plain INI IniText takes
// is QSettings' to read, from a private copy. Anything but a regular file, and a file that
// cannot be read, is an empty store that a save never replaces.
void QSettingsStore::ReadIni(const QString& file)
{
    iniFile = file;
    Bytes bytes;
    const FileOutcome read
        = ReadRegularFile(QFile::encodeName(file).toStdString(), kIniBytes, bytes);
    if (read.ok()) {
        ini = IniText::Parse(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (!ini)
            settings = SettingsCopy(bytes);
        onDisk = std::move(bytes);
    }
    if (!ini && !settings)
        ini.emplace();
}

// QSettings never writes the store's file itself: on a full disk it leaves the file cut
// short and says nothing, and after one failure it reports failure for good. It reads
// and writes a copy of the file's bytes in a private folder; a save puts the copy's bytes
// in place by the file rule.
std::unique_ptr<QSettings> QSettingsStore::SettingsCopy(const Bytes& bytes)
{
    if (!scratch)
        scratch = std::make_unique<QTemporaryDir>();
    if (!scratch->isValid())
        return nullptr;
    // A new name each time: QSettings keeps what it read of a file by its name.
    const QString copy = scratch->filePath(QStringLiteral("store-%1.conf").arg(++copies));
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(
               reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()))
            != static_cast<qint64>(bytes.size()))
        return nullptr;
    file.close();
    return std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

// As QSettings saves: under its lock "<file>.lock", the file read again as it is now
// (another program may have written it since), this run's values set in it key by key,
// and the whole put in a new file in place of the old one; the folder made first when
// missing. A failed save keeps the values to try again at the next.
StoreSaveOutcome QSettingsStore::WriteIni()
{
    QDir().mkpath(QFileInfo(iniFile).absolutePath());
    const QString lockName = iniFile + QStringLiteral(".lock");
    if (!LockMayBeTaken(lockName))
        return Failed(iniFile, LockNotRegular(lockName));
    QLockFile lock(lockName);
    if (!lock.tryLock(kIniLockWaitMs))
        return Failed(iniFile, LockFailure(lock));
    const std::string name = QFile::encodeName(iniFile).toStdString();
    Bytes bytes;
    const FileOutcome read = ReadRegularFile(name, kIniBytes, bytes);
    const bool missing = read.fault == FileFault::System && read.error == ENOENT;
    if (!read.ok() && !missing)
        return Failed(iniFile, QString::fromLocal8Bit(read.Reason()));
    if (missing)
        bytes.clear();
    if (settings)
        return MergeBySettings(name, bytes);
    if (bytes == onDisk) {
        // Nothing else wrote the file since: what this store holds is the file with this
        // run's values set in it.
        const QByteArray text = ini->Serialize();
        Bytes out(text.cbegin(), text.cend());
        const FileOutcome written = ReplaceFile(name, out);
        if (!written.ok())
            return Failed(iniFile, QString::fromLocal8Bit(written.Reason()));
        onDisk = std::move(out);
        changes.clear();
        return {};
    }
    std::optional<IniText> now;
    if (missing)
        now.emplace();
    else
        now = IniText::Parse(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!now) {
        // The file now holds what only QSettings reads: QSettings merges from here on.
        return MergeBySettings(name, bytes);
    }
    if (!ApplyChanges(*now)) {
        onDisk = std::move(bytes);
        return Adopt(std::move(*now));
    }
    const QByteArray text = now->Serialize();
    Bytes out(text.cbegin(), text.cend());
    const FileOutcome written = ReplaceFile(name, out);
    if (!written.ok())
        return Failed(iniFile, QString::fromLocal8Bit(written.Reason()));
    onDisk = std::move(out);
    return Adopt(std::move(*now));
}

// Each value this run wrote or removed, under the spelling the file has now for its name (found
// without regard to case) or, for a new name, its own. True when anything changed.
bool QSettingsStore::ApplyChanges(IniText& now) const
{
    QHash<QString, QString> spelt; // folded path to the path as the file spells it
    bool changed = false;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        QString path = it.key();
        if (!now.Find(path)) {
            if (spelt.isEmpty()) {
                for (auto value = now.Values().cbegin(); value != now.Values().cend(); ++value)
                    spelt.insert(FoldedName(value.key()), value.key());
            }
            path = spelt.value(FoldedName(path), path);
        }
        if (*it)
            changed = now.Set(path, **it) || changed;
        else
            changed = now.Remove(path) || changed;
    }
    return changed;
}

// The file as saved becomes what this store holds.
StoreSaveOutcome QSettingsStore::Adopt(IniText&& saved)
{
    ini = std::move(saved);
    changes.clear();
    IndexNames();
    return {};
}

// This run's values set in the file's bytes by QSettings, on a private copy, and put in
// place of the file; the copy is what the store reads from then on.
StoreSaveOutcome QSettingsStore::MergeBySettings(const std::string& name, const Bytes& now)
{
    std::unique_ptr<QSettings> merged = SettingsCopy(now);
    if (!merged)
        return Failed(iniFile,
            QCoreApplication::translate("QSettingsStore", "no private copy of it could be made"));
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (*it)
            merged->setValue(it.key(), **it);
        else
            merged->remove(it.key());
    }
    merged->sync();
    QFile copy(merged->fileName());
    if (merged->status() != QSettings::NoError || !copy.open(QIODevice::ReadOnly))
        return Failed(iniFile,
            QCoreApplication::translate("QSettingsStore", "no private copy of it could be made"));
    const QByteArray text = copy.readAll();
    Bytes out(text.cbegin(), text.cend());
    const FileOutcome written = ReplaceFile(name, out);
    if (!written.ok())
        return Failed(iniFile, QString::fromLocal8Bit(written.Reason()));
    settings = std::move(merged);
    ini.reset();
    writtenTexts.clear();
    changes.clear();
    onDisk = std::move(out);
    IndexNames();
    return {};
}

QString QSettingsStore::FileName() const
{
    return native ? settings->fileName() : iniFile;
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
// A name nested deeper ("a/b/c") makes "a" a section but "b/c" no key of it. The listing
// is sorted, so a section's keys come together and its name is folded once; a name with
// nothing to fold is shared, not copied.
void QSettingsStore::IndexNames()
{
    sections.clear();
    keys.clear();
    QString section;
    if (ini) {
        keys.reserve(ini->Values().size());
        for (auto it = ini->Values().cbegin(); it != ini->Values().cend(); ++it)
            IndexPath(it.key(), section, &it.value());
        return;
    }
    const QStringList all = settings->allKeys();
    keys.reserve(all.size());
    for (const QString& path : all)
        IndexPath(path, section, nullptr);
}

void QSettingsStore::IndexPath(const QString& path, QString& section, const QString* text)
{
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash <= 0)
        return;
    const QStringView spelt = QStringView(path).left(slash);
    if (section.isNull() || spelt != section) {
        section = spelt.toString();
        QString foldedSection = FoldedName(section);
        if (!sections.contains(foldedSection))
            sections.insert(foldedSection, section);
    }
    const QStringView key = QStringView(path).mid(slash + 1);
    if (key.isEmpty() || key.contains(QLatin1Char('/')))
        return;
    const QString foldedPath
        = NeedsFolding(key) ? section + QLatin1Char('/') + key.toString().toCaseFolded() : path;
    if (!keys.contains(foldedPath))
        keys.insert(foldedPath, { path, text });
}

// Names are ASCII words of the program's own; a "/" would make QSettings nest groups,
// so it is never part of a name looked up here.
const QSettingsStore::KnownKey* QSettingsStore::FindKey(
    std::string_view section, std::string_view key) const
{
    const auto group = sections.constFind(Folded(section));
    if (group == sections.constEnd())
        return nullptr;
    const auto found = keys.constFind(*group + QLatin1Char('/') + Folded(key));
    return found == keys.constEnd() ? nullptr : &*found;
}

QSettingsStore::KnownKey& QSettingsStore::WriteKey(std::string_view section, std::string_view key)
{
    const QString foldedSection = Folded(section);
    auto group = sections.find(foldedSection);
    if (group == sections.end())
        group = sections.insert(foldedSection, ToQString(section));
    const QString foldedPath = *group + QLatin1Char('/') + Folded(key);
    auto found = keys.find(foldedPath);
    if (found == keys.end())
        found = keys.insert(foldedPath, { *group + QLatin1Char('/') + ToQString(key), nullptr });
    return *found;
}

// A value the store already holds, as text, is not written again: QSettings would
// rewrite the whole file for it, and the file would come out the same. What this store
// wrote or found is remembered, so a key written again costs no look-up in QSettings.
// The values written since the last save are kept apart: a save sets them, and only
// them, in the file as it is then.
void QSettingsStore::Write(std::string_view section, std::string_view key, const QString& text)
{
    KnownKey& known = WriteKey(section, key);
    const QString& path = known.path;
    if (ini) {
        if (known.text && *known.text == text)
            return;
        const QString value = text.isNull() ? QStringLiteral("") : text;
        ini->Set(path, value);
        known.text = ini->Find(path);
        changes.insert(path, value);
        return;
    }
    auto held = writtenTexts.find(path);
    if (held == writtenTexts.end()) {
        const QVariant stored = settings->value(path);
        const int type = stored.typeId();
        const bool same
            = (type == QMetaType::QString || type == QMetaType::Int) && stored.toString() == text;
        held = writtenTexts.insert(path, same ? text : QString());
        if (same)
            return;
    } else if (*held == text && !held->isNull()) {
        return;
    }
    settings->setValue(path, text);
    *held = text.isNull() ? QStringLiteral("") : text;
    if (!native)
        changes.insert(path, *held);
}

// Only a key the store holds is removed, so a run that removes what was never there
// leaves the file as it was. The names are indexed again: the file may hold the key in
// another spelling too, which a read then finds.
void QSettingsStore::Remove(std::string_view section, std::string_view key)
{
    const KnownKey* known = FindKey(section, key);
    if (!known)
        return;
    const QString path = known->path;
    if (ini) {
        ini->Remove(path);
    } else {
        settings->remove(path);
        writtenTexts.remove(path);
    }
    if (!native)
        changes.insert(path, std::nullopt);
    IndexNames();
}

std::optional<std::int32_t> QSettingsStore::ReadInt(
    std::string_view section, std::string_view key) const
{
    const KnownKey* known = FindKey(section, key);
    if (!known)
        return std::nullopt;
    const QString text = known->text ? *known->text : settings->value(known->path).toString();
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::string> QSettingsStore::ReadText(
    std::string_view section, std::string_view key) const
{
    const KnownKey* known = FindKey(section, key);
    if (!known)
        return std::nullopt;
    if (known->text)
        return known->text->toStdString();
    const QVariant value = settings->value(known->path);
    if (!value.isValid())
        return std::nullopt;
    // An unquoted value with commas, in a file only QSettings reads: its parts, joined as
    // such a value is usually typed.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

void QSettingsStore::WriteInt(std::string_view section, std::string_view key, std::int32_t value)
{
    Write(section, key, QString::number(value));
}

void QSettingsStore::WriteText(
    std::string_view section, std::string_view key, std::string_view value)
{
    Write(section, key, ToQString(value));
}

StoreSaveOutcome QSettingsStore::Sync()
{
    if (native) {
        settings->sync();
        if (settings->status() == QSettings::AccessError)
            return Failed(settings->fileName(),
                QCoreApplication::translate("QSettingsStore", "the file cannot be written"));
        return {};
    }
    if (changes.isEmpty())
        return {};
    return WriteIni();
}

} // namespace tallymere
