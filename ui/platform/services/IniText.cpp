#include "ui/platform/services/IniText.h"

#include <QSet>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace tallymere {

namespace {

bool IsPlainNameChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'_' || c == u'-' || c == u'.';
}

int UpperHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Reads count upper-case hex digits at text[at]; -1 when they are not.
int UpperHex(QByteArrayView text, qsizetype at, int count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = UpperHexDigit(text[at + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// A section or key name as QSettings escapes it: letters, digits, "_", "-" and "." as
// they are, %XX for any other character up to U+00FF, %UXXXX beyond ("/" would be "\",
// a nested name, which is not read here). Only that spelling is taken, so what is read
// here is what QSettings reads.
bool UnescapeName(QByteArrayView raw, QString& name)
{
    if (raw.isEmpty())
        return false;
    name.clear();
    name.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size();) {
        const char c = raw[i];
        if (IsPlainNameChar(static_cast<unsigned char>(c))) {
            name += QLatin1Char(c);
            ++i;
            continue;
        }
        if (c != '%')
            return false;
        int code = -1;
        if (i + 1 < raw.size() && raw[i + 1] == 'U') {
            code = UpperHex(raw, i + 2, 4);
            if (code <= 0xFF)
                return false;
            i += 6;
        } else {
            code = UpperHex(raw, i + 1, 2);
            if (code < 0 || code == '/' || IsPlainNameChar(static_cast<char16_t>(code)))
                return false;
            i += 3;
        }
        name += QChar(static_cast<char16_t>(code));
    }
    return true;
}

// A value as QSettings writes a text: quoted as a whole or not at all, with the named
// escapes, no control character, and UTF-8 beyond ASCII. An unquoted value has no
// space at either end (QSettings would trim it) and none of ; = (a comment). One with
// commas ("a, b, c", typed by hand) is a list to QSettings: it is kept here as the text
// the line holds, byte for byte, so a save keeps it (written back quoted, as QSettings
// writes that text). An empty part ("a,,b", "a,"), a part starting with "@" or an escape
// is left to QSettings.
bool UnescapeValue(QByteArrayView raw, QString& value)
{
    const bool quoted = raw.size() >= 2 && raw.front() == '"' && raw.back() == '"';
    const QByteArrayView body = quoted ? raw.sliced(1, raw.size() - 2) : raw;
    if (!quoted && !body.isEmpty() && (body.front() == ' ' || body.back() == ' '))
        return false;
    QByteArray unescaped;
    bool escaped = false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const auto c = static_cast<unsigned char>(body[i]);
        if (c < 0x20 || c == 0x7F || c == '"')
            return false;
        if (!quoted && (c == ';' || c == '='))
            return false;
        if (c != '\\')
            continue;
        if (!escaped) {
            unescaped.reserve(body.size());
            unescaped.append(body.first(i));
            escaped = true;
        }
        break;
    }
    if (escaped) {
        for (qsizetype i = unescaped.size(); i < body.size(); ++i) {
            const auto c = static_cast<unsigned char>(body[i]);
            if (c < 0x20 || c == 0x7F || c == '"')
                return false;
            if (!quoted && (c == ';' || c == '='))
                return false;
            if (c != '\\') {
                unescaped += static_cast<char>(c);
                continue;
            }
            if (++i == body.size())
                return false;
            switch (body[i]) {
            case '\\':
            case '"':
                unescaped += body[i];
                break;
            case 'a':
                unescaped += '\a';
                break;
            case 'b':
                unescaped += '\b';
                break;
            case 'f':
                unescaped += '\f';
                break;
            case 'n':
                unescaped += '\n';
                break;
            case 'r':
                unescaped += '\r';
                break;
            case 't':
                unescaped += '\t';
                break;
            case 'v':
                unescaped += '\v';
                break;
            default:
                return false;
            }
        }
    }
    // QSettings splits such a value before it reads the escapes: one with both is left to
    // it, so the text kept here is the line's own bytes.
    if (!quoted && body.contains(',') && body.contains('\\'))
        return false;
    if (!quoted) {
        for (qsizetype start = 0; start <= body.size();) {
            qsizetype comma = body.indexOf(',', start);
            if (comma < 0)
                comma = body.size();
            if (comma < body.size() || start > 0) {
                // QSettings reads a part that starts with "@" as a typed value.
                const QByteArrayView part = body.sliced(start, comma - start).trimmed();
                if (part.isEmpty() || part.front() == '@')
                    return false;
            }
            start = comma + 1;
        }
    }
    const QByteArrayView bytes = escaped ? QByteArrayView(unescaped) : body;
    if (!bytes.isValidUtf8())
        return false;
    value = QString::fromUtf8(bytes);
    // QSettings doubles a leading "@"; a single one starts a typed value.
    if (value.startsWith(QLatin1Char('@'))) {
        if (!value.startsWith(QLatin1String("@@")))
            return false;
        value.remove(0, 1);
    }
    return true;
}

void EscapeName(QStringView name, QByteArray& out)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (IsPlainNameChar(c)) {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += "%U";
            out += hex[(c >> 12) & 0xF];
            out += hex[(c >> 8) & 0xF];
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        }
    }
}

