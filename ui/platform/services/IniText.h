#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <optional>

namespace tallymere {

// The settings file's text, read and written as QSettings' INI format reads and writes
// it, so a store kept here and one kept by QSettings give the same file byte for byte.
//
// Only the plain part of the format is read here: "[section]" lines and "key=value" lines
// as QSettings itself writes them for text values (names with %XX escapes, values quoted
// where they must be and with the escapes \\ \" \a \b \f \n \r \t \v, UTF-8 beyond ASCII),
// and empty lines. An unquoted value with commas ("a, b, c", a list to QSettings) is
// read as the text it is, so it is written back as that text. A file with anything else
// in it (comments, lists with an empty part, continued lines,
// \x escapes, typed "@..." values, a section or key given twice, carriage returns) is left
// to QSettings, which reads it its own way.
//
// Values are kept by path as QSettings names them: "section/key", and a key before the
// first section (QSettings' General section) without a section. A key read from a file
// never holds a "/": a file that nests keys is QSettings' to read.
class IniText
{
public:
    // The empty store.
    IniText() = default;
    // Not copied: a copy would share the map, and a change to either would move every
    // value of the one changed, where callers may hold on to them.
    IniText(const IniText&) = delete;
    IniText& operator=(const IniText&) = delete;
    IniText(IniText&&) = default;
    IniText& operator=(IniText&&) = default;
    // The values of the file's text, or none when the text is not of the plain part.
    static std::optional<IniText> Parse(QByteArrayView text);

    // The file QSettings writes for these values: sections by name, "[General]" first
    // for keys without a section, keys by name, a blank line between sections.
    QByteArray Serialize() const;

    // Path to value, in QSettings' order of paths (its allKeys()). A value stays where it
    // is while the text lives.
    const QMap<QString, QString>& Values() const { return values; }
    const QString* Find(const QString& path) const;
    // True when the value is new or differs from the one held.
    bool Set(const QString& path, const QString& value);
    // True when the path was there; the other values stay where they are.
    bool Remove(const QString& path);

private:
    QMap<QString, QString> values;
};

} // namespace tallymere
