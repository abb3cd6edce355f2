/*
 * Turns sheets of cells into the bytes of an xlsx workbook. The writing library is loaded at run
 * time, so the program starts without it and only the export reports its absence. The library
 * writes to a file, so each call makes a private temporary folder, has the workbook written there,
 * reads it back and removes both. Failures at any of these steps come back as a translated or
 * library message through the error pointer.
 */
#include "ui/platform/services/Spreadsheet.h"

#include "core/support/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <atomic>

namespace tallymere {
namespace {

// A workbook of more than this is no grid of ours.
constexpr std::uint64_t kMaxWorkbookBytes = 256 * 1024 * 1024;

// The library's functions, looked up once on first use; their types from its header.
struct XlsxLibrary
{
    // Taking the type with decltype does not call or link the function, so the header is needed at
    // build time but the library is not.
    decltype(&workbook_new) newBook = nullptr;
    decltype(&workbook_add_worksheet) addSheet = nullptr;
    decltype(&workbook_add_format) addFormat = nullptr;
    decltype(&workbook_close) close = nullptr;
    decltype(&format_set_num_format) setNumberFormat = nullptr;
    decltype(&format_set_bold) setBold = nullptr;
    decltype(&worksheet_write_string) writeText = nullptr;
    decltype(&worksheet_write_number) writeNumber = nullptr;
    decltype(&worksheet_set_column) setColumn = nullptr;
    decltype(&lxw_strerror) errorText = nullptr;

    bool ok() const
    {
        return newBook && addSheet && addFormat && close && setNumberFormat && setBold && writeText
            && writeNumber && setColumn && errorText;
    }
};

const XlsxLibrary* Library()
{
    // A static's initializer runs once even when threads arrive together, and a failed load is
    // remembered until the program ends. The handle is not closed, as the pointers stay in use.
    static const XlsxLibrary library = [] {
        XlsxLibrary l;
        void* handle = dlopen("libxlsxwriter.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return l;
        // Casts each symbol to the type of the member it fills. A name the library lacks leaves
        // null there, and then ok() fails and the whole library counts as absent.
        const auto find = [handle](auto& f, const char* name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(handle, name));
        };
        find(l.newBook, "workbook_new");
        find(l.addSheet, "workbook_add_worksheet");
        find(l.addFormat, "workbook_add_format");
        find(l.close, "workbook_close");
        find(l.setNumberFormat, "format_set_num_format");
        find(l.setBold, "format_set_bold");
        find(l.writeText, "worksheet_write_string");
        find(l.writeNumber, "worksheet_write_number");
        find(l.setColumn, "worksheet_set_column");
        find(l.errorText, "lxw_strerror");
        return l;
    }();
    return library.ok() ? &library : nullptr;
}

// Drops the characters Excel forbids in sheet names and keeps at most 31, its limit. "Q1/Q2:
// [net]" becomes "Q1Q2 net"; a name with nothing left at index 2 becomes "Sheet3".
QString SheetName(const QString& name, int index)
{
    QString clean;
    for (QChar c : name) {
        if (!QStringLiteral("[]:*?/\\").contains(c))
            clean += c;
    }
    // Trimmed after the cut, since cutting can leave a space at the end.
    clean = clean.left(31).trimmed();
    return clean.isEmpty() ? QStringLiteral("Sheet%1").arg(index + 1) : clean;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("Spreadsheet", text);
}

// Writes the sheets to the file path; empty when done, else what went wrong.
QString WriteWorkbook(
    const XlsxLibrary& x, const std::vector<Sheet>& sheets, const QByteArray& path)
{
    lxw_workbook* book = x.newBook(path.constData());
    if (!book)
        return Tr("The workbook could not be started.");
    lxw_format* bold = x.addFormat(book);
    x.setBold(bold);
    // The index is the number of decimals shown, so the order must match the three formats set
    // below.
    lxw_format* number[3] = { x.addFormat(book), x.addFormat(book), x.addFormat(book) };
    x.setNumberFormat(number[0], "#,##0");
    x.setNumberFormat(number[1], "#,##0.0");
    x.setNumberFormat(number[2], "#,##0.00");
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const Sheet& sheet = sheets[s];
        const QByteArray name = SheetName(sheet.name, static_cast<int>(s)).toUtf8();
        lxw_worksheet* ws = x.addSheet(book, name.constData());
        if (!ws)
            continue;
        // First and last column are the same, so each width applies to one column.
        for (std::size_t c = 0; c < sheet.columnWidths.size(); ++c)
            x.setColumn(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                sheet.columnWidths[c], nullptr);
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const auto row = static_cast<lxw_row_t>(r);
            for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
                const SheetCell& cell = sheet.rows[r][c];
                const auto col = static_cast<lxw_col_t>(c);
                if (const auto* text = std::get_if<QString>(&cell.value)) {
                    const QByteArray utf8 = text->toUtf8();
                    x.writeText(ws, row, col, utf8.constData(), cell.heading ? bold : nullptr);
                } else if (const auto* v = std::get_if<double>(&cell.value)) {
                    // Decimals outside 0 to 2 are brought to the nearest end, so 5 uses the
                    // two-decimal format. Only the display is rounded; the cell holds the full
                    // value.
                    x.writeNumber(ws, row, col, *v, number[std::clamp(cell.decimals, 0, 2)]);
                }
            }
        }
    }
    // Closing is what assembles and writes the file, so a full disk shows up here. It also frees
    // the book with its sheets and formats; none of them may be used afterwards.
    const lxw_error error = x.close(book);
    if (error != LXW_NO_ERROR)
        return QString::fromUtf8(x.errorText(error));
    return {};
}

} // namespace

// The error pointer must not be null: it is written on each failure, and left untouched on
// success.
std::optional<Bytes> WorkbookBytes(const std::vector<Sheet>& sheets, QString* error)
{
    const XlsxLibrary* x = Library();
    if (!x) {
        *error = Tr("Spreadsheets cannot be written: the library libxlsxwriter is not installed.");
        return std::nullopt;
    }
    // With the process id, the counter gives each call its own folder, also across threads:
    // process 4321 uses "tallymere-xlsx-4321-0", then "tallymere-xlsx-4321-1".
    static std::atomic<int> serial { 0 };
    const QString folder
        = QDir(QDir::tempPath())
              .filePath(
                  QStringLiteral("tallymere-xlsx-%1-%2").arg(getpid()).arg(serial.fetch_add(1)));
    const std::string folderPath = QFile::encodeName(folder).toStdString();
    if (!MakeOrCheckPrivateFolder(folderPath)) {
        *error = Tr("The folder %1 could not be made.").arg(folder);
        return std::nullopt;
    }
    const QByteArray book = QFile::encodeName(folder + QStringLiteral("/book.xlsx"));
    const QString written = WriteWorkbook(*x, sheets, book);
    Bytes bytes;
    // The file is read only if writing succeeded, and before the removal below, which runs either
    // way so that a failed export cleans up too.
    const bool read = written.isEmpty()
        && ReadRegularFile(book.toStdString(), kMaxWorkbookBytes, bytes, LinkRule::Refuse).ok();
    ::unlink(book.constData());
    ::rmdir(folderPath.c_str());
    // An empty message from the writer means the reading failed; otherwise the writer's own
    // message is passed on.
    if (!read) {
        *error = written.isEmpty() ? Tr("The workbook could not be read back.") : written;
        return std::nullopt;
    }
    return bytes;
}

} // namespace tallymere
