// Draws SVG pictures at the build, so the program shows ready pictures at the sizes its
// bars use and parses no SVG on the way to its first window. Each picture is its pixels
// as they lie in a QImage of premultiplied ARGB32 (a 32-bit word per pixel in the byte
// order of the machine that builds), rows top to bottom, no header: SIZE x SIZE x 4
// bytes, stored uncompressed, so the program copies them and decodes nothing.
//
//     tallymere-rasterize OUTDIR SIZE FILE.svg...   writes OUTDIR/<name>-<SIZE>.argb

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: tallymere-rasterize OUTDIR SIZE FILE.svg...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int size = std::atoi(argv[2]);
    if (size <= 0 || size > 1024) {
        std::fprintf(stderr, "tallymere-rasterize: bad size %s\n", argv[2]);
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(source);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "tallymere-rasterize: cannot read %s\n", argv[i]);
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString target = folder + QLatin1Char('/') + QFileInfo(source).completeBaseName()
            + QLatin1Char('-') + QString::number(size) + QStringLiteral(".argb");
        QFile file(target);
        const auto bytes = static_cast<qint64>(image.sizeInBytes());
        if (image.bytesPerLine() != size * 4 || !file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes
            || !file.flush()) {
            std::fprintf(stderr, "tallymere-rasterize: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
