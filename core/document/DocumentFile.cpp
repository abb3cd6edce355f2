/*
 * Turns the document record into a flat run of bytes and back, driven by one ordered table that
 * gives each field's name, kind and member pointer. The writer and the reader walk that same table
 * from first entry to last, so the position of a value alone says which field it belongs to.
 * Callers can also list the entries or look one up by name, and get views into the same static
 * table.
 */
#include "core/document/DocumentFile.h"

namespace tallymere {
namespace {

// Each maker takes the entry's name from the member's own spelling and fills just the pointer slot
// that matches the kind, leaving the other three null. Pointers to members of different types do
// not convert, so a double listed with TM_INT stops the build.
#define TM_INT(f)                                                                                  \
    DocumentField                                                                                  \
    {                                                                                              \
#f, DocumentFieldKind::Int, &CCorvaleDoc::f, nullptr, nullptr, nullptr                     \
    }
#define TM_DOUBLE(f)                                                                               \
    DocumentField                                                                                  \
    {                                                                                              \
#f, DocumentFieldKind::Double, nullptr, &CCorvaleDoc::f, nullptr, nullptr                  \
    }
#define TM_TIME(f)                                                                                 \
    DocumentField                                                                                  \
    {                                                                                              \
#f, DocumentFieldKind::Time, nullptr, nullptr, &CCorvaleDoc::f, nullptr                    \
    }
#define TM_TEXT(f)                                                                                 \
    DocumentField                                                                                  \
    {                                                                                              \
#f, DocumentFieldKind::Text, nullptr, nullptr, nullptr, &CCorvaleDoc::f                    \
    }

// The order is the file format: moving, inserting or removing an entry shifts what is read for
// those after it. Nothing in the bytes reveals such a change when the kinds agree; with
// mainInterest and mainPrincipal swapped, an existing file would load with the two figures
// exchanged.
constexpr DocumentField kFields[] = {
    TM_DOUBLE(mainInterest),
    TM_DOUBLE(mainPrincipal),
    TM_DOUBLE(mainPayment),
    TM_INT(mainTerm),
    TM_INT(age),
    TM_TEXT(name),
    TM_INT(gender),
    TM_INT(country),
    TM_INT(frequency),
    TM_DOUBLE(loanPrincipal),
    TM_DOUBLE(loanInterest),
    TM_INT(loanTerm),
    TM_DOUBLE(loanPayment),
    TM_TIME(today),
    TM_TIME(mortgageDate),
    TM_TIME(loanDate),
    TM_DOUBLE(bondInterest),
    TM_DOUBLE(bondCoupon),
    TM_DOUBLE(bondFace),
    TM_INT(bondFrequency),
    TM_INT(bondTerm),
    TM_INT(bondYears),
    TM_DOUBLE(laPrincipal1),
    TM_DOUBLE(laRebate1),
    TM_INT(laTerm1),
    TM_DOUBLE(laInterest1),
    TM_DOUBLE(laPrincipal2),
    TM_DOUBLE(laRebate2),
    TM_INT(laTerm2),
    TM_DOUBLE(laInterest2),
    TM_INT(laMode1),
    TM_INT(laMode2),
    TM_DOUBLE(addCost),
    TM_INT(penaltyMonths),
    TM_INT(paymentsMade),
    TM_TEXT(mortgagename),
    TM_TEXT(loanname),
    TM_TEXT(retirename),
    TM_DOUBLE(Current),
    TM_DOUBLE(Saved),
    TM_INT(ResYears),
    TM_DOUBLE(Residual),
    TM_INT(Years),
    TM_DOUBLE(Inflation),
    TM_DOUBLE(Return),
    TM_DOUBLE(Required),
    TM_DOUBLE(Totalrequired),
    TM_DOUBLE(UserInvestment),
    TM_DOUBLE(UserOtherincome),
    TM_DOUBLE(UserSalary),
    TM_DOUBLE(UserTotalincome),
    TM_DOUBLE(UserBoat),
    TM_DOUBLE(UserCar),
    TM_DOUBLE(UserHome),
    TM_DOUBLE(UserOtherassets),
    TM_DOUBLE(UserTotalassets),
    TM_DOUBLE(UserBoatdebt),
    TM_DOUBLE(UserCardebt),
    TM_DOUBLE(UserCreditcarddebt),
    TM_DOUBLE(UserHomedebt),
    TM_DOUBLE(UserNetworth),
    TM_DOUBLE(UserOtherdebt),
    TM_DOUBLE(UserTotaldebt),
    TM_DOUBLE(interest),
    TM_DOUBLE(interest2),
    TM_DOUBLE(interest3),
    TM_DOUBLE(interest4),
    TM_DOUBLE(amount2),
    TM_DOUBLE(amount3),
    TM_DOUBLE(amount4),
    TM_INT(years2),
    TM_INT(years3),
    TM_INT(years4),
    TM_DOUBLE(rate),
    TM_INT(period),
    TM_DOUBLE(fvifInterest),
    TM_DOUBLE(fvifAmount),
    TM_INT(fvifTerm),
    TM_DOUBLE(fvifaInterest),
    TM_DOUBLE(fvifaAmount),
    TM_INT(fvifaTerm),
    TM_DOUBLE(pvifInterest),
    TM_DOUBLE(pvifAmount),
    TM_INT(pvifTerm),
    TM_DOUBLE(pvifaInterest),
    TM_DOUBLE(pvifaAmount),
    TM_INT(pvifaTerm),
    TM_DOUBLE(aftertaxInterest),
    TM_DOUBLE(aftertaxRate),
    TM_DOUBLE(aftertaxinInterest),
    TM_DOUBLE(aftertaxinRate),
    TM_DOUBLE(aftertaxinInflation),
    TM_DOUBLE(ratereturnNominal),
    TM_DOUBLE(ratereturnInflation),
    TM_DOUBLE(sharePrice),
    TM_DOUBLE(dividend2),
};

#undef TM_INT
#undef TM_DOUBLE
#undef TM_TIME
#undef TM_TEXT

// Catches an entry added or dropped without the header's count being changed, but not two entries
// swapped.
static_assert(std::size(kFields) == kDocumentFieldCount);

} // namespace

std::span<const DocumentField> DocumentFileFields()
{
    return kFields;
}

// Linear scan for the whole name, case included: "interest" does not find interest2. The result
// points into the static table, so it stays valid and is not to be freed.
const DocumentField* FindDocumentField(std::string_view name)
{
    for (const auto& f : kFields) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

// Record members without a table entry, such as retireNote, are not written.
Bytes SerializeDocument(const CCorvaleDoc& doc)
{
    ByteWriter w;
    for (const auto& f : kFields) {
        // The kind selects the one member pointer that is set; following one of the null ones
        // would be undefined behaviour.
        switch (f.kind) {
        case DocumentFieldKind::Int:
            w.WriteInt32(doc.*f.intField);
            break;
        case DocumentFieldKind::Double:
            w.WriteDouble(doc.*f.doubleField);
            break;
        case DocumentFieldKind::Time:
            w.WriteTime(doc.*f.timeField);
            break;
        case DocumentFieldKind::Text:
            w.WriteText(doc.*f.textField);
            break;
        }
    }
    return w.take();
}

// Fields the table does not list keep their values from base, which itself stays unchanged.
std::optional<CCorvaleDoc> DeserializeDocument(const Bytes& bytes, const CCorvaleDoc& base)
{
    CCorvaleDoc doc = base;
    ByteReader r(bytes);
    for (const auto& f : kFields) {
        switch (f.kind) {
        case DocumentFieldKind::Int:
            doc.*f.intField = r.ReadInt32();
            break;
        case DocumentFieldKind::Double:
            doc.*f.doubleField = r.ReadDouble();
            break;
        case DocumentFieldKind::Time:
            doc.*f.timeField = r.ReadTime();
            break;
        case DocumentFieldKind::Text:
            doc.*f.textField = r.ReadText();
            break;
        }
        // Checked after every field, so reading stops at the first failure and the partly filled
        // copy is dropped instead of reaching the caller.
        if (!r.ok())
            return std::nullopt;
    }
    return doc;
}

} // namespace tallymere
