/*
 * Turns the facts known about a machine into the texts of the About box. FormatAboutTexts draws on
 * the other functions: the machine name is matched against known families to get a code, a display
 * name and a type number. ParseCpuInfo adds two numbers to the same MachineFacts, so it has to run
 * before the formatting for them to count. A missing number ends as kUnavailable, an unrecognised
 * machine name as "Unknown".
 */
#include "core/app/AboutInfo.h"

#include <array>
#include <charconv>

namespace tallymere {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix)
{
    // substr shortens the count to what is there, so a text shorter than the prefix compares
    // unequal and does not throw.
    return s.substr(0, prefix.size()) == prefix;
}

bool IsX86_32(std::string_view m)
{
    // Accepts i386 to i686. The length is tested first, which keeps the indexing within the text.
    return m.size() == 4 && m[0] == 'i' && m[1] >= '3' && m[1] <= '6' && m.substr(2) == "86";
}

bool IsX86_64(std::string_view m)
{
    return m == "x86_64" || m == "amd64" || m == "x64";
}

bool IsArm32(std::string_view m)
{
    // "arm64" also begins with "arm" and is left out here, so that it counts as 64-bit only.
    return StartsWith(m, "arm") && m != "arm64";
}

bool IsArm64(std::string_view m)
{
    return m == "aarch64" || m == "arm64" || m == "aarch64_be";
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // A carriage return is cut at the end only, where a line that ended in "\r\n" keeps it after
    // the split at '\n'.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

int LeadingNumber(std::string_view s)
{
    int value = 0;
    // from_chars stops at the first character that is no digit, so "7l" gives 7. An empty text,
    // "v7" or a number too large for int gives 0, and so does a negative one.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    (void)end;
    return ec == std::errc() && value > 0 ? value : 0;
}

} // namespace

int ArchitectureCode(std::string_view machine)
{
    if (IsX86_32(machine))
        return 0;
    if (StartsWith(machine, "mips"))
        return 1;
    if (StartsWith(machine, "alpha"))
        return 2;
    // The prefix takes in the variants as well: "ppc64le" gives 3.
    if (StartsWith(machine, "ppc") || StartsWith(machine, "powerpc"))
        return 3;
    return kArchitectureOther;
}

std::string ArchitectureName(int code, std::string_view machine)
{
    // A classic code settles the name by itself; the machine text is looked at only for other
    // codes.
    switch (code) {
    case 0:
        return "Intel";
    case 1:
        return "Mips";
    case 2:
        return "Alpha";
    case 3:
        return "PPC";
    default:
        break;
    }
    if (IsX86_64(machine))
        return "x86-64";
    if (IsArm64(machine))
        return "ARM64";
    if (IsArm32(machine))
        return "ARM";
    struct Plain
    {
        std::string_view prefix;
        std::string_view name;
    };
    static constexpr std::array<Plain, 8> kPlain { {
        { "riscv64", "RISC-V 64" },
        { "riscv32", "RISC-V 32" },
        { "s390x", "IBM Z" },
        { "loongarch64", "LoongArch64" },
        { "ia64", "Itanium" },
        { "sparc64", "SPARC64" },
        { "sparc", "SPARC" },
        { "m68k", "68k" },
    } };
    // The names are compared whole, so the order of the table does not matter and "sparcv9" is not
    // taken for "sparc".
    for (const Plain& p : kPlain) {
        if (machine == p.prefix)
            return std::string(p.name);
    }
    return "Unknown";
}

int ProcessorTypeNumber(const MachineFacts& facts)
{
    const std::string_view m = facts.machine;
    if (IsX86_32(m)) {
        // A reported family wins over the digit in the name: "i686" alone gives 6 and so 586, but
        // with family 4 it gives 486.
        const int family = facts.x86Family > 0 ? facts.x86Family : m[1] - '0';
        if (family <= 3)
            return 386;
        if (family == 4)
            return 486;
        return 586;
    }
    if (IsX86_64(m))
        return 8664;
    if (IsArm64(m) || IsArm32(m)) {
        // Here too the reported version comes first. Without it "aarch64" gives 8, "armv7l" gives
        // 7 from "7l", and a bare "arm" gives 0.
        if (facts.armArchitecture > 0)
            return facts.armArchitecture;
        if (IsArm64(m))
            return 8;
        // "armv7l", "armv6l": the version follows the "armv".
        return StartsWith(m, "armv") ? LeadingNumber(m.substr(4)) : 0;
    }
    return 0;
}

void ParseCpuInfo(std::string_view cpuinfo, MachineFacts& facts)
{
    while (!cpuinfo.empty()) {
        const std::size_t eol = cpuinfo.find('\n');
        const std::string_view line = cpuinfo.substr(0, eol);
        // The line is cut off the front before it is examined, so the continue below cannot loop
        // forever. A last line without a newline uses up the rest.
        cpuinfo.remove_prefix(eol == std::string_view::npos ? cpuinfo.size() : eol + 1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        // A fact that is already non-zero is kept, even one the caller had set; a value that reads
        // as 0 leaves it open to a later line.
        const std::string_view key = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        // Every processor repeats its block; the first one speaks for the machine.
        if (key == "cpu family" && facts.x86Family == 0)
            facts.x86Family = LeadingNumber(value);
        else if (key == "CPU architecture" && facts.armArchitecture == 0)
            facts.armArchitecture = LeadingNumber(value);
    }
}

std::string MemoryText(std::optional<std::uint64_t> totalBytes)
{
    if (!totalBytes)
        return std::string(kUnavailable);
    return std::to_string(*totalBytes / 1024) + " KB";
}

std::string DiskText(std::optional<std::uint64_t> freeBytes, std::string_view place)
{
    if (!freeBytes)
        return std::string(kUnavailable);
    return std::to_string(*freeBytes / 1024) + " KB Free on " + std::string(place);
}

std::uint64_t FreeBytes(
    std::uint64_t freeClusters, std::uint64_t sectorsPerCluster, std::uint64_t bytesPerSector)
{
    // The product is formed in 64 bits: 10,000,000 clusters of 8 sectors of 512 bytes are
    // 40,960,000,000 bytes, more than 32 bits can hold.
    return freeClusters * sectorsPerCluster * bytesPerSector;
}

AboutTexts FormatAboutTexts(const MachineFacts& facts)
{
    AboutTexts t;
    const int type = ProcessorTypeNumber(facts);
    // Type 0 means nothing is known and must not be shown as a number.
    t.processorType = type > 0 ? std::to_string(type) : std::string(kUnavailable);
    t.architecture = ArchitectureName(ArchitectureCode(facts.machine), facts.machine);
    t.memory = MemoryText(facts.totalMemoryBytes);
    t.disk = DiskText(facts.freeDiskBytes, facts.diskPlace);
    return t;
}

} // namespace tallymere
