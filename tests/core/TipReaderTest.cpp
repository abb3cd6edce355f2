#include "core/app/TipReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

using namespace tallymere;

namespace {

// The reader runs over a real file, as it does in the program: a string stream cannot
// seek past its end or within an empty text the way a file can.
class TipFile
{
public:
    explicit TipFile(const std::string& text)
    {
        // ctest runs each case in a process of its own, side by side: the process id
        // keeps their files apart.
        static int counter = 0;
        path = std::filesystem::temp_directory_path()
            / ("tm-tipreader-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)
                + ".txt");
        std::ofstream(path, std::ios::binary) << text;
        stream.open(path, std::ios::binary);
    }
    ~TipFile()
    {
        stream.close();
        std::filesystem::remove(path);
    }
    std::ifstream stream;

private:
    std::filesystem::path path;
};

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
    TipFile in("one\ntwo\nthree\n");
    TipReader r(in.stream);
    EXPECT_EQ(Tips(r, 4), (std::vector<std::string> { "one\n", "two\n", "three\n", "one\n" }));
}

TEST(TipReader, PositionResumesAfterTheLastTip)
{
    const std::string text = "one\ntwo\nthree\n";
    TipFile first(text);
    TipReader a(first.stream);
    a.Next();
    const std::int64_t pos = a.Position();
    EXPECT_EQ(pos, 4);
    TipFile second(text);
    TipReader b(second.stream);
    ASSERT_TRUE(b.Seek(pos));
    EXPECT_EQ(Tips(b, 3), (std::vector<std::string> { "two\n", "three\n", "one\n" }));
}

TEST(TipReader, SkippedLinesNeverShow)
{
    TipFile in("; a comment\n\tindented\n leading blank\n\n\r\nreal tip\r\n;last\n");
    TipReader r(in.stream);
    EXPECT_EQ(
        Tips(r, 3), (std::vector<std::string> { "real tip\r\n", "real tip\r\n", "real tip\r\n" }));
}

TEST(TipReader, NoTipAfterAWholePass)
{
    TipFile comments("; only\n\tcomments\n");
    TipReader r(comments.stream);
    ASSERT_TRUE(r.Seek(7)); // the indented line
    EXPECT_EQ(r.Next().status, TipReader::Status::NoTip);

    TipFile empty("");
    TipReader e(empty.stream);
    EXPECT_EQ(e.Next().status, TipReader::Status::NoTip);
}

TEST(TipReader, LastLineWithoutLineEnd)
{
    TipFile in("one\ntwo");
    TipReader r(in.stream);
    EXPECT_EQ(Tips(r, 3), (std::vector<std::string> { "one\n", "two", "one\n" }));
}

TEST(TipReader, LongLineIsCutAndItsTailSkipped)
{
    const std::string longLine = std::string(kMaxTipLine, 'a') + "TAIL";
    TipFile in(longLine + "\nnext\n");
    TipReader r(in.stream);
    const auto tips = Tips(r, 2);
    EXPECT_EQ(tips[0], std::string(kMaxTipLine, 'a') + "\n");
    EXPECT_EQ(tips[1], "next\n");
}

TEST(TipReader, Offsets)
{
    TipFile in("one\ntwo\n");
    TipReader r(in.stream);
    EXPECT_FALSE(r.Seek(-1));
    // Past the end is reachable and simply wraps.
    ASSERT_TRUE(r.Seek(1000));
    EXPECT_EQ(r.Next().tip, "one\n");
    // Inside a line the rest of that line is read, as a plain offset into the file is.
    ASSERT_TRUE(r.Seek(5));
    EXPECT_EQ(r.Next().tip, "wo\n");
    r.Next();
    r.Next();
    EXPECT_EQ(r.Position(), 8);
}

TEST(TipReader, TimeStampLikeCtime)
{
    // TZ=UTC under ctest; ctime pads the day of month to two places with a blank.
    EXPECT_EQ(TimeStampText(0), "Thu Jan  1 00:00:00 1970");
    EXPECT_EQ(TimeStampText(1700000000), "Tue Nov 14 22:13:20 2023");
}
