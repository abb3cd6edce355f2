/*
 * Checks how facts about the machine become the texts of an about box. Names and codes for the
 * architecture, the processor number, the parsing of cpuinfo text and the memory and disk texts
 * are tested one by one. The last test passes an empty MachineFacts through FormatAboutTexts to
 * see what is shown when nothing is known. Inputs are fixed strings and numbers, so the results
 * don't depend on the machine running the tests.
 */
#include "core/app/AboutInfo.h"

#include <gtest/gtest.h>

using namespace tallymere;

TEST(AboutInfo, ArchitectureNames)
{
    struct Row
    {
        const char* name;
        int code;
        const char* machine;
        const char* expected;
    };
    // Codes 0 to 3 name the architecture without a machine name. With kArchitectureOther the
    // machine name decides, and one that isn't recognized gives "Unknown".
    const Row rows[] = {
        { "code0", 0, "", "Intel" },
        { "code1", 1, "", "Mips" },
        { "code2", 2, "", "Alpha" },
        { "code3", 3, "", "PPC" },
        { "code5Unknown", 5, "", "Unknown" },
        { "otherUnknownMachine", kArchitectureOther, "vax", "Unknown" },
        { "x86_64", kArchitectureOther, "x86_64", "x86-64" },
        { "aarch64", kArchitectureOther, "aarch64", "ARM64" },
        { "armv7l", kArchitectureOther, "armv7l", "ARM" },
        { "riscv64", kArchitectureOther, "riscv64", "RISC-V 64" },
    };
    for (const Row& r : rows)
        EXPECT_EQ(ArchitectureName(r.code, r.machine), r.expected) << r.name;
}

TEST(AboutInfo, ArchitectureCodes)
{
    EXPECT_EQ(ArchitectureCode("i686"), 0);
    EXPECT_EQ(ArchitectureCode("i386"), 0);
    EXPECT_EQ(ArchitectureCode("mips64"), 1);
    EXPECT_EQ(ArchitectureCode("alpha"), 2);
    EXPECT_EQ(ArchitectureCode("ppc64le"), 3);
    // Must not be taken for the 32-bit x86 of code 0; its name comes from the machine string
    // instead.
    EXPECT_EQ(ArchitectureCode("x86_64"), kArchitectureOther);
    EXPECT_EQ(ArchitectureCode(""), kArchitectureOther);
}

TEST(AboutInfo, ProcessorTypeNumbers)
{
    struct Row
    {
        const char* name;
        const char* machine;
        int family;
        int armArchitecture;
        int expected;
    };
    // A 32-bit x86 family counts up to 586, so family 15 stays there, and family 0 falls back to
    // the digit in the name. For ARM the cpuinfo value comes first, then the name, and aarch64
    // without either gives 8.
    const Row rows[] = {
        { "i386family3", "i386", 3, 0, 386 },
        { "i486family4", "i486", 4, 0, 486 },
        { "pentium", "i586", 5, 0, 586 },
        { "laterFamiliesStay586", "i686", 15, 0, 586 },
        { "familyFromNameWhenMissing", "i486", 0, 0, 486 },
        { "x86_64", "x86_64", 6, 0, 8664 },
        { "armFromCpuinfo", "armv7l", 0, 7, 7 },
        { "armFromName", "armv6l", 0, 0, 6 },
        { "aarch64Default", "aarch64", 0, 0, 8 },
        { "unknownMachine", "s390x", 0, 0, 0 },
    };
    for (const Row& r : rows) {
        MachineFacts f;
        f.machine = r.machine;
        f.x86Family = r.family;
        f.armArchitecture = r.armArchitecture;
        EXPECT_EQ(ProcessorTypeNumber(f), r.expected) << r.name;
    }
}

TEST(AboutInfo, ParseCpuInfoTakesFirstProcessor)
{
    MachineFacts f;
    // The second processor's family 15 must not overwrite the 6 already found.
    ParseCpuInfo("processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n\n"
                 "processor\t: 1\ncpu family\t: 15\n",
        f);
    EXPECT_EQ(f.x86Family, 6);
    MachineFacts arm;
    // No line break follows the last line, and the key is separated from its colon without a tab.
    ParseCpuInfo("processor\t: 0\nCPU architecture: 8\nCPU variant\t: 0x1", arm);
    EXPECT_EQ(arm.armArchitecture, 8);
    MachineFacts junk;
    ParseCpuInfo("cpu family: lots\n:::\n\n", junk);
    EXPECT_EQ(junk.x86Family, 0);
}

TEST(AboutInfo, MemoryAndDiskTexts)
{
    // 33,554,432 bytes / 1024 = 32768 KB.
    EXPECT_EQ(MemoryText(32ull * 1024 * 1024), "32768 KB");
    EXPECT_EQ(MemoryText(2047), "1 KB"); // rounded down
    EXPECT_EQ(MemoryText(std::nullopt), "Unavailable");
    // 512 free clusters of 8 sectors of 512 bytes.
    EXPECT_EQ(DiskText(FreeBytes(512, 8, 512), "C:"), "2048 KB Free on C:");
    // 512 * 8 * 512 = 2,097,152 bytes, which is 2048 KB.
    EXPECT_EQ(DiskText(FreeBytes(512, 8, 512), "/home"), "2048 KB Free on /home");
    EXPECT_EQ(DiskText(std::nullopt, "/home"), "Unavailable");
}

TEST(AboutInfo, FormatAboutTextsUnavailableFacts)
{
    const AboutTexts t = FormatAboutTexts(MachineFacts {});
    EXPECT_EQ(t.processorType, "Unavailable");
    EXPECT_EQ(t.architecture, "Unknown");
    EXPECT_EQ(t.memory, "Unavailable");
    EXPECT_EQ(t.disk, "Unavailable");
}
