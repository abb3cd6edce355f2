#pragma once

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

#include "core/document/ConfigStore.h"

// The fixed list of the settings store's names (data/StoreNames.txt), each with the
// writer that keeps it; names are given as "section/key".
namespace tallymere::test {

struct StoreNames
{
    std::set<std::tuple<std::string, std::string, std::string>> rows; // writer, section, key
    std::string error; // what made the file unreadable, empty when it was read

    // The names of one writer, or of every writer with an empty text.
    std::set<std::string> Of(const std::string& writer = {}) const
    {
        std::set<std::string> names;
        for (const auto& [w, section, key] : rows) {
            if (writer.empty() || w == writer)
                names.insert(section + "/" + key);
        }
        return names;
    }
};

inline std::string TrimmedText(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline StoreNames ReadStoreNames(const std::string& path)
{
    StoreNames names;
    std::ifstream in(path);
    if (!in) {
        names.error = "cannot read " + path;
        return names;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (TrimmedText(line).empty() || line[0] == '#')
            continue;
        const auto bar1 = line.find('|');
        const auto bar2 = line.find('|', bar1 == std::string::npos ? 0 : bar1 + 1);
        if (bar1 == std::string::npos || bar2 == std::string::npos) {
            names.error = "not writer | section | keys: " + line;
            return names;
        }
        const std::string writer = TrimmedText(line.substr(0, bar1));
        const std::string section = TrimmedText(line.substr(bar1 + 1, bar2 - bar1 - 1));
        std::istringstream keys(line.substr(bar2 + 1));
        for (std::string key; keys >> key;) {
            if (!names.rows.emplace(writer, section, key).second)
                names.error = "listed twice: " + section + "/" + key;
        }
    }
    return names;
}

// The names of some that are not in all, each after a blank; empty when there are none.
inline std::string NamesNotIn(const std::set<std::string>& some, const std::set<std::string>& all)
{
    std::string text;
    for (const std::string& n : some) {
        if (!all.count(n))
            text += " " + n;
    }
    return text;
}

// Keeps the names written, spelt as the writer gave them.
class NameRecordingStore : public MemoryConfigStore
{
public:
    void WriteInt(std::string_view section, std::string_view key, std::int32_t value) override
    {
        names.insert(std::string(section) + "/" + std::string(key));
        MemoryConfigStore::WriteInt(section, key, value);
    }
    void WriteText(std::string_view section, std::string_view key, std::string_view value) override
    {
        names.insert(std::string(section) + "/" + std::string(key));
        MemoryConfigStore::WriteText(section, key, value);
    }
    std::set<std::string> names;
};

} // namespace tallymere::test
