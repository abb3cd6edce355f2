/*
 * Pins the byte layout of a saved document and the rules for reading it back. A document with
 * fixed values is serialized, single offsets are compared with known values, and the bytes are
 * read into a new document on top of a base that supplies what the file does not hold. The tests
 * cover exact round trips, long names, cut-off input and surplus bytes.
 */
#include "core/document/DocumentFile.h"

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// Copies the bytes instead of casting the pointer, since an offset such as 652 is not a multiple
// of 8 and need not be aligned for a double.
double DoubleAt(const Bytes& b, std::size_t offset)
{
    double v;
    std::memcpy(&v, b.data() + offset, sizeof v); // the test machine is little-endian
    return v;
}

// Tests compare documents built by separate calls, so the three times get fixed values.
CCorvaleDoc DefaultDoc()
{
    CCorvaleDoc doc;
    doc.today = 1710512736;
    doc.mortgageDate = 1710512736;
    doc.loanDate = 1710512736;
    return doc;
}

TEST(DocumentFile, DefaultFileIs660BytesInFileOrder)
{
    const Bytes b = SerializeDocument(DefaultDoc());
    ASSERT_EQ(b.size(), 660u);
    EXPECT_EQ(DoubleAt(b, 0), 10.0); // mainInterest
    EXPECT_EQ(DoubleAt(b, 8), 150000.0); // mainPrincipal
    // name after three doubles and two ints
    EXPECT_EQ(b[32], 8);
    EXPECT_EQ(std::string(b.begin() + 33, b.begin() + 41), "New User");
    // mortgagename is entry 36: 16 doubles, 15 ints, 3 times and the name before it
    EXPECT_EQ(b[209], 10);
    EXPECT_EQ(std::string(b.begin() + 210, b.begin() + 220), "Mortgage 1");
    EXPECT_EQ(DoubleAt(b, 652), 4.0); // dividend2 last
    EXPECT_EQ(DocumentFileFields().size(), kDocumentFieldCount);
}

TEST(DocumentFile, RoundTripIsBitForBit)
{
    CCorvaleDoc doc = DefaultDoc();
    doc.UserNetworth = -2500.757;
    doc.mainPayment = -0.0;
    doc.Saved = 5e-324;
    doc.loanDate = 3000000000; // past 2038
    doc.age = -1;
    doc.name = "Zo\u00EB \u20AC \u0178";
    const Bytes b = SerializeDocument(doc);
    const auto back = DeserializeDocument(b, CCorvaleDoc {});
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, doc);
    // -0.0 compares equal to 0.0, so a lost sign has to be looked for separately.
    EXPECT_TRUE(std::signbit(back->mainPayment));
    EXPECT_EQ(SerializeDocument(*back), b);
}

TEST(DocumentFile, LongNamePrefixes)
{
    CCorvaleDoc doc = DefaultDoc();
    doc.name = std::string(300, 'n');
    const Bytes b = SerializeDocument(doc);
    // The 8 characters of the default name give way to 300, and the length prefix grows from one
    // byte to three: 0xFF, then 300 = 0x012C with the low byte first.
    ASSERT_EQ(b.size(), 660u - 8 + 300 + 2);
    EXPECT_EQ((Bytes(b.begin() + 32, b.begin() + 35)), (Bytes { 0xFF, 0x2C, 0x01 }));
    EXPECT_EQ(DeserializeDocument(b, CCorvaleDoc {})->name, doc.name);

    // 70000 no longer fits a 16-bit length, whose largest value is 65535.
    doc.name = std::string(70000, 'n');
    const auto back = DeserializeDocument(SerializeDocument(doc), CCorvaleDoc {});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, doc.name);
}

TEST(DocumentFile, OnlyACompleteReadIsReturned)
{
    CCorvaleDoc other = DefaultDoc();
    other.name = "Other";
    other.mainInterest = 3;
    const Bytes b = SerializeDocument(DefaultDoc());
    // Tries every shorter length from 0 to 659 bytes; even one missing byte at the end must give
    // no document, not one partly filled from the base.
    for (std::size_t n = 0; n < b.size(); ++n)
        ASSERT_FALSE(DeserializeDocument(Bytes(b.begin(), b.begin() + static_cast<long>(n)), other))
            << n;

    // Bytes after the last field are ignored, and nothing of the differing base may show in the
    // result.
    Bytes longer = b;
    longer.insert(longer.end(), { 1, 2, 3 });
    const auto back = DeserializeDocument(longer, other);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, DefaultDoc());
}

TEST(DocumentFile, FieldsNotInTheFileComeFromBase)
{
    CCorvaleDoc base = DefaultDoc();
    base.retireNote = "12,345.00";
    const auto back = DeserializeDocument(SerializeDocument(DefaultDoc()), base);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->retireNote, "12,345.00");
}

} // namespace
