#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The machine facts the About box reports, and their texts.
namespace tallymere {

// What the platform layer found out about this machine; a fact it could not read is
// left empty.
struct MachineFacts
{
    std::string machine; // the hardware name uname reports: "x86_64", "i686", "aarch64"
    int x86Family = 0; // "cpu family" of /proc/cpuinfo, 0 when not given
    int armArchitecture = 0; // "CPU architecture" of /proc/cpuinfo, 0 when not given
    std::optional<std::uint64_t> totalMemoryBytes;
    std::optional<std::uint64_t> freeDiskBytes; // free space of the current folder's file system
    std::string diskPlace; // where that space is: a mount point, or a drive such as "C:"
};

inline constexpr int kArchitectureOther = -1;

// The classic architecture codes: 0 32-bit x86, 1 MIPS, 2 Alpha, 3 PowerPC; every other
// machine (64-bit x86 among them) is kArchitectureOther and is named by ArchitectureName.
int ArchitectureCode(std::string_view machine);

// "Intel", "Mips", "Alpha" or "PPC" for codes 0 to 3. Any other code gets the plain name
// of a known machine ("x86-64", "ARM64", "RISC-V 64", ...), else "Unknown".
std::string ArchitectureName(int code, std::string_view machine = {});

// The processor type number. 32-bit x86 gives the classic 386, 486 or 586 (every family
// from the Pentium on is 586); 64-bit x86 gives 8664, the number such processors have
// always been reported with; ARM gives its architecture version (7, 8, ...). 0 when
// nothing sensible is known.
int ProcessorTypeNumber(const MachineFacts& facts);

// Reads "cpu family" and "CPU architecture" out of /proc/cpuinfo text into facts.
void ParseCpuInfo(std::string_view cpuinfo, MachineFacts& facts);

// Total memory as "%lu KB" (bytes / 1024 rounded down); "Unavailable" when unknown.
std::string MemoryText(std::optional<std::uint64_t> totalBytes);

// Free disk space as "%lu KB Free on <place>" (bytes / 1024 rounded down), the place
// being a drive ("C:") or a folder ("/home"); "Unavailable" when unknown.
std::string DiskText(std::optional<std::uint64_t> freeBytes, std::string_view place);

// Free bytes from cluster figures, each factor as the file system reports it.
std::uint64_t FreeBytes(
    std::uint64_t freeClusters, std::uint64_t sectorsPerCluster, std::uint64_t bytesPerSector);

struct AboutTexts
{
    std::string processorType;
    std::string architecture;
    std::string memory;
    std::string disk;
};

AboutTexts FormatAboutTexts(const MachineFacts& facts);

inline constexpr std::string_view kUnavailable = "Unavailable";

} // namespace tallymere
