/*
 * Holds the fixed table of the 37 Singularity items and the lookups over it. An item has two
 * numbers, the events it needs and its place in the menu, and GetSERequirement and PositionOf turn
 * one into the other. Both rely on the rows being in strictly ascending order of events, which is
 * checked at compile time.
 */
#include "singularity/ItemTable.h"

#include <array>

#include <fmt/format.h>

namespace orvak {
namespace {

using enum ItemSideEffect;

// Lies above the last requirement, 120, so it can't be mistaken for an item in the table.
constexpr int OutsideTable = 200;

// The place is the index plus 1: item 12 is at index 10 and so at place 11. The last text of a row
// is only what the card says; the numbers that count are in ItemBonuses.cpp, so a changed bonus
// must be changed in both, such as the 30 of item 2. The false flags must likewise match the cases
// in SingularityItemHandler::Holds.
constexpr std::array<ItemRow, ItemCount> Rows{{
    {1, true, None, "Control Deck", "tune", "Automation switches in every menu, and the infinity multipliers."},
    {2, true, None, "Research Grant", "science", "Research +30%."},
    {3, true, None, "Lab Coat", "biotech",
     "Laboratory +25%. The particle quick change, a backup at every event and the vortex vault."},
    {4, true, None, "Replicator Core", "view_in_ar",
     "Data Cube milestones +20%. The Data Cube replicator and the quick navigation."},
    {5, true, None, "Rebirth Serum", "foundation", "Rebirthologists +500%, foundations +500% twice. Bulk buying."},
    {6, true, None, "Solvent Flask", "water_drop",
     "+1 infinity multiplier level. Solutions +25%. Fast buying and the market's trade ratio."},
    {7, true, None, "Gamma Badge", "workspaces",
     "A free and an extra level on the three G-Point lines. +1 Data Cube a market level."},
    {8, true, None, "Trinket Box", "archive", "+1 infinity multiplier level. Trinkets and outposts +100%."},
    {9, true, None, "Helion Lens", "wb_sunny",
     "+1 infinity multiplier level. Helion output +200%. Buying tokens in tens and fifties."},
    {10, true, None, "Survey Drill", "handyman", "+1 infinity multiplier level. Extractions +20%."},
    {12, false, None, "Second Cell", "battery_charging_full", "Battery 2 charges."},
    {15, true, None, "Max Lever", "fast_forward", "Extractions +20%. G-Points +10%. Buy max."},
    {18, true, None, "Delta Prism", "change_history",
     "Delta output +25%. Buying crystal upgrades in tens and fifties."},
    {20, true, EmptiesMarket, "Trade Ledger", "storefront",
     "Emblems +20%. The market's tier 20 trades; the market empties."},
    {25, true, None, "Quick Hands", "touch_app", "+5 Data Cubes a market level. Research +10%. Infinity quick buy."},
    {30, true, None, "Supply Crate", "local_shipping", "+15 levels on the supply bot's particle lines. Research +10%."},
    {33, false, None, "Companion Charm", "pets", "The exotic companions are no longer halved."},
    {35, true, None, "Cube Press", "hexagon", "Data Cubes and Singularity Cubes +20%."},
    {37, false, None, "Radar Dish", "radar", "+0.04 to each radar level's multiplier."},
    {40, true, EmptiesMarket, "Trade Seal", "storefront", "The market's tier 40 trades; the market empties."},
    {45, true, None, "Staff Badge", "groups", "Archeologists, rebirthologists and scientists +60%."},
    {50, true, None, "Commemorative Plate", "military_tech", "A keepsake of fifty events. It does nothing."},
    {55, true, None, "Digging Bots", "smart_toy", "Archeologists +400%."},
    {60, true, EmptiesMarket, "Trade Charter", "storefront", "The market's tier 60 trades; the market empties."},
    {65, true, None, "Infinity Gear", "all_inclusive", "+1 infinity multiplier level."},
    {67, false, None, "Third Cell", "battery_charging_full", "Battery 3 charges."},
    {70, true, PaysCrystals, "Crystal Cache", "crystal", "G-Points +25%, and 3,000 crystals once."},
    {75, true, None, "DNA Sampler", "bubble_chart", "Rebirthologists +600%, and +600 to the DNA infusion."},
    {80, true, None, "Research Wing", "school", "Research +25%."},
    {85, true, None, "Infinity Coil", "all_inclusive", "+1 infinity multiplier level."},
    {90, true, None, "Milestone Stamp", "flag", "Data Cube milestones +50%."},
    {95, true, None, "Deep Drill", "construction", "+2 infinity multiplier levels. Extractions +50%."},
    {100, true, RewritesTexts, "Hundredth Event", "workspace_premium",
     "Emblems +1000%, and more from each level of the yellow, blue and red infinity perks."},
    {105, true, None, "Infinity Engine", "all_inclusive", "+8 infinity multiplier levels. Solutions +300%."},
    {110, true, None, "Replicator Matrix", "memory", "Data Cube milestones +100%. The replicator builds up faster."},
    {115, true, None, "Grand Archive", "museum", "Research +100%. +50 levels on the supply bot's particle lines."},
    {120, true, None, "Catch-up Engine", "hourglass_top",
     "The Singularity Cube catch-up grows a third faster, up to x4."},
}};

static_assert([] {
    // Equal neighbours fail too, so no item can stand twice. A row left out at the end would have
    // a requirement of 0 and fail here as well.
    for (int i = 1; i < ItemCount; ++i) {
        if (Rows[i].Requirement <= Rows[i - 1].Requirement) return false;
    }
    return true;
}());

}  // namespace

std::span<const ItemRow> ItemTable() {
    return Rows;
}

// Place 17 gives 33; places 0 and 38 both give 200.
int GetSERequirement(int position) {
    return position >= 1 && position <= ItemCount ? Rows[position - 1].Requirement : OutsideTable;
}

// The reverse of GetSERequirement: 33 gives place 17. A count that earns no item, such as 11,
// gives 0, which is never a valid place, so callers can tell it apart.
int PositionOf(int item) {
    for (int position = 1; position <= ItemCount; ++position) {
        if (Rows[position - 1].Requirement == item) return position;
    }
    return 0;
}

// Only exactly 1 drops the plural, so 0 reads "0 events".
std::string EventsText(int events) {
    return fmt::format("{} event{}", events, events == 1 ? "" : "s");
}

}  // namespace orvak
