#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/MM.h"
#include "singularity/PerkTexts.h"
#include "singularity/PerkTuning.h"

namespace orvak {

// What the tooltips' texts are made with: a template's placeholders filled with plain numbers, and numbers as the
// player's options write them.
struct PerkTextFiller {
    const MM& mm;
    const PerkTuning& t;

    // An int as its digits, a double to 15 significant digits and a float to 7, so that 0.07 x 100 reads 7.
    static std::string Plain(int value) { return fmt::format("{}", value); }
    static std::string Plain(double value) { return fmt::format("{:.15g}", value); }
    static std::string Plain(float value) { return fmt::format("{:.7g}", value); }
    static std::string Plain(const std::string& value) { return value; }

    template <class... Values>
    std::string Format(std::string_view text, const Values&... values) const {
        const std::string plain[] = {Plain(values)...};
        std::string out;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}') {
                const auto index = static_cast<std::size_t>(text[at + 1] - '0');
                if (index < sizeof...(Values)) {
                    out += plain[index];
                    at += 2;
                    continue;
                }
            }
            out += text[at];
        }
        return out;
    }

    std::string Number(int value) const { return mm.Numbers.NumberToString(value); }
    std::string Number(double value, int decimals = 0) const {
        return mm.Numbers.NumberToString(value, {.DecimalPlaces = decimals});
    }

    // What research 1 to 7 gives, without and with its red perk; what Data Cube milestone 1 to 6 gives, without and
    // with its white perk.
    double Research(int research, bool withPerk) const;
    double Milestone(int milestone, bool withPerk) const;
};

PerkTexts ColouredPerkTexts(const PerkTextFiller& f, Perk perk);

}  // namespace orvak
