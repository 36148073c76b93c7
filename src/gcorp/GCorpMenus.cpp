// The Gamma Corporation's menu and the G-Point shop: their texts, and the four panels of bonuses and the summary.

#include <fmt/format.h>

#include "automation/Automation.h"
#include "core/ProgressFill.h"
#include "core/ResourceTexts.h"
#include "gcorp/Companions.h"
#include "gcorp/GCorp.h"
#include "gcorp/Modules.h"
#include "kit/Buttons.h"
#include "particles/BulkBuy.h"
#include "progression/PlayerManager.h"
#include "shops/CrystalShop.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

constexpr int MenuNumber = 7;  // the G-Corp's, for its automation toggle bar
constexpr NumberStyle NoDecimals{};
constexpr NumberStyle ThreeDecimals{.DecimalPlaces = 3};

// A summary's cell: at its maximum, begun, or never bought.
Color CellColor(int level, int maximum) {
    // The maximum is tested first, so a cell whose maximum is 0 shows as maxed rather than as
    // never bought. With a maximum of 10, level 0 is unbought, 4 is begun and 10 is maxed.
    if (level >= maximum) return theme::ShopLineMaxed;
    return level <= 0 ? theme::TalentUnbought : theme::TalentBegun;
}

}  // namespace

// True only while the menu is in front, with neither the shop, the modules nor the companions open
// over it. Most text writers here return early on this test, so a value changed behind another
// menu is not written until the main menu is shown again.
bool GCorp::GCorpMainIsOpen() const {
    return mm.MN->IsOpen(Menu::GCorp) && !mm.MN->IsOpen(Menu::GPShop) && !mm.MN->IsOpen(Menu::Modules)
           && !mm.MN->IsOpen(Menu::Companions);
}

bool GCorp::GPShopIsOpen() const {
    return mm.MN->IsOpen(Menu::GPShop) && !mm.MN->IsOpen(Menu::Modules) && !mm.MN->IsOpen(Menu::Companions);
}

// The navigation.

void GCorp::OpenGCorpMainMenuBatcher() {
    // Runs as the menu opens and again as the shop closes. The time left and the fill are written
    // at once rather than left to the next frame. The resource and line texts further down do
    // nothing unless GCorpMainIsOpen() holds, so the navigator must already count this menu as
    // open and the shop as closed.
    UpdateGPConversionETAText();
    widgets.ConversionFill->SetFill(FillProgressBar(GpConvCounter().count(), interval));
    CheckAccess();
    DisableConversionOutlines();
    widgets.Booster.PMConfirmOverlay->Hide();
    UpdateCurrentResourceText();
    AllMainGCorpTextBatchers();
}

void GCorp::CheckAccess() {
    mm.UMU->CheckAllUpgradeMenuUnlocks();
    // The same flag makes IntervalAt multiply the interval by 0.8.
    widgets.X2Activated->SetActive(mm.OTB_GC);
    mm.Auto->MenuToggleBarChecker(MenuNumber);
}

// Fills the shop's texts but doesn't open it. Besides the opening itself, each conversion and each
// check for rank-ups calls it while the shop is in front.
void GCorp::OpenGShopButton() {
    widgets.ModulesButtonOverlay->SetActive(mm.GammaRank < 1);
    widgets.ShopGPoints->SetText(mm.Numbers.NumberToString(mm.GPnts, TwoDecimals));
    widgets.GammaRankText->SetText(mm.Numbers.NumberToString(mm.GammaRank));
    // GRankBoxUpdater takes every goal it reaches off GPSpentAllTime, so this amount is the
    // progress towards the next rank, not a lifetime sum. With 250 spent towards a goal of 100,
    // the rank rises by one and 150 counts towards the next goal.
    const BD goal = GpntsRankGoal();
    widgets.ProgressText->SetText(
        fmt::format("{}\n/{}", mm.Numbers.NumberToString(mm.GPSpentAllTime), mm.Numbers.NumberToString(goal)));
    widgets.RankFill->SetFill(FillProgressBar(mm.GPSpentAllTime, goal));
    GCorp_TextUpdater(false);
}

void GCorp::CloseGCorpMenuBatcher() {
    HideRankUpEffect();
    // A crystal purchase left unconfirmed is dropped with the menu, and the panels are hidden so
    // that none is still showing at the next opening.
    widgets.Booster.PMConfirmOverlay->Hide();
    for (const auto& [panel, close] : widgets.PanelCloses) panel->Hide();
    DisableConversionOutlines();
}

