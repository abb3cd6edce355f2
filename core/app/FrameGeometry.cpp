#include "core/app/FrameGeometry.h"

namespace tallymere {

FrameRect InitialFrameRect(int screenWidth, int screenHeight)
{
    if (screenWidth > 640)
        return { (screenWidth - 780) / 2, (screenHeight - 560) / 2, 780, 560 };
    return { 0, 0, 620, 450 };
}

PicturePoint PicturePosition(int frameWidth, int frameHeight, int pictureWidth, int pictureHeight)
{
    PicturePoint p;
    p.x = (frameWidth - pictureWidth) / 2 - 6;
    p.y = frameHeight > 480 ? (frameHeight - pictureHeight) / 2 - 50 : 1;
    return p;
}

} // namespace tallymere
