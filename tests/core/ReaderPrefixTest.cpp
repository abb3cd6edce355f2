#include "core/document/CorvaleDoc.h"
#include "core/mortgage/MortgageFile.h"
#include "core/retirement/RetirementFile.h"
#include "core/retirement/RetirementModel.h"

#include <string>

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// Every kind of file the program reads, cut at every offset of a default file and of one
// with a long text (past 255 characters, so its length takes the three-byte prefix): no
// cut is read, so the caller reports "Unexpected file format." and the target it reads
// into stays as it was. A new reader is one more row.
struct ReaderRow
{
    const char* name;
    Bytes (*defaultFile)();
    Bytes (*longTextFile)();
    // Reads file into a target that holds figures of its own, as the program does (the
    // target changes only on a complete read); true when it was read. after receives the
    // target as its file bytes, so a change anywhere shows.
    bool (*read)(const Bytes& file, Bytes& after);
};

constexpr std::int64_t kStart = 1710512736;
const std::string kLongText(300, 'L');

CCorvaleDoc FirstRunDocument()
{
    CCorvaleDoc doc;
    doc.today = doc.mortgageDate = doc.loanDate = kStart;
    return doc;
}

bool ReadDocument(const Bytes& file, Bytes& after)
{
    CCorvaleDoc target = FirstRunDocument();
    target.name = "Target";
    target.mainPrincipal = 1234.5;
    const auto read = DeserializeDocument(file, target);
    if (read)
        target = *read;
    after = SerializeDocument(target);
    return read.has_value();
}

// A new mortgage's and a new loan's first figures.
MortgageRecord NewMortgage()
{
    return { 7, 150000, 10, 25, 1000, kStart, "Mortgage 1", true };
}
MortgageRecord NewLoan()
{
    return { 7, 15000, 12, 5, 300, kStart, "Loan 1", false };
}

bool ReadMortgage(const Bytes& file, Bytes& after)
{
    MortgageRecord target { 5, 1, 2, 3, 4, 5, "Target", false };
    const auto read = ReadMortgageRecord(file);
    if (read)
        target = *read;
    after = WriteMortgageRecord(target);
    return read.has_value();
}

// A new document's plan, as the planner saves it.
RetirementPlan FirstRunPlan()
{
    RetirementModel model;
    const RetirementDisplay d = model.Open({}, kStart, 30);
    return model.SavePlan(
        { d.planName, d.currentIncomeText, d.requiredPercentText, d.currentSavedText,
            d.inflationText, d.returnText, d.residualText, d.yearsToRetirement, d.residualYears });
}

bool ReadPlan(const Bytes& file, Bytes& after)
{
    RetirementPlan target;
    target.planName = "Target";
    target.currentIncome = 1234.5;
    const auto read = ReadRetirementPlan(file);
    if (read)
        target = *read;
    after = WriteRetirementPlan(target);
    return read.has_value();
}

const ReaderRow kReaders[] = {
    { "DocumentTmd", [] { return SerializeDocument(FirstRunDocument()); },
        [] {
            CCorvaleDoc doc = FirstRunDocument();
            doc.name = kLongText;
            return SerializeDocument(doc);
        },
        ReadDocument },
    { "MortgageMtg", [] { return WriteMortgageRecord(NewMortgage()); },
        [] {
            MortgageRecord r = NewMortgage();
            r.title = kLongText;
            return WriteMortgageRecord(r);
        },
        ReadMortgage },
    { "LoanLon", [] { return WriteMortgageRecord(NewLoan()); },
        [] {
            MortgageRecord r = NewLoan();
            r.title = kLongText;
            return WriteMortgageRecord(r);
        },
        ReadMortgage },
    { "RetirementRet", [] { return WriteRetirementPlan(FirstRunPlan()); },
        [] {
            RetirementPlan p = FirstRunPlan();
            p.planName = kLongText;
            return WriteRetirementPlan(p);
        },
        ReadPlan },
};

class ReaderPrefix : public testing::TestWithParam<ReaderRow>
{
};

TEST_P(ReaderPrefix, NoCutFileIsReadAndTheTargetStays)
{
    const ReaderRow& row = GetParam();
    Bytes untouched;
    ASSERT_FALSE(row.read({}, untouched));
    for (const auto& [kind, file] : { std::pair { "default", row.defaultFile() },
             std::pair { "long text", row.longTextFile() } }) {
        // The whole file reads (and so changes the target): the cuts below are real ones.
        Bytes whole;
        ASSERT_TRUE(row.read(file, whole)) << kind;
        ASSERT_NE(whole, untouched) << kind;
        for (std::size_t n = 0; n < file.size(); ++n) {
            Bytes after;
            const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
            ASSERT_FALSE(row.read(cut, after)) << kind << " file cut to " << n << " bytes";
            ASSERT_EQ(after, untouched) << kind << " file cut to " << n << " bytes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderPrefix, testing::ValuesIn(kReaders),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