void AppendHexEscape(char16_t c, QByteArray& out)
{
    out += "\\x";
    out += QByteArray::number(static_cast<uint>(c), 16);
}

void AppendUtf8(char32_t code, QByteArray& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A text value as QSettings writes it: a leading "@" doubled, a text holding a NUL as
// @String(...); the named escapes, \xN for another control character (and for a hex
// digit right after one, so the reader does not take it into the number); quoted when
// it holds , ; or = or starts or ends with a space.
void EscapeValue(const QString& text, QByteArray& out)
{
    QString value = text;
    if (value.contains(QChar(u'\0')))
        value = QLatin1String("@String(") + value + QLatin1Char(')');
    else if (value.startsWith(QLatin1Char('@')))
        value.prepend(QLatin1Char('@'));

    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeNextIfDigit && IsHexDigit(c)) {
            AppendHexEscape(c, out);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case u'\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        case u'\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                AppendHexEscape(c, out);
                escapeNextIfDigit = true;
            } else if (QChar::isHighSurrogate(c) && i + 1 < value.size()
                && value[i + 1].isLowSurrogate()) {
                AppendUtf8(QChar::surrogateToUcs4(c, value[i + 1].unicode()), out);
                ++i;
            } else if (QChar::isSurrogate(c)) {
                AppendUtf8(0xFFFD, out);
            } else {
                AppendUtf8(c, out);
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

qsizetype SectionEnd(QStringView path)
{
    return path.indexOf(QLatin1Char('/'));
}

} // namespace

std::optional<IniText> IniText::Parse(QByteArrayView text)
{
    if (text.contains('\r') || text.contains('\0'))
        return std::nullopt;
    IniText ini;
    QSet<QString> sectionsSeen;
    QString section; // "" for the keys before the first section, QSettings' General
    bool inHeaderedSection = false;
    QString name;
    QString value;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(at, end - at);
        at = end + 1;
        if (line.isEmpty())
            continue;
        if (line.front() == '[') {
            if (line.size() < 3 || line.back() != ']')
                return std::nullopt;
            const QByteArrayView raw = line.sliced(1, line.size() - 2);
            if (raw.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (raw.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(raw.sliced(1)); // as spelt, "GENERAL" too
            else if (!UnescapeName(raw, section))
                return std::nullopt;
            if (sectionsSeen.contains(section))
                return std::nullopt;
            sectionsSeen.insert(section);
            inHeaderedSection = true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || !UnescapeName(line.first(equals), name))
            return std::nullopt;
        if (!UnescapeValue(line.sliced(equals + 1), value))
            return std::nullopt;
        if (!inHeaderedSection && section.isEmpty())
            sectionsSeen.insert(section);
        QString path = section.isEmpty() ? name : section + QLatin1Char('/') + name;
        // A file QSettings wrote is in the order of its paths, nearly always: inserted at
        // the end, each key costs no search of the keys before it.
        const qsizetype before = ini.values.size();
        ini.values.insert(ini.values.cend(), std::move(path), value);
        if (ini.values.size() == before)
            return std::nullopt;
    }
    return ini;
}

QByteArray IniText::Serialize() const
{
    // The paths are in order, so each section's keys lie together, except the General
    // section's, which lie between the others; a section's keys are in order within.
    struct Run
    {
        QStringView section;
        QMap<QString, QString>::const_iterator begin;
        QMap<QString, QString>::const_iterator end;
    };
    std::vector<Run> runs;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QStringView path(it.key());
        const qsizetype slash = SectionEnd(path);
        const QStringView section = slash < 0 ? QStringView() : path.first(slash);
        if (runs.empty() || runs.back().section != section)
            runs.push_back({ section, it, it });
        runs.back().end = std::next(it);
    }
    std::stable_sort(
        runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.section < b.section; });

    QByteArray out;
    out.reserve(values.size() * 32);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (r == 0 || runs[r - 1].section != run.section) {
            if (r != 0)
                out += '\n';
            if (run.section.isEmpty()) {
                out += "[General]";
            } else if (run.section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
                out += "[%General]";
            } else {
                out += '[';
                EscapeName(run.section, out);
                out += ']';
            }
            out += '\n';
        }
        for (auto it = run.begin; it != run.end; ++it) {
            const QStringView path(it.key());
            const qsizetype slash = SectionEnd(path);
            EscapeName(slash < 0 ? path : path.sliced(slash + 1), out);
            out += '=';
            EscapeValue(*it, out);
            out += '\n';
        }
    }
    return out;
}

const QString* IniText::Find(const QString& path) const
{
    const auto found = values.constFind(path);
    return found == values.cend() ? nullptr : &*found;
}

bool IniText::Set(const QString& path, const QString& value)
{
    auto found = values.find(path);
    if (found == values.end()) {
        values.insert(path, value);
        return true;
    }
    if (*found == value)
        return false;
    *found = value;
    return true;
}

bool IniText::Remove(const QString& path)
{
    return values.remove(path) != 0;
}

} // namespace tallymere
