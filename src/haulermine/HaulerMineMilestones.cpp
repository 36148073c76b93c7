/*
 * Sells the hauler mine's milestones: each purchase spends rare or exotic dirt, raises one
 * milestone's level and then opens lanes, opens a reward box or pays out another reward. Levels,
 * unlock flags and exchange counts live in the save behind `mm`, while `milestones` holds a
 * working copy with the current price and a pointer to the row's widgets. `Initialize` has to run
 * before a row can be pressed, since it mends the saved lists, builds that copy from them and only
 * then draws. A purchase changes dirt, counts and lanes that other rows depend on, so it ends by
 * refreshing them all and the mine's own texts.
 */
#include "haulermine/HaulerMineMilestones.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Payment.h"
#include "haulermine/HaulerMineBase.h"
#include "shops/CrystalShop.h"

namespace orvak {

using enum HaulerMineMilestoneType;

// The handlers capture `this`, so the object must stay at its address for as long as the buttons
// can fire. They also index `milestones`, which is still empty here and is filled by `Initialize`.
HaulerMineMilestones::HaulerMineMilestones(MM& mm, const HaulerMineWidgets& widgets, const HaulerMineTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    for (std::size_t index = 0; index < widgets.Rows.size(); ++index) {
        const int i = static_cast<int>(index);
        widgets.Rows[index].buyButton->OnClick += [this, i] { BuyMilestone(i); };
        widgets.Rows[index].unlockButton->OnClick += [this, i] { UnlockMilestone(i); };
    }
    widgets.hideClaimedButton->OnClick += [this] { HideClaimedButton(); };
    // Both buttons run the same toggle; `HideClaimedMethod` shows just one of them at a time.
    widgets.showClaimedButton->OnClick += [this] { HideClaimedButton(); };
    widgets.Tabs->OnChosen += [this](std::size_t) { ChangeTab(); };
}

// Returns a reference into the shared state, so the payment can take its price straight from the
// player's balance.
int& HaulerMineMilestones::Dirt(HaulerMineMilestoneRessource ressource) const {
    return ressource == HaulerMineMilestoneRessource::rareDirt ? mm.rareDirt : mm.exoticDirt;
}

// Counts purchases, not dirt spent, and is shared by all milestones that cost the same dirt.
// Buying one therefore also moves its neighbours towards their `unlockRequirement`.
int& HaulerMineMilestones::TimesExchanged(HaulerMineMilestoneRessource ressource) const {
    return ressource == HaulerMineMilestoneRessource::rareDirt ? mm.rareDirtTimesExchanged
                                                               : mm.exoticDirtTimesExchanged;
}

// The price grows linearly and is rounded down. With a base of 10 and an increase of 1.5, level 3
// gives 4.5 + 10 = 14.5, so 14. `level` is the level already reached, so level 0 costs the plain
// base.
int HaulerMineMilestones::CostCalculation(int baseCost, float additiveIncrease, int level) {
    return static_cast<int>(std::floor(static_cast<float>(level) * additiveIncrease + static_cast<float>(baseCost)));
}

// The most purchases this dirt can ever pay for, used as the second number of the "exchanged"
// texts.
int HaulerMineMilestones::TotalPossibleLevels(HaulerMineMilestoneRessource ressource) const {
    int total = 0;
    for (const HaulerMineMilestoneSO& milestone : tuning.milestoneSOs)
        if (milestone.ressource == ressource) total += milestone.maxLevel;
    return total;
}

int HaulerMineMilestones::RareMilestoneTotalPossibleLevels() const {
    return TotalPossibleLevels(HaulerMineMilestoneRessource::rareDirt);
}

int HaulerMineMilestones::ExoticMilestoneTotalPossibleLevels() const {
    return TotalPossibleLevels(HaulerMineMilestoneRessource::exoticDirt);
}

// Must run before `InitializeMilestoneClasses`, which indexes the saved levels without a check.
// Within it the levels come first, because the token totals are worked out from them.
void HaulerMineMilestones::SetLists() {
    const std::size_t count = tuning.milestoneSOs.size();
    std::vector<int>& levels = mm.HaulerMineMilestoneLevels;
    // The list only grows: entries a save holds beyond the current milestones are kept, and new
    // milestones start at level 0.
    if (levels.size() < count) levels.resize(count, 0);
    // A save may hold any level; past the top one a price would no longer fit its number.
    for (std::size_t index = 0; index < count; ++index)
        levels[index] = std::clamp(levels[index], 0, tuning.milestoneSOs[index].maxLevel);

    // Only the first milestone starts unlocked.
    std::vector<bool>& unlocked = mm.HaulerMineMilestonesUnlocked;
    if (unlocked.size() < count) unlocked.resize(count, false);
    if (!unlocked.empty()) unlocked[0] = true;

    // Saves from before the totals were kept get them once, worked out from the levels at today's bonus.
    std::vector<int>& totals = mm.tokensGainedFromMilestones;
    // Once every milestone has a total there is nothing to fill in, and the totals built up by
    // purchases are left alone.
    if (totals.size() == count) return;
    for (std::size_t index = totals.size(); index < count; ++index) {
        const HaulerMineMilestoneSO& milestone = tuning.milestoneSOs[index];
        const bool tokens = milestone.type == exchange && milestone.rewardType == RewardType::Tokens;
        // With an `exchangeAmount` of 5, level 3 and a bonus of 1.5 this is 22.5, which
        // `nearbyint` in its default mode rounds to the even 22.
        const auto had = static_cast<float>(mm.PU->TKBonus() * (milestone.exchangeAmount * levels[index]));
        // After the one-time pass has run, milestones added later start at 0 rather than at an
        // estimate. Milestones that don't pay tokens get 0 as well, which keeps the list in step
        // with the milestone indices.
        totals.push_back(tokens && !mm.oneTimeSetTokenGains ? static_cast<int>(std::nearbyint(had)) : 0);
    }
    // Set after the loop, because the loop reads it for every entry it adds.
    mm.oneTimeSetTokenGains = true;
}

void HaulerMineMilestones::Initialize() {
    SetLists();
    InitializeMilestoneClasses();
    InitializeMenuUI();
    UpdateAllLockedOverlays();
}

// Builds the working copy on the first call. Later calls only bring levels and prices back in line
// with the save, as the other fields come from the tuning and don't change. Each entry keeps a
// pointer into `widgets.Rows`, so there must be a row for every milestone and `Rows` must not be
// resized afterwards.
void HaulerMineMilestones::InitializeMilestoneClasses() {
    if (!milestones.empty()) {
        CheckIfClassVariablesMatchSaveData();
        return;
    }
    for (std::size_t index = 0; index < tuning.milestoneSOs.size(); ++index) {
        const HaulerMineMilestoneSO& asset = tuning.milestoneSOs[index];
        const int level = mm.HaulerMineMilestoneLevels[index];
        milestones.push_back({.type = asset.type,
                              .exchangeAmount = asset.exchangeAmount,
                              .layerToUnlock = asset.layerToUnlock,
                              .rewardToUnlock = asset.rewardToUnlock,
                              .ressource = asset.ressource,
                              .rewardType = asset.rewardType,
                              .level = level,
                              .cost = CostCalculation(asset.baseCost, asset.additiveCostIncrease, level),
                              .index = static_cast<int>(index),
                              .unlockRequirement = asset.unlockRequirement,
                              .maxLevel = asset.maxLevel,
                              .widgets = &widgets.Rows[index]});
    }
}

void HaulerMineMilestones::CheckIfClassVariablesMatchSaveData() {
    for (Milestone& milestone : milestones) {
        const int saved = mm.HaulerMineMilestoneLevels[milestone.index];
        // The price depends on nothing in the save but the level, so an unchanged level needs no
        // new price.
        if (milestone.level == saved) continue;
        milestone.level = saved;
        UpdateCost(milestone.index);
    }
}

void HaulerMineMilestones::UpdateCost(int index) {
    const HaulerMineMilestoneSO& asset = tuning.milestoneSOs[index];
    milestones[index].cost = CostCalculation(asset.baseCost, asset.additiveCostIncrease, milestones[index].level);
}

// The callback holds everything that may happen only when the purchase goes through; the refreshes
// below it run either way. The quote tests the unlock flag and the top level itself, so the
// purchase doesn't rely on the button having been disabled in time.
void HaulerMineMilestones::BuyMilestone(int index) {
    Milestone& milestone = milestones[index];
    const WholeQuote quote{.Currency = &Dirt(milestone.ressource),
                           .Price = milestone.cost,
                           .Allowed = Unlocked(index) && milestone.level < milestone.maxLevel};
    // Short of dirt, still locked or at the top, the press only refreshes the rows.
    (void)Pay(quote, [&] {
        // The saved level and the working copy must rise together: texts and prices read the copy,
        // while `HideClaimedMethod` and the next load read the save.
        ++mm.HaulerMineMilestoneLevels[index];
        ++milestone.level;
        ++TimesExchanged(milestone.ressource);
        ApplyMilestoneReward(index);
    });
    // Has to come before the texts and the buy button, since both read `cost`. With a base of 10
    // and an increase of 5, the first purchase moves the price to 15, and a player left with 12
    // dirt must see the button go dead.
    UpdateCost(index);
    SetMilestoneTexts(index);
    SetBuyButton(index);
    SetMilestoneFill(index);
    SetMaxOverlay(index);
    SetMenuTexts();
    // The purchase may have met another row's exchange count or lane requirement, and it has left
    // less dirt for rows that share the currency.
    UpdateAllLockedOverlays();
    UpdateAllBuyButtons();
    // A row that has just reached its top level disappears here if claimed milestones are being
    // hidden.
    HideClaimedMethod();
    mm.HaulerMine->SetMenuTexts();
}

void HaulerMineMilestones::ApplyMilestoneReward(int index) {
    switch (milestones[index].type) {
        case unlockLayer: UnlockReward(index, true); break;
        case unlockReward: UnlockReward(index, false); break;
        case exchange: ExchangeReward(index); break;
    }
}

// A layer milestone opens the lanes up to its own and never closes one that an earlier save had open.
void HaulerMineMilestones::UnlockReward(int index, bool unlockLayer) {
    // Inside this method `unlockLayer` is the bool parameter, which hides the enumerator of the
    // same name.
    const Milestone& milestone = milestones[index];
    if (unlockLayer) {
        mm.haulerMineLanesUnlocked = std::max(mm.haulerMineLanesUnlocked, milestone.layerToUnlock);
        mm.HaulerMine->SetHaulerMineResetButton(false);
    } else if (milestone.layerToUnlock >= 0
               && static_cast<std::size_t>(milestone.layerToUnlock) < mm.unlockedLaneRewardBoxes.size()) {
        // `rewardToUnlock` counts from 0: a value of 1 opens the box the description calls the
        // 2nd.
        mm.unlockedLaneRewardBoxes[milestone.layerToUnlock][milestone.rewardToUnlock] = true;
    }
    SetMilestoneTexts(index);
    SetBuyButton(index);
    mm.HaulerMine->StartHaulerMineTimer();
}

// Dirt for dirt would be no exchange: those kinds pay nothing here.
void HaulerMineMilestones::ExchangeReward(int index) {
    const Milestone& milestone = milestones[index];
    if (milestone.rewardType == RewardType::RareDirt || milestone.rewardType == RewardType::ExoticDirt) return;
    const int paid = Grant(mm, milestone.rewardType, milestone.exchangeAmount);
    // Adds what `Grant` returned rather than working it out from the level, so the total keeps
    // what earlier purchases brought in when the token bonus changes later.
    if (milestone.rewardType == RewardType::Tokens) mm.tokensGainedFromMilestones[index] += paid;
}

// The first is open from the start, whatever a save says.
bool HaulerMineMilestones::Unlocked(int index) const {
    return index == 0 || mm.HaulerMineMilestonesUnlocked[index];
}

// A layer milestone needs the lane before its own, so layers open in order: the one for layer 5
// needs 4 lanes, while a reward on layer 5 needs all 5. Exchanges have no lane condition. Exotic
// milestones look at the all-time count, so spending the dirt doesn't lock them again.
bool HaulerMineMilestones::UnlockConditionsHold(int index) const {
    const Milestone& milestone = milestones[index];
    const int lanes = mm.haulerMineLanesUnlocked;
    const bool layer = milestone.type == unlockLayer    ? lanes >= milestone.layerToUnlock - 1
                       : milestone.type == unlockReward ? lanes >= milestone.layerToUnlock
                                                        : true;
    const bool exotic = milestone.ressource == HaulerMineMilestoneRessource::exoticDirt;
    return layer && TimesExchanged(milestone.ressource) >= milestone.unlockRequirement
           && (!exotic || mm.exoticDirtAllTime >= 1);
}

void HaulerMineMilestones::UnlockMilestone(int index) {
    // Tested again on the press, because the button only shows how things stood at the last
    // refresh. Unlocking itself takes no dirt.
    if (!UnlockConditionsHold(index)) return;
    mm.HaulerMineMilestonesUnlocked[index] = true;
    milestones[index].widgets->requirementText->Hide();
    milestones[index].widgets->progressRow->Show();
    SetMilestoneTexts(index);
    SetBuyButton(index);
}

void HaulerMineMilestones::SetLockedOverlay(int index) {
    const HaulerMilestoneWidgets& row = *milestones[index].widgets;
    const bool locked = !Unlocked(index);
    row.lockedOverlay->SetActive(locked);
    row.requirementText->SetActive(locked);
    row.progressRow->SetActive(!locked);
    // The unlock button and its glow matter only while the row is locked, so an open row leaves
    // them as they are.
    if (!locked) return;
    const bool ready = UnlockConditionsHold(index);
    row.unlockButton->SetInteractable(ready);
    row.unlockGlow->SetActive(ready);
}

// Tokens show the recorded total, since the bonus may have differed between purchases. Other
// exchanges can be computed: an amount of 3 at level 4 shows 12. Unlock milestones have no amount
// and show only whether they have been bought.
void HaulerMineMilestones::SetMilestoneTexts(int index) {
    const Milestone& milestone = milestones[index];
    const HaulerMilestoneWidgets& row = *milestone.widgets;
    row.buyButton->SetCaption(fmt::format("{}", milestone.cost));
    row.levelText->SetText(fmt::format("{} / {}", milestone.level, milestone.maxLevel));
    if (milestone.type != exchange)
        row.totalsText->SetText(milestone.level >= 1 ? "Active" : "Inactive");
    else if (milestone.rewardType == RewardType::Tokens)
        row.totalsText->SetText(fmt::format("{}", mm.tokensGainedFromMilestones[index]));
    else
        row.totalsText->SetText(fmt::format("{}", milestone.exchangeAmount * milestone.level));
    SetLockedOverlayRequirementText(index);
    SetDescriptionText(index);
}

void HaulerMineMilestones::SetLockedOverlayRequirementText(int index) {
    milestones[index].widgets->requirementText->SetText(RequirementText(index));
}

void HaulerMineMilestones::SetDescriptionText(int index) {
    milestones[index].widgets->descriptionText->SetText(DescriptionText(index));
}

std::string HaulerMineMilestones::RequirementText(int index) const {
    const Milestone& milestone = milestones[index];
    // A layer milestone names the lane before its own, matching `UnlockConditionsHold`; a layer of
    // 0 stays 0 instead of becoming -1.
    const int target = milestone.type == unlockLayer && milestone.layerToUnlock > 0 ? milestone.layerToUnlock - 1
                                                                                    : milestone.layerToUnlock;
    const bool behind = mm.haulerMineLanesUnlocked < target;
    const int remaining = milestone.unlockRequirement - TimesExchanged(milestone.ressource);
    const std::string_view dirt = RewardWords(
        milestone.ressource == HaulerMineMilestoneRessource::rareDirt ? RewardType::RareDirt : RewardType::ExoticDirt);
    std::string text;
    bool unlocked = false;
    // Missing exchanges are named first, with the missing lane added to the same sentence. For a
    // layer 5 milestone that requires 20 exchanges, with 14 made and 3 lanes open, 6 remain and
    // the text ends in "And Unlock Layer 4."
    if (remaining > 0) {
        const std::string layer =
            milestone.type != exchange && behind ? fmt::format(" And Unlock Layer {0}.", target) : "";
        text = fmt::format("Exchange {0} {1} Additional Times.{2}", dirt, remaining, layer);
    } else if (milestone.type == unlockReward && behind) {
        text = fmt::format("Unlock Layer {0}.", milestone.layerToUnlock);
    } else if (milestone.type == unlockLayer && behind) {
        text = fmt::format("Unlock Layer {0}.", target);
    } else {
        text = "Unlock!";
        unlocked = true;
    }
    if (milestone.ressource == HaulerMineMilestoneRessource::exoticDirt && mm.exoticDirt < 1)
        text = unlocked ? "Mine 1 Exotic Dirt" : text + " And Mine 1 Exotic Dirt";
    return text;
}

// Covers only the 2nd to 4th boxes, so a reward milestone needs a `rewardToUnlock` from 1 to 3 to
// get a proper name.
std::string HaulerMineMilestones::FormatNumberEndToLetters(int number) {
    switch (number) {
        case 2: return "2nd";
        case 3: return "3rd";
        case 4: return "4th";
        default: return "INVALID";
    }
}

// The two unlock kinds return from the switch, and only exchanges go on to the amount below. An
// `exchangeAmount` of 5 with a bonus of 1.5 gives 7.5 and is shown as 8.
std::string HaulerMineMilestones::DescriptionText(int index) const {
    const Milestone& milestone = milestones[index];
    switch (milestone.type) {
        case unlockReward:
            return fmt::format("Unlock the {} reward on layer {}",
                               FormatNumberEndToLetters(milestone.rewardToUnlock + 1), milestone.layerToUnlock);
        case unlockLayer: return fmt::format("Unlock Layer {} in the Hauler Mine", milestone.layerToUnlock);
        case exchange: break;
    }
    // Shown to the nearest token, halves to even, and paid floored.
    const int amount =
        milestone.rewardType == RewardType::Tokens
            ? static_cast<int>(std::nearbyint(static_cast<float>(milestone.exchangeAmount * mm.PU->TKBonus())))
            : milestone.exchangeAmount;
    const std::string_view dirt = RewardWords(
        milestone.ressource == HaulerMineMilestoneRessource::rareDirt ? RewardType::RareDirt : RewardType::ExoticDirt);
    return fmt::format("Exchange {} for {} {}", dirt, amount, RewardWords(milestone.rewardType));
}

// Looks only at dirt and level, not at the unlock flag; `BuyMilestone` refuses a locked row on its
// own.
void HaulerMineMilestones::SetBuyButton(int index) {
    const Milestone& milestone = milestones[index];
    milestone.widgets->buyButton->SetInteractable(Dirt(milestone.ressource) >= milestone.cost
                                                  && milestone.level < milestone.maxLevel);
}

void HaulerMineMilestones::SetMilestoneFill(int index) {
    const Milestone& milestone = milestones[index];
    // The cast keeps this from being an integer division, so level 3 of 4 fills 0.75. A milestone
    // without levels counts as full, which also avoids dividing by zero.
    milestone.widgets->fill->SetFill(milestone.maxLevel > 0 ? static_cast<float>(milestone.level) / milestone.maxLevel
                                                            : 1);
}

// The price gives way to the mark of the top level, in its place.
void HaulerMineMilestones::SetMaxOverlay(int index) {
    const Milestone& milestone = milestones[index];
    // Equality is enough, because `SetLists` clamps loaded levels to the top one and
    // `BuyMilestone` stops there.
    const bool maxed = milestone.level == milestone.maxLevel;
    milestone.widgets->maxOverlay->SetActive(maxed);
    milestone.widgets->buyButton->SetActive(!maxed);
}

void HaulerMineMilestones::SetMenuTexts() {
    widgets.rareDirtExchangedText->SetText(
        fmt::format("{} / {}", mm.rareDirtTimesExchanged, RareMilestoneTotalPossibleLevels()));
    widgets.exoticDirtExchangedText->SetText(
        fmt::format("{} / {}", mm.exoticDirtTimesExchanged, ExoticMilestoneTotalPossibleLevels()));
}

void HaulerMineMilestones::HideClaimedButton() {
    mm.claimedHaulerMilestonesHidden = !mm.claimedHaulerMilestonesHidden;
    HideClaimedMethod();
}

// Leaves the flag alone, so it can be called after a purchase or a load to apply the saved choice
// again. Only rows at their top level are hidden; turning the option off shows every row.
void HaulerMineMilestones::HideClaimedMethod() {
    const bool hiding = mm.claimedHaulerMilestonesHidden;
    for (const Milestone& milestone : milestones) {
        if (!hiding)
            milestone.widgets->Row->Show();
        else if (mm.HaulerMineMilestoneLevels[milestone.index] >= milestone.maxLevel)
            milestone.widgets->Row->Hide();
    }
    widgets.showClaimedButton->SetActive(hiding);
    widgets.hideClaimedButton->SetActive(!hiding);
}

// Needs the saved lists and `milestones` to be ready, as every setter here indexes them.
void HaulerMineMilestones::InitializeMenuUI() {
    for (const Milestone& milestone : milestones) {
        SetMilestoneTexts(milestone.index);
        SetBuyButton(milestone.index);
        SetMilestoneFill(milestone.index);
        SetLockedOverlay(milestone.index);
        SetMaxOverlay(milestone.index);
    }
    SetMenuTexts();
    HideClaimedMethod();
}

// Goes over all rows because lanes and exchange counts are shared, so one change can alter the
// requirement text of many.
void HaulerMineMilestones::UpdateAllLockedOverlays() {
    for (const Milestone& milestone : milestones) {
        SetLockedOverlay(milestone.index);
        SetMilestoneTexts(milestone.index);
    }
}

void HaulerMineMilestones::UpdateAllBuyButtons() {
    for (const Milestone& milestone : milestones) SetBuyButton(milestone.index);
}

// Dirt also comes in from the lanes, outside any purchase here, so locks and buy buttons are
// brought up to date when a tab is chosen.
void HaulerMineMilestones::ChangeTab() {
    UpdateAllLockedOverlays();
    UpdateAllBuyButtons();
}

}  // namespace orvak
