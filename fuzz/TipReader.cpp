#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app/AboutInfo.h"
#include "core/app/TipReader.h"

using namespace tallymere;

// The first four bytes are the stored offset, the rest the tips file; the same bytes
// also go through the /proc/cpuinfo reader. Tips stay within one line of kMaxTipLine
// bytes and are never lines that are skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int32_t offset = 0;
    if (size >= sizeof offset) {
        std::memcpy(&offset, data, sizeof offset);
        data += sizeof offset;
        size -= sizeof offset;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    TipReader reader(text);
    if (reader.Seek(offset)) {
        for (int i = 0; i < 4; ++i) {
            const TipReader::Result r = reader.Next();
            if (r.status == TipReader::Status::Tip) {
                if (r.tip.size() > kMaxTipLine + 1 || IsSkippedTipLine(r.tip))
                    std::abort();
                const std::size_t eol = r.tip.find('\n');
                if (eol != std::string::npos && eol + 1 != r.tip.size())
                    std::abort();
            }
            if (reader.Position() < 0 || reader.Position() > std::int64_t(size))
                std::abort();
        }
    }
    MachineFacts facts;
    ParseCpuInfo(text, facts);
    if (facts.x86Family < 0 || facts.armArchitecture < 0)
        std::abort();
    (void)FormatAboutTexts(facts);
    return 0;
}
