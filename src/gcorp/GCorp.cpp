#include "gcorp/GCorp.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "automation/Automation.h"
#include "core/BuyMax.h"
#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"
#include "core/ProgressFill.h"
#include "core/TimedRoutines.h"
#include "core/state/AutomationState.h"
#include "engine/Scene.h"
#include "facilities/CoT.h"
#include "gcorp/Modules.h"
#include "kit/Buttons.h"
#include "loop/StartGameSetter.h"
#include "shops/CrystalShop.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

// Each multiplier level multiplies a conversion by this.
constexpr double MultiPerLevel = 1.5;
// The shortest interval: conversions come at most ten a second, and a time skip never divides by nothing.
constexpr double ShortestInterval = 0.1;
// The crystal shop's one-time boost makes every interval this much of what it was.
constexpr double BoostedInterval = 0.8;
// From rank 350 every fifty ranks multiply each goal by 100 for each rank past them.
constexpr int SteeperRanks[] = {349, 399, 449, 499, 549, 599, 649, 699, 749, 799, 849, 899, 949, 999};
// The save keeps ten bits of the rank, and a rank past this is taken for a damaged one.
constexpr int HighestRank = 1022;
constexpr Seconds RankUpShown = 6s;

}  // namespace

GCorp::GCorp(MM& mm, const ChipWidgets& gPoints, const GCorpWidgets& widgets, const GCorpTuning& tuning)
    : Manager(mm), gPoints(gPoints), widgets(widgets), tuning(tuning) {
    mm.Computed.Keep(interval, conversion);
}

// The lines.

BD GCorp::MaxLevel(GpLine line) const {
    return GpLineOf(line).MaxLevel(mm);
}

BD GCorp::Cost(GpLine line, int count) const {
    return Price(mm, line, tuning.Lines[line], count);
}

Quote GCorp::LineQuote(GpLine line, int count) const {
    return {.Currency = &mm.Amt[Particle::Gamma], .Price = Cost(line, count), .Allowed = !IsMaxed(mm, line)};
}

void GCorp::Upgrade(GpLine line, int count) {
    if (mm.MBC->MBCDelay()) return;
    const int levels = LevelsBought(mm, line, count);
    int& bought = mm.*GpLineOf(line).Bought;
    if (!Pay(LineQuote(line, count), [&] { bought += levels; })) return;
    if (levels > 0) mm.GFM->LevelFX(GpLineOf(line).LevelUp, levels);
    GPointUpgradeBatcher();
}

void GCorp::BuyMax(GpLine line) {
    int& bought = mm.*GpLineOf(line).Bought;
    int levels = 0;
    while (levels < MaxLevelsAtOnce && Pay(LineQuote(line, 1), [&] { ++bought; })) ++levels;
    if (levels > 0) GPointUpgradeBatcher();
}

// The booster.

double GCorp::GpBoosterMultiplier() const {
    return std::pow(2.0, mm.GpBoosterLevel);
}

// Its price rises by a step a level, by two steps from level 4, and the last level of ten costs five steps more.
int GCorp::GpBoosterCost() const {
    const int level = mm.GpBoosterLevel;
    const int step = tuning.GpBoosterCostAddPerLevel;
    const int more = level < 4 ? 0 : level == 9 ? 9 : level - 3;
    return tuning.GpBoosterStartCost + (level + more) * step;
}

WholeQuote GCorp::BoosterQuote() const {
    return {.Currency = &mm.Premium, .Price = GpBoosterCost(), .Allowed = mm.GpBoosterLevel < GpBoosterMaxLevel()};
}

void GCorp::UpgradeGpntPremiumMulti() {
    const int cost = GpBoosterCost();
    if (!Pay(BoosterQuote(), [&] {
            ++mm.GpBoosterLevel;
            mm.AllTimePremiumSpent += cost;
        }))
        return;
    GPointUpgradeBatcher();
    mm.PU->UpdatePremiumCrystalShopTextsAndButtonColors(false);
}

// What a conversion pays, and how often.

BD GCorp::GpBaseBonusMain() const {
    return Product(BonusFactors());
}

BD GCorp::TotalGpsOutput() const {
    return TotalLevel(mm, GpBase) * GpBaseBonusMain() * Pow(BD(MultiPerLevel), TotalLevel(mm, GpMulti));
}

