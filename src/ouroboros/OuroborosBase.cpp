/*
 * Sells Ouroboros shares for Cash and turns the number held into a percentage, six multipliers and
 * the opening of two deeper layers. Prices, bonuses, covers and texts are worked out from
 * mm.SharesBought on each call, so a change of that count needs a redraw but no stored total to
 * correct. BuyShares takes the price from SharesPrice, pays through Pay and then redraws. The tick
 * enters at SetJunoStonesText, which also drives the loop techs and the Zagreus loop.
 */
#include "ouroboros/OuroborosBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Payment.h"
#include "gcorp/Companions.h"
#include "kit/Buttons.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "particles/BulkBuy.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

// The price steps up at every hundredth share, the last step at the 1,900th.
constexpr int ShareSteps = 19;
constexpr int ShareStep = 100;
constexpr double PercentAShare = 0.05;

// How many times the exponent counts for the share at `level`.
std::int64_t ShareExponent(int level) {
    std::int64_t exponent = level;
    // Step k adds the shares from 100k up to this one, both counted. Level 99 gives 99, level 100
    // gives 100 + 1 = 101, and level 250 gives 250 + 151 + 51 = 452.
    for (int k = 1; k <= ShareSteps && level >= ShareStep * k; ++k) exponent += level - (ShareStep * k - 1);
    return exponent;
}

}  // namespace

BD ShareLevelPrice(const ShareTuning& tuning, int level) {
    return tuning.ShareStartCost * Pow(tuning.ShareCostExponent, ShareExponent(level));
}

