#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// For a list of edits made with an X-macro (TM_MORTGAGE_EDITS): the number of its lines,
// and an Inputs member of each kind (a Result edit is never read, so it has none).
#define TM_EDIT_COUNT(...) +1
#define TM_EDIT_INPUT_Text(name) std::string name;
#define TM_EDIT_INPUT_Amount(name) std::string name;
#define TM_EDIT_INPUT_Int(name) std::int32_t name = 0;
#define TM_EDIT_INPUT_Result(name)

// A form's edits listed once: one line an edit, in the form's reading order and in the
// order of its model's field enum, so a table can be indexed by the field. A line names
// the edit's object name in the form's .ui, how its text reaches the model (the member of
// the model's Inputs) and what it shows (the member of the Display). The form binds its
// widgets to the lines by those names (ui/platform/form/EditBinding.h) and reads, shows
// and watches them by walking the lines; the model walks the same lines for its rules.
// A model's own table adds what its rules need to these members (the mortgage's
// MortgageEdit, the planner's RetirementEdit).
namespace tallymere {

enum class EditKind
{
    Text, // a text as typed (a title, a plan's name): never parsed
    Amount, // an amount or a rate, read through the user's number format
    Int, // a whole number: exchanged, with the integer message, before the other edits
    Result, // worked out by the model: shown, never read
};

template <typename Field, typename Inputs, typename Display> struct EditLine
{
    Field field;
    const char* widget; // the edit's object name in the form's .ui
    EditKind kind;
    // What the edit is read into: its text (a Text, an Amount; an Int's text as typed, a
    // Result a form reads back) and, for an Int, its whole number.
    std::string Inputs::*text = nullptr;
    std::int32_t Inputs::*integer = nullptr;
    // What it shows: a text, a whole number (its digits, when the edit holds another), or
    // a text only when the Display gives one.
    std::string Display::*shown = nullptr;
    std::int32_t Display::*shownInteger = nullptr;
    std::optional<std::string> Display::*shownWhenGiven = nullptr;

    // The usual lines: an amount typed and shown as text, a whole number, a result.
    static constexpr EditLine Amount(
        Field f, const char* name, std::string Inputs::*in, std::string Display::*out)
    {
        return { f, name, EditKind::Amount, in, nullptr, out };
    }
    static constexpr EditLine Int(
        Field f, const char* name, std::int32_t Inputs::*in, std::int32_t Display::*out)
    {
        return { f, name, EditKind::Int, nullptr, in, nullptr, out };
    }
    static constexpr EditLine Result(Field f, const char* name, std::string Display::*out)
    {
        return { f, name, EditKind::Result, nullptr, nullptr, out };
    }
};

// A spin beside one of the edits: its object name, its range and the Display's position.
template <typename Field, typename Display> struct SpinLine
{
    Field field; // the edit the spin steps
    const char* widget;
    int low;
    int high;
    int Display::*position;
};

// True when line i is of field i for every field up to count: a table indexed by its
// field enum, each field once. Used in a static_assert beside each table.
template <typename Line>
constexpr bool IndexedByField(std::span<const Line> lines, std::size_t fieldCount)
{
    if (lines.size() != fieldCount)
        return false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<std::size_t>(lines[i].field) != i)
            return false;
    }
    return true;
}

} // namespace tallymere