double GCorp::IntervalAt(const BD& levels) const {
    // A new universe has no interval level; it converts as at the first.
    const double level = levels > BD::Zero ? static_cast<double>(levels) : 1.0;
    const double start = tuning.GpIntStartValue / std::pow(level, tuning.GpIntTimerPow);
    const double seconds = (BD(start) - BD(level) * BD(tuning.GpIntReductionPerLevel)).ToDouble();
    const double boosted = seconds * (mm.OTB_GC ? BoostedInterval : 1.0);
    return boosted >= ShortestInterval ? boosted : ShortestInterval;
}

void GCorp::GpIntervalCurrentTick() {
    interval = IntervalAt(TotalLevel(mm, GpInterval));
}

Seconds GCorp::GpConvCounter() const {
    return std::max(conversion.At() - scene.Now(), Seconds{0});
}

void GCorp::RestartCountdown() {
    GpIntervalCurrentTick();
    conversion.Restart(scene.Now(), Seconds{interval});
}

// One conversion a frame at most: after a frame longer than the interval the backlog is paid a conversion a frame. A
// reset or a load holds the countdown, and a shorter interval pulls it in.
void GCorp::Frame(Seconds elapsed) {
    if (!mm.GCorpP) return;
    if (!mm.SGS->NotResetting()) return conversion.Postpone(elapsed);
    const Seconds now = scene.Now();
    const Seconds full{interval};
    if (conversion.At() - now > full) conversion.Restart(now, full);
    if (conversion.Passes(now, full)) Convert();
    if (!GCorpMainIsOpen()) return;
    if (etaRefresh.Exceeded(now, 0.1s)) UpdateGPConversionETAText();
    widgets.ConversionFill->SetFill(FillProgressBar(GpConvCounter().count(), interval));
}

void GCorp::Convert() {
    AdjustResourcesAndStats(TotalGpsOutput());
    // Over nine thousand conversions in one run.
    if (mm.GpConversionsThisSR >= 9001) mm.ACHGPntConvsOver9000 = true;
    // The talent ME15 keeps the City's texts up to date with every conversion.
    if (mm.MELVL[15] >= 1) mm.CoT->SetAllCoTBulkBuyTexts(false);
    if (GCorpMainIsOpen()) ConversionFlash();
    GCorpConversionCompletedUpdater(false);
}

// The lines' outlines and the totals' outlines and arrows, lit for a moment.
void GCorp::ConversionFlash() {
    Run(FlashObjectsOnce(0.15s, widgets.ConversionOutlines));
}

void GCorp::AdjustResourcesAndStats(const BD& gPoints) {
    mm.GPnts += gPoints;
    mm.GPnts_Gained.Add(gPoints);
    ++mm.GpConversionsThisSR;
    ++mm.GpConversionsThisSE;
    ++mm.AllTimeGpConversions;
}

// The Gamma Rank.

BD GCorp::GpntsRankGoal() const {
    const int rank = mm.GammaRank;
    BD goal = BD(tuning.GpntsRankGoalStart) * Pow(BD(tuning.RankExponent), rank);
    for (const int steeper : SteeperRanks)
        if (rank > steeper) goal = goal * Pow(BD(100), rank - steeper);
    return goal;
}

void GCorp::CountSpent(const BD& spent) {
    mm.GPSpentAllTime += spent;
    mm.GPSpentThisSR += spent;
}

// One large purchase may pay for several ranks; what is left over counts towards the next. Ranks stop at the save's
// limit, and the rest stays spent towards them.
void GCorp::GRankBoxUpdater() {
    while (mm.GammaRank < HighestRank && mm.GPSpentAllTime >= GpntsRankGoal()) {
        mm.GPSpentAllTime -= GpntsRankGoal();
        ++mm.GammaRank;
        Run(TempEnableGameObjectWithQueue(*widgets.RankUpEffect, RankUpShown, {.Queue = true}));
    }
    if (GPShopIsOpen()) OpenGShopButton();
}

void GCorp::HideRankUpEffect() {
    widgets.RankUpEffect->Hide();
}

// The beats.

void GCorp::CheckEverything() {
    HideRankUpEffect();
    RestartCountdown();
}

// A damaged save's levels: what is below 0 starts at 0, and the booster stops at its maximum. A line above its maximum
// is only maxed, since that maximum rests on other layers.
void GCorp::RepairLoadedLevels() {
    for (const GpLine line : {GpBase, GpMulti, GpInterval}) {
        int& bought = mm.*GpLineOf(line).Bought;
        bought = std::max(bought, 0);
    }
    mm.GpBoosterLevel = std::clamp(mm.GpBoosterLevel, 0, GpBoosterMaxLevel());
}