void GCorp::DisableConversionOutlines() {
    for (Node* outline : widgets.ConversionOutlines) outline->Hide();
}

// The texts.

void GCorp::GCorp_TextUpdater(bool force) {
    const bool modulesOpen = mm.MN->IsOpen(Menu::Modules);
    // `force` passes only this test. The Gamma text still needs the main menu in front, so a
    // forced call from elsewhere does no more than recolour buttons.
    if (!(force || GCorpMainIsOpen() || modulesOpen || mm.MN->IsOpen(Menu::Companions))) return;
    UpdateCurrentResourceText();
    mm.BR->SetColoredButtons(Tints::GCorp);
    if (modulesOpen) mm.BR->SetColoredButtons(Tints::Modules);
}

void GCorp::GCorpConversionCompletedUpdater(bool force) {
    // `force` stands in for the main screen being open, but not for the option that shows G-Points
    // there. The menus below keep their own tests, whatever `force` says.
    if ((force || mm.MN->isOnMainScreenCalc()) && mm.MainScreenGpsBool) {
        gPoints.Amount->SetText(mm.Numbers.NumberToString(mm.GPnts, TwoDecimals));
        // A conversion of 50 every 0.5 seconds reads as 100 a second. `interval` is 0 until
        // GpIntervalCurrentTick first runs, and IntervalAt then keeps it at 0.1 or more, so no
        // rate may be written before that first run.
        if (!mm.MainScreenGainsDisabled) gPoints.Rate->SetText(RateText(mm, TotalGpsOutput() / interval));
    }
    if (GCorpMainIsOpen()) {
        UpdateGPConversionETAText();
        UpdateCurrentGPText();
        GCorp_TextUpdater(false);
    }
    if (GPShopIsOpen()) OpenGShopButton();
    if (mm.MN->IsOpen(Menu::Modules)) {
        GCorp_TextUpdater(false);
        mm.Mods->ModulesMenuOpenAndUpdateBatcher();
    }
    if (mm.CU->CompMenuIsOpen()) {
        mm.CU->UpdateCurrentGPText();
        GCorp_TextUpdater(false);
        mm.CU->OpenAndUpgradeBatcher();
        mm.CU->CompanionMenuOpenBatcher(true);
    }
}

void GCorp::UpdateCurrentResourceText() {
    if (GCorpMainIsOpen())
        widgets.ResourceGamma->SetText(mm.Numbers.NumberToString(mm.Amt[Particle::Gamma], TwoDecimals));
}

void GCorp::UpdateCurrentGPText() {
    if (!GCorpMainIsOpen()) return;
    widgets.GPointsText->SetText(mm.Numbers.NumberToString(mm.GPnts, TwoDecimals));
    widgets.GpntsEarnedThisSim->SetText(mm.Numbers.NumberToString(mm.GPnts_Gained.ThisSR));
    widgets.GpntCyclesDoneThisSim->SetText(mm.Numbers.NumberToString(mm.GpConversionsThisSR));
}

// Whole seconds, counted down.
void GCorp::UpdateGPConversionETAText() {
    // The cast drops the fraction: 4.9 seconds left reads "4s", and the last second reads "0s".
    // There is no test for an open menu here, so callers make it themselves or run as the menu
    // opens.
    widgets.ETAText->SetText(fmt::format("{}s", static_cast<std::int64_t>(GpConvCounter().count())));
}

// G-Points a second, a minute or an hour, as the options choose, and the unit apart.
std::pair<std::string, std::string_view> GCorp::RateOf(const BD& perConversion, double seconds) const {
    // A conversion of 30 every 1.5 seconds gives 20/s, 1,200/m or 72,000/h. If both options are
    // set, minutes win. The unit is returned as a view, so it must stay a literal that outlives
    // the call.
    const BD rate = perConversion / seconds;
    if (mm.GC_GPpM) return {mm.Numbers.NumberToString(rate * 60, TwoDecimals), "/m"};
    if (mm.GC_GPpH) return {mm.Numbers.NumberToString(rate * 3600, TwoDecimals), "/h"};
    return {mm.Numbers.NumberToString(rate, TwoDecimals), "/s"};
}

