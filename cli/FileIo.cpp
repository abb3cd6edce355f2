/*
 * Turns the outcomes of the shared file functions into exceptions, so a caller gets the complete
 * bytes or a one-line message and has no result to test.
 */
#include "cli/FileIo.h"

#include "cli/Commands.h"
#include "core/support/FileAccess.h"

namespace tallymere::cli {

Bytes ReadFileBytes(const std::string& path)
{
    Bytes bytes;
    const FileOutcome read = ReadRegularFile(path, kMaxFileSize, bytes);
    if (!read.ok())
        throw FileError("cannot read " + Quoted(path) + ": " + read.Reason());
    return bytes;
}

void WriteFileAtomically(const std::string& path, const Bytes& bytes)
{
    // Gives an empty path its own message before ReplaceFile is called.
    if (path.empty())
        throw FileError("cannot write '': no file name");
    const FileOutcome written = ReplaceFile(path, bytes);
    if (!written.ok())
        throw FileError("cannot write " + Quoted(path) + ": " + written.Reason());
}

} // namespace tallymere::cli
