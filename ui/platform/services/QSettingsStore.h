#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

#include "core/document/ConfigStore.h"
#include "core/support/ByteArchive.h"
#include "ui/platform/services/IniText.h"

class QSettings;
class QTemporaryDir;

namespace tallymere {

// The configuration store over QSettings: the registry on Windows, and on Linux the file
// ~/.config/Quennick Technologies/Tallymere.conf.
//
// Section and key names fold case. A write reuses the spelling a section or key already
// has in the file (found without regard to case), so the file never holds two spellings
// of one name; a new name is written as the caller spells it. A read finds any spelling.
class QSettingsStore : public ConfigStore
{
public:
    // The user's store: organisation "Quennick Technologies", application "Tallymere",
    // in the platform's native format.
    QSettingsStore();
    // A store in an INI file of its own (tests).
    explicit QSettingsStore(const QString& iniFile);
    ~QSettingsStore() override;

    std::optional<std::int32_t> ReadInt(
        std::string_view section, std::string_view key) const override;
    std::optional<std::string> ReadText(
        std::string_view section, std::string_view key) const override;
    void WriteInt(std::string_view section, std::string_view key, std::int32_t value) override;
    void WriteText(std::string_view section, std::string_view key, std::string_view value) override;
    void Remove(std::string_view section, std::string_view key) override;
    // A failed save names the file and why; what was written stays here and goes to the
    // file at the next save.
    StoreSaveOutcome Sync() override;

    QString FileName() const;
    // The user's store's file, found without opening it.
    static QString UserFileName();

private:
    // The names in the file, read once: folded section to its spelling, and spelt section
    // with folded key to the path as the file spells it. Writes add the names they make.
    void IndexNames();
    void IndexPath(const QString& path, QString& lastSection, const QString* text);
    // Reads the INI file into ini when IniText takes it, else into a QSettings copy.
    void ReadIni(const QString& file);
    std::unique_ptr<QSettings> SettingsCopy(const Bytes& bytes);
    StoreSaveOutcome MergeBySettings(const std::string& name, const Bytes& now);
    StoreSaveOutcome WriteIni();
    bool ApplyChanges(IniText& now) const;
    StoreSaveOutcome Adopt(IniText&& saved);
    struct KnownKey
    {
        QString path; // "Section/key" as the file spells them
        // The value where IniText keeps it (its map never moves a value); null for QSettings.
        const QString* text = nullptr;
    };
    // The key, or null when the file has no such key.
    const KnownKey* FindKey(std::string_view section, std::string_view key) const;
    KnownKey& WriteKey(std::string_view section, std::string_view key);
    void Write(std::string_view section, std::string_view key, const QString& text);

    // Exactly one of the two holds the store. QSettings holds a private copy of the file
    // (the registry on Windows, native).
    std::unique_ptr<QSettings> settings;
    bool native = false;
    std::unique_ptr<QTemporaryDir> scratch;
    int copies = 0;
    std::optional<IniText> ini;
    QString iniFile;
    // What this run wrote to the file's values since the last save, by path as spelt:
    // the text set, or nullopt for a key removed.
    QMap<QString, std::optional<QString>> changes;
    // The file's bytes as last read or written here: a save that finds them unchanged
    // has no other program's values to take in.
    Bytes onDisk;
    QHash<QString, QString> sections;
    QHash<QString, KnownKey> keys;
    // Path to the text it holds, for the paths written so far; a null text when QSettings
    // holds something else there.
    QHash<QString, QString> writtenTexts;
};

} // namespace tallymere
