/*
 * Drives a reader that hands out tips from a text line by line and goes back to the start when it
 * runs off the end. Position is the offset where the next read begins, and Seek takes it in
 * another reader to carry on from there. Lines that begin with a semicolon, blank, tab or line end
 * are passed over, and a whole pass without a tip gives NoTip.
 */
#include "core/app/TipReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tallymere;

namespace {

std::vector<std::string> Tips(TipReader& r, int n)
{
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        const TipReader::Result res = r.Next();
        out.push_back(res.status == TipReader::Status::Tip ? res.tip : "<none>");
    }
    return out;
}

} // namespace

TEST(TipReader, ThreeTipsWrapAround)
{
    const std::string in = "one\ntwo\nthree\n";
    TipReader r(in);
    EXPECT_EQ(Tips(r, 4), (std::vector<std::string> { "one\n", "two\n", "three\n", "one\n" }));
}

TEST(TipReader, PositionResumesAfterTheLastTip)
{
    const std::string text = "one\ntwo\nthree\n";
    TipReader a(text);
    a.Next();
    const std::int64_t pos = a.Position();
    EXPECT_EQ(pos, 4);
    TipReader b(text);
    ASSERT_TRUE(b.Seek(pos));
    EXPECT_EQ(Tips(b, 3), (std::vector<std::string> { "two\n", "three\n", "one\n" }));
}

TEST(TipReader, SkippedLinesNeverShow)
{
    const std::string in = "; a comment\n\tindented\n leading blank\n\n\r\nreal tip\r\n;last\n";
    TipReader r(in);
    // Asking three times also shows that a lone tip comes round again instead of giving NoTip.
    EXPECT_EQ(
        Tips(r, 3), (std::vector<std::string> { "real tip\r\n", "real tip\r\n", "real tip\r\n" }));
}

TEST(TipReader, NoTipAfterAWholePass)
{
    const std::string comments = "; only\n\tcomments\n";
    TipReader r(comments);
    // Starting in mid-text, the search has to wrap once and still come to an end.
    ASSERT_TRUE(r.Seek(7)); // the indented line
    EXPECT_EQ(r.Next().status, TipReader::Status::NoTip);

    TipReader e("");
    EXPECT_EQ(e.Next().status, TipReader::Status::NoTip);
}

TEST(TipReader, LastLineWithoutLineEnd)
{
    const std::string in = "one\ntwo";
    TipReader r(in);
    EXPECT_EQ(Tips(r, 3), (std::vector<std::string> { "one\n", "two", "one\n" }));
}

TEST(TipReader, LongLineIsCutAndItsTailSkipped)
{
    const std::string longLine = std::string(kMaxTipLine, 'a') + "TAIL";
    const std::string in = longLine + "\nnext\n";
    TipReader r(in);
    const auto tips = Tips(r, 2);
    // The cut tip gets a line end of its own.
    EXPECT_EQ(tips[0], std::string(kMaxTipLine, 'a') + "\n");
    EXPECT_EQ(tips[1], "next\n");
}

TEST(TipReader, Offsets)
{
    const std::string in = "one\ntwo\n";
    TipReader r(in);
    EXPECT_FALSE(r.Seek(-1));
    // Past the end is reachable and simply wraps.
    ASSERT_TRUE(r.Seek(1000));
    EXPECT_EQ(r.Next().tip, "one\n");
    // Inside a line the rest of that line is read, as a plain offset into the file is.
    ASSERT_TRUE(r.Seek(5));
    EXPECT_EQ(r.Next().tip, "wo\n");
    r.Next();
    r.Next();
    // The two reads gave "one" (position 4) and "two" (position 8): the position stays at the end,
    // and wrapping waits for the next read.
    EXPECT_EQ(r.Position(), 8);
}

TEST(TipReader, TimeStampLikeCtime)
{
    // TZ=UTC under ctest; ctime pads the day of month to two places with a blank.
    EXPECT_EQ(TimeStampText(0), "Thu Jan  1 00:00:00 1970");
    EXPECT_EQ(TimeStampText(1700000000), "Tue Nov 14 22:13:20 2023");
}
