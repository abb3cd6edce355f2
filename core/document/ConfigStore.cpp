/*
 * Keeps settings in a map in memory. Reads, writes and removals all fold the section and key
 * through FoldCase first, so a value written as "Main" is found again as "main".
 */
#include "core/document/ConfigStore.h"

namespace tallymere {

std::string FoldCase(std::string_view name)
{
    std::string out(name);
    for (char& c : out) {
        // Tests the byte range itself, not the locale, so accented letters and other non-ASCII
        // bytes stay as they are.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::optional<std::int32_t> MemoryConfigStore::ReadInt(
    std::string_view section, std::string_view key) const
{
    auto it = values.find({ FoldCase(section), FoldCase(key) });
    // An entry of the other kind counts as missing; without this check std::get would throw.
    if (it == values.end() || !std::holds_alternative<std::int32_t>(it->second))
        return std::nullopt;
    return std::get<std::int32_t>(it->second);
}

std::optional<std::string> MemoryConfigStore::ReadText(
    std::string_view section, std::string_view key) const
{
    auto it = values.find({ FoldCase(section), FoldCase(key) });
    if (it == values.end() || !std::holds_alternative<std::string>(it->second))
        return std::nullopt;
    return std::get<std::string>(it->second);
}

void MemoryConfigStore::WriteInt(std::string_view section, std::string_view key, std::int32_t value)
{
    // Replaces whatever the key held, even a text.
    values[{ FoldCase(section), FoldCase(key) }] = value;
}

void MemoryConfigStore::WriteText(
    std::string_view section, std::string_view key, std::string_view value)
{
    values[{ FoldCase(section), FoldCase(key) }] = std::string(value);
}

void MemoryConfigStore::Remove(std::string_view section, std::string_view key)
{
    values.erase({ FoldCase(section), FoldCase(key) });
}

} // namespace tallymere