void GCorp::GPointUpgradeBatcher() {
    UpdateCurrentResourceText();
    GpIntervalCurrentTick();
    AllMainGCorpTextBatchers();
}

void GCorp::Start() {
    mm.MN->Attach(Menu::GCorp, {.Widgets = widgets.Main,
                                .Opened = [this] { OpenGCorpMainMenuBatcher(); },
                                .Closed = [this] { CloseGCorpMenuBatcher(); }});
    mm.MN->Attach(Menu::GPShop, {.Widgets = widgets.ShopPanel,
                                 .Opened = [this] { OpenGShopButton(); },
                                 .Closed = [this] { OpenGCorpMainMenuBatcher(); }});
    mm.MN->Opens(*widgets.Shop, Menu::GPShop);
    mm.MN->Opens(*widgets.ModulesDoor, Menu::Modules);
    mm.MN->Opens(*widgets.CompanionsDoor, Menu::Companions);
    mm.Ring->Attach(widgets.Ring);
    if (widgets.Founding) mm.UMU->AddCover(*widgets.Founding, Tints::GCorp);

    for (const GpLine line : {GpBase, GpMulti, GpInterval}) {
        mm.Lines->Add(
            {.Group = Tints::GCorp,
             .Button = widgets.Lines[line].Row.Buy,
             .Currency = &mm.Amt[Particle::Gamma],
             .Price = [this, line](int count) { return Cost(line, count); },
             .Owned = [this, line] { return IsMaxed(mm, line); },
             .Buy = [this, line](int count) { Upgrade(line, count); },
             .BuyMax = [this, line] { BuyMax(line); },
             .PriceStyle = TwoDecimals,
             .Automated =
                 AutoPress{.Row = AutoRow::GCorp, .When = [this, line] { return mm.GCorp_Sit[line]; }, .Place = line},
             .Pair = theme::ConversionTints});
    }
    mm.Auto->AddToggleBar(AutoRow::GCorp, Menu::GCorp, widgets.Automation);
    // The row presses the lines while the corporation is founded and Gamma, which pays, is unlocked.
    mm.Auto->SetRowGate(AutoRow::GCorp, [this] { return mm.GCorpP && mm.Unlocked[Particle::Gamma]; });

    // The booster asks before it spends crystals.
    const GpBoosterWidgets& booster = widgets.Booster;
    booster.Buy->OnClick += [this] {
        if (!BoosterQuote().Affordable()) return;
        widgets.Booster.ConfirmText->SetText(
            fmt::format("Double every conversion's G-Points for {} crystals?", GpBoosterCost()));
        widgets.Booster.PMConfirmOverlay->Show();
    };
    mm.MN->Leads(*booster.Buy, *booster.PMConfirmOverlay);
    booster.ConfirmBuy->OnClick += [this] {
        widgets.Booster.PMConfirmOverlay->Hide();
        UpgradeGpntPremiumMulti();
    };
    mm.BR->Add(Tints::GCorp, TintRow{.Target = booster.Buy,
                                     .Affordable = [this] { return BoosterQuote().Affordable(); },
                                     .Gate = [this] { return widgets.Booster.Buy->IsVisible(); },
                                     .Skip = [this] { return mm.GpBoosterLevel >= GpBoosterMaxLevel(); }});

    // The panels.
    const auto opens = [this](Button* button, Node* panel, void (GCorp::*fill)()) {
        button->OnClick += [this, fill] { (this->*fill)(); };
        mm.MN->Leads(*button, *panel);
    };
    opens(widgets.Lines[GpBase].Bonuses, widgets.GpConvBonusesPanel, &GCorp::OpenGPConvBonusPanel);
    opens(widgets.Lines[GpMulti].Bonuses, widgets.GpMultiplierBonusesPanel, &GCorp::OpenGPMultiplierBonusPanel);
    opens(widgets.Lines[GpInterval].Bonuses, widgets.GpIntervalBonusesPanel, &GCorp::OpenGPIntervalBonusPanel);
    opens(widgets.Summary, widgets.SummaryPanel.Panel, &GCorp::OpenGCorpSummaryPanel);
    for (const auto& [panel, close] : widgets.PanelCloses) close->OnClick += [panel] { panel->Hide(); };

    RepairLoadedLevels();
    CheckEverything();
}

}  // namespace orvak
