// Draws SVG pictures into PNG files at the build, so the program shows ready pictures at
// the sizes its bars use and parses no SVG on the way to its first window.
//
//     tallymere-rasterize OUTDIR SIZE FILE.svg...   writes OUTDIR/<name>-<SIZE>.png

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
            + QLatin1Char('-') + QString::number(size) + QStringLiteral(".png");
        if (!image.save(target, "PNG")) {
            std::fprintf(stderr, "tallymere-rasterize: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
