#pragma once

#include <QLineEdit>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/support/EditTable.h"
#include "ui/platform/form/DataExchange.h"
#include "ui/platform/form/FormFields.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/widgets/SpinButton.h"

// A form's widgets bound to its edit table (core/support/EditTable.h) by object name, as a
// configuration binding finds its widgets by theirs: each line's edit is the form's child
// of the line's name, so an edit is its widget in the .ui and its line in the table.
namespace tallymere {

// What does not match between a form and its edit lines: a name no QLineEdit of the form
// has, a name given twice, and an edit the user can type in that no line names (a
// QLineEdit of the form with a name, not read-only when the form is bound: its .ui's
// result edits are). Empty when they match. A form bound to more than one table (one a
// loan offer) gives the other tables' names as alsoBound.
QStringList EditBindingFaults(const QWidget* form, std::span<const char* const> editNames,
    std::span<const char* const> alsoBound = {});
// The same for spin lines: a name no CSpinButton of the form has, or given twice (a spin
// without a line is the form's own).
QStringList SpinBindingFaults(const QWidget* form, std::span<const char* const> spinNames);

// The form's edits (spins) of those names, in their order. A fault stops the program
// naming each: the .ui and the table are built together, so every test that opens the
// form finds it before anyone else can.
std::vector<QLineEdit*> BindEdits(QWidget* form, std::span<const char* const> editNames,
    std::span<const char* const> alsoBound = {});
std::vector<CSpinButton*> BindSpins(QWidget* form, std::span<const char* const> spinNames);

// A form's edits bound to the lines of its table (each an EditLine, indexed by its field).
template <typename Line> class BoundEdits
{
public:
    using Field = std::remove_cv_t<decltype(Line::field)>;

    // Finds each line's edit in form (after its setupUi); the lines of alsoBound are
    // bound to the form's other tables.
    void Bind(QWidget* form, std::span<const Line> tableLines, std::span<const Line> alsoBound = {})
    {
        lines = tableLines;
        edits = BindEdits(form, NamesOf(lines), NamesOf(alsoBound));
    }

    QLineEdit* operator[](Field field) const { return edits[static_cast<std::size_t>(field)]; }

    // The field whose edit widget is; nullopt for any other widget.
    std::optional<Field> FieldOf(const QObject* widget) const
    {
        for (const Line& line : lines) {
            if (static_cast<const QObject*>((*this)[line.field]) == widget)
                return line.field;
        }
        return std::nullopt;
    }

    // The edits of the lines pred holds for, and of the lines of these kinds; where a
    // form installs its event filter.
    template <typename Pred> std::vector<QLineEdit*> EditsWhere(Pred pred) const
    {
        std::vector<QLineEdit*> found;
        for (const Line& line : lines) {
            if (pred(line))
                found.push_back((*this)[line.field]);
        }
        return found;
    }
    std::vector<QLineEdit*> EditsOf(std::initializer_list<EditKind> kinds) const
    {
        return EditsWhere([&](const Line& line) {
            return std::find(kinds.begin(), kinds.end(), line.kind) != kinds.end();
        });
    }

    // The Int edits first, each exchanged with the integer message (false at the first
    // that is not a whole number: nothing else is read), then the texts and the amounts
    // in the lines' order through the number format (false after a refused amount).
    template <typename Inputs> bool Read(Inputs& in) const
    {
        for (const Line& line : lines) {
            if (line.kind != EditKind::Int || !line.integer)
                continue;
            const auto value = ExchangeInt((*this)[line.field]);
            if (!value)
                return false;
            in.*line.integer = *value;
        }
        return ReadTexts(in);
    }

    // The texts only, in the lines' order: an Amount (or a Result read back) through the
    // number format (false after a refused amount), any other as typed. For a form that
    // reads its whole numbers itself.
    template <typename Inputs> bool ReadTexts(Inputs& in, bool withMessages = true) const
    {
        AmountEditReader amounts(withMessages);
        for (const Line& line : lines) {
            if (!line.text)
                continue;
            QLineEdit* edit = (*this)[line.field];
            if (line.kind == EditKind::Amount || line.kind == EditKind::Result)
                in.*line.text = amounts(edit);
            else
                in.*line.text = edit->text().toStdString();
        }
        return amounts.ok();
    }

    // Each edit shows its Display text with ShowText (an edit shown a whole number gets
    // its digits only when they differ from the number it holds).
    template <typename Display> void Show(const Display& d) const
    {
        for (const Line& line : lines) {
            QLineEdit* edit = (*this)[line.field];
            if (line.shown)
                ShowText(edit, d.*line.shown);
            else if (line.shownWhenGiven && d.*line.shownWhenGiven)
                ShowText(edit, *(d.*line.shownWhenGiven));
            else if (line.shownInteger && ParseIntegerText(edit->text()) != d.*line.shownInteger)
                SetIntegerText(edit, d.*line.shownInteger);
        }
    }

private:
    static std::vector<const char*> NamesOf(std::span<const Line> of)
    {
        std::vector<const char*> names;
        for (const Line& line : of)
            names.push_back(line.widget);
        return names;
    }

    std::span<const Line> lines;
    std::vector<QLineEdit*> edits;
};

// A form's spins bound to their lines (SpinLine): each placed beside its field's edit
// with its range, its steps reported as the field's, its position shown from the Display.
template <typename Line> class BoundSpinButtons
{
public:
    template <typename Edits, typename OnStep>
    void Bind(QWidget* form, std::span<const Line> tableLines, const Edits& edits, OnStep onStep)
    {
        lines = tableLines;
        std::vector<const char*> names;
        for (const Line& line : lines)
            names.push_back(line.widget);
        spins = BindSpins(form, names);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            spins[i]->Place(edits[line.field], line.low, line.high);
            QObject::connect(spins[i], &CSpinButton::positionChanged, form,
                [onStep, field = line.field] { onStep(field); });
        }
    }

    template <typename Display> void Show(const Display& d) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            spins[i]->SetPos(d.*lines[i].position);
    }

private:
    std::span<const Line> lines;
    std::vector<CSpinButton*> spins;
};

} // namespace tallymere
