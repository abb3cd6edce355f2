/*
 * Collects what the system reports about its processor, memory and disk. Read passes one
 * MachineFacts through three independent readers, and each fills its own fields. A failed system
 * call is passed over, leaving its field as it was or to a fallback, so Read reports no error of
 * its own.
 */
#include "ui/platform/services/MachineInfo.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QSysInfo>

#if defined(Q_OS_UNIX)
#include <sys/statvfs.h>
#include <sys/utsname.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/sysinfo.h>
#endif

namespace tallymere::MachineInfo {

namespace {

void ReadProcessor(MachineFacts& facts)
{
#if defined(Q_OS_UNIX)
    utsname names {};
    if (uname(&names) == 0)
        facts.machine = names.machine;
#endif
    // Reached with an empty name outside Unix or after uname fails; Qt's own name for the
    // architecture then stands in.
    if (facts.machine.empty())
        facts.machine = QSysInfo::currentCpuArchitecture().toStdString();
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    // /proc files report no size; the first processor's block is well inside 64 KB.
    if (cpuinfo.open(QIODevice::ReadOnly))
        ParseCpuInfo(cpuinfo.read(64 * 1024).toStdString(), facts);
}

void ReadMemory(MachineFacts& facts)
{
#if defined(Q_OS_LINUX)
    struct sysinfo info
    {
    };
    // totalram counts units of mem_unit bytes: 4,194,304 units of 4,096 bytes are 17,179,869,184
    // bytes. Both factors are widened first, so a 32-bit long cannot overflow. A unit of 0 counts
    // as 1.
    if (sysinfo(&info) == 0)
        facts.totalMemoryBytes
            = std::uint64_t(info.totalram) * std::uint64_t(info.mem_unit ? info.mem_unit : 1);
#else
    (void)facts;
#endif
}

void ReadDisk(MachineFacts& facts)
{
    const QString here = QDir::currentPath();
    const QStorageInfo storage(here);
#if defined(Q_OS_WIN)
    // The drive, as "C:".
    facts.diskPlace = storage.rootPath().left(2).toStdString();
#else
    facts.diskPlace = storage.isValid() ? storage.rootPath().toStdString() : here.toStdString();
#endif
#if defined(Q_OS_UNIX)
    struct statvfs fs
    {
    };
    // statvfs takes the path as bytes in the file system's encoding, not as a QString.
    const QByteArray path = QFile::encodeName(here);
    // The space an ordinary user may still fill (blocks reserved for root left out).
    if (statvfs(path.constData(), &fs) == 0)
        facts.freeDiskBytes = std::uint64_t(fs.f_bavail) * std::uint64_t(fs.f_frsize);
#else
    if (storage.isValid())
        facts.freeDiskBytes = std::uint64_t(storage.bytesAvailable());
#endif
}

} // namespace

MachineFacts Read()
{
    MachineFacts facts;
    ReadProcessor(facts);
    ReadMemory(facts);
    ReadDisk(facts);
    return facts;
}

} // namespace tallymere::MachineInfo
