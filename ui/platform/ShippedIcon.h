#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace tallymere {

// A picture the program ships: at the sizes in pixels drawn for it at the build
// (":/raster/<name>-<px>.png") the ready PNG, at any other size the SVG source
// (":/icons/<name>.svg"), read the first time that size is painted.
QIcon ShippedIcon(const QString& name, const QList<int>& sizes);

// The program's own icon, at the sizes a window manager asks for.
QIcon ProgramIcon();

// The 1x and 2x sizes of a picture shown at size logical pixels.
QList<int> OneAndTwoTimes(int size);

} // namespace tallymere
