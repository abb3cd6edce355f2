/*
 * Builds icons that draw themselves from pictures compiled into the program. A paint turns its
 * rectangle into device pixels and asks for a square picture of that size; raw pixels are used for
 * a listed size, and the SVG source fills in when the size is unlisted or its pixels are unusable.
 * The style then alters the picture for modes other than normal. Each engine keeps its finished
 * pictures, so a size and mode is built once.
 */
#include "ui/platform/services/ShippedIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <cstring>

namespace tallymere {

namespace {

// The raw pixels drawn at the build; a null pixmap when there are none of that size.
QPixmap RasterPicture(const QString& name, int side)
{
    const QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const QResource resource(
        QStringLiteral(":/raster/%1-%2.argb").arg(base, QString::number(side)));
    // Four bytes a pixel: side 32 needs 32 * 32 * 4 = 4096 bytes. The resource must be
    // uncompressed and exactly this long, because its bytes are copied as they stand; the image's
    // own size is checked too, so the copy can't run past it.
    const qint64 bytes = qint64(side) * side * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != bytes)
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.sizeInBytes() != bytes)
        return {};
    std::memcpy(image.bits(), resource.data(), std::size_t(bytes));
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

QString SvgSource(const QString& name)
{
    return name.contains(QLatin1Char('/')) ? QStringLiteral(":/%1.svg").arg(name)
                                           : QStringLiteral(":/icons/%1.svg").arg(name);
}

class ShippedIconEngine : public QIconEngine
{
public:
    ShippedIconEngine(QString name, QList<int> sizes)
        : name(std::move(name))
        , sizes(std::move(sizes))
    { }

    // The copy starts with an empty cache and loads its own SVG when it needs one.
    QIconEngine* clone() const override { return new ShippedIconEngine(name, sizes); }
    QString key() const override { return QStringLiteral("tallymere-shipped"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> list;
        for (int px : sizes)
            list.append(QSize(px, px));
        return list;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    // size is in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = qMin(size.width(), size.height());
        if (side <= 0)
            return {};
        // The mode takes the low eight bits and the side the rest: side 32 in mode 1 gives 32 *
        // 256 + 1 = 8193.
        const quint64 cacheKey = (quint64(side) << 8) | quint64(mode);
        const auto cached = pixmaps.constFind(cacheKey);
        if (cached != pixmaps.constEnd())
            return *cached;
        QPixmap picture;
        if (sizes.contains(side))
            picture = RasterPicture(name, side);
        if (picture.isNull()) {
            if (svg.isNull())
                svg = QIcon(SvgSource(name));
            // Asked for in normal mode, so that the style's change below is applied once,
            // whichever source the picture came from.
            picture = svg.pixmap(QSize(side, side), 1.0, QIcon::Normal, state);
        }
        if (mode != QIcon::Normal && !picture.isNull()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap generated
                = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!generated.isNull())
                picture = generated;
        }
        // A null picture is kept as well, so a missing source is not looked up at each paint.
        pixmaps.insert(cacheKey, picture);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        // Set on this copy only; the cached pixmap keeps its ratio. A 16 pixel rectangle at ratio
        // 2 fetches the 32 pixel picture and draws it across 16 logical pixels.
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

private:
    QString name;
    QList<int> sizes;
    QIcon svg;
    QHash<quint64, QPixmap> pixmaps;
};

} // namespace

QIcon ShippedIcon(const QString& name, const QList<int>& sizes)
{
    return QIcon(new ShippedIconEngine(name, sizes));
}

QIcon ProgramIcon()
{
    return ShippedIcon(QStringLiteral("tallymere"), { 16, 24, 32, 48, 64, 96, 128 });
}

QList<int> OneAndTwoTimes(int size)
{
    return { size, 2 * size };
}

} // namespace tallymere
