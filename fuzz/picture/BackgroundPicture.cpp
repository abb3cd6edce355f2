#include <cstdint>

#include <QByteArray>
#include <QImage>

#include "core/app/Background.h"

using namespace tallymere;

// The background picture as the view decodes it: a file that passes the checks is
// handed to the picture reader, which must neither crash, hang nor take unbounded memory
// (the run's time and memory limits catch the last two). The decoded size is not
// compared with the header: the reader reads some headers' sizes differently (signed
// 16-bit sizes, the longer header versions), and the check only promises that nothing
// it reads runs past the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto info = CheckBackground(data, size);
    if (!info)
        return 0;
    QImage picture;
    picture.loadFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
        "BMP");
    return 0;
}
