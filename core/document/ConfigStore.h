#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// The per-user configuration store: section, then key, to a 32-bit integer or a text.
// Section and key names are compared without regard to case ("Main" and "main" are one
// section). A missing key, or one of the other kind, reads as the caller's default.
namespace tallymere {

// What putting the store on disk came to: done, or the file that could not be written and
// why (the system's text: "No space left on device"). A store whose save failed keeps
// what was written and tries again at its next save.
struct StoreSaveOutcome
{
    bool ok = true;
    std::string file;
    std::string reason;
};

class ConfigStore
{
public:
    virtual ~ConfigStore() = default;

    virtual std::optional<std::int32_t> ReadInt(
        std::string_view section, std::string_view key) const = 0;
    virtual std::optional<std::string> ReadText(
        std::string_view section, std::string_view key) const = 0;
    virtual void WriteInt(std::string_view section, std::string_view key, std::int32_t value) = 0;
    virtual void WriteText(std::string_view section, std::string_view key, std::string_view value)
        = 0;
    // Drops the key: it reads as missing from now on, and a save takes it out of the file
    // as the file is then. A key the store does not hold is left as it is (nothing to save).
    virtual void Remove(std::string_view section, std::string_view key) = 0;
    // Puts what was written on durable storage now (the in-memory store has nothing to do).
    virtual StoreSaveOutcome Sync() { return {}; }

    std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t fallback) const
    {
        return ReadInt(section, key).value_or(fallback);
    }
    std::string GetText(
        std::string_view section, std::string_view key, std::string_view fallback) const
    {
        auto v = ReadText(section, key);
        return v ? *v : std::string(fallback);
    }
};

// Folds ASCII letters to lower case: the store's comparison of names.
std::string FoldCase(std::string_view name);

// An in-memory store for tests and for tallymere-calc.
class MemoryConfigStore : public ConfigStore
{
public:
    using Value = std::variant<std::int32_t, std::string>;

    std::optional<std::int32_t> ReadInt(
        std::string_view section, std::string_view key) const override;
    std::optional<std::string> ReadText(
        std::string_view section, std::string_view key) const override;
    void WriteInt(std::string_view section, std::string_view key, std::int32_t value) override;
    void WriteText(std::string_view section, std::string_view key, std::string_view value) override;
    void Remove(std::string_view section, std::string_view key) override;

    // Entries keyed by folded section and key names.
    const std::map<std::pair<std::string, std::string>, Value>& entries() const { return values; }
    std::size_t size() const { return values.size(); }

private:
    std::map<std::pair<std::string, std::string>, Value> values;
};

} // namespace tallymere
