/*
 * Fills numbered placeholders in patterns, each part of a list with its own arguments, and joins
 * the results in order.
 */
#include "core/support/PatternText.h"

namespace tallymere {

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
            && pattern[i + 1] <= '9') {
            // One digit only: "%12" is argument 1 followed by a literal 2.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                text += args[n];
                // Together with the loop's own step, this passes both characters.
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string FilledText(const PatternText& text)
{
    std::string filled;
    for (const TextPart& part : text)
        filled += FillPattern(part.pattern, part.args);
    return filled;
}

} // namespace tallymere
