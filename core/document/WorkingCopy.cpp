/*
 * Expands one field table into plain member assignments, in both directions between the document
 * and the view's copy.
 */
#include "core/document/WorkingCopy.h"

namespace tallymere {

void SyncFromDocument(const CCorvaleDoc& doc, ViewWorkingCopy& work)
{
#define TM_COPY_IN(field) work.field = doc.field;
    TM_WORKING_COPY_FIELDS(TM_COPY_IN, TM_COPY_IN)
#undef TM_COPY_IN
}

void SyncToDocument(const ViewWorkingCopy& work, CCorvaleDoc& doc)
{
#define TM_COPY_BACK(field) doc.field = work.field;
// Expands to nothing, so the input-only fields keep the document's values.
#define TM_KEEP_DOCUMENTS(field)
    TM_WORKING_COPY_FIELDS(TM_COPY_BACK, TM_KEEP_DOCUMENTS)
#undef TM_KEEP_DOCUMENTS
#undef TM_COPY_BACK
}

} // namespace tallymere