void GCorp::TotalGpsPanelText() {
    if (!GCorpMainIsOpen()) return;
    const BD output = TotalGpsOutput();
    widgets.TotalOutputPerConvText->SetText(mm.Numbers.NumberToString(output, TwoDecimals));
    const auto [rate, unit] = RateOf(output, interval);
    widgets.TotalOutputPerSecText->SetText(rate);
    widgets.PerSecText->SetText(unit);
    // The unit is the figure's own, "/s", "/m" or "/h", and the label doesn't say it again.
    widgets.OutputRateLabelText->SetText("Total G-Points");
}

// Rewrites the whole main menu after a purchase or an opening. It shows the stored `interval`, so
// after a level is bought GpIntervalCurrentTick has to run first, as GPointUpgradeBatcher does.
void GCorp::AllMainGCorpTextBatchers() {
    if (!GCorpMainIsOpen()) return;
    const Converter& numbers = mm.Numbers;
    UpdateCurrentGPText();
    const BD bonus = GpBaseBonusMain();
    for (const GpLine line : {GpBase, GpMulti, GpInterval}) {
        const GpLineWidgets& row = widgets.Lines[line];
        const BD total = TotalLevel(mm, line);
        const BD maximum = MaxLevel(line);
        // Free levels can carry the total past the maximum, so a line may read "105 of 100" and
        // still be maxed.
        row.Maxed->SetActive(total >= maximum);
        // A maxed line offers nothing more; its button says so rather than a price.
        if (IsMaxed(mm, line)) row.Row.Buy->SetCaption("MAXED");
        row.Row.Level->SetText(fmt::format("{} of {}", numbers.NumberToString(total), numbers.NumberToString(maximum)));
        row.Row.Progress->SetFill(FillProgressBar(total, maximum));
    }
    // The base shows its own share and the multiplier its factor; their product is the conversion.
    // Base level 4 with a bonus of 3 shows 12, multiplier level 2 shows 2.25, and a conversion
    // pays 27.
    const BD base = TotalLevel(mm, GpBase);
    widgets.Lines[GpBase].Row.Value->SetText(numbers.NumberToString(base * bonus));
    // The 1.5 here and in the previews must equal MultiPerLevel, which TotalGpsOutput pays by, or
    // the menu would promise another amount than the player receives.
    widgets.Lines[GpMulti].Row.Value->SetText(
        numbers.NumberToString(Pow(BD(1.5), TotalLevel(mm, GpMulti)), TwoDecimals));
    widgets.Lines[GpInterval].Row.Value->SetText(numbers.NumberToString(interval, ThreeDecimals));
    widgets.Lines[GpBase].Bonus->SetText("x" + numbers.NumberToString(bonus, TwoDecimals));
    widgets.Lines[GpMulti].Bonus->SetText("+0%");  // nothing raises the multiplier's step
    // The 20 is the other side of BoostedInterval's 0.8, as is the "-20%" in the interval panel;
    // the three have to change together.
    widgets.Lines[GpInterval].Bonus->SetText(fmt::format("-{}%", mm.OTB_GC ? 20 : 0));

    const GpBoosterWidgets& booster = widgets.Booster;
    const bool maxed = mm.GpBoosterLevel >= GpBoosterMaxLevel();
    booster.Now->SetText("x" + numbers.NumberToString(GpBoosterMultiplier(), NoDecimals));
    booster.Buy->SetCaption(numbers.NumberToString(GpBoosterCost()));
    booster.Fill->SetFill(FillProgressBar(static_cast<double>(mm.GpBoosterLevel), GpBoosterMaxLevel()));
    booster.Maxed->SetActive(maxed);
    // Each level doubles the factor, so level 3 shows x8 now and x16 next.
    booster.Next->SetText(maxed ? "MAXED" : "x" + numbers.NumberToString(2 * GpBoosterMultiplier(), NoDecimals));
    ShowBoosterMarks();

    TotalGpsPanelText();
    SetAllGCorpBulkBuyTexts();
}

