/*
 * Builds the tooltip of a node in the perk tree from its table row and the tuning. The row's kind
 * picks the road: infinity perks and attachments are worded here in full, while a coloured perk
 * gets its effects from ColouredPerkTexts and then its title and requirement here. All roads share
 * one PerkTextFiller, which carries the game and its tuning and turns values into text. Its two
 * lookups for researches and milestones are defined here as well and pass the question on to the
 * game's own objects.
 */
#include "singularity/PerkTexts.h"

#include <fmt/format.h>

#include "facilities/Research.h"
#include "reset/DCU.h"
#include "singularity/PerkTextFiller.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

// Indexed by infinity number, which starts at 1; entry 0 only fills the gap, so 3 gives blue.
constexpr std::string_view InfinityNames[] = {"", "white", "red", "blue", "yellow"};

// The four infinity perks and the attachments have no descriptions of their own in the tree's table: they say what
// a level or an attachment multiplies.
PerkTexts InfinityTexts(const MM& mm, const PerkTextFiller& f, const PerkRow& row) {
    const PerkTuning& t = f.t;
    PerkTexts texts;
    // Two decimals keep small factors apart: 1.05 would otherwise be asked for as a whole number.
    const auto factor = [&f](double value) { return f.Number(value, 2); };
    switch (row.Number) {
        case 1:
            texts.Main =
                "●Each level counts as one perk owned in every path\n"
                "●+0.2% All Particles output per level, for each coloured perk owned (compounding)";
            texts.Bonus[1] = "COUNTS AS A PERK OF EVERY PATH FOR EACH LEVEL";
            // This line shows the compounded total as it stands now, asked from PS, and fixes two
            // decimals itself instead of using the number options.
            texts.Bonus[2] =
                "+0.2% All Particles output per level in this Perk, for each unique non-infinity perk owned "
                "(compounding - x"
                + fmt::format("{:.2f}", mm.PS->InfAllParticleBonus()) + ")";
            break;
        case 2:
            texts.Main = "●Each level counts as three Red perks\n●x" + factor(t.IP2AlphaBonus)
                         + " Alpha output per level (compounding)\n●x" + factor(t.IP2ResearchBonus)
                         + " Researches done per level (compounding)";
            texts.Bonus[1] = "COUNTS AS THREE PERKS IN RED PATH FOR EACH LEVEL";
            texts.Bonus[2] = "X" + factor(t.IP2AlphaBonus) + " ALPHA OUTPUT PER LEVEL";
            texts.Bonus[3] = "X" + factor(t.IP2ResearchBonus) + " RESEARCHES DONE PER LEVEL";
            break;
        case 3:
            texts.Main = "●Each level counts as three Blue perks\n●x" + factor(t.IP3BetaBonus)
                         + " Beta output per level (compounding)\n●/" + factor(t.IP3LabCostDiv)
                         + " Laboratory costs per level (compounding)";
            texts.Bonus[1] = "COUNTS AS THREE PERKS IN BLUE PATH FOR EACH LEVEL";
            texts.Bonus[2] = "X" + factor(t.IP3BetaBonus) + " BETA OUTPUT PER LEVEL";
            texts.Bonus[3] = "DIVIDES LABORATORY COSTS BY " + factor(t.IP3LabCostDiv) + " PER LEVEL";
            break;
        // Number 4, yellow, lands here.
        default:
            texts.Main = "●Each level counts as three Yellow perks\n●x" + factor(t.IP4CetiBonus)
                         + " Ceti output per level (compounding)\n●/" + factor(t.IP4ArchCostDiv)
                         + " Archive costs per level (compounding)\n●x" + factor(t.IP4DCGained)
                         + " Data Cubes gained per level (compounding)";
            texts.Bonus[1] = "COUNTS AS THREE PERKS IN YELLOW PATH FOR EACH LEVEL";
            texts.Bonus[2] = "X" + factor(t.IP4CetiBonus) + " CETI OUTPUT PER LEVEL";
            texts.Bonus[3] = "DIVIDES ARCHIVE COSTS BY " + factor(t.IP4ArchCostDiv) + " PER LEVEL";
            texts.Bonus[4] = "X" + factor(t.IP4DCGained) + " DATA CUBES GAINED PER LEVEL";
            break;
    }
    // The same row number that chose the case also picks the level, so both must keep the 1 to 4
    // numbering.
    texts.Title = fmt::format("{} · Level {}", row.Code, mm.InfPLvl[row.Number]);
    texts.Requirement = row.Number == 1 ? "Opens with 50 coloured perks and W7; bought with W10"
                                        : "Opens at the 100th event's item, with 100 perks and the path's last perk";
    return texts;
}

