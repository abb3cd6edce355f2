#pragma once

#include <string>

#include "core/support/ByteArchive.h"

// Whole-file reads and atomic writes for tallymere-calc, by the program's one file rule
// (core/support/FileAccess.h); failures throw FileError with a one-line message naming
// the file ("cannot read 'a.tmd': not a regular file").
namespace tallymere::cli {

// The largest file a command reads; the program's files are a few kilobytes.
inline constexpr std::size_t kMaxFileSize = 64 * 1024 * 1024;

// Reads a regular file (through symbolic links); anything else (a FIFO, a device, a
// folder) fails as a file that cannot be read, without blocking or reading from it.
Bytes ReadFileBytes(const std::string& path);

// Writes to a new file beside path, flushes it to disk and renames it over path, so a
// failed write leaves the old file as it was. A symbolic link is followed: the file it
// points to is replaced (or, for a dangling link, created) and the link stays. Anything
// at that place that is not a regular file fails and is left as it was, as does a file
// this user may not write ("Permission denied"). A new file gets the usual permissions
// (0666 less the umask); an existing file keeps its own. Temporary files of earlier
// saves of the same file that were killed half-way are removed.
void WriteFileAtomically(const std::string& path, const Bytes& bytes);

} // namespace tallymere::cli
