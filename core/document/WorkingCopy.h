#pragma once

#include <span>
#include <type_traits>

#include "core/document/CorvaleDoc.h"

namespace tallymere {

// The fields of the document the mortgage, loan, bond, loan-comparison, refinance,
// retirement and wizard commands work on, in the view's own copy: the lines of
// TM_DOCUMENT_FIELDS (DocumentFields.h) marked Both or In. Each line says whether its
// field is in the copy, so a field cannot be added to the document and forgotten here;
// and every table of a form that runs on the copy is checked at compile time to name
// only fields the copy holds (WorkingCopy.cpp).
//
// TM_WORKING_COPY_PICK_<copy>(both, in) names the macro a line of that kind expands to.
#define TM_WORKING_COPY_PICK_Both(both, in) both
#define TM_WORKING_COPY_PICK_In(both, in) in
#define TM_WORKING_COPY_PICK_No(both, in) TM_WORKING_COPY_NONE
#define TM_WORKING_COPY_NONE(member)

// Members have the document's types and names, so a command reads work.mainPrincipal as
// it would read doc.mainPrincipal.
struct ViewWorkingCopy
{
#define TM_WORKING_COPY_MEMBER(field) decltype(CCorvaleDoc::field) field {};
#define TM_WORKING_COPY_LINE(type, member, init, copy, tmd, kind, section, key)                    \
    TM_WORKING_COPY_PICK_##copy(TM_WORKING_COPY_MEMBER, TM_WORKING_COPY_MEMBER)(member)
    TM_DOCUMENT_FIELDS(TM_WORKING_COPY_LINE)
#undef TM_WORKING_COPY_LINE
#undef TM_WORKING_COPY_MEMBER
};

// The working copy's member for the document's field, nullptr for a field the copy does
// not hold: a field table's lines map the working copy as they map the document.
template <typename T> constexpr T* RecordField(ViewWorkingCopy& work, T CCorvaleDoc::*field)
{
#define TM_WORKING_COPY_FIND(name)                                                                 \
    if constexpr (std::is_same_v<decltype(CCorvaleDoc::name), T>) {                                \
        if (field == &CCorvaleDoc::name)                                                           \
            return &work.name;                                                                     \
    }
#define TM_WORKING_COPY_LINE(type, member, init, copy, tmd, kind, section, key)                    \
    TM_WORKING_COPY_PICK_##copy(TM_WORKING_COPY_FIND, TM_WORKING_COPY_FIND)(member)
    TM_DOCUMENT_FIELDS(TM_WORKING_COPY_LINE)
#undef TM_WORKING_COPY_LINE
#undef TM_WORKING_COPY_FIND
    return nullptr;
}
template <typename T> const T* RecordField(const ViewWorkingCopy& work, T CCorvaleDoc::*field)
{
    return RecordField(const_cast<ViewWorkingCopy&>(work), field);
}

// Whether the working copy holds the document's field (a null field: nothing to hold).
template <typename T> constexpr bool InWorkingCopy(T CCorvaleDoc::*field)
{
    if (!field)
        return true;
#define TM_WORKING_COPY_HAS(name)                                                                  \
    if constexpr (std::is_same_v<decltype(CCorvaleDoc::name), T>) {                                \
        if (field == &CCorvaleDoc::name)                                                           \
            return true;                                                                           \
    }
#define TM_WORKING_COPY_LINE(type, member, init, copy, tmd, kind, section, key)                    \
    TM_WORKING_COPY_PICK_##copy(TM_WORKING_COPY_HAS, TM_WORKING_COPY_HAS)(member)
    TM_DOCUMENT_FIELDS(TM_WORKING_COPY_LINE)
#undef TM_WORKING_COPY_LINE
#undef TM_WORKING_COPY_HAS
    return false;
}

// Whether every document member a field table names is in the working copy: a form that
// runs on the copy would otherwise never see the figure, and never give it back.
template <typename Line> constexpr bool TableInWorkingCopy(std::span<const Line> table)
{
    for (const Line& f : table) {
        if (!InWorkingCopy(f.docNumber) || !InWorkingCopy(f.docInteger)
            || !InWorkingCopy(f.docText))
            return false;
    }
    return true;
}

// Document to working copy: every field of the table.
void SyncFromDocument(const CCorvaleDoc& doc, ViewWorkingCopy& work);
// Working copy to document: every field but name, age and gender.
void SyncToDocument(const ViewWorkingCopy& work, CCorvaleDoc& doc);

} // namespace tallymere
