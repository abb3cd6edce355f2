#pragma once

// Where the main window starts, where the background picture goes, and where a window
// that accompanies the main window opens.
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

// Where a window that belongs beside the main window opens (the help window): its
// outer frame as large as wanted but never larger than the screen's free area, to the
// right of the main window's frame where it fits, else to its left, else against the
// edge of the screen on the side with more room (the right one when even); level with the main
// window's top, moved up as far as it takes to keep its bottom on the screen. All rectangles are
// outer frames in screen pixels.
FrameRect BesideFrameRect(
    const FrameRect& screen, const FrameRect& mainFrame, int wantedWidth, int wantedHeight);

} // namespace tallymere