// The assistant's two marks of advice on the booster, by where the player stands in the crystal shop's stages.
void GCorp::ShowBoosterMarks() {
    const GpBoosterWidgets& booster = widgets.Booster;
    const int level = mm.GpBoosterLevel;
    if (level >= GpBoosterMaxLevel()) {
        booster.GPBoosterRank3->Show();
        return;
    }
    const int events = mm.SENumber;
    const bool early = mm.PU->PreSE4Buys();
    const bool midLate = mm.PU->MidLateGameCrysGP();
    // `b` is the narrower form of `a`: whenever `b` holds, `a` does too. The two marks are worked
    // out apart and may both be lit.
    const bool a = level <= 5 && early;
    const bool b = level <= 1 && early;
    const bool c = early && mm.OTB_AP && mm.OTB_SC && mm.OTB_GC && mm.Out_AP_Level >= 10 && mm.S_Art_Level >= 1;
    const bool late = mm.PlayerLevel < 180 || mm.OTB_IU;
    const bool t = events <= 6 || mm.OTB_CF;
    // For an early player at 5 events and booster level 7, with `c` and `midLate` false, this mark
    // stays off, since `a` and `b` fail, while the other lights through its level 8 limit.
    booster.GPBoosterRank3->SetActive((b && events < 4) || (events <= 5 && a) || (events <= 5 && c && level < 9)
                                      || (t && b && late) || (midLate && level < 6));
    booster.GPBoosterRank2->SetActive((a && events < 4) || (level <= 8 && (events < 6 || midLate)) || (t && a && late));
}

// The previews of the bulk amount, which buys no more than the levels left.
void GCorp::SetAllGCorpBulkBuyTexts() {
    if (GCorpMainIsOpen()) {
        const Converter& numbers = mm.Numbers;
        const int count = mm.BB->BBval;
        const BD bonus = GpBaseBonusMain();
        const BD base = TotalLevel(mm, GpBase), multi = TotalLevel(mm, GpMulti);
        PerGpLine<int> levels;
        for (const GpLine line : {GpBase, GpMulti, GpInterval}) {
            // With 3 levels left, a bulk amount of 10 reads "UPGRADE x3". A maxed line gets 0, so
            // its preview equals its present value.
            levels[line] = LevelsBought(mm, line, count);
            widgets.Lines[line].Amount->SetText("UPGRADE x" + numbers.NumberToString(levels[line]));
        }
        // Each line previews its own purchase alone, with the other two at their present levels.
        // From base 4, bonus 3 and multiplier level 2, ten more base levels give 14 × 3 = 42, and
        // 94.5 a conversion.
        const BD nextBase = base + levels[GpBase];
        widgets.Lines[GpBase].Next->SetText(numbers.NumberToString(nextBase * bonus));
        widgets.Lines[GpBase].NextTotal->SetText(numbers.NumberToString(nextBase * bonus * Pow(BD(1.5), multi)));
        const BD nextMulti = Pow(BD(1.5), multi + levels[GpMulti]);
        widgets.Lines[GpMulti].Next->SetText(numbers.NumberToString(nextMulti, TwoDecimals));
        widgets.Lines[GpMulti].NextTotal->SetText(numbers.NumberToString(base * bonus * nextMulti, TwoDecimals));
        // IntervalAt only calculates, so the preview leaves the running countdown and `interval`
        // untouched. The output stays the same and is spread over the shorter time: 27 G-Points
        // every 1.8 seconds instead of 2 is 15 a second instead of 13.5.
        const double next = IntervalAt(TotalLevel(mm, GpInterval) + levels[GpInterval]);
        widgets.Lines[GpInterval].Next->SetText(numbers.NumberToString(next, ThreeDecimals));
        const auto [rate, unit] = RateOf(TotalGpsOutput(), next);
        widgets.Lines[GpInterval].NextTotal->SetText(rate + std::string(unit));
        mm.Lines->Refresh(Tints::GCorp);
    }
    // Outside the test above, so the buttons are recoloured even when the main menu isn't in
    // front.
    mm.BR->SetColoredButtons(Tints::GCorp);
}

// The panels.

