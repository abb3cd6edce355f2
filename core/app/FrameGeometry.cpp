/*
 * Works out window and picture positions in whole pixels from the sizes passed in, keeping no
 * state between calls.
 */
#include "core/app/FrameGeometry.h"

#include <algorithm>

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

FrameRect BesideFrameRect(
    const FrameRect& screen, const FrameRect& mainFrame, int wantedWidth, int wantedHeight)
{
    FrameRect r;
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when its
    // upper bound is below its lower one.
    r.width = std::clamp(wantedWidth, 1, std::max(1, screen.width));
    r.height = std::clamp(wantedHeight, 1, std::max(1, screen.height));
    const int screenRight = screen.x + screen.width;
    const int screenBottom = screen.y + screen.height;
    // On a screen from 0 to 1920 with the main frame at x 570 and 780 wide, a width of 500 fits on
    // the right at 1350. A width of 600 fits on neither side, the room is even at 570 each, and x
    // becomes 1320.
    if (mainFrame.x + mainFrame.width + r.width <= screenRight)
        r.x = mainFrame.x + mainFrame.width;
    else if (mainFrame.x - r.width >= screen.x)
        r.x = mainFrame.x - r.width;
    else if (mainFrame.x - screen.x > screenRight - (mainFrame.x + mainFrame.width))
        r.x = screen.x; // overlapping the main window as little as the screen allows
    else
        r.x = screenRight - r.width;
    r.y = std::clamp(mainFrame.y, screen.y, screenBottom - r.height);
    return r;
}

} // namespace tallymere
