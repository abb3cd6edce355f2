#include <cstdint>
#include <cstdlib>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include "core/app/Background.h"
#include "core/app/FrameGeometry.h"

using namespace tallymere;

// The background picture as the view decodes and places it: a file that passes the
// checks is handed to the picture reader, which must neither crash, hang nor take
// unbounded memory (the run's time and memory limits catch the last two), and a picture
// it gives is converted as painting converts it and placed on windows of a few sizes.
// The decoded size is not compared with the header: the reader reads some headers' sizes
// differently (signed 16-bit sizes, the longer header versions), and the check only
// promises that nothing it reads runs past the file. The reader is Qt's, built without
// the fuzzer's edges, so the seeds (one of each pixel layout the reader has a path for:
// 1, 4 and 8 bits with a colour table, RLE4, RLE8 with a move, 16 bits as 555 and 565,
// 24 and 32 bits, the 12-byte and the longer headers) are what lead it through its
// paths; the coverage shown counts the check and the placing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto info = CheckBackground(data, size);
    if (!info)
        return 0;
    QByteArray bytes = QByteArray::fromRawData(
        reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    // As loadFromData: the header's size first, then the pixels.
    const QSize announced = reader.size();
    QImage picture = reader.read();
    if (picture.isNull())
        return 0;
    if (announced.isValid() && picture.size() != announced)
        std::abort();
    const QImage painted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (painted.size() != picture.size())
        std::abort();
    for (const auto& [w, h] :
        { std::pair { 640, 480 }, std::pair { 1366, 768 }, std::pair { 1, 1 } }) {
        const PicturePoint at = PicturePosition(w, h, painted.width(), painted.height());
        (void)at;
    }
    return 0;
}
