// What the boxes and the tooltip say about a talent.

#include <fmt/format.h>

#include "core/CompactText.h"
#include "core/DecimalText.h"
#include "progression/TalentTrees.h"

namespace orvak {

std::string TalentTrees::LevelText(const Talent& talent) const {
    return fmt::format("{} / {}", mm.Numbers.NumberToString(Level(talent)), talent.MaxLevel);
}

// Multiplier aside, the effects share a number written with the talent's own decimals. Both
// percentages break out of the switch to the ending below, so 12 reads +12%.
std::string TalentTrees::BonusText(const Talent& talent) const {
    const BD bonus = BonusOf(talent).ToBD();
    const std::string number = mm.Numbers.NumberToString(bonus, {.DecimalPlaces = talent.Decimals});
    switch (talent.Effect) {
        using enum Talent::Gives;
        case Percentage:
        case WholePercentage: break;
        case Hires: return "+" + number;
        case Divider:
            // The second line is a separate percent that BonusOf doesn't include.
            return fmt::format("Cost/{}\n+{}%", number, mm.Numbers.NumberToString(IC5_2Bonus2(), {.DecimalPlaces = 1}));
        case Multiplier: return "x" + NumberToText(bonus, 0, 10'000);
    }
    return "+" + number + "%";
}

std::string TalentTrees::ElaborationText(const Talent& talent) const {
    const double value = BonusPerLevel(talent);
    std::string perLevel = mm.Numbers.NumberToString(value, {.DecimalPlaces = talent.Decimals});
    // A multiplier's value is a fraction added to its factor, so 0.02 per level reads as 2.
    if (talent.Effect == Talent::Gives::Multiplier) perLevel = GeneralText(100 * value);
    // This comes last so that the perk's value replaces whatever text was made above.
    if (HasPerk(talent)) perLevel = GeneralText(value);
    // The pattern comes from the table at run time, hence fmt::runtime. A description without {1}
    // leaves the second value unused.
    return fmt::format(fmt::runtime(talent.Description), perLevel,
                       mm.Numbers.NumberToString(tuning.IC11BonusPerLevel2, TwoDecimals));
}

std::string TalentTrees::ReqText(const Talent& talent) const {
    // These cases follow LeadsOn, and a second entry in After means that either talent will do.
    const char* before = talent.Row() == TalentRows ? " 10 lvls in previous Talent"
                         : talent.After[1] != 0     ? "max out a previous Talent"
                                                    : "max out previous Talent";
    if (LPReq(talent) == 0) return before;
    return fmt::format("Spend at least ({}) LP &\n{}", mm.Numbers.NumberToString(LPReq(talent)), before);
}

}  // namespace orvak
