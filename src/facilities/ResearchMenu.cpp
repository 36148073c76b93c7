/*
 * Keeps the research menu in step with the researches: its rows, tabs, totals and current bonuses.
 * ResearchUpgradeBatcher is the centre of it, run after a purchase and whenever a page is shown,
 * and it renews the bonuses before any text is written from them. The parts that only concern the
 * menu are skipped while it is closed. Rows are filled only for the selected group, so a change of
 * group has to run the batcher again. Between purchases, ResearchTextUpdateTick renews just the
 * Cash and the button colors.
 */
#include <variant>

#include <fmt/format.h>

#include "automation/Automation.h"
#include "core/DecimalText.h"
#include "facilities/Research.h"
#include "loop/OfflineIncome.h"
#include "particles/ParticleManager.h"
#include "records/LogRules.h"
#include "records/TutorialHandler.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Refreshes;

// The particle whose view a purchase refreshes, if any.
std::optional<Particle> ViewOf(Refreshes view, Particle shown) {
    const int index = IndexOf(shown);
    // For a view that covers several particles, only the selected one can need a refresh: BorF
    // gives Fenix while Fenix is selected and nothing while Alpha is. The views of a single
    // particle return it whatever is selected.
    const auto shownIf = [shown](bool among) { return among ? std::optional(shown) : std::nullopt; };
    switch (view) {
        case NoView: return std::nullopt;
        case AlphaView: return Particle::Alpha;
        case BetaView: return Particle::Beta;
        case CetiView: return Particle::Ceti;
        case EpsilonView: return Particle::Epsilon;
        case ABCD: return shownIf(index < 4);
        case BorC: return shownIf(index == 1 || index == 2);
        case BorF: return shownIf(shown == Particle::Beta || shown == Particle::Fenix);
        case BCDF: return shownIf(index >= 1 && index <= 5);
        case BCDFG: return shownIf(index >= 1 && index <= 6);
    }
    return std::nullopt;
}

std::string Amount(const Converter& numbers, const Bonus& bonus, int decimals) {
    // A bonus holds one of several number types, and the generic lambda hands each to
    // NumberToString as the type it is.
    return std::visit([&](auto value) { return numbers.NumberToString(value, {.DecimalPlaces = decimals}); },
                      bonus.Value);
}

}  // namespace

bool Research::MenuIsOpen() const {
    return mm.MN->IsOpen(Menu::Research);
}

// The menu must already count as open when this runs, or ShowCorrectRows returns without filling
// anything. The third tab is switched on or off before the rows and pages are shown.
void Research::OpenResearchMenuBatcher() {
    SetAllResearchDescTexts();
    CheckAccess();
    ShowCorrectRows();
    mm.TUT->Step1(Tutorial::Research);
}

void Research::CheckAccess() {
    mm.Auto->MenuToggleBarChecker(ToggleBarNumber(AutoRow::Research));
    // The tabs count from 0, so this is group 3.
    widgets.Groups->At(2).SetActive(mm.ResearchGroup3P);
}

void Research::SelectGroup(int group) {
    if (group < 1 || group > 3) return;
    // Kept even while the menu is closed. ShowCorrectRows then does nothing, and the next opening
    // shows this group.
    selectedGroup = group;
    ShowCorrectRows();
}

void Research::ShowCorrectRows() {
    if (!MenuIsOpen()) return;
    // Turns the initial 0, no group chosen yet, into group 1 at the first opening.
    if (selectedGroup < 2) selectedGroup = 1;
    widgets.Groups->Select(static_cast<std::size_t>(selectedGroup - 1));
    for (const int group : {1, 2, 3}) widgets.GroupPage[group]->SetActive(group == selectedGroup);
    // The page just shown may hold old texts, as rows of hidden groups aren't updated. No purchase
    // was made, so no particle view is asked for.
    ResearchUpgradeBatcher(NoView);
}

void Research::RschTierOpen(int tier) {
    folds.Open(tier);
}

void Research::RschTierClose(int tier) {
    folds.Close(tier);
}

void Research::SetRschTierOpenStates() {
    folds.ShowSaved();
}

void Research::SetRSCHTiesrNewGame() {
    // Closes every tier but the first in the saved states only. The folds on screen follow when
    // SetRschTierOpenStates runs.
    mm.TierOpenState_RSCH = {};
    mm.TierOpenState_RSCH[1] = true;
}

// The bonuses come first, since the texts and the refreshed buy lines below depend on them. With
// the menu closed the bonuses, the logbook and the particle side are still brought up to date.
void Research::ResearchUpgradeBatcher(Refreshes view) {
    SetAllResearchBonuses();
    CheckLogEntryUnlocks();
    if (MenuIsOpen()) {
        ResourceTextUpdater();
        UpdateResearchesAmountText(false);
        SetPurchasedOverlaysAndMaxedTiers();
        SetAllCostAndBonusTexts();
        mm.Lines->Refresh(Tints::Research);
        mm.BR->SetColoredButtons(Tints::Research);
    }
    // Outside the menu check, because many researches divide the costs of particle upgrades and
    // those lines must follow a purchase made with the menu closed.
    mm.Lines->Refresh(Tints::MarketAndParticles);
    if (const std::optional<Particle> particle = ViewOf(view, mm.ParticleSelected))
        mm.PartMan->ParticleUpdater(*particle);
}

