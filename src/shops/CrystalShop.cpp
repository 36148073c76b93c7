/*
 * Sells the crystal shop's levelled lines and one-time boosts, and turns what is owned into the
 * bonuses that the rest of the game reads. A purchase goes from a quote through Pay, which stores
 * the level or flag and the crystals spent, then to the row's follow-up and a refresh of the shop.
 * Prices, caps, bonus rules and follow-ups come from the two row tables built out of the tuning,
 * while levels and flags live in the shared game state. The rest names stages of progress from
 * those levels and keeps the spent and gained statistics, including a full refund.
 */
#include "shops/CrystalShop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Saturate.h"
#include "expeditions/TiberiusColony.h"
#include "facilities/Research.h"
#include "infinity/DCUInfinite.h"
#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "reset/DCU.h"
#include "reset/ResetSteps.h"
#include "singularity/PerksSingularity.h"
#include "ui/Customization.h"

namespace orvak {
namespace {

using enum CrystalLineName;

// The buyers' special line is read by the tenth tier of Data Cube milestones once milestone 29 is owned.
constexpr int BuyersMilestone = 29;
constexpr int BuyersMilestoneTier = 10;

// The crystals paid for each level of the G-Point booster, as the shop prices it today and as an older save's shop
// did, which the spent statistic's rebuild keeps. A level the booster can't have counts nothing.
constexpr int GpBoosterLevels = 10;
// Each entry is the running total up to that level, not the price of one step: level 3 has cost
// 1500 altogether, so a reader takes one entry and adds nothing up.
constexpr int GpBoosterValue[GpBoosterLevels + 1] = {0, 250, 750, 1500, 2500, 4000, 6000, 8500, 11500, 15000, 19750};
constexpr int GpBoosterOlderValue[GpBoosterLevels + 1] = {0,     625,  1750,  3375,  5500, 8125,
                                                          11250, 8750, 11250, 14250, 18250};

int GpBoosterTotal(const int (&totals)[GpBoosterLevels + 1], int level) {
    return level >= 0 && level <= GpBoosterLevels ? totals[level] : 0;
}

// The task-ticket packs: small, big and huge.
constexpr int SmallPackPrice = 40;
constexpr int BigPackPrice = 400;
constexpr int HugePackPrice = 1000;

}  // namespace

// The parameters share their names with members, so the fold callbacks go through this-> to reach
// the members. They look the state and the body up at each call and hand out references, which
// lets a fold change the saved state in place.
CrystalShop::CrystalShop(MM& mm, const CrystalShopWidgets& widgets, const CrystalShopTuning& tuning)
    : Manager(mm),
      tuning(tuning),
      lines(CrystalLines(tuning)),
      boosts(OneTimerRows(tuning)),
      widgets(widgets),
      folds(
          4, [this](int tier) -> bool& { return this->mm.TierOpenState_OT[tier]; },
          [this](int tier) -> Fold& { return *this->widgets.Upgrades.Tiers[tier].Body; }) {}

int CrystalShop::CrystalOutBBval() const {
    return mm.CUST->CrystalOutBBval();
}

int CrystalShop::Level(CrystalLineName line) const {
    return lines[line].Level.In(mm);
}

// A level above its cap, as after a cap was lowered, counts as nothing left and not as a negative
// number.
int CrystalShop::LevelsLeft(CrystalLineName line) const {
    return std::max(Cap(line) - Level(line), 0);
}

// Cuts a bulk purchase down to what the line can still take: with 3 levels left a bulk of 10
// becomes 3, and on a full line it becomes 0, which makes the quote not allowed.
int CrystalShop::LevelsFor(CrystalLineName line, int bb) const {
    return std::clamp(bb, 0, LevelsLeft(line));
}

// Prices just the levels that would really be bought, so the last, shortened bulk isn't charged in
// full.
int CrystalShop::Price(CrystalLineName line, int bb) const {
    const CrystalPrice& price = lines[line].Price;
    return CrystalScalingCost(std::max(Level(line), 0), Cap(line), price.Start, price.Step, LevelsFor(line, bb));
}

WholeQuote CrystalShop::QuoteFor(CrystalLineName line, int bb) const {
    return {.Currency = &mm.Premium, .Price = Price(line, bb), .Allowed = LevelsFor(line, bb) > 0};
}

bool CrystalShop::Buy(CrystalLineName line, int bb) {
    // The quote and the number of levels are both fixed before paying. The payment raises the
    // level, and from then on Price and LevelsFor would answer for the next purchase.
    const WholeQuote quote = QuoteFor(line, bb);
    const int levels = LevelsFor(line, bb);
    const bool bought = Pay(quote, [&] {
        lines[line].Level.In(mm) += levels;
        mm.AllTimePremiumSpent += quote.Price;
    });
    if (!bought) return false;
    // Runs only after the new level is stored, because the follow-ups work their bonuses out from
    // it.
    FollowUp(lines[line].FollowUp);
    CommonCrystalUpgradeBatcher();
    return true;
}

// The result's meaning depends on the form. At level 2 with 1.05 per level, Compounding gives the
// factor 1.1025 and CompoundingPlusLevel gives 3.1025. SingleFactor ignores the per-level value:
// level 25 is 1.25. The Single forms calculate in float before widening, so their rounding differs
// from the same sum in double.
double CrystalShop::Bonus(CrystalLineName line) const {
    const CrystalBonusRule& rule = lines[line].Bonus;
    const int level = Level(line);
    switch (rule.Form) {
        case CrystalBonusForm::PercentEach:
        case CrystalBonusForm::AddedEach: return level * rule.PerLevel;
        case CrystalBonusForm::Compounding: return std::pow(rule.PerLevel, level);
        case CrystalBonusForm::CompoundingPlusLevel: return std::pow(rule.PerLevel, level) + level;
        case CrystalBonusForm::SinglePercentEach:
            return static_cast<double>(static_cast<float>(level) * static_cast<float>(rule.PerLevel));
        case CrystalBonusForm::SingleFactor: return static_cast<double>(1.0F + static_cast<float>(level) / 100.0F);
    }
    return 0;
}

// The lock is asked first, so a line that isn't open shows as locked even at its cap. Boosts go
// the other way round and ask for ownership first.
CrystalRowState CrystalShop::RowState(CrystalLineName line) const {
    if (!Opens(line)) return CrystalRowState::Locked;
    return LevelsLeft(line) > 0 ? CrystalRowState::Offered : CrystalRowState::Done;
}

bool CrystalShop::CanBuy(CrystalLineName line) const {
    return RowState(line) == CrystalRowState::Offered && QuoteFor(line, CrystalOutBBval()).Affordable();
}

WholeQuote CrystalShop::QuoteFor(OneTimer boost) const {
    // A boost is bought once: a second purchase, by a repeated tap or a call from elsewhere, would pay for nothing.
    return {.Currency = &mm.Premium, .Price = Price(boost), .Allowed = !Owned(boost)};
}

bool CrystalShop::Buy(OneTimer boost) {
    const WholeQuote quote = QuoteFor(boost);
    const bool bought = Pay(quote, [&] {
        boosts[boost].Flag.In(mm) = true;
        mm.AllTimePremiumSpent += quote.Price;
    });
    if (!bought) return false;
    FollowUp(boosts[boost].FollowUp);
    CommonCrystalUpgradeBatcher();
    return true;
}

// An unowned boost gives 0, which suits an added bonus; a reader that multiplies has to allow for
// it. The per-level forms follow the Cost tab: a value of 2 with 30 cost levels gives 60, and
// grows with each further level bought there.
double CrystalShop::Value(OneTimer boost) const {
    if (!Owned(boost)) return 0;
    const OneTimerRow& row = boosts[boost];
    switch (row.Form) {
        case OneTimerForm::Fixed: return row.Value;
        case OneTimerForm::PerCostLevel: return TotalCostUpgradeLevels() * row.Value;
        case OneTimerForm::SinglePerCostLevel:
            return static_cast<double>(static_cast<float>(TotalCostUpgradeLevels()) * static_cast<float>(row.Value));
    }
    return 0;
}

// An owned boost stays uncovered, even where what opened it is gone again.
CrystalRowState CrystalShop::RowState(OneTimer boost) const {
    if (Owned(boost)) return CrystalRowState::Done;
    return Opens(boost) ? CrystalRowState::Offered : CrystalRowState::Locked;
}

bool CrystalShop::CanBuy(OneTimer boost) const {
    return RowState(boost) == CrystalRowState::Offered && QuoteFor(boost).Affordable();
}

// The particle names the first of a neighbouring pair. Juno ends the row and starts no pair, so it
// is turned away before DuoBundle is asked.
int CrystalShop::DUOOTOutput(Particle firstOfTwo) const {
    if (firstOfTwo == Particle::Juno) return 0;
    return IntValue(DuoBundle(firstOfTwo));
}

// The trios don't overlap, so only Alpha, Delta and Gamma start one.
int CrystalShop::TRIOOTOutput(Particle firstOfThree) const {
    switch (firstOfThree) {
        case Particle::Alpha: return IntValue(OneTimer::OTB_ABC);
        case Particle::Delta: return IntValue(OneTimer::OTB_DEF);
        case Particle::Gamma: return IntValue(OneTimer::OTB_GHI);
        default: return 0;
    }
}

// The hundredth output level opens the later tabs. The flag is only ever set here, so a sum that
// drops below 100 doesn't shut them again through this method.
void CrystalShop::UnlockSubMenusWhenDue() {
    if (CurrentOutputLevels() > 99) mm.CrystalSubMenusUnlocked = true;
}

// Walks the enum from Out_AP to Out_J, so the output lines must stay in one unbroken run there; a
// line placed between them would count toward the unlock.
int CrystalShop::CurrentOutputLevels() const {
    int sum = 0;
    for (int line = static_cast<int>(Out_AP); line <= static_cast<int>(Out_J); ++line)
        sum += Level(static_cast<CrystalLineName>(line));
    return sum;
}

// Rests on the same kind of unbroken run, from Cost_AP to Cost_J. The per-level boosts multiply by
// this sum.
int CrystalShop::TotalCostUpgradeLevels() const {
    int sum = 0;
    for (int line = static_cast<int>(Cost_AP); line <= static_cast<int>(Cost_J); ++line)
        sum += Level(static_cast<CrystalLineName>(line));
    return sum;
}

int CrystalShop::OwnedInTier(int tier) const {
    return static_cast<int>(std::ranges::count_if(
        boosts, [this, tier](const OneTimerRow& row) { return row.Tier == tier && row.Flag.In(mm); }));
}

int CrystalShop::CurrentOTs_All() const {
    return CurrentOTSs() + CurrentOTPs() + CurrentDUOOTPs() + CurrentTRIOOTPs();
}

// Recalculates whatever stores a result derived from the line or boost just bought; the emblem
// line touches three such stores.
void CrystalShop::FollowUp(CrystalFollowUp step) {
    switch (step) {
        case CrystalFollowUp::None: break;
        case CrystalFollowUp::SubMenuAccess: CheckCrystalShopSubMenuAccess(); break;
        case CrystalFollowUp::Research: mm.Rsch->SetAllResearchBonuses(); break;
        case CrystalFollowUp::DCMilestones: mm.DCU->SetAllDCUBonuses(); break;
        case CrystalFollowUp::InfinityUpgrades: mm.DCUI->CalcTotalInfinityUpgrades(); break;
        case CrystalFollowUp::BuyersMilestones:
            if (mm.DCUP[BuyersMilestone]) mm.DCU->TierBonusSetter(BuyersMilestoneTier);
            break;
        case CrystalFollowUp::EmblemMilestones:
            mm.TC->SetAllEmblemMilestoneBonuses();
            mm.Rsch->SetAllResearchBonuses();
            mm.DCU->SetAllDCUBonuses();
            break;
        case CrystalFollowUp::Bundles: Check1TBDuoAndTrioBundlesAccess(); break;
    }
}

// Compares sums, which tells that all three lines are full as long as none of them passes its cap.
// LevelsFor keeps purchases within it.
bool CrystalShop::ERM_Maxed() const {
    return mm.S_EXT_Level + mm.S_Rsch_Level + mm.S_DCM_Level == Cap(S_EXT) + Cap(S_Rsch) + Cap(S_DCM);
}

bool CrystalShop::ERM2_Maxed() const {
    return mm.S_EM_Level + mm.S_InfAmp_Level + mm.S_InfMulti_Level == Cap(S_EM) + Cap(S_InfAmp) + Cap(S_InfMulti);
}

bool CrystalShop::PreSE4Buys() const {
    return mm.OTB_Ege && mm.OTB_Lab && mm.OTB_COT && mm.OTB[Particle::Alpha] && mm.Out_Level[Particle::Alpha] >= 50;
}

// Below level 90 the late lines aren't due yet; from there on they should be bought out first.
bool CrystalShop::MidLateGameCrys() const {
    const bool lateLinesDone = mm.OTB_TO && mm.OTB_IM && mm.OTB_IU && ERM_Maxed() && ERM2_Maxed();
    return mm.OTB_DC && (mm.PlayerLevel < 90 || lateLinesDone);
}

// The Corvus boost is demanded only from singularity 7 on; before that its absence doesn't hold
// the stage back.
bool CrystalShop::MidLateGameCrysGP() const {
    const bool baseline =
        mm.Out_Level[Particle::Alpha] >= 100 && mm.Out_AP_Level >= 20 && mm.S_DC_Level >= 10 && mm.S_Art_Level >= 3;
    const bool corvus = mm.PS->SENumber() < 7 || mm.OTB_CF;
    return PreSE4Buys() && mm.OTB_AP && mm.OTB_SC && baseline && corvus && MidLateGameCrys();
}

// The balance isn't looked at here, so the caller must know that the amount is covered. ShopValue
// knows nothing of such spending, and the next EntireCrystalShopValue moves it to the unaccounted
// figure.
void CrystalShop::SubtractCrystals(int amount) {
    mm.Premium -= amount;
    mm.AllTimePremiumSpent += amount;
}

void CrystalShop::CheckPremiumSpentStat() {
    // Zero stands for a statistic that was never counted. Any other value is kept, so the rebuild
    // can't overwrite real spending.
    if (mm.AllTimePremiumSpent != 0) return;
    // Adds up in 64 bits and is cut to the int range only at the end. Lines without an older price
    // add nothing.
    std::int64_t spent = GpBoosterTotal(GpBoosterOlderValue, mm.GpBoosterLevel);
    for (const CrystalLine& line : lines)
        if (line.OlderPrice) spent += SeriesTotal(*line.OlderPrice, line.Level.In(mm));
    for (const OneTimerRow& row : boosts)
        if (row.Flag.In(mm)) spent += row.OlderPrice;
    mm.AllTimePremiumSpent = Saturate<int>(spent);
}

// Values what is owned at today's prices, whatever was paid at the time. Ticket packs are left out
// because a refund doesn't return them.
int CrystalShop::ShopValue() const {
    std::int64_t value = GpBoosterTotal(GpBoosterValue, mm.GpBoosterLevel);
    for (const CrystalLine& line : lines) value += SeriesTotal(line.Price, line.Level.In(mm));
    for (const OneTimerRow& row : boosts)
        if (row.Flag.In(mm)) value += row.Price;
    return Saturate<int>(value);
}

int CrystalShop::TicketPacksValue() const {
    return Saturate<int>(std::int64_t{SmallPackPrice} * mm.TaskTicketsBoughtSmall
                         + std::int64_t{BigPackPrice} * mm.TaskTicketsBoughtBig
                         + std::int64_t{HugePackPrice} * mm.TaskTicketsBoughtHuge);
}

void CrystalShop::EntireCrystalShopValue(bool refund) {
    const int shop = ShopValue();
    const int total = Saturate<int>(std::int64_t{shop} + TicketPacksValue());
    // Must come before the statistic is overwritten, as it records the difference. With 5000
    // spent, a shop worth 4200 and packs worth 400, the total is 4600 and 400 goes to the
    // unaccounted figure.
    mm.UnaccountedForPremiumSpent =
        Saturate<int>(std::int64_t{mm.UnaccountedForPremiumSpent} + mm.AllTimePremiumSpent - total);
    mm.AllTimePremiumSpent = total;
    mm.AllTimePremiumGained = std::max(mm.AllTimePremiumGained, Saturate<int>(std::int64_t{total} + mm.Premium));
    if (refund) RefundEntireCrystalShop(shop);
    mm.TH->SetSessionValues1();
    UpdatePremiumCrystalShopTextsAndButtonColors(false);
}

// The value is passed in because it has to be worked out before the reset. Continuing with 4600
// spent, 4200 of it in the shop, and 1000 on hand: the player holds 5200, and spent falls to the
// 400 of the packs, its lower limit.
void CrystalShop::RefundEntireCrystalShop(int value) {
    mm.Premium = Saturate<int>(std::int64_t{mm.Premium} + value);
    mm.AllTimePremiumSpent = std::max(mm.AllTimePremiumSpent - value, TicketPacksValue());
    // Reads the balance and the spent figure after both have changed, so the refunded crystals
    // aren't counted as newly gained: 400 and 5200 make the same 5600 as before.
    mm.AllTimePremiumGained =
        std::max(mm.AllTimePremiumGained, Saturate<int>(std::int64_t{mm.AllTimePremiumSpent} + mm.Premium));
    ResetCrystalSpendingCompletely(mm);
    mm.SGS->UpdateVitalThings();
    UpdatePremiumCrystalShopTextsAndButtonColors(false);
}

void CrystalShop::SetOTTiersNewGame() {
    // Only the first tier starts unfolded. The state is written first, since the folds are then
    // drawn from it.
    mm.TierOpenState_OT = {{true, false, false, false}};
    SetOTTierOpenStates();
}

}  // namespace orvak
