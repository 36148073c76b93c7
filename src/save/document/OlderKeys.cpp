/*
 * Turns the compact older keys of a row into terms to look up. The braces are filled in first for
 * the member asked about; then the text is cut at spaces into terms, a term at its test sign and
 * plus signs, and a key at its slash. The pieces are views into that text until ParseKey copies
 * the name, so the terms can outlive it.
 */
#include "save/document/OlderKeys.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/Particle.h"

namespace orvak::document {
namespace {

int NumberIn(std::string_view digits) {
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// Removes and returns what comes before the next separator, or all that is left.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // The separator goes too. Without one the whole text was taken, and one more character would
    // be past its end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string CountedUp(std::string_view start, int step) {
    // The width of the start is kept: {01} gives 04 at step 3 and 10 at step 9.
    if (start[0] <= '9') return fmt::format("{:0{}}", NumberIn(start) + step, start.size());
    const Particle particle = EveryParticle.at(start[0] - 'A' + step);
    return start.size() == 1 ? std::string{LetterOf(particle)} : std::string(ParticleName[particle]);
}

std::string Expanded(OlderKeys keys) {
    std::string text;
    for (std::string_view rest = keys.Pattern; !rest.empty();) {
        text += TakeUntil(rest, '{');
        if (!rest.empty()) text += CountedUp(TakeUntil(rest, '}'), keys.Step);
    }
    return text;
}

OlderKey ParseKey(std::string_view text) {
    using enum OlderKey::Type;
    const std::string_view name = TakeUntil(text, '/');
    return {std::string(name), text.empty() ? Own : text == "d" ? Double : OlderBigNumber};
}

OlderTerm ParseTerm(std::string_view text) {
    using enum OlderTerm::Test;
    OlderTerm term;
    // "A+B>0" gives Above with 0 as its operand. The sign is cut off before the sum is split, or
    // it would end up in the name of B.
    if (const std::size_t sign = text.find_first_of(">=:"); sign != text.npos) {
        term.TrueIf = text[sign] == '>' ? Above : text[sign] == '=' ? Equals : Bit;
        term.Operand = NumberIn(text.substr(sign + 1));
        text = text.substr(0, sign);
    }
    while (!text.empty()) term.Sum.push_back(ParseKey(TakeUntil(text, '+')));
    return term;
}

}  // namespace

std::vector<OlderTerm> TermsOf(OlderKeys keys) {
    const std::string text = Expanded(keys);
    std::vector<OlderTerm> terms;
    for (std::string_view rest = text; !rest.empty();) terms.push_back(ParseTerm(TakeUntil(rest, ' ')));
    return terms;
}

}  // namespace orvak::document
