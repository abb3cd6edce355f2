#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text put together from parts with figures inside them, kept as its patterns and their
// arguments so the screen can translate each pattern whole and put the figures back in
// its own number form: "Rate per payment: %1 %   Effective annual rate: %2 %" with
// "0.8165" and "10.25". The core itself only ever fills them in English (FilledText), the
// bytes the printouts, files and tallymere-calc carry.
namespace tallymere {

struct TextPart
{
    // English, %1..%9 for the arguments; a part with no letters in it (a separator such as
    // "\n" or "   ") is not a text to translate.
    std::string pattern;
    // The figures in the C form the amount texts have ("$150,000.00", "10.00", "25").
    std::vector<std::string> args;
};

using PatternText = std::vector<TextPart>;

// pattern with each %N (1..9) replaced by args[N - 1] in one pass, so an argument's own
// "%" is left alone; a %N with no argument, and any other "%", stays as it is.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args);

// The parts filled and joined: the English text.
std::string FilledText(const PatternText& text);

} // namespace tallymere
