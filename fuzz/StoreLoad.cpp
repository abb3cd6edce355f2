#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"

using namespace tallymere;

// A settings file anyone may have edited, read through the store layout into the
// document. Each line "section/key=value" is one entry, an integer where the value is
// all digits (as the settings file's reader gives it) and a text otherwise. Loading
// never fails, and what is loaded saves and loads back to the same document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryConfigStore store;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t slash = line.find('/');
        const std::size_t equals = line.find('=');
        if (slash == std::string_view::npos || equals == std::string_view::npos || equals < slash)
            continue;
        const std::string_view section = line.substr(0, slash);
        const std::string_view key = line.substr(slash + 1, equals - slash - 1);
        const std::string_view value = line.substr(equals + 1);
        bool digits = !value.empty() && value.size() < 10;
        for (char c : value)
            digits = digits && c >= '0' && c <= '9';
        if (digits)
            store.WriteInt(section, key, std::stoi(std::string(value)));
        else
            store.WriteText(section, key, value);
    }
    CCorvaleDoc doc;
    LoadSettings(doc, store, 0);

    MemoryConfigStore saved;
    SaveSettings(doc, saved);
    CCorvaleDoc again;
    LoadSettings(again, saved, 0);
    MemoryConfigStore savedAgain;
    SaveSettings(again, savedAgain);
    if (saved.entries() != savedAgain.entries())
        std::abort();
    return 0;
}
