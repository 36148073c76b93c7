#include "gcorp/Companions.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "expeditions/Corvus.h"
#include "facilities/Research.h"
#include "gcorp/GCorp.h"
#include "infinity/DCUInfinite.h"
#include "kit/Theme.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "particles/BulkBuy.h"
#include "records/NPCs.h"
#include "reset/DCU.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SCMilestones.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum CompanionTotal;

constexpr Numbered<CompanionTotal, Particle::Alpha, Particle::Juno> Outputs{{
    AlphaOutput,
    BetaOutput,
    CetiOutput,
    DeltaOutput,
    EpsilonOutput,
    FenixOutput,
    GammaOutput,
    HelionOutput,
    IxionOutput,
    JunoOutput,
}};

// A divider that a feature not yet built may still give as 0.
double AtLeastOne(double divider) {
    return std::max(divider, 1.0);
}

}  // namespace

Companions::Companions(MM& mm, const CompanionWidgets& widgets, const CompanionTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {}

void Companions::Start() {
    RepairLoadedLevels();
    SetAllInitialTexts();
    for (int card = 1; card <= CompanionCount; ++card) {
        const CompanionRowWidgets& row = widgets.Cards[card];
        row.Info->OnClick += [this, card] { ToggleInfoPanels(card); };
        row.UnlockButton->OnClick += [this, card] { UnlockComp(card); };
    }
    widgets.Tiers->OnChosen += [this](std::size_t index) { SelectTierMenu(static_cast<int>(index) + 1); };
    selected[1] = true;
    AddLines();
    // Back in the shop, its rank and the modules' door show what the cards bought.
    mm.MN->Attach(Menu::Companions, {.Widgets = widgets.Panel,
                                     .Opened = [this] { CompanionMenuOpenBatcher(false); },
                                     .Closed = [this] { mm.GC->OpenGShopButton(); }});
}

// The rank each card asks and its lore never change.
void Companions::SetAllInitialTexts() {
    for (int card = 1; card <= CompanionCount; ++card) {
        const CompanionRowWidgets& row = widgets.Cards[card];
        row.GRankReqText->SetText(mm.Numbers.NumberToString(tuning.Cards[card].GPRankReq));
        row.InfoText->SetText(CompanionLore(card));
    }
}

// A card's level-up button is its line, priced at the bulk amount; its unlock button buys the same line's first level
// and is tinted by the unlock alone, pulsing its cover while the G-Points cover it.
void Companions::AddLines() {
    for (int card = 1; card <= CompanionCount; ++card) {
        const CompanionRowWidgets& row = widgets.Cards[card];
        mm.Lines->Add({.Group = Tints::Companions,
                       .Button = row.BuyButton,
                       .Currency = &mm.GPnts,
                       .Price = [this, card](int count) { return FinalCCost(card, count); },
                       .Owned = [this, card] { return Delta(card) < 1; },
                       .Buy = [this, card](int count) { UpgradeCard(card, count); },
                       .PriceStyle = {.DecIfNeeded = CompanionCardAt(card).CostDecimals},
                       .Pair = theme::CompanionTints});
        mm.BR->Add(Tints::Companions, [this, card] {
            if (!CompMenuIsOpen() || !selected[CompanionCardAt(card).Tier] || mm.CL[card] >= 1) return;
            const bool affordable = mm.GPnts >= tuning.Cards[card].UnlockCost;
            TintReached(*widgets.Cards[card].UnlockButton, affordable, theme::CompanionTints);
            if (affordable) SetLockLook(card, LockLook::UnlockReady);
        });
    }
}

// A save can hold a level below 0 for the cards kept as plain numbers; it would make every bonus of the card not a
// number. One above the maximum stays, and counts as complete.
void Companions::RepairLoadedLevels() {
    for (int& level : mm.CL) level = std::max(level, 0);
}

// Levels.

int Companions::MaxLevel(int /*card*/) const {
    return tuning.MaxLevelBase + mm.SCM->FinalCompanionLevelIncrease();
}

int Companions::TotalMaxLevel() const {
    int total = 0;
    for (int card = 1; card <= CompanionCount; ++card) total += MaxLevel(card);
    return total;
}

bool Companions::TierIsMaxed(int tier) const {
    for (int card = FirstCardOfTier(tier); card <= LastCardOfTier(tier); ++card)
        if (Delta(card) >= 1) return false;
    return true;
}

int Companions::CompLevels_group(int tier) const {
    int levels = 0;
    for (int card = FirstCardOfTier(tier); card <= LastCardOfTier(tier); ++card) levels += mm.CL[card];
    return levels;
}

int Companions::TotalCompLevels() const {
    return CompLevels_group(1) + CompLevels_group(2) + CompLevels_group(3);
}

// Bonuses.

GroupParameters Companions::Parameters() const {
    return {.Tuning = &tuning, .G1 = mm.Perk_G[1], .G3 = mm.Perk_G[3]};
}

BD Companions::CardBonus(int card, int k) const {
    return BonusAt(BonusesOf(card)[k - 1], Parameters(), mm.CL[card], mm.SIHandler->Si033ExoticCompanionNerf());
}

BD Companions::Total(CompanionTotal total) const {
    return totals[static_cast<std::size_t>(total)].Get(mm.Step, [this, total] { return Multiplied(total); });
}

BD Companions::Multiplied(CompanionTotal total) const {
    // The recomputation asks for a total many times a pass, so each total's bonuses are picked out of the table once,
    // in the table's order, which is the order they multiply in.
    static const std::array<std::vector<const CompanionBonus*>, CompanionTotalCount> byTotal = [] {
        std::array<std::vector<const CompanionBonus*>, CompanionTotalCount> picked;
        for (const CompanionBonus& bonus : CompanionBonuses())
            picked[static_cast<std::size_t>(bonus.Total)].push_back(&bonus);
        return picked;
    }();
    const GroupParameters parameters = Parameters();
    const int nerf = mm.SIHandler->Si033ExoticCompanionNerf();
    BD product = 1;
    for (const CompanionBonus* bonus : byTotal[static_cast<std::size_t>(total)])
        product *= BonusAt(*bonus, parameters, mm.CL[bonus->Card], nerf);
    return product;
}

BD Companions::TotalOutput(Particle particle) const {
    return Total(Outputs[particle]);
}

BD Companions::TotalCostDivider(Particle particle) const {
    switch (particle) {
        case Particle::Beta: return Total(BetaCostDivider);
        case Particle::Ceti: return Total(CetiCostDivider);
        case Particle::Delta: return Total(DeltaCostDivider);
        case Particle::Epsilon: return Total(EpsilonCostDivider);
        case Particle::Fenix: return Total(FenixCostDivider);
        case Particle::Gamma: return Total(GammaCostDivider);
        case Particle::Helion: return Total(HelionCostDivider);
        default: return 1;
    }
}

// Prices and purchases.

double Companions::CCostRedux(int card) const {
    const unsigned cuts = CompanionCardAt(card).CostCuts;
    double divider = tuning.Cards[card].BaseCostRedux;
    if (cuts & Corvus9) divider *= AtLeastOne(mm.CF->BResult(9, 1));
    if (cuts & Corvus6) divider *= AtLeastOne(mm.CF->BResult(6, 2));
    if (cuts & Corvus12) divider *= AtLeastOne(mm.CF->BResult(12, 2));
    if (cuts & Corvus18) divider *= AtLeastOne(mm.CF->BResult(18, 2));
    if (cuts & PerkG2) divider *= static_cast<double>(mm.PS->GREEN2_3());
    return divider;
}

BD Companions::FinalCCost(int card, int count) const {
    return NewCostCalculation(tuning.Cards[card], CCostRedux(card), mm.CL[card], MaxLevel(card), count);
}

Quote Companions::QuoteFor(int card, int count) const {
    return {.Currency = &mm.GPnts, .Price = FinalCCost(card, count), .Allowed = Delta(card) >= 1 && count >= 1};
}

void Companions::UpgradeCard(int card, int count) {
    const int levels = mm.CL[card] <= 0 ? 1 : std::min(count, Delta(card));
    const Quote quote = QuoteFor(card, levels);
    if (!Pay(quote, [this, card, &quote, levels] { Purchased(card, quote.Price, levels); })) return;
}

void Companions::Purchased(int card, const BD& price, int levels) {
    mm.GC->CountSpent(price);
    mm.CL[card] += levels;
    switch (CompanionCardAt(card).Hook) {
        case CompanionHook::None: break;
        case CompanionHook::DCMilestoneTier10:
            if (mm.DCUP[29]) mm.DCU->TierBonusSetter(10);
            break;
        case CompanionHook::Researches: mm.Rsch->SetAllResearchBonuses(); break;
        case CompanionHook::DCMilestones:
            if (mm.CL[card] >= 42) mm.ACHC33Level42 = true;
            mm.DCU->SetAllDCUBonuses();
            mm.DCUI->CalcTotalInfinityUpgrades();
            break;
    }
    widgets.Cards[card].CurrentLevelText->Play(&theme::PopIn);  // "Buy"
    mm.CL[card] = std::min(mm.CL[card], MaxLevel(card));
    OpenAndUpgradeBatcher();
    mm.Lines->Refresh(Tints::Companions);
}

void Companions::UnlockComp(int card) {
    if (card < 1 || card > CompanionCount) return;
    UpgradeCard(card, mm.BB->BBval);
    SetUnlockAnimation(card);
}

// The menu.

bool Companions::CompMenuIsOpen() const {
    return mm.MN->IsOpen(Menu::Companions);
}

// A load selects tier 1 again without clearing the others: the menu then opens on the tier chosen before, which wins
// over tier 1 in `ShowCorrectRows`.
void Companions::CheckEverything() {
    RepairLoadedLevels();
    selected[1] = true;
}

void Companions::SelectTierMenu(int tier) {
    for (int other = 1; other <= CompanionTiers; ++other) selected[other] = other == tier;
    ShowCorrectRows();
}

// Tier 2 wins over tier 3, and both over tier 1.
void Companions::ShowCorrectRows() {
    ShowSelectedTier();
    OpenAndUpgradeBatcher();
}

void Companions::ShowSelectedTier() {
    const int tier = selected[2] ? 2 : selected[3] ? 3 : 1;
    for (int other = 1; other <= CompanionTiers; ++other) selected[other] = other == tier;
    widgets.Tiers->Select(static_cast<std::size_t>(tier - 1));
}

// Opening refreshes the rows once, after the rank has followed what was spent, so that the unlocks it offers show.
void Companions::CompanionMenuOpenBatcher(bool fromTick) {
    if (!fromTick) HideInfoPanels();
    mm.GC->GRankBoxUpdater();
    ShowSelectedTier();
    RefreshOpenMenu();
    SetAllCostTexts();
    RecountMilestones();
}

// The rows first and the rank after: an unlock that a purchase's rank-up offers shows at the next refresh.
void Companions::OpenAndUpgradeBatcher() {
    RefreshOpenMenu();
    mm.GC->GRankBoxUpdater();
    RecountMilestones();
}

void Companions::RefreshOpenMenu() {
    if (!CompMenuIsOpen()) return;
    mm.BR->SetColoredButtons(Tints::Companions);
    mm.NPC->CheckNPC_ChatBubbles();
    SetAllLevelTexts();
    UpdateCurrentGPText();
}

// The Data Cube milestones that count companion levels.
void Companions::RecountMilestones() {
    for (const int tier : {27, 28, 29}) mm.DCU->TierBonusSetter(tier);
}

void Companions::TextUpdateTick() {
    if (!CompMenuIsOpen()) return;
    UpdateCurrentGPText();
    mm.BR->SetColoredButtons(Tints::Companions);
}

void Companions::UpdateCurrentGPText() {
    widgets.CompMenuGPntsText->SetText(mm.Numbers.NumberToString(mm.GPnts, TwoDecimals));
}

void Companions::SetAllCostTexts() {
    mm.Lines->Refresh(Tints::Companions);
}

void Companions::SetAllLevelTexts() {
    if (!CompMenuIsOpen()) return;
    for (int tier = 1; tier <= CompanionTiers; ++tier) widgets.TierMaxed[tier]->SetActive(TierIsMaxed(tier));
    for (int tier = 1; tier <= CompanionTiers; ++tier) {
        if (!selected[tier]) continue;
        for (int card = FirstCardOfTier(tier); card <= LastCardOfTier(tier); ++card) RefreshRow(card);
    }
}

void Companions::RefreshRow(int card) {
    const CompanionRowWidgets& row = widgets.Cards[card];
    const CompanionCard& info = CompanionCardAt(card);
    const int level = mm.CL[card];
    const Converter& numbers = mm.Numbers;
    // The level in the player's notation; its maximum as plain digits.
    row.CurrentLevelText->SetText("<size=35>" + numbers.NumberToString(level)
                                  + fmt::format("</size>\n/{0}", MaxLevel(card)));
    row.UnlockCostText->SetText(numbers.NumberToString(tuning.Cards[card].UnlockCost, {.DecIfNeeded = 2}));
    WriteBonusTexts(card);

    if (row.DCFill) row.DCFill->SetActive(info.KeptBySimulation(level));
    if (row.SCFill) row.SCFill->SetActive(info.KeptBySingularity(level));

    const bool maxed = level >= MaxLevel(card);
    row.MaxOverlay->SetActive(maxed);
    row.BuyButton->SetActive(!maxed);

    const bool locked = level == 0;
    row.LockedOverlay->SetActive(locked);
    // Nothing of the level's row shows through the cover while it pulses.
    for (Node* under : {row.Bonuses, row.LevelAndPrice}) under->SetAlpha(locked ? 0.f : 1.f);
    if (!locked) return;
    SetLockLook(card, LockLook::Default);
    const bool offered = mm.GammaRank >= tuning.Cards[card].GPRankReq;
    if (offered != row.UnlockButton->IsVisible()) row.UnlockButton->SetActive(offered);
    row.LockIcon->SetActive(!offered);
    row.GRankReq->SetActive(!offered);
}

void Companions::WriteBonusTexts(int card) {
    const CompanionRowWidgets& row = widgets.Cards[card];
    const Converter& numbers = mm.Numbers;
    const std::span<const CompanionBonus> bonuses = BonusesOf(card);
    const int decimals = CompanionCardAt(card).BonusDecimals;
    for (std::size_t k = 0; k < bonuses.size(); ++k) {
        const BD value = CardBonus(card, static_cast<int>(k) + 1);
        std::string text =
            std::string(PrefixOf(bonuses[k].Total))
            + numbers.NumberToString(value, {.DecimalPlaces = value >= 1000 && card == 35 ? 0 : decimals});
        // The Juno card shows its bonus as the loop tech raises it, too.
        if (card == 35)
            text += " (x" + numbers.NumberToString(Pow(value, mm.OLT->LT0Bonus1()), {.DecimalPlaces = 2}) + ")";
        row.BonusText[static_cast<int>(k) + 1]->SetText(text);
    }
}

void Companions::HideInfoPanels() {
    for (const CompanionRowWidgets& row : widgets.Cards)
        if (row.InfoPanel->IsActive()) row.InfoPanel->SetActive(false);
}

void Companions::ToggleInfoPanels(int card) {
    if (card < 1 || card > CompanionCount) return;
    Node& panel = *widgets.Cards[card].InfoPanel;
    panel.SetActive(!panel.IsActive());
}

void Companions::SetUnlockAnimation(int card) {
    if (card < 1 || card > CompanionCount) return;
    if (widgets.Cards[card].LockedOverlay->IsVisible() && mm.GPnts >= FinalCCost(card, mm.BB->BBval))
        SetLockLook(card, LockLook::Unlock);
}

// A look that is already showing goes on as it is, so that the pulse runs on through the tints of every tick.
void Companions::SetLockLook(int card, LockLook look) {
    if (lockLooks[card] == look && look != LockLook::Unlock) return;
    lockLooks[card] = look;
    const Animation* movement = look == LockLook::UnlockReady ? &theme::Pulse
                                : look == LockLook::Unlock    ? &theme::PopIn
                                                              : nullptr;
    widgets.Cards[card].LockedOverlay->Play(movement);
}

}  // namespace orvak
