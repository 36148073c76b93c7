// The talents menu: the trees, the tooltip and the summary.

#include <fmt/format.h>

#include "gcorp/GCorp.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "reset/ResetSimulation.h"
#include "singularity/PerksSingularity.h"
#include "ui/ButtonRecoloring.h"

namespace orvak {

// The handlers keep references into TalentTable, which lives as long as the program, so they stay
// valid. The widget pointers must be bound before this runs, as each is followed here.
void TalentTrees::HookUpMenu() {
    for (const Tree tree : BothTrees) {
        for (const Talent& talent : TalentTable[tree]) {
            widgets.Boxes[tree][talent.Number].Open->OnClick += [this, &talent] {
                // Set before the panel is shown: Refresh and BuyFromTooltip follow inTooltip
                // without a null test, and rely on an open tooltip having one.
                inTooltip = &talent;
                ShowTooltip(talent);
                widgets.Tooltip.Panel->Show();
            };
        }
    }
    widgets.Trees->OnChosen += [this](std::size_t) { Refresh(); };
    widgets.Tooltip.BuyOne->OnClick += [this] { BuyFromTooltip(false); };
    widgets.Tooltip.BuyMany->OnClick += [this] { BuyFromTooltip(true); };
    widgets.OpenSummary->OnClick += [this] { OpenTalentSummaryPanel(); };
    // The three close buttons share one handler, which hides all three panels whichever was open.
    for (Button* close : {widgets.Tooltip.Close, widgets.Refunds.Close, widgets.Summary.Panel.Close})
        close->OnClick += [this] { CloseSubMenus(); };
}

void TalentTrees::CloseSubMenus() {
    for (Node* panel : {widgets.Tooltip.Panel, widgets.Refunds.Panel, widgets.Summary.Panel.Panel}) panel->Hide();
}

// The position of the chosen tab serves as the index into BothTrees, so the tabs have to keep the
// order of that list. Only the boxes of the chosen tree are drawn anew, which is why choosing a
// tab calls this too.
void TalentTrees::Refresh() {
    const Tree tree = BothTrees[widgets.Trees->Selected()];
    widgets.Trees->At(TalentWidgets::METab).SetActive(mm.ME_TalentsP);
    widgets.OpenRefund->SetTint(mm.LPResetThisSR ? theme::RefundUsed : theme::RefundReady);
    CheckRespecToggle();
    SetOverallDataTexts(tree);
    for (const Talent& talent : TalentTable[tree]) ShowBox(talent);
    // A hidden tooltip is skipped, as before the first click on a box there is no talent to show
    // in it.
    if (widgets.Tooltip.Panel->IsActive()) ShowTooltip(*inTooltip);
}

// The totals count levels, not level points.
void TalentTrees::SetOverallDataTexts(Tree tree) {
    // Both trees are counted although one is named, because the line of totals adds them up.
    PerTree<std::int64_t> levels, most;
    for (const Tree each : BothTrees) {
        for (const Talent& talent : TalentTable[each]) {
            levels[each] += Level(talent);
            most[each] += talent.MaxLevel;
        }
    }
    widgets.TreeNameText->SetText(TreeName[tree]);
    widgets.TreeProgressText->SetText(fmt::format("{}<size=55> of </size>{}", levels[tree], most[tree]));
    // By the highest levels in the table, PP has 353 and IC 349, so this line ends its count with
    // "of 702 in all". The level points after it are a separate figure, taken from the save.
    widgets.TotalsText->SetText(fmt::format("{} of {} in all, for {} LP", levels[Tree::PP] + levels[Tree::IC],
                                            most[Tree::PP] + most[Tree::IC],
                                            mm.Numbers.NumberToString(mm.LevelPointsSpent)));
    widgets.CurrentLPText->SetText(mm.Numbers.NumberToString(mm.PM->LevelPointsUnspent()));
}

// Draws one box from the current state and keeps nothing, so it can be called again after any
// change.
void TalentTrees::ShowBox(const Talent& talent) {
    const TalentBox& box = widgets.Boxes[talent.In][talent.Number];
    const bool open = IsUnlocked(talent), maxed = IsMaxed(talent);
    box.LevelText->SetText(LevelText(talent));
    box.BonusText->SetText(BonusText(talent));
    // Being maxed counts beside being open, so a finished talent is never faded or locked, even if
    // IsUnlocked says no.
    box.Face->SetAlpha(open || maxed ? 1 : theme::Faded);
    box.Lock->SetActive(!open && !maxed);
    box.MaxStar->SetActive(maxed);
    box.Open->SetColor(maxed ? theme::Owned : open ? theme::Raised : theme::Panel);
    // Lit when a single level can be bought now, whatever the bulk button would cost.
    box.Open->SetOutline(open && CanBuy(talent, 1) ? theme::LevelPoints.Accent : Clear);
    // Each branch is kept under the number of the talent it comes from, so a box with two openers,
    // as HEADHUNTING has, colours each of its branches by itself.
    for (const auto& [from, strokes] : box.Branches) {
        for (Image* stroke : strokes) stroke->SetColor(LeadsOn(talent, from) ? theme::LevelPoints.Accent : theme::Line);
    }
}

// What the second button buys: ten levels in row 5, elsewhere all that are missing.
int TalentTrees::BulkLevels(const Talent& talent) const {
    // At level 2 of 5 this gives 3. The clamp keeps a stored level outside the range from giving a
    // negative count or more than MaxLevel: 7 of 5 gives 0. In row 5 the ten is not cut to the
    // levels that are left.
    return talent.Row() == 5 ? 10 : talent.MaxLevel - std::clamp(Level(talent), 0, talent.MaxLevel);
}

// Fills the tooltip without showing it, so that Refresh can also use it on an open one.
void TalentTrees::ShowTooltip(const Talent& talent) {
    const TalentTooltipWidgets& tooltip = widgets.Tooltip;
    tooltip.TitleText->SetText(fmt::format("{}{}", talent.Title, HasPerk(talent) ? " +" : ""));
    tooltip.ElaborationText->SetText(ElaborationText(talent));
    tooltip.CodeText->SetText("Talent " + talent.Code());
    tooltip.LevelText->SetText(LevelText(talent));
    tooltip.FoundationName->SetText(talent.ScalesWith.Name);
    tooltip.FoundationText->SetText(mm.Numbers.NumberToString(talent.ScalesWith.Of(mm).ToBD()));
    tooltip.BonusText->SetText(BonusText(talent));
    tooltip.ReqText->SetText(ReqText(talent));
    tooltip.CantBuyOverlay->SetActive(!IsUnlocked(talent));
    tooltip.MaxLevelOverlay->SetActive(IsMaxed(talent));

    // The price is that of all the levels together, and CanBuy is asked about the same number, so
    // caption and button agree. For a finished talent outside row 5, the second caption comes to
    // "Max for 0 LP" while the maxed overlay is on.
    const auto offer = [&](SolidButton& button, std::string_view what, int levels) {
        button.SetCaption(fmt::format("{} for {} LP", what, levels * talent.LPPerLevel()));
        const bool canBuy = CanBuy(talent, levels);
        button.SetInteractable(canBuy);
        TintReached(button, canBuy);
    };
    offer(*tooltip.BuyOne, "+1", 1);
    offer(*tooltip.BuyMany, talent.Row() == 5 ? "+10" : "Max", BulkLevels(talent));
    // With a single level, both buttons would buy the same.
    tooltip.BuyMany->SetActive(talent.MaxLevel > 1);
}

// In the first four rows, a button that finishes the talent in one go also closes the tooltip.
void TalentTrees::BuyFromTooltip(bool many) {
    // Whether it is finished is asked after Buy, so the tooltip stays open if the levels were not
    // reached. SECONDARY clicks count differently: WHITE NOISE has two levels, so "+1" leaves the
    // tooltip open even at the second, while "Max" closes it. TENURE has one, so "+1" closes it.
    const Talent& talent = *inTooltip;
    Buy(talent, many ? BulkLevels(talent) : 1);
    if (talent.Row() < 5 && (many || talent.MaxLevel == 1) && IsMaxed(talent)) CloseSubMenus();
}

// The figures are taken once, at opening; Refresh does not touch them.
void TalentTrees::OpenTalentSummaryPanel() {
    constexpr int SecondsPerDay = 24 * 60 * 60;
    const TalentSummaryWidgets& summary = widgets.Summary;
    const Converter& numbers = mm.Numbers;
    summary.UserName->SetText(mm.PM->DisplayName());
    summary.SENumber->SetText(numbers.NumberToString(mm.PS->SENumber()));
    summary.PlayerLevel->SetText(numbers.NumberToString(mm.PlayerLevel));
    summary.LPSpent->SetText(numbers.NumberToString(mm.LevelPointsSpent));
    summary.DCperDay->SetText(numbers.NumberToString(mm.RS->DCPerSec() * SecondsPerDay, TwoDecimals));
    // Output per interval is brought to one second and then to a day, so the interval counts as
    // seconds: 50 every 10 seconds makes 432,000 a day.
    summary.GPntPerDay->SetText(
        numbers.NumberToString(mm.GC->TotalGpsOutput() / mm.GC->GpIntervalCurrent() * SecondsPerDay, TwoDecimals));

    for (const Tree tree : BothTrees) {
        summary.LPSpentIn[tree]->SetText(numbers.NumberToString(CurrentProgress(tree)) + " LP");
        for (const Talent& talent : TalentTable[tree]) {
            const auto& [box, level] = summary.Cells[tree][talent.Number];
            level->SetText(LevelText(talent));
            // Maxed is asked first, as a maxed talent has a level above 0 as well.
            box->SetColor(IsMaxed(talent)     ? theme::TalentMaxed
                          : Level(talent) > 0 ? theme::TalentBegun
                                              : theme::TalentUnbought);
        }
    }
    summary.Panel.Panel->Show();
}

}  // namespace orvak
