/*
 * Shows a document file as named fields, or writes one from first-run figures plus field=value
 * assignments. The handler parses its positionals once and takes one of two paths. Showing goes
 * from bytes to a document to one output field for each entry of the field table. Writing fills a
 * fresh document, applies the assignments in order, then serializes it and replaces the file.
 */
#include <ctime>
#include <limits>
#include <string>

#include "cli/Commands.h"
#include "cli/FileIo.h"
#include "core/document/DocumentFile.h"
#include "core/support/Dates.h"

namespace tallymere::cli {
namespace {

// The kind selects which member pointer of the table entry is followed, so kind and pointer must
// agree in the table.
JsonValue FieldValue(const CCorvaleDoc& doc, const DocumentField& f)
{
    switch (f.kind) {
    case DocumentFieldKind::Int:
        return doc.*f.intField;
    case DocumentFieldKind::Double:
        return doc.*f.doubleField;
    case DocumentFieldKind::Time:
        return doc.*f.timeField;
    case DocumentFieldKind::Text:
        return doc.*f.textField;
    }
    // Reached only when kind matches none of the four cases; the field then becomes a JSON null.
    return nullptr;
}

// A value that does not parse throws before its assignment, so the field keeps what it held.
void SetField(CCorvaleDoc& doc, const DocumentField& f, std::string_view value)
{
    switch (f.kind) {
    case DocumentFieldKind::Int:
        // The limits passed here make the narrowing cast lossless.
        doc.*f.intField = static_cast<std::int32_t>(IntegerArgument(value,
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        break;
    case DocumentFieldKind::Double:
        doc.*f.doubleField = NumberArgument(value);
        break;
    case DocumentFieldKind::Time:
        // The file holds unsigned 32-bit seconds.
        doc.*f.timeField = IntegerArgument(value, 0, std::numeric_limits<std::uint32_t>::max());
        break;
    case DocumentFieldKind::Text:
        doc.*f.textField = std::string(value);
        break;
    }
}

void Show(const std::string& path, Output& out)
{
    const Bytes bytes = ReadFileBytes(path);
    const auto doc = DeserializeDocument(bytes, CCorvaleDoc {});
    if (!doc)
        throw FileError(Quoted(path) + ": Unexpected file format.");
    for (const auto& f : DocumentFileFields())
        out.Field(f.name, FieldValue(*doc, f));
}

void Write(const RecordFileAction& action, Output& out)
{
    CCorvaleDoc doc;
    // The clock is read once so that the three dates are equal.
    const std::int64_t now = Now();
    doc.today = now;
    doc.mortgageDate = now;
    doc.loanDate = now;
    // Applied after the defaults and in order, so the last of a repeated field wins: loanDate=5
    // loanDate=9 leaves 9.
    for (const auto& [name, value] : action.assignments) {
        const DocumentField* f = FindDocumentField(name);
        if (!f)
            throw UsageError("unknown field " + Quoted(name));
        try {
            SetField(doc, *f, value);
        } catch (const UsageError& e) {
            // The parser's message does not name the field, so it is added here.
            throw UsageError(std::string(f->name) + ": " + e.what());
        }
    }
    // The target file is first touched after this, so a refused assignment leaves it as it was.
    const Bytes bytes = SerializeDocument(doc);
    WriteFileAtomically(action.path, bytes);
    ReportWrittenFile(action.path, bytes.size(), out);
}

void RunTmd(const Args& args, Output& out)
{
    const RecordFileAction action = ParseRecordFileAction(args);
    if (action.show)
        Show(action.path, out);
    else
        Write(action, out);
}

} // namespace

extern const Command kTmdCommand = { "tmd", "show or write a document file (.tmd)",
    ""
    "show prints every field of the document file as \"name: value\" in file order:\n"
    "numbers with 17 significant digits, dates as seconds since 1970, texts as UTF-8.\n"
    "With --json one object keyed by the field names.\n\n"
    "write writes a document file holding the program's first-run figures (today,\n"
    "mortgageDate and loanDate: now), with each field=value replacing one field\n"
    "(mainPrincipal=250000, name=Jane, loanDate=1767225600). The old file is\n"
    "replaced only once the new one is complete.",
    DeclareRecordFile, RunTmd };

} // namespace tallymere::cli
