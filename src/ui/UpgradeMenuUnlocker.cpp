/*
 * Holds the rules for unlocking facilities and applies them to the covers that hide them. The Rows
 * table says which flags an unlock sets, what it costs or which level gives it, and what else
 * happens. QuoteFor turns a row into a quote, which CanBuy tests for the button tints and Buy
 * hands to Pay. After a purchase every registered cover is shown afresh from the flags, which live
 * in the game state and are not copied here.
 */
#include "ui/UpgradeMenuUnlocker.h"

#include "core/Payment.h"
#include "gcorp/GCorp.h"
#include "particles/Producer.h"
#include "progression/OpeningLevels.h"
#include "progression/PlayerManager.h"
#include "ui/BottomMenuHandler.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLine.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

struct UnlockRow {
    bool GameState::*Flag;
    // Set along with Flag; null for an unlock that keeps no such record, as IUDC does.
    bool GameState::*AllTimeFlag = nullptr;
    // Read only while FreeFromLevel is 0, so the rows that open at a level leave it at its
    // default.
    Particle PaysWith = Alpha;
    int FreeFromLevel = 0;      // with this, it has no price
    bool AgainOnceSet = false;  // given again below its level once its flag is set, which sets both flags anew
    // Runs last in a purchase, when the flags are already set.
    void (*Then)(MM&) = nullptr;
};

void ClaimEgetuariumReward(MM& mm) {
    mm.LVLRewardClaimed[{8, 2}] = true;
    mm.PM->AfterClaimBatcher();
}

// Puts the points, the three bought levels and the conversion count back to their starting values
// each time GCorp is bought, so nothing left from before carries over.
void StartGPoints(MM& mm) {
    mm.GPnts = 0;
    mm.GpIntervalBoughtLevel = mm.GpBaseBoughtLevel = mm.GpMultiBoughtLvl = 1;
    mm.GpConversionsThisSR = 0;
    mm.GC->RestartCountdown();  // from the first levels' interval
    mm.CUST->ResourceListSetter();
}

// In the order of Unlock.
constexpr PerUnlock<UnlockRow> Rows{{
    {.Flag = &MM::LabP, .AllTimeFlag = &MM::LabPAT, .PaysWith = Beta, .Then = [](MM& mm) { mm.EquipL = 0; }},
    {.Flag = &MM::EquipP, .AllTimeFlag = &MM::EquipPAT, .PaysWith = Beta},
    {.Flag = &MM::MoraleP, .AllTimeFlag = &MM::MoralePAT, .PaysWith = Beta},
    {.Flag = &MM::EgeP, .AllTimeFlag = &MM::EgePAT, .FreeFromLevel = OpensAt.Egetuarium, .Then = ClaimEgetuariumReward},
    {.Flag = &MM::EgeDCTradesP, .AllTimeFlag = &MM::EgeDCTradesPAT, .PaysWith = Beta},
    {.Flag = &MM::ArchiveP, .AllTimeFlag = &MM::ArchivePAT, .PaysWith = Ceti, .Then = [](MM& mm) { mm.TrinketsL = 0; }},
    {.Flag = &MM::TrinketsP, .AllTimeFlag = &MM::TrinketsPAT, .PaysWith = Delta},
    {.Flag = &MM::OutpostP, .AllTimeFlag = &MM::OutpostPAT, .PaysWith = Epsilon},
    {.Flag = &MM::CoTP, .AllTimeFlag = &MM::CoTPAT, .PaysWith = Epsilon},
    {.Flag = &MM::InstP, .AllTimeFlag = &MM::InstPAT, .PaysWith = Fenix, .Then = [](MM& mm) { mm.DnaL = 0; }},
    {.Flag = &MM::DnaP, .AllTimeFlag = &MM::DnaPAT, .PaysWith = Fenix},
    {.Flag = &MM::FoundP, .AllTimeFlag = &MM::FoundPAT, .PaysWith = Fenix},
    {.Flag = &MM::GCorpP, .AllTimeFlag = &MM::GCorpPAT, .PaysWith = Gamma, .Then = StartGPoints},
    {.Flag = &MM::CorvusP, .AllTimeFlag = &MM::CorvusPAT, .PaysWith = Helion},
    {.Flag = &MM::BeaconP, .AllTimeFlag = &MM::BeaconPAT, .PaysWith = Ixion},
    {.Flag = &MM::TiberiusP, .AllTimeFlag = &MM::TiberiusPAT, .PaysWith = Ixion},
    {.Flag = &MM::OuroborosP, .AllTimeFlag = &MM::OuroborosPAT, .PaysWith = Juno},
    {.Flag = &MM::IUDCInfP, .PaysWith = Beta},
    {.Flag = &MM::SingularityP,
     .AllTimeFlag = &MM::SingularityPAT,
     .FreeFromLevel = OpensAt.Singularity,
     .AgainOnceSet = true},
}};

}  // namespace

// Laboratory gives Beta's motif, for instance, while Egetuarium, which has a level, gives
// Experience.
Motif CurrencyOf(Unlock unlock) {
    return Rows[unlock].FreeFromLevel > 0 ? theme::Experience : theme::Particles[IndexOf(Rows[unlock].PaysWith)];
}

