#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace tallymere {

// A picture the program ships: at the sizes in pixels drawn for it at the build
// (":/raster/<name>-<px>.argb", raw premultiplied ARGB32 pixels) those pixels, at any
// other size the SVG source, read the first time that size is painted. The source is
// ":/icons/<name>.svg", or ":/<name>.svg" for a name with a folder ("images/tip"), whose
// raster pictures go by the last part of the name.
QIcon ShippedIcon(const QString& name, const QList<int>& sizes);

// The program's own icon, at the sizes a window manager asks for.
QIcon ProgramIcon();

// The 1x and 2x sizes of a picture shown at size logical pixels.
QList<int> OneAndTwoTimes(int size);

} // namespace tallymere