void Research::SetPurchasedOverlaysAndMaxedTiers() {
    if (!MenuIsOpen()) return;
    // All three groups are checked, not only the selected one, as their marks sit on the tabs and
    // can be seen from any page.
    for (const int group : {1, 2, 3}) widgets.GroupMaxed[group]->SetActive(GroupIsMaxed(group));
    for (int tier = 1; tier <= ResearchTierCount; ++tier) {
        if (GroupOfTier(tier) != selectedGroup) continue;
        int done = 0;
        for (int research = FirstResearchOfTier(tier); research < FirstResearchOfTier(tier) + ResearchesPerTier;
             ++research) {
            widgets.Rows[research].Card.SetOwned(mm.AUP[research]);
            // A flag adds 1 or 0, so a tier with three researches done reads "3 / 5".
            done += mm.AUP[research];
        }
        widgets.Tiers[tier].Body->SetSummary(fmt::format("{} / {}", done, ResearchesPerTier));
        widgets.Tiers[tier].Maxed->SetActive(done == ResearchesPerTier);
    }
}

void Research::UpdateResearchesAmountText(bool forced) {
    // A forced call writes the texts even while the menu is closed.
    if (!forced && !MenuIsOpen()) return;
    const BD multi = TotalRschMulti();
    const BD total = TotalRsches();
    if (multi > BD::One) {
        // Cut off, not rounded, so the text never promises more than there is: 123.456 becomes
        // 12345 hundredths and shows as 123.45. The multiplier below is cut in the same way after
        // four decimals.
        widgets.Total->SetText(mm.Numbers.NumberToString(Floor(total * 100) / 100, {.DecIfNeeded = 2}));
        widgets.Breakdown->SetText(
            fmt::format("({} x {})", mm.Numbers.NumberToString(TotalBaseRsches()),
                        mm.Numbers.NumberToString(Floor(multi * 10000) / 10000, {.DecimalPlaces = 4})));
    } else {
        widgets.Total->SetText(mm.Numbers.NumberToString(total));
        // With a multiplier of 1 the total is the base count itself and there is nothing to break
        // down. The empty text also removes an earlier breakdown.
        widgets.Breakdown->SetText("");
    }
}

void Research::ResourceTextUpdater() {
    if (MenuIsOpen()) widgets.Cash->SetText(mm.Numbers.NumberToString(mm.Cash_Amt, TwoDecimals));
}

// Cash changes without a purchase, and with it what can be afforded, so only these two are renewed
// here. The bonuses and row texts wait for ResearchUpgradeBatcher.
void Research::ResearchTextUpdateTick() {
    if (!MenuIsOpen()) return;
    ResourceTextUpdater();
    mm.BR->SetColoredButtons(Tints::Research);
}

// What each research does, as its amount says. Written when the menu opens.
void Research::SetAllResearchDescTexts() {
    for (int research = 1; research <= ResearchCount; ++research) {
        const ResearchRow& row = ResearchTable()[research];
        // Includes the higher amount of an owned red perk, so the description matches what
        // BoughtBonus starts from.
        const double amount = AmountOf(research);
        // Rows with two decimals take a fixed format, and the others go through the player's
        // number format.
        const std::string shown =
            row.AmountDecimals == 2
                ? FixedText(amount, 2)
                : mm.Numbers.NumberToString(amount, {.DecimalPlaces = row.AmountDecimals, .DecIfNeeded = 2});
        const ResearchRowWidgets& parts = widgets.Rows[research];
        parts.Card.Description->SetText(fmt::format("{}{}{}", row.Before, shown, row.After));
        // The test for 7 guards Perk_R as it does in AmountOf. An owned perk is marked by a plus
        // after the title.
        const bool perk = research <= 7 && mm.Perk_R[research];
        parts.Card.Title->SetText(NumberedTitle(research, row.Title) + (perk ? " +" : ""));
    }
}

// What the done researches of the group shown give now.
void Research::SetAllCostAndBonusTexts() {
    if (!MenuIsOpen()) return;
    for (int research = 1; research <= ResearchCount; ++research) {
        if (GroupOfTier(TierOfResearch(research)) != selectedGroup) continue;
        const ResearchRowWidgets& parts = widgets.Rows[research];
        // The row of an undone research is left as it is, so its neutral 0 or 1 is never written
        // out as a bonus.
        if (!mm.AUP[research]) continue;
        const BonusLabel& now = ResearchTable()[research].Now;
        // A label with "+" before and "%" after turns a bonus of 100 into "+100%".
        parts.Card.Now->SetText(
            fmt::format("{}{}{}", now.Pre, Amount(mm.Numbers, AUBonus(research), now.Decimals), now.Post));
    }
}

// The three research entries of the logbook open one after another, with research and time.
void Research::CheckLogEntryUnlocks() {
    LogUpdate(mm, LogGroup::Research);
}

}  // namespace orvak