void GCorp::OpenGPConvBonusPanel() {
    const Converter& numbers = mm.Numbers;
    for (const GpBonusSource& source : GpBonusSources()) {
        // Place 0 marks a source that counts in the conversion but has no row in this panel.
        if (source.Place == 0) continue;
        const GpConvBonusRow& row = widgets.ConvRows[source.Place];
        const Factor term = source.Term(mm);
        std::string value;
        // A percent term is shown as it stands, while a factor shown as a percentage loses its 1
        // first: 1.25 reads "25%". There is no default, so a new style needs a case here or its
        // row shows no value.
        switch (source.Style) {
            case GpBonusSource::Percent:
                // The fixed factor of 2 reads as the +100 % it is.
                value =
                    numbers.NumberToString(term.IsPercent ? term.Source.ToBD() : (term.Source.ToBD() - 1) * 100) + "%";
                break;
            case GpBonusSource::FactorAsPercent:
                value = numbers.NumberToString((term.Source.ToBD() - 1) * 100) + "%";
                break;
            case GpBonusSource::Times: value = "x" + numbers.NumberToString(term.Source.ToBD()); break;
            case GpBonusSource::TimesTwoPlaces:
                value = "x" + numbers.NumberToString(term.Source.ToBD(), TwoDecimals);
                break;
        }
        row.Title->SetText(source.Label);
        row.Value->SetText(value);
        row.Row->SetActive(source.IsShown(mm));
    }
    // The button's handler only calls this method, so the panel is shown here, once its rows are
    // filled. They are not rewritten while it stays open.
    widgets.GpConvBonusesPanel->Show();
}

void GCorp::OpenGPMultiplierBonusPanel() {
    widgets.GpMultiplierBonusesPanel->Show();
}

void GCorp::OpenGPIntervalBonusPanel() {
    widgets.IntervalRow.Title->SetText("GCorp One-Timer");
    widgets.IntervalRow.Value->SetText("-20%");
    widgets.IntervalRow.Row->SetActive(mm.OTB_GC);
    widgets.GpIntervalBonusesPanel->Show();
}

void GCorp::OpenGCorpSummaryPanel() {
    const GCorpSummaryWidgets& summary = widgets.SummaryPanel;
    const Converter& numbers = mm.Numbers;
    summary.UserName->SetText(mm.PM->DisplayName());
    summary.PlayerLevel->SetText(numbers.NumberToString(mm.PlayerLevel));
    summary.SENumber->SetText(numbers.NumberToString(mm.SENumber));
    summary.GRank->SetText(numbers.NumberToString(mm.GammaRank));
    summary.CompLevels->SetText(numbers.NumberToString(mm.CU->TotalCompLevels()));
    for (const GpLine line : {GpBase, GpMulti, GpInterval})
        summary.Lines[line]->SetText(fmt::format("{} / {}", numbers.NumberToString(TotalLevel(mm, line)),
                                                 mm.Numbers.NumberToString(MaxLevel(line))));
    // Always a second's, whatever unit the main screen shows; the label beside it names the unit.
    summary.GPntPerSec->SetText(numbers.NumberToString(TotalGpsOutput() / interval, TwoDecimals));
    summary.GPntThisSr->SetText(numbers.NumberToString(mm.GPnts_Gained.ThisSR));
    summary.ConvThisSr->SetText(numbers.NumberToString(mm.GpConversionsThisSR));
    // 1024 is 2 to the 10th, the factor at booster level ten. It is written out and doesn't follow
    // tuning.GpBoosterMaxLevel, so a change of that maximum has to be made here too.
    summary.Booster->SetText("x" + numbers.NumberToString(GpBoosterMultiplier(), NoDecimals) + " / 1024");
    summary.BoosterIcon->SetColor(CellColor(mm.GpBoosterLevel, GpBoosterMaxLevel()));
    for (int card = 1; card <= 47; ++card) {
        // Cards count from 1, and one without a level is covered. Its level text is written all
        // the same, so lifting the cover is enough to show it.
        summary.CardCovers[card]->SetActive(mm.CL[card] < 1);
        summary.CardLevels[card]->SetText(
            fmt::format("{} / {}", numbers.NumberToString(mm.CL[card]), mm.CU->MaxLevel(card)));
    }
    // The modules show from rank 2 on; below it every cell is covered.
    for (int module = FirstModule; module <= LastModule; ++module) {
        const int level = mm.ModL[module];
        const int maximum = mm.Mods->ModuleMaxLevel(module);
        summary.ModuleCovers[module]->SetActive(mm.GammaRank < 2);
        summary.ModuleIcons[module]->SetColor(CellColor(level, maximum));
        summary.ModuleLevels[module]->SetText(fmt::format("{} / {}", level, maximum));
    }
    summary.Panel->Show();
}

}  // namespace orvak