UpgradeMenuUnlocker::UpgradeMenuUnlocker(MM& mm, const UpgradeSelectionWidgets& widgets, const PerUnlock<BD>& costs)
    : Manager(mm), widgets(widgets), costs(costs) {}

void UpgradeMenuUnlocker::Start() {
    for (const auto& tile : widgets.Tiles) mm.MN->Opens(*tile.Open, tile.Leads);
    for (const UnlockCover& cover : widgets.Covers) {
        AddCover(cover);
        // These buttons are gated by the upgrades panel being open, where covers added with a
        // group are gated by their own button being visible.
        mm.BR->Add(Tints::MenuUnlocks, TintOf(cover, [this] { return mm.BMH->UpgPanelIsOpen(); }));
    }
}

// A menu without a tile changes nothing.
void UpgradeMenuUnlocker::SetTileDot(Menu menu, bool shown) const {
    for (const auto& tile : widgets.Tiles)
        if (tile.Leads == menu) tile.Dot->SetActive(shown);
}

void UpgradeMenuUnlocker::AddCover(const UnlockCover& cover) {
    if (cover.Buy) {
        // The unlock is captured by value, so the handler doesn't depend on the caller's cover, of
        // which only a copy is kept.
        cover.Buy->OnClick += [this, unlock = cover.Opens] { Buy(unlock); };
        cover.Buy->SetColor(White);  // it wears its tint, below
    }
    // Shown at once, so a cover added late already matches its flag without waiting for the next
    // check.
    Show(covers.emplace_back(cover));
}

// Only for a cover with a Buy button: the gate and the tint's target both use it.
void UpgradeMenuUnlocker::AddCover(const UnlockCover& cover, Tints group) {
    AddCover(cover);
    mm.BR->Add(group, TintOf(cover, [button = cover.Buy] { return button->IsVisible(); }));
}

// In its currency's colour while it can be paid for, and grey while it can't: a darkened accent under a white price
// still reads as a button that buys.
TintRow UpgradeMenuUnlocker::TintOf(const UnlockCover& cover, std::function<bool()> gate) const {
    return {.Target = cover.Buy,
            .Affordable = [this, unlock = cover.Opens] { return CanBuy(unlock); },
            .Gate = std::move(gate),
            .Skip = [this, unlock = cover.Opens] { return IsUnlocked(unlock); },
            .Pair = {CurrencyOf(cover.Opens).Accent, theme::Unaffordable, true}};
}

bool UpgradeMenuUnlocker::IsUnlocked(Unlock unlock) const {
    return mm.*Rows[unlock].Flag;
}

// One that opens at a level is given once the level is reached; the others are paid for in a particle.
Quote UpgradeMenuUnlocker::QuoteFor(Unlock unlock) const {
    const UnlockRow& row = Rows[unlock];
    // A level's quote names no currency or price, only whether it is allowed. Singularity also
    // stays allowed below its level once its flag is set, through AgainOnceSet.
    if (row.FreeFromLevel > 0)
        return {.Allowed = mm.PlayerLevel >= row.FreeFromLevel || (row.AgainOnceSet && mm.*row.Flag)};
    // Points at the live amount, not a copy of it.
    return {.Currency = &mm.Amt[row.PaysWith], .Price = Cost(unlock)};
}

bool UpgradeMenuUnlocker::CanBuy(Unlock unlock) const {
    return QuoteFor(unlock).Affordable();
}

void UpgradeMenuUnlocker::Buy(Unlock unlock) {
    const UnlockRow& row = Rows[unlock];
    const bool bought = Pay(QuoteFor(unlock), [this, &row] {
        mm.*row.Flag = true;
        if (row.AllTimeFlag) mm.*row.AllTimeFlag = true;
        // Only a paid unlock touches a particle: buying Laboratory refreshes Beta's producer,
        // while one given by level has spent nothing.
        if (row.FreeFromLevel == 0) mm.Producers[row.PaysWith]->TextUpdater(false);
        if (row.Then) row.Then(mm);
    });
    if (bought) CheckAllUpgradeMenuUnlocks();
}

// Goes over all the covers, not just the one bought, since several menus may have added covers for
// the same unlock. Anything else that changes the flags needs this call too, as covers don't watch
// them.
void UpgradeMenuUnlocker::CheckAllUpgradeMenuUnlocks() {
    for (const UnlockCover& cover : covers) Show(cover);
}

std::string UpgradeMenuUnlocker::WhatOpens(Unlock unlock) const {
    const int level = Rows[unlock].FreeFromLevel;
    return level > 0 ? LevelLock(level) : mm.Numbers.NumberToString(Cost(unlock));
}

// The overlay follows the flag with or without a button; only a cover with one has a caption to
// set.
void UpgradeMenuUnlocker::Show(const UnlockCover& cover) const {
    cover.Overlay->SetActive(!IsUnlocked(cover.Opens));
    if (cover.Buy) cover.Buy->SetCaption(WhatOpens(cover.Opens));
}

// Colours the MenuUnlocks group alone; covers added under another group are not reached from here.
void UpgradeMenuUnlocker::UpgradeMenuUnlockUpdateTick() {
    mm.BR->SetColoredButtons(Tints::MenuUnlocks);
}

}  // namespace orvak
