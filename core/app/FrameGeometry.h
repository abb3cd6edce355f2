#pragma once

// Where the main window starts and where the background picture goes.
namespace tallymere {

struct FrameRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const FrameRect&) const = default;
};

// The size rule: on a screen wider than 640 pixels the window is 780 by 560, centred;
// otherwise 620 by 450 at the top-left corner. Divisions truncate toward zero, so a
// screen narrower than the window gives a negative edge, as it always has.
FrameRect InitialFrameRect(int screenWidth, int screenHeight);

struct PicturePoint
{
    int x = 0;
    int y = 0;
    bool operator==(const PicturePoint&) const = default;
};

// The picture's top-left corner in the view, from the main window's outer size: centred
// and moved 6 pixels left; vertically centred and raised by 50 pixels on a window taller
// than 480 pixels, else at y = 1.
PicturePoint PicturePosition(int frameWidth, int frameHeight, int pictureWidth, int pictureHeight);

} // namespace tallymere
