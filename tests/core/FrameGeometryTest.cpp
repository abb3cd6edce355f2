/*
 * Checks three placement rules against tables of worked numbers: where the main window first
 * opens, where a picture sits in its frame, and where a second window opens beside the main one.
 * Each test loops over its own table and adds the row's name to a failed expectation, so one bad
 * row does not hide the rest. Rectangles are left, top, width and height.
 */
#include "core/app/FrameGeometry.h"

#include <gtest/gtest.h>

namespace tallymere {
namespace {

TEST(FrameGeometryTest, SizeRuleCentresOnWideScreensAndUsesTheCornerOtherwise)
{
    struct Case
    {
        const char* name;
        int screenWidth;
        int screenHeight;
        FrameRect expected;
    };
    // Above 640 wide, the spare space around a 780 by 560 window is halved: (1024 - 780) / 2 = 122
    // and (768 - 560) / 2 = 104.
    const Case cases[] = {
        { "640 wide", 640, 480, { 0, 0, 620, 450 } },
        { "1024 by 768", 1024, 768, { 122, 104, 780, 560 } },
        { "1280 by 1024", 1280, 1024, { 250, 232, 780, 560 } },
        // Narrower than the window: the edges go negative, truncated toward zero.
        { "641 by 480", 641, 480, { -69, -40, 780, 560 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(InitialFrameRect(c.screenWidth, c.screenHeight), c.expected) << c.name;
}

TEST(FrameGeometryTest, PictureSitsAtTheTopOnShortFramesAndIsRaisedOnTallOnes)
{
    struct Case
    {
        const char* name;
        int frameWidth;
        int frameHeight;
        int pictureWidth;
        int pictureHeight;
        PicturePoint expected;
    };
    // Left is half the spare width less 6: (780 - 200) / 2 - 6 = 284. Top is 1 up to a height of
    // 480; above that it is half the spare height less 50, so (481 - 100) / 2 - 50 = 140, the half
    // dropped.
    const Case cases[] = {
        { "frame 480 high", 780, 480, 200, 100, { 284, 1 } },
        { "frame 481 high", 780, 481, 200, 100, { 284, 140 } },
        { "usual frame", 780, 560, 300, 200, { 234, 130 } },
        { "picture wider than the frame", 620, 450, 700, 100, { -46, 1 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PicturePosition(c.frameWidth, c.frameHeight, c.pictureWidth, c.pictureHeight),
            c.expected)
            << c.name;
}

TEST(FrameGeometryTest, BesideWindowOpensNextToTheMainWindowAndStaysOnTheScreen)
{
    struct Case
    {
        const char* name;
        FrameRect screen;
        FrameRect main;
        int width;
        int height;
        FrameRect expected;
    };
    const FrameRect screen { 0, 0, 1280, 1024 };
    // On the right the left edge is 100 + 780 = 880; with room only on the left it is 400 - 380 =
    // 20. When neither side fits, the window is pushed against the screen edge with more room, the
    // right one on a tie: 250 on each side gives 1280 - 380 = 900.
    const Case cases[] = {
        { "room on the right", screen, { 100, 200, 780, 560 }, 380, 600, { 880, 200, 380, 600 } },
        { "room only on the left", screen, { 400, 100, 780, 560 }, 380, 600,
            { 20, 100, 380, 600 } },
        { "no room either side", screen, { 250, 232, 780, 560 }, 380, 600, { 900, 232, 380, 600 } },
        { "more room on the left", screen, { 300, 232, 780, 560 }, 380, 600, { 0, 232, 380, 600 } },
        // Level with a low main window the bottom would run off: moved up.
        { "main window low", screen, { 0, 700, 780, 300 }, 400, 600, { 780, 424, 400, 600 } },
        { "taller than the screen", { 0, 30, 800, 570 }, { 0, 30, 500, 400 }, 300, 700,
            { 500, 30, 300, 570 } },
        { "second screen", { 1280, 0, 1920, 1080 }, { 1300, 50, 780, 560 }, 500, 700,
            { 2080, 50, 500, 700 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BesideFrameRect(c.screen, c.main, c.width, c.height), c.expected) << c.name;
}

} // namespace
} // namespace tallymere
