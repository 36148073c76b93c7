/*
 * Sells, unlocks and values the fourteen Singularity Cube milestones. Levels and unlocks live in
 * the game state and are read through Level, which clamps them; Value and Cost work from that
 * level and the tables on each call, so no derived figure can go stale. A purchase or an unlock
 * changes the state first, then redraws the rows it touches, the buy lines, the button colours and
 * the notification dot. Milestones count from 1 and slot 0 is a blank, except in the tuning's cost
 * table, which starts at 0.
 */
#include "singularity/SCMilestones.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/CompactText.h"
#include "core/Payment.h"
#include "engine/Scene.h"
#include "kit/Theme.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// What a milestone's levels give: its base to the power of the level, and at the last level a factor more. The
// companions' milestone adds levels instead, and more at its last.
struct MilestoneRow {
    std::string_view Title;
    double Base;
    double AtMax;
    bool Adds = false;
};

// The index is the milestone's number. Rows 2 to 11 must keep the particles' order, since
// FinalBonus finds its row by adding 2 to the particle's index.
constexpr MilestoneRow Rows[SCMilestoneCount + 1] = {
    {},
    {"Energy price", 1.08, 2},
    {"Alpha output", 1.08, 2},
    {"Beta output", 1.25, 100},
    {"Ceti output", 3, 10'000},
    {"Delta output", 3, 10'000},
    {"Epsilon output", 3, 10'000},
    {"Fenix output", 3, 10'000},
    {"Gamma output", 3, 10'000},
    {"Helion output", 3, 10'000},
    {"Ixion output", 3, 10'000},
    {"Juno output", 3, 10'000},
    {"Companion levels", 8, 20, true},
    {"Data Cubes", 10, 10'000},
    {"All particles' output", 10, 10'000},
};

}  // namespace

std::string_view SCMilestoneTitle(int milestone) {
    return Rows[milestone].Title;
}

SCMilestones::SCMilestones(MM& mm, const VaultWidgets& widgets, const SCMilestoneTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    // Starts at 2 because milestone 1 is open from the start and has nothing to unlock.
    for (int milestone = 2; milestone <= SCMilestoneCount; ++milestone) {
        widgets.Milestones[milestone].Unlock->OnClick += [this, milestone] { UnlockMilestone(milestone); };
    }
}

void SCMilestones::Start() {
    for (int milestone = 1; milestone <= SCMilestoneCount; ++milestone) {
        // Price, ownership and purchase are callbacks, so the line sees the current level each
        // time it asks. The number handed to Price and Buy is ignored: a price is for one level,
        // and a purchase adds one.
        mm.Lines->Add({.Group = Tints::SCMilestones,
                       .Button = widgets.Milestones[milestone].Row.Buy,
                       .Currency = &mm.SC_Amt,
                       .Price = [this, milestone](int) { return Cost(milestone); },
                       .Owned = [this, milestone] { return Maxed(milestone); },
                       .Buy = [this, milestone](int) { BuyMilestone(milestone); },
                       .RepeatsBulk = true});
    }
    InitializeSCMilestoneMenu();
}

// A save from elsewhere may hold a level past the last, or below none.
int SCMilestones::Level(int milestone) const {
    return std::clamp(mm.SCMilestone[milestone], 0, tuning.SCMaxLevel);
}

BD SCMilestones::Value(int milestone) const {
    const MilestoneRow& row = Rows[milestone];
    const int level = Level(milestone);
    const bool maxed = level >= tuning.SCMaxLevel;
    // For the companions' milestone level 3 gives 8 * 3 = 24, and the last level gives 20 on top
    // of its own product.
    if (row.Adds) return BD(row.Base * level + (maxed ? row.AtMax : 0));
    // A whole base such as 3 goes into the power as an integer, while 1.08 goes in as a double.
    // Level 0 gives 1 either way, so a milestone not yet bought changes nothing; base 3 at level 2
    // gives 9.
    const BD power = row.Base == static_cast<int>(row.Base)
                         ? Pow(BD(static_cast<int>(row.Base)), static_cast<std::int64_t>(level))
                         : Pow(BD(row.Base), static_cast<std::int64_t>(level));
    return maxed ? power * row.AtMax : power;
}

BD SCMilestones::Cost(int milestone) const {
    const int level = Level(milestone);
    // Here 0 means that there is no next level, not that it is free: DotsShown tests for it, and
    // BuyMilestone bars a maxed milestone.
    if (level >= tuning.SCMaxLevel) return 0;
    // Milestone 4 at level 2 reads Costs[3][2], the price of going from level 2 to 3.
    return tuning.Costs[milestone - 1][level];
}

BD SCMilestones::FinalBonus(Particle particle) const {
    // Alpha, index 0, reads milestone 2; Juno, index 9, reads milestone 11.
    return Value(IndexOf(particle) + 2);
}

void SCMilestones::BuyMilestone(int milestone) {
    const bool bought =
        Pay({.Currency = &mm.SC_Amt, .Price = Cost(milestone), .Allowed = Unlocked(milestone) && !Maxed(milestone)},
            [this, milestone] {
                // Written from the clamped level rather than incremented in place, so a stored -3
                // counts as 0 and becomes 1.
                mm.SCMilestone[milestone] = Level(milestone) + 1;
                mm.milestoneUnlocked[1] = true;
            });
    if (bought) {
        ShowRow(milestone);
        SetMaxedOverlay(milestone, true);
        // A first level here makes the next milestone ready to unlock, so its row changes too. The
        // last milestone has no next row.
        if (milestone < SCMilestoneCount) ShowRow(milestone + 1);
        widgets.CurrentSC->SetText(mm.Numbers.NumberToString(mm.SC_Amt, TwoDecimals));
    }
    mm.Lines->Refresh(Tints::SCMilestones);
    mm.BR->SetColoredButtons(Tints::SCMilestones);
    CheckNotificationDots();
}

// The cover goes with the tap, and the row is ready to buy at once.
void SCMilestones::UnlockMilestone(int milestone) {
    // The rules are checked again whatever the button shows. Testing for less than 2 first also
    // keeps Level from being asked about milestone 0.
    if (milestone < 2 || Unlocked(milestone) || Level(milestone - 1) < 1) return;
    mm.milestoneUnlocked[milestone] = true;
    mm.milestoneUnlocked[1] = true;
    ShowRow(milestone);
    mm.Lines->Refresh(Tints::SCMilestones);
    mm.BR->SetColoredButtons(Tints::SCMilestones);
    CheckNotificationDots();
}

void SCMilestones::InitializeSCMilestoneMenu() {
    for (int milestone = 1; milestone <= SCMilestoneCount; ++milestone) {
        ShowRow(milestone);
        SetMaxedOverlay(milestone, !animationHasPlayed);
    }
    widgets.CurrentSC->SetText(mm.Numbers.NumberToString(mm.SC_Amt, TwoDecimals));
    mm.Lines->Refresh(Tints::SCMilestones);
    mm.BR->SetColoredButtons(Tints::SCMilestones);
    CheckNotificationDots();
}

void SCMilestones::OpenSingularityMilestoneMenu() {
    // The flag is raised after the drawing, which reads it; raised earlier, it would suppress the
    // spin at the first opening.
    InitializeSCMilestoneMenu();
    animationHasPlayed = true;
}

// The mark at the last level turns as it appears, or stands as it ends.
void SCMilestones::SetMaxedOverlay(int milestone, bool playAni) {
    Node& mark = *widgets.Milestones[milestone].Row.Maxed;
    mark.SetActive(Maxed(milestone));
    if (!Maxed(milestone)) return;
    // The animation plays on the mark's first child, so the mark must have one.
    mark.Children().front()->Play(playAni ? &theme::Spin : nullptr);
}

void SCMilestones::SetAllMaxedOverlays() {
    for (int milestone = 1; milestone <= SCMilestoneCount; ++milestone) SetMaxedOverlay(milestone, false);
}

void SCMilestones::ShowRow(int milestone) {
    const VaultWidgets::Milestone& row = widgets.Milestones[milestone];
    // A game kept out of sight (the bot weighs its purchases in one) never shows the texts: its loads leave them be.
    const bool shown = mm.MainScene.Root().IsActive();
    const int level = Level(milestone);
    if (shown) {
        const BD value = Value(milestone);
        row.Row.Bonus->SetText(Rows[milestone].Adds ? "+" + mm.Numbers.NumberToString(value)
                                                    : "X" + NumberToText(value));
        row.Row.Level->SetText(fmt::format("{} / {}", level, tuning.SCMaxLevel));
        // Both sides are cast before dividing, as integer division would give 0 at each level
        // below the last.
        row.Row.Fill->SetFill(static_cast<float>(level) / static_cast<float>(tuning.SCMaxLevel));
        row.Row.Bulk->SetText(" ");
    }
    // Milestone 1 has no lock or unlock button to update.
    if (milestone == 1) return;
    // While milestone 3 has no level, milestone 4's button is dead and reads "Milestone 3". With a
    // level there it breathes and reads "Unlock", and once tapped the overlay goes.
    const bool ready = Level(milestone - 1) >= 1;
    row.LockedOverlay->SetActive(!Unlocked(milestone));
    row.Unlock->SetInteractable(ready && !Unlocked(milestone));
    row.Unlock->Play(ready && !Unlocked(milestone) ? &theme::Breathe : nullptr);
    row.Unlock->SetCaption(ready ? "Unlock" : fmt::format("Milestone {}", milestone - 1));
    if (shown)
        row.LockedNote->SetText(ready ? "Ready to unlock" : fmt::format("Milestone {} needs a level", milestone - 1));
}

bool SCMilestones::DotsShown() const {
    for (int milestone = 1; milestone <= SCMilestoneCount; ++milestone) {
        const BD cost = Cost(milestone);
        // A maxed milestone costs 0, which any balance would meet, so the test against 0 keeps it
        // from lighting the dot.
        if (Unlocked(milestone) && cost != 0 && mm.SC_Amt >= cost) return true;
        // Unlocking takes no cubes, so the balance plays no part here.
        if (milestone > 1 && !Unlocked(milestone) && Level(milestone - 1) > 0) return true;
    }
    return false;
}

void SCMilestones::CheckNotificationDots() {
    widgets.MilestonesDot->SetActive(DotsShown());
}

// A new game: every level and unlock goes, the unused fields too.
void SCMilestones::ResetSCMilestones() {
    mm.SCMilestone = {};
    for (int milestone = 1; milestone <= 14; ++milestone) mm.milestoneUnlocked[milestone] = false;
    InitializeSCMilestoneMenu();
}

}  // namespace orvak
