/*
 * Copies a document into a working copy, changes one or both sides, copies back and checks whose
 * value each field ends up with. Both tests fill the copy first, so that the copy back carries
 * values that came from the document.
 */
#include "core/document/WorkingCopy.h"

#include <gtest/gtest.h>

using namespace tallymere;

TEST(WorkingCopy, ChangesComeBackButTheProfileFieldsStayTheDocuments)
{
    CCorvaleDoc doc;
    ViewWorkingCopy work;
    SyncFromDocument(doc, work);
    EXPECT_EQ(work.name, "New User");
    EXPECT_EQ(work.mainPrincipal, 150000);

    work.mortgagename = "House";
    work.bondTerm = 7;
    work.laInterest2 = 12.5;
    work.loanDate = 1700000000;
    // The copy back leaves out name, age and gender. Gender shows it most plainly: 11 is set here,
    // nothing changes the document's own, and it still reads 10 at the end.
    work.name = "Typed in a form";
    work.age = 99;
    work.gender = 11;
    // The profile sheet changed these in the document while the command ran.
    doc.name = "Jane";
    doc.age = 41;
    SyncToDocument(work, doc);

    EXPECT_EQ(doc.mortgagename, "House");
    EXPECT_EQ(doc.bondTerm, 7);
    EXPECT_EQ(doc.laInterest2, 12.5);
    EXPECT_EQ(doc.loanDate, 1700000000);
    EXPECT_EQ(doc.name, "Jane");
    EXPECT_EQ(doc.age, 41);
    EXPECT_EQ(doc.gender, 10);
}

TEST(WorkingCopy, FieldsOutsideItAreNeverTouched)
{
    CCorvaleDoc doc;
    ViewWorkingCopy work;
    SyncFromDocument(doc, work);
    doc.UserNetworth = 1234.5;
    doc.today = 42;
    SyncToDocument(work, doc);
    EXPECT_EQ(doc.UserNetworth, 1234.5);
    EXPECT_EQ(doc.today, 42);
}