// The widget pointers are copied here, so the screen must have bound them first; one bound later
// would not reach this copy.
OuroborosBase::OuroborosBase(MM& mm, const OuroborosWidgets& widgets, const ShareTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {}

void OuroborosBase::Start() {
    mm.MN->Attach(
        Menu::Ouroboros,
        {.Widgets = widgets.Panel, .Opened = [this] { OpenOuroborosMenu(); }, .Closed = [this] { OnExitBatcher(); }});
    mm.Ring->Attach(widgets.Ring);
    mm.MN->Opens(*widgets.LoopTechs, Menu::LoopTechs);
    mm.MN->Opens(*widgets.Zagreus, Menu::Zagreus);
    mm.Lines->Add({.Group = Tints::Ouroboros,
                   .Button = widgets.Buy,
                   .Currency = &mm.Cash_Amt,
                   .Price = [this](int count) { return SharesPrice(count); },
                   .Owned = [this] { return AllSharesHeld(); },
                   .Buy = [this](int count) { BuyShares(count); }});
    // A bulk amount changed while the flag is clear is not lost: opening the menu sets all texts
    // again.
    mm.BB->OnChanged += [this] {
        if (ouroIsOpen) SetAllTexts();
    };
    Initializer();
}

// Prices and purchases.

BD OuroborosBase::FinalShareCost(int count, int level) const {
    // Adds up the levels one by one, as each has its own price: three shares from 99 take levels
    // 99, 100 and 101, the last two past a step. A count of 0 gives zero.
    BD total = BD::Zero;
    for (int i = 0; i < count; ++i) total += ShareLevelPrice(tuning, level + i) / mm.CU->TotalSharesCostDivider();
    return total;
}

BD OuroborosBase::SharesPrice(int count) const {
    return FinalShareCost(count, mm.SharesBought);
}

// Only the count before the purchase is weighed against the last share: a bulk from below it is bought whole, and
// from then on nothing more.
void OuroborosBase::BuyShares(int count) {
    // The price is taken at the old count, since SharesBought rises only in the callback handed to
    // Pay.
    const bool paid =
        Pay({.Currency = &mm.Cash_Amt, .Price = SharesPrice(count), .Allowed = count > 0 && !AllSharesHeld()},
            [this, count] { mm.SharesBought += count; });
    if (!paid) return;
    SetAllTexts();
    // The new count may have reached a threshold, so the covers are checked again.
    CheckOverlays();
}

BD OuroborosBase::FinalShareAmount() const {
    return mm.SharesBought * PercentAShare;
}

BD OuroborosBase::Bonus(int bonus) const {
    // With no shares the power is 0 and the bonus 1. The index runs from 1, not 0.
    return Pow(tuning.BonusExponent[bonus], std::int64_t{mm.SharesBought});
}

// The menu.

void OuroborosBase::OpenOuroborosMenu() {
    ouroIsOpen = true;
    CheckOverlays();
    mm.OZ->CheckNotificationDots();
    // The loop techs ignore bulk changes while ouroIsOpen is clear, so their stored prices may be
    // behind and are worked out again here.
    mm.OLT->Initializer();
    SetAllTexts();
    mm.Lines->Refresh(Tints::Ouroboros);
}

void OuroborosBase::Initializer() {
    CheckOverlays();
    SetAllTexts();
}

// The two deeper layers, each under its cover until enough shares are held.
void OuroborosBase::CheckOverlays() {
    widgets.LoopTechsLock->SetActive(mm.SharesBought < 5);
    widgets.ZagreusLock->SetActive(mm.SharesBought < tuning.ZagreusSharesReq);
    CheckResourceObjects();
}

void OuroborosBase::CheckResourceObjects() {
    widgets.Cash->SetText(mm.Numbers.NumberToString(mm.Cash_Amt, TwoDecimals));
    widgets.Juno->SetText(mm.Numbers.NumberToString(mm.J_Amt(), TwoDecimals));
    // The points mean nothing before the shares that open the Zagreus project, so their tile waits for those.
    const bool zagreus = mm.SharesBought >= tuning.ZagreusSharesReq;
    widgets.PenroseTile->SetActive(zagreus);
    if (zagreus) SetPenroseTexts();
}

void OuroborosBase::SetPenroseTexts() {
    widgets.Penrose->SetText(mm.Numbers.NumberToString(mm.Penrose_Amt));
}

void OuroborosBase::SetAllTexts() {
    const Converter& numbers = mm.Numbers;
    const int bulk = mm.BB->BBval;
    CheckResourceObjects();
    widgets.Shares->SetText(numbers.NumberToString(FinalShareAmount(), TwoDecimals) + "%");
    widgets.SharesCount->SetText(fmt::format("{} / {} shares", numbers.NumberToString(mm.SharesBought),
                                             numbers.NumberToString(tuning.SharesMaxLevel)));
    for (int bonus = 1; bonus <= ShareBonusCount; ++bonus) {
        widgets.Bonus[bonus]->SetText("x" + numbers.NumberToString(Bonus(bonus), TwoDecimals));
        // A base to n + bulk is the base to n times the base to bulk, so this is the factor by
        // which the bulk raises the bonus, whatever number is held.
        widgets.Adds[bonus]->SetText(
            "x" + numbers.NumberToString(Pow(tuning.BonusExponent[bonus], std::int64_t{bulk}), TwoDecimals));
    }
    // The 0.05 repeats PercentAShare in single precision, so the two must change together. A bulk
    // of 10 reads +0.50%.
    widgets.BulkShares->SetText(fmt::format("+{:.2f}% SHARES", static_cast<float>(bulk) * 0.05f));
    widgets.Capped->SetActive(AllSharesHeld());
}

void OuroborosBase::SetJunoStonesText() {
    // Only the two amounts wait for the panel to be visible; the calls below run on every tick,
    // which lets loops go on with the menu closed.
    if (widgets.Panel.Panel->IsVisible()) {
        widgets.Juno->SetText(mm.Numbers.NumberToString(mm.J_Amt(), TwoDecimals));
        widgets.Cash->SetText(mm.Numbers.NumberToString(mm.Cash_Amt, TwoDecimals));
    }
    mm.OLT->TextTick();
    mm.BR->SetColoredButtons(Tints::Ouroboros);
    mm.OZ->TryPerformLoop();
}

// BuyShares does not call this, so several purchases in one visit share a single recalculation
// when the panel closes.
void OuroborosBase::OnExitBatcher() {
    for (const Particle particle : EveryParticle) mm.Producers[particle]->UpgBatcher();
    mm.MarketMan->Market_UpgBatcher();
}

void OuroborosBase::SetNotificationDotsZAT(bool zatAvailable) {
    widgets.ZagreusDot->SetActive(zatAvailable);
    mm.UMU->SetTileDot(Menu::Ouroboros, zatAvailable);
}

}  // namespace orvak