PerkTexts AttachmentTexts(const PerkTextFiller& f, const PerkRow& row) {
    const PerkTuning& t = f.t;
    const int tier = row.Number;
    const std::string_view colour = InfinityNames[InfinityNumberOf(row.Path)];
    // White is what remains when the three tests fail. The chain below tests the paths in the same
    // order; change both together, or a factor gets another colour's wording.
    const double own = row.Path == PerkPath::Red      ? t.Bonus_RIA[tier]
                       : row.Path == PerkPath::Blue   ? t.Bonus_BIA[tier]
                       : row.Path == PerkPath::Yellow ? t.Bonus_YIA[tier]
                                                      : t.Bonus_WIA[tier];
    const std::string_view what = row.Path == PerkPath::Red      ? "Researches done"
                                  : row.Path == PerkPath::Blue   ? "Laboratory output"
                                  : row.Path == PerkPath::Yellow ? "Archive output"
                                                                 : "Data Cube milestones owned";
    PerkTexts texts;
    texts.Title = fmt::format("{} · {} attachment {}", row.Code, colour, tier);
    texts.Main = "●x" + f.Number(t.DCBonus_InfinityAttachments[tier], 2) + " Data Cubes gained\n●x" + f.Number(own, 2)
                 + " " + std::string(what);
    texts.Requirement = fmt::format("Needs level {} of the {} infinity perk",
                                    PerkTextFiller::Plain(t.requirement_InfinityAttachments[tier]), colour);
    return texts;
}

// A gate, when used, is all that is named. Otherwise the codes are joined, as in "Needs R1 or R2".
std::string Needs(const PerkRow& row) {
    if (row.Gate.Used)
        return fmt::format("Needs {} and {} perks owned", RowOf(row.Gate.Needs).Code, row.Gate.PerksOwned);
    std::string text = "Needs ";
    // AnyOfCount has to bound the loop: unused slots of AnyOf hold the enum's zero value, R1, and
    // would show up as a real predecessor.
    for (int index = 0; index < row.AnyOfCount; ++index) {
        if (index > 0) text += " or ";
        text += RowOf(row.AnyOf[index]).Code;
    }
    return text;
}

}  // namespace

double PerkTextFiller::Research(int research, bool withPerk) const {
    return mm.Rsch->AUBonusInspector(research, withPerk);
}

double PerkTextFiller::Milestone(int milestone, bool withPerk) const {
    return mm.DCU->DCUBonusInspector(milestone, withPerk);
}

// The infinity and attachment cases return complete texts, so only a coloured perk passes the
// switch.
PerkTexts PerkTooltipText(const MM& mm, Perk perk) {
    const PerkTextFiller filler{mm, mm.PS->Tuning()};
    const PerkRow& row = RowOf(perk);
    switch (row.Kind) {
        case PerkKind::Infinity: return InfinityTexts(mm, filler, row);
        case PerkKind::Attachment: return AttachmentTexts(filler, row);
        case PerkKind::Coloured: break;
    }
    // Title and Requirement come back empty and must be set after this assignment, which replaces
    // the whole struct.
    PerkTexts texts = ColouredPerkTexts(filler, perk);
    texts.Title = fmt::format("{} · {}", row.Code, PathOf(row.Path).Name);
    texts.Requirement = Needs(row);
    return texts;
}

}  // namespace orvak
