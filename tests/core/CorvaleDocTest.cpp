#include "core/document/CorvaleDoc.h"

#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "core/document/DocumentFile.h"
#include "core/document/StoreLayout.h"
#include "core/document/StoreText.h"
#include "core/document/WorkingCopy.h"
#include "core/support/Dates.h"

using namespace tallymere;

namespace {

// 2024-03-15 14:25:36 UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kNow = 1710512736;

// Records the order of writes.
class RecordingStore : public MemoryConfigStore
{
public:
    void WriteInt(std::string_view section, std::string_view key, std::int32_t value) override
    {
        order.push_back(std::string(section) + "/" + std::string(key));
        MemoryConfigStore::WriteInt(section, key, value);
    }
    void WriteText(std::string_view section, std::string_view key, std::string_view value) override
    {
        order.push_back(std::string(section) + "/" + std::string(key));
        MemoryConfigStore::WriteText(section, key, value);
    }
    std::vector<std::string> order;
};

struct WriteCase
{
    const char* name;
    double value;
    const char* text;
};

// Rows from the store's worked examples, then the edges of the form.
const WriteCase kWriteCases[] = {
    { "Principal", 150000, "15000000" },
    { "HalfUpAtTheCent", 10.125, "1013" },
    { "FiveHundredths", 0.05, "5" },
    { "NegativeGetsMinus", -1234.5, "-123450" },
    { "NegativeNetWorth", -2500.75, "-250075" },
    { "Zero", 0.0, "00" },
    { "NegativeZero", -0.0, "00" },
    { "RoundsToZero", 0.004, "" },
    { "NegativeRoundsToZero", -0.004, "" },
    { "RoundsUpToOneCent", 0.005, "1" },
    { "SeventeenDigitsFirst", 0.995, "100" },
    { "NaNReadsAsDefault", std::nan(""), "error" },
    { "InfinityReadsAsDefault", std::numeric_limits<double>::infinity(), "error" },
    { "MinusInfinityReadsAsDefault", -std::numeric_limits<double>::infinity(), "error" },
};

class StoreMoneyWrite : public testing::TestWithParam<WriteCase>
{
};

TEST_P(StoreMoneyWrite, Text)
{
    EXPECT_EQ(StoreMoneyText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreMoneyWrite, testing::ValuesIn(kWriteCases),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadCase
{
    const char* name;
    const char* text;
    double value; // with a fallback of 77
};

const ReadCase kReadCases[] = {
    { "NegativeNetWorth", "-250075", -2500.75 },
    { "HalfUpAtTheCent", "1013", 10.13 },
    { "DigitsLetterDigits", "12a34", 0.12 },
    { "MissingKey", "error", 77 },
    { "ErrorIsCaseSensitive", "ERROR", 0 },
    { "Empty", "", 0 },
    { "LeadingBlanks", "  5", 0.05 },
    { "FractionKept", "12.5", 0.125 },
    { "NaNText", "nan", 77 },
    { "OverflowingText", "1e999", 77 },
};

class StoreMoneyRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(StoreMoneyRead, Value)
{
    EXPECT_EQ(ReadStoreMoneyText(GetParam().text, 77), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreMoneyRead, testing::ValuesIn(kReadCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreMoney, HugeValueKeepsItsDigits)
{
    const std::string text = StoreMoneyText(1e300);
    EXPECT_EQ(text.size(), 303u);
    EXPECT_EQ(text.substr(0, 17), "10000000000000001"); // 1e300 is 1.00000000000000005e300
    EXPECT_EQ(text.find_first_not_of('0', 17), std::string::npos);
}

TEST(Settings, EmptyStoreGivesEveryDefault)
{
    MemoryConfigStore store;
    CCorvaleDoc doc;
    doc.name = "changed";
    doc.mainPrincipal = 1;
    doc.age = 99;
    LoadSettings(doc, store, kNow);
    CCorvaleDoc expected;
    expected.mortgageDate = kNow;
    expected.loanDate = kNow;
    EXPECT_EQ(doc, expected);
    EXPECT_EQ(doc.name, "New User");
    EXPECT_EQ(doc.mortgagename, "Mortgage 1");
}

TEST(Settings, SaveWritesEveryKeyAndFirst)
{
    RecordingStore store;
    CCorvaleDoc doc;
    doc.mortgageDate = kNow;
    doc.loanDate = FromLocal(2031, 12, 31, 8, 0, 0).value();
    SaveSettings(doc, store);

    // Every key of the layout (a date as its three keys; Main/first among them), each
    // written once.
    std::size_t keys = 0;
    for (const StoreKey& k : DocumentStoreKeys())
        keys += k.kind == StoreKind::Date ? 3 : 1;
    EXPECT_EQ(store.size(), keys);
    EXPECT_EQ(store.order.size(), keys);
    EXPECT_EQ(store.ReadInt("main", "first"), 1); // written as Main/first
    EXPECT_EQ(store.ReadText("Principal", "mainPrincipal"), "15000000");
    EXPECT_EQ(store.ReadText("tools", "aftertaxRate"), "4500");
    EXPECT_EQ(store.ReadText("user", "UserNetworth"), "00");
    EXPECT_EQ(store.ReadInt("frequency", "bondFrequency"), 16);
    EXPECT_EQ(store.ReadText("name", "mortgagename"), "Mortgage 1");
    EXPECT_EQ(store.ReadInt("time", "myear"), 2024);
    EXPECT_EQ(store.ReadInt("time", "mmonth"), 3);
    EXPECT_EQ(store.ReadInt("time", "mday"), 15);
    EXPECT_EQ(store.ReadInt("time", "lyear"), 2031);
    EXPECT_EQ(store.ReadInt("time", "lmonth"), 12);
    EXPECT_EQ(store.ReadInt("time", "lday"), 31);

    // Anchors of the write order: tool terms first, Main/first after the tool amounts,
    // the date parts last.
    EXPECT_EQ(store.order.front(), "tools/fvifTerm");
    EXPECT_EQ(store.order[21], "Main/first");
    EXPECT_EQ(std::vector<std::string>(store.order.end() - 6, store.order.end()),
        (std::vector<std::string> {
            "time/myear", "time/mmonth", "time/mday", "time/lyear", "time/lmonth", "time/lday" }));
    // Every key in the layout's order (a date as its three keys).
    std::vector<std::string> layout;
    for (const StoreKey& k : DocumentStoreKeys()) {
        layout.push_back(std::string(k.section) + "/" + k.key);
        if (k.kind == StoreKind::Date) {
            layout.push_back(std::string(k.section) + "/" + k.monthKey);
            layout.push_back(std::string(k.section) + "/" + k.dayKey);
        }
    }
    EXPECT_EQ(store.order, layout);

    // Every key read back gives the figures again.
    CCorvaleDoc back;
    LoadSettings(back, store, kNow);
    CCorvaleDoc expected = doc;
    expected.loanDate = FromLocal(2031, 12, 31, 14, 25, 36).value(); // now's time of day
    EXPECT_EQ(back, expected);
}

TEST(Settings, FiguresSurviveARestartRoundedToTheCent)
{
    MemoryConfigStore store;
    CCorvaleDoc doc;
    doc.UserNetworth = -2500.75;
    doc.mainInterest = 10.125;
    doc.mainPrincipal = 123456.789;
    doc.name = "Zo\u00EB \u20AC";
    doc.bondFrequency = -7;
    doc.Saved = std::nan("");
    SaveSettings(doc, store);
    EXPECT_EQ(store.ReadText("USER", "usernetworth"), "-250075");
    CCorvaleDoc back;
    LoadSettings(back, store, kNow);
    EXPECT_EQ(back.UserNetworth, -2500.75);
    EXPECT_EQ(back.mainInterest, 10.13);
    EXPECT_EQ(back.mainPrincipal, 12345679 * 0.01); // the reading multiplies by 0.01
    EXPECT_EQ(back.name, doc.name);
    EXPECT_EQ(back.bondFrequency, -7);
    EXPECT_EQ(back.Saved, 0); // the record's default
}

TEST(Settings, StoredDatesTakeNowsTimeOfDay)
{
    MemoryConfigStore store;
    store.WriteInt("time", "myear", 2001);
    store.WriteInt("time", "mmonth", 9);
    store.WriteInt("time", "mday", 30);
    // Not a calendar date, and one with the year missing: both fall back to now.
    store.WriteInt("TIME", "LYEAR", 2023);
    store.WriteInt("time", "lmonth", 2);
    store.WriteInt("time", "lday", 29);
    CCorvaleDoc doc;
    LoadSettings(doc, store, kNow);
    EXPECT_EQ(doc.mortgageDate, FromLocal(2001, 9, 30, 14, 25, 36).value());
    EXPECT_EQ(doc.loanDate, kNow);

    MemoryConfigStore noYear;
    noYear.WriteInt("time", "mmonth", 5);
    LoadSettings(doc, noYear, kNow);
    EXPECT_EQ(doc.mortgageDate, kNow);
}

TEST(Settings, KeyOfTheOtherKindGivesTheDefault)
{
    MemoryConfigStore store;
    store.WriteText("age", "age", "45");
    store.WriteInt("Principal", "mainPrincipal", 5);
    store.WriteText("Interest", "mainInterest", "error");
    CCorvaleDoc doc;
    LoadSettings(doc, store, kNow);
    EXPECT_EQ(doc.age, 30);
    EXPECT_EQ(doc.mainPrincipal, 150000);
    EXPECT_EQ(doc.mainInterest, 10);
}

} // namespace

namespace {

// Every entry of the document file given its own value, distinct from every default and
// from every other entry's, and exact in whole hundredths so the store keeps it.
CCorvaleDoc EveryFieldDistinct()
{
    CCorvaleDoc doc;
    int n = 0;
    for (const DocumentField& f : DocumentFileFields()) {
        ++n;
        switch (f.kind) {
        case DocumentFieldKind::Int:
            doc.*f.intField = 1000 + n;
            break;
        case DocumentFieldKind::Double:
            doc.*f.doubleField = 2000 + n + 0.25;
            break;
        case DocumentFieldKind::Time:
            // Day n of 2001 at kNow's time of day, which the store's dates take.
            doc.*f.timeField = FromLocal(2001, 1, n, 14, 25, 36).value();
            break;
        case DocumentFieldKind::Text:
            doc.*f.textField = "text " + std::to_string(n);
            break;
        }
    }
    return doc;
}

} // namespace

// A key read into the wrong field, or a field the table leaves out, shows as one field
// that does not come back.
TEST(Settings, EveryStoredFieldComesBackThroughTheStore)
{
    const CCorvaleDoc saved = EveryFieldDistinct();
    MemoryConfigStore store;
    SaveSettings(saved, store);
    CCorvaleDoc loaded;
    LoadSettings(loaded, store, kNow);
    for (const DocumentField& f : DocumentFileFields()) {
        if (f.name == "today") // not stored: the view sets it at every start
            continue;
        switch (f.kind) {
        case DocumentFieldKind::Int:
            EXPECT_EQ(loaded.*f.intField, saved.*f.intField) << f.name;
            break;
        case DocumentFieldKind::Double:
            EXPECT_EQ(loaded.*f.doubleField, saved.*f.doubleField) << f.name;
            break;
        case DocumentFieldKind::Time:
            EXPECT_EQ(loaded.*f.timeField, saved.*f.timeField) << f.name;
            break;
        case DocumentFieldKind::Text:
            EXPECT_EQ(loaded.*f.textField, saved.*f.textField) << f.name;
            break;
        }
    }
    // Each stored key names a field once, so no two keys share a field.
    std::set<std::string> keys;
    for (const StoreKey& k : DocumentStoreKeys())
        EXPECT_TRUE(keys.insert(FoldCase(k.section) + "/" + FoldCase(k.key)).second) << k.key;
}

// The working copy gives back the mortgage, loan, bond, loan comparison, refinance and
// retirement fields, the titles and the start dates, and nothing else: name, age and
// gender belong to the profile sheet, the tools and savings to their forms.
TEST(WorkingCopy, EveryFieldGoesThereAndBack)
{
    const std::set<std::string_view> comesBack = { "mortgagename", "loanname", "retirename",
        "frequency", "mainTerm", "mainPrincipal", "mainInterest", "mainPayment", "loanPayment",
        "loanPrincipal", "loanInterest", "loanTerm", "country", "bondInterest", "bondCoupon",
        "bondFace", "bondFrequency", "bondTerm", "bondYears", "laPrincipal1", "laRebate1",
        "laTerm1", "laInterest1", "laPrincipal2", "laRebate2", "laTerm2", "laInterest2", "laMode1",
        "laMode2", "addCost", "penaltyMonths", "paymentsMade", "Current", "Saved", "ResYears",
        "Residual", "Years", "Inflation", "Return", "Required", "Totalrequired", "mortgageDate",
        "loanDate" };
    const CCorvaleDoc distinct = EveryFieldDistinct();
    ViewWorkingCopy work;
    SyncFromDocument(distinct, work);
    EXPECT_EQ(work.name, distinct.name);
    EXPECT_EQ(work.gender, distinct.gender);
    const CCorvaleDoc fresh;
    CCorvaleDoc back;
    SyncToDocument(work, back);
    for (const DocumentField& f : DocumentFileFields()) {
        const CCorvaleDoc& expected = comesBack.count(f.name) ? distinct : fresh;
        switch (f.kind) {
        case DocumentFieldKind::Int:
            EXPECT_EQ(back.*f.intField, expected.*f.intField) << f.name;
            break;
        case DocumentFieldKind::Double:
            EXPECT_EQ(back.*f.doubleField, expected.*f.doubleField) << f.name;
            break;
        case DocumentFieldKind::Time:
            EXPECT_EQ(back.*f.timeField, expected.*f.timeField) << f.name;
            break;
        case DocumentFieldKind::Text:
            EXPECT_EQ(back.*f.textField, expected.*f.textField) << f.name;
            break;
        }
    }
}
