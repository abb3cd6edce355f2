#pragma once

#include <QString>

#include <memory>

#include "core/document/ConfigStore.h"

class QSettings;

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
    void Sync() override;

    QString FileName() const;

private:
    // The spelling of section/key already in the store, or empty when it has none.
    QString FindGroup(std::string_view section) const;
    QString FindKey(const QString& group, std::string_view key) const;
    QString KeyPath(std::string_view section, std::string_view key, bool forWriting) const;

    std::unique_ptr<QSettings> settings;
};

} // namespace tallymere
